#pragma once

// Window-free logic of the product template designer: the template builder
// over the wizard's fields, the layout arithmetic, the navigation table and
// the completion rules. Lengths are plain numbers in the display units.

#include "model/Template.h"
#include "model/Units.h"

#include <QString>
#include <QVariantMap>

namespace vestra {

// Page ids of the designer wizard.
enum TemplateDesignerPageId {
    TD_INTRO = 0,
    TD_NAME = 1,
    TD_PAGE_SIZE = 2,
    TD_SHAPE = 3,
    TD_RECT = 4,
    TD_ROUND = 5,
    TD_ELLIPSE = 6,
    TD_CD = 7,
    TD_PATH = 8,
    TD_CONTINUOUS = 9,
    TD_N_LAYOUTS = 10,
    TD_ONE_LAYOUT = 11,
    TD_TWO_LAYOUT = 12,
    TD_APPLY = 13,
};

// The two page-size entries that name no paper, as the list shows them.
QString templateDesignerOtherText();
QString templateDesignerRollText();

// Every field name the wizard registers.
QStringList templateDesignerFieldNames();

// Item size and wastes of the checked shape.
double designerItemWidth(const QVariantMap &fields);
double designerItemHeight(const QVariantMap &fields);
double designerItemXWaste(const QVariantMap &fields);
double designerItemYWaste(const QVariantMap &fields);

// Adds the layouts of the fields (one or two) to the frame.
void addDesignerLayouts(model::Frame &frame, const QVariantMap &fields,
                        const model::Units &units);
// The template the fields describe; nothing is validated.
model::Template buildDesignerTemplate(const QVariantMap &fields, const model::Units &units);

// Counts across and down never exceed what the count fields can hold.
constexpr int kMaxLayoutCount = 99;

struct LayoutQuantities
{
    double W = 0, H = 0, w = 0, h = 0, xw = 0, yw = 0;
    double pitchX = 0, pitchY = 0;
    int mostAcross = 1, mostDown = 1;
    double roomX = 0, roomY = 0;
};

LayoutQuantities layoutQuantities(double W, double H, double w, double h, double xw, double yw);

struct LayoutRanges
{
    int nxMin = 1, nxMax = 1, nyMin = 1, nyMax = 1;
    double x0Min = 0, x0Max = 0, y0Min = 0, y0Max = 0;
    double dxMin = 0, dxMax = 0, dyMin = 0, dyMax = 0;
};

// The ranges of the layout fields; an upper end below its lower end is
// raised to the lower end.
LayoutRanges layoutRanges(const LayoutQuantities &q);

struct LayoutValues
{
    int nx = 1, ny = 1;
    double x0 = 0, y0 = 0, dx = 0, dy = 0;
};

// The tightest grid, centred on the page, cut to the ranges.
LayoutValues proposedOneLayout(const LayoutQuantities &q);
// Odd rows of that grid for the first layout, even rows for the second.
void proposedTwoLayouts(const LayoutQuantities &q, LayoutValues *first, LayoutValues *second);
LayoutValues clampToRanges(const LayoutValues &v, const LayoutRanges &r);

// The page Next leads to from `current`; -1 when there is none.
int templateDesignerNextId(int current, const QVariantMap &fields, bool copyIsPath);

struct NamePageState
{
    bool complete = false;
    QString warning; // rich text, empty when nothing matched
};
// Completion and warning of the name page for a brand and part number.
NamePageState templateDesignerNameState(const QString &brand, const QString &part);

// Whether the continuous tape values let the wizard go on.
bool continuousTapeComplete(double w, double hMin, double hMax, double hDefault);

// The largest page width, height and roll width in the unit.
double maxPageSizeInUnits(const model::Units &units);

} // namespace vestra
