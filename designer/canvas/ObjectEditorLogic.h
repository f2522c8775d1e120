#pragma once

// Window-free rules of the object editor: which pages an object gets, how
// its values show, and the texts of the summary and the white-ink page.

#include "barcode/Style.h"
#include "model/Units.h"
#include "model/WhiteInkSettings.h"

#include <QStringList>
#include <QTextOption>

namespace vestra {
namespace model {
class ModelObject;
}

enum class ObjectKind { Box, Ellipse, Image, Line, Text, Barcode, Other };

ObjectKind objectKind(const model::ModelObject *object);

// The untranslated tab texts an object of the kind shows, white-ink page last.
QStringList objectPageTabs(ObjectKind kind);

// Nearest whole number, halves away from zero.
int roundHalfAway(double value);

// The effective show-text and checksum flags of a barcode style.
struct BarcodeFlags
{
    bool text = false;
    bool checksum = false;
};
BarcodeFlags effectiveBarcodeFlags(const barcode::Style &style, bool textFlag,
                                   bool checksumFlag);

// Length and angle (degrees) of a line of signed width w and height h.
double lineLength(double w, double h);
double lineAngle(double w, double h);

// Index of the wrap-mode combo for a stored wrap mode, and back.
int wrapModeIndex(QTextOption::WrapMode mode);
QTextOption::WrapMode wrapModeFromIndex(int index);

// The white-ink role words of the summary box ("CMYK, spot white, ...").
QString whiteInkRolesText(const model::WhiteInkSettings &settings);

// The rich-text summary of one object (or of no object) in the display unit.
QString objectSummaryText(const model::ModelObject *object, const model::Units &units);

// The white-ink page's sentence for the flags and shown values.
QString whiteInkSummaryText(const model::WhiteInkSettings &settings, int density,
                            double spread, double choke, const model::Units &units);

// The notebook gate: whether the pages can be used, and the tool tip that says
// why not.
bool objectEditable(const model::ModelObject *object);
QString lockedStateToolTip(const model::ModelObject *object);

} // namespace vestra
