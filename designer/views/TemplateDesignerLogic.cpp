/*
 * Turns the wizard's map of named fields into a product template and supplies the arithmetic and
 * rules that the pages need on the way. The checked shape picks the item size and wastes;
 * layoutQuantities derives pitches and counts from them, layoutRanges turns those into limits, and
 * the two proposal functions fill in a grid cut to these limits. templateDesignerNextId and
 * addDesignerLayouts must agree on when a single layout is used, because a skipped page leaves its
 * fields unanswered. No state is kept between calls, so each result depends on the arguments, the
 * translation and the template database.
 */
#include "views/TemplateDesignerLogic.h"

#include "model/Db.h"
#include "model/FrameCd.h"
#include "model/FrameContinuous.h"
#include "model/FrameEllipse.h"
#include "model/FrameRect.h"
#include "model/FrameRound.h"
#include "model/Layout.h"
#include "model/Markup.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace vestra {

using model::Distance;

namespace {

// A name missing from the map yields an invalid QVariant, which converts to 0 here, to false in
// checked() and to an empty string in text(). A misspelt name therefore goes unnoticed.
double num(const QVariantMap &f, const char *name)
{
    return f.value(QLatin1String(name)).toDouble();
}

bool checked(const QVariantMap &f, const char *name)
{
    return f.value(QLatin1String(name)).toBool();
}

QString text(const QVariantMap &f, const char *name)
{
    return f.value(QLatin1String(name)).toString();
}

int count(const QVariantMap &f, const char *name)
{
    return f.value(QLatin1String(name)).toInt();
}

// Whole labels of `pitch` that fit into `length`, at least 1, at most the cap.
int mostFitting(double length, double pitch)
{
    // Guards the division: a zero pitch, as from fields not filled in yet, counts as one label.
    if (pitch <= 0)
        return 1;
    // A hair of tolerance so that exact multiples are not lost to rounding.
    const double n = std::floor(length / pitch + 1e-9);
    // Written as a negated test so that a NaN quotient also ends up as 1, along with lengths
    // shorter than one pitch.
    if (!(n >= 1))
        return 1;
    // The cap is applied while n is still a double, since converting a value too large for int
    // would be undefined.
    return n > kMaxLayoutCount ? kMaxLayoutCount : int(n);
}

} // namespace

// Translated in the context of the page class, so that the logic and the page's list agree on the
// text. Code that tests for this entry must call this function and not compare with the English
// word.
QString templateDesignerOtherText()
{
    return QCoreApplication::translate("TemplateDesignerPageSizePage", "Other");
}

QString templateDesignerRollText()
{
    return QCoreApplication::translate("TemplateDesignerPageSizePage", "Roll");
}

QStringList templateDesignerFieldNames()
{
    // The prefix names the page and the rest the entry. The readers in this file spell the same
    // names as literals, so a rename has to be made in both places.
    return {
        "name.brand", "name.part", "name.description",
        "pageSize.pageSize", "pageSize.w", "pageSize.h", "pageSize.rollW",
        "shape.rect", "shape.round", "shape.ellipse", "shape.cd", "shape.continuous",
        "rect.w", "rect.h", "rect.r", "rect.xWaste", "rect.yWaste", "rect.xMargin", "rect.yMargin",
        "round.r", "round.waste", "round.margin",
        "ellipse.w", "ellipse.h", "ellipse.waste", "ellipse.margin",
        "cd.r1", "cd.r2", "cd.xClip", "cd.yClip", "cd.waste", "cd.margin",
        "continuous.w", "continuous.rollW", "continuous.hMin", "continuous.hMax",
        "continuous.hDefault", "continuous.xMargin", "continuous.yMargin",
        "nLayouts.one", "nLayouts.two",
        "oneLayout.nx", "oneLayout.ny", "oneLayout.x0", "oneLayout.y0", "oneLayout.dx",
        "oneLayout.dy",
        "twoLayout.nx1", "twoLayout.ny1", "twoLayout.x01", "twoLayout.y01", "twoLayout.dx1",
        "twoLayout.dy1",
        "twoLayout.nx2", "twoLayout.ny2", "twoLayout.x02", "twoLayout.y02", "twoLayout.dx2",
        "twoLayout.dy2",
    };
}

// Shapes are tested in a fixed order and the CD fields answer when none of the first three is
// checked. The continuous shape has no branch, since the wizard takes it past the layout pages.
double designerItemWidth(const QVariantMap &f)
{
    if (checked(f, "shape.rect"))
        return num(f, "rect.w");
    if (checked(f, "shape.round"))
        return 2 * num(f, "round.r");
    if (checked(f, "shape.ellipse"))
        return num(f, "ellipse.w");
    // A clip of 0 means a full disc: with cd.r1 at 60 the width is 120, while a clip of 80 gives
    // 80.
    const double clip = num(f, "cd.xClip");
    return clip != 0 ? clip : 2 * num(f, "cd.r1");
}

double designerItemHeight(const QVariantMap &f)
{
    if (checked(f, "shape.rect"))
        return num(f, "rect.h");
    if (checked(f, "shape.round"))
        return 2 * num(f, "round.r");
    if (checked(f, "shape.ellipse"))
        return num(f, "ellipse.h");
    const double clip = num(f, "cd.yClip");
    return clip != 0 ? clip : 2 * num(f, "cd.r1");
}

double designerItemXWaste(const QVariantMap &f)
{
    if (checked(f, "shape.rect"))
        return num(f, "rect.xWaste");
    if (checked(f, "shape.round"))
        return 2 * num(f, "round.waste");
    if (checked(f, "shape.ellipse"))
        return num(f, "ellipse.waste");
    // A CD has one waste for both directions, so designerItemYWaste returns this same field.
    return num(f, "cd.waste");
}

double designerItemYWaste(const QVariantMap &f)
{
    if (checked(f, "shape.rect"))
        return num(f, "rect.yWaste");
    if (checked(f, "shape.round"))
        return 2 * num(f, "round.waste");
    if (checked(f, "shape.ellipse"))
        return num(f, "ellipse.waste");
    return num(f, "cd.waste");
}

void addDesignerLayouts(model::Frame &frame, const QVariantMap &f, const model::Units &u)
{
    // A roll skips the page that asks for the number of layouts, so nLayouts.one cannot be relied
    // on there and the size's name decides instead. templateDesignerNextId makes the same test;
    // change both together.
    if (checked(f, "nLayouts.one") || text(f, "pageSize.pageSize") == templateDesignerRollText()) {
        frame.addLayout(model::Layout(count(f, "oneLayout.nx"), count(f, "oneLayout.ny"),
                                      Distance(num(f, "oneLayout.x0"), u),
                                      Distance(num(f, "oneLayout.y0"), u),
                                      Distance(num(f, "oneLayout.dx"), u),
                                      Distance(num(f, "oneLayout.dy"), u)));
        return;
    }
    frame.addLayout(model::Layout(count(f, "twoLayout.nx1"), count(f, "twoLayout.ny1"),
                                  Distance(num(f, "twoLayout.x01"), u),
                                  Distance(num(f, "twoLayout.y01"), u),
                                  Distance(num(f, "twoLayout.dx1"), u),
                                  Distance(num(f, "twoLayout.dy1"), u)));
    // Both layouts go into the same frame, in the order first, second.
    frame.addLayout(model::Layout(count(f, "twoLayout.nx2"), count(f, "twoLayout.ny2"),
                                  Distance(num(f, "twoLayout.x02"), u),
                                  Distance(num(f, "twoLayout.y02"), u),
                                  Distance(num(f, "twoLayout.dx2"), u),
                                  Distance(num(f, "twoLayout.dy2"), u)));
}

model::Template buildDesignerTemplate(const QVariantMap &f, const model::Units &u)
{
    // True only when no other shape is checked, which matches the last branch of the chain below.
    // The page sizes and the frame thus come from the same set of fields.
    const bool continuous = !checked(f, "shape.rect") && !checked(f, "shape.round")
                            && !checked(f, "shape.ellipse") && !checked(f, "shape.cd")
                            && checked(f, "shape.continuous");
    const QString paperId = checked(f, "shape.continuous")
                                ? QStringLiteral("roll")
                                : model::Db::lookupPaperIdFromName(text(f, "pageSize.pageSize"));
    const Distance pageW(num(f, continuous ? "continuous.w" : "pageSize.w"), u);
    // Tape has no fixed sheet, so its greatest length serves as the page height.
    const Distance pageH(num(f, continuous ? "continuous.hMax" : "pageSize.h"), u);
    const Distance rollW(num(f, continuous ? "continuous.rollW" : "pageSize.rollW"), u);
    model::Template tmplate(text(f, "name.brand"), text(f, "name.part"),
                            text(f, "name.description"), paperId, pageW, pageH, rollW,
                            QString(), true);

    // Reads a field as a length in the display units, so every measure of the frame is converted
    // with the same unit.
    auto d = [&](const char *name) { return Distance(num(f, name), u); };
    const QString id = QStringLiteral("0");
    // Each branch completes its frame with margin and layouts before handing it to the template,
    // as the frame is a local that ends with the block. With no shape checked, the template comes
    // back without a frame.
    if (checked(f, "shape.rect")) {
        model::FrameRect frame(d("rect.w"), d("rect.h"), d("rect.r"), d("rect.xWaste"),
                               d("rect.yWaste"), id);
        frame.addMarkup(model::MarkupMargin(d("rect.xMargin"), d("rect.yMargin")));
        addDesignerLayouts(frame, f, u);
        tmplate.addFrame(frame);
    } else if (checked(f, "shape.round")) {
        model::FrameRound frame(d("round.r"), d("round.waste"), id);
        frame.addMarkup(model::MarkupMargin(d("round.margin")));
        addDesignerLayouts(frame, f, u);
        tmplate.addFrame(frame);
    } else if (checked(f, "shape.ellipse")) {
        model::FrameEllipse frame(d("ellipse.w"), d("ellipse.h"), d("ellipse.waste"), id);
        frame.addMarkup(model::MarkupMargin(d("ellipse.margin")));
        addDesignerLayouts(frame, f, u);
        tmplate.addFrame(frame);
    } else if (checked(f, "shape.cd")) {
        model::FrameCd frame(d("cd.r1"), d("cd.r2"), d("cd.xClip"), d("cd.yClip"),
                             d("cd.waste"), id);
        frame.addMarkup(model::MarkupMargin(d("cd.margin")));
        addDesignerLayouts(frame, f, u);
        tmplate.addFrame(frame);
    } else if (checked(f, "shape.continuous")) {
        model::FrameContinuous frame(d("continuous.w"), d("continuous.hMin"),
                                     d("continuous.hMax"), d("continuous.hDefault"), id);
        frame.addMarkup(model::MarkupMargin(d("continuous.xMargin"), d("continuous.yMargin")));
        // Tape carries one label at the origin, so the layout fields are not consulted.
        frame.addLayout(model::Layout(1, 1, Distance(), Distance(), Distance(), Distance()));
        tmplate.addFrame(frame);
    }
    return tmplate;
}

// With W 210, w 60 and xw 2, the pitch is 64, three labels fit (210 / 64 is about 3.3) and roomX
// is 146. For an item larger than the page the room turns negative, which layoutRanges absorbs.
LayoutQuantities layoutQuantities(double W, double H, double w, double h, double xw, double yw)
{
    LayoutQuantities q;
    q.W = W;
    q.H = H;
    q.w = w;
    q.h = h;
    q.xw = xw;
    q.yw = yw;
    q.pitchX = w + 2 * xw;
    q.pitchY = h + 2 * yw;
    q.mostAcross = mostFitting(W, q.pitchX);
    q.mostDown = mostFitting(H, q.pitchY);
    q.roomX = W - w - 2 * xw;
    q.roomY = H - h - 2 * yw;
    return q;
}

LayoutRanges layoutRanges(const LayoutQuantities &q)
{
    LayoutRanges r;
    r.nxMin = 1;
    r.nxMax = q.mostAcross;
    r.nyMin = 1;
    r.nyMax = q.mostDown;
    r.x0Min = q.xw;
    // The max keeps the upper end from falling below the lower one, which std::clamp requires.
    // With xw 2 and roomX 146 the range is 2 to 146; with roomX -10 it shrinks to the single value
    // 2.
    r.x0Max = std::max(q.xw, q.roomX);
    r.y0Min = q.yw;
    r.y0Max = std::max(q.yw, q.roomY);
    r.dxMin = q.pitchX;
    r.dxMax = std::max(q.pitchX, q.roomX);
    r.dyMin = q.pitchY;
    r.dyMax = std::max(q.pitchY, q.roomY);
    return r;
}

LayoutValues clampToRanges(const LayoutValues &v, const LayoutRanges &r)
{
    // Expects ranges made by layoutRanges, where each minimum is at most its maximum; std::clamp
    // is undefined otherwise.
    LayoutValues c;
    c.nx = std::clamp(v.nx, r.nxMin, r.nxMax);
    c.ny = std::clamp(v.ny, r.nyMin, r.nyMax);
    c.x0 = std::clamp(v.x0, r.x0Min, r.x0Max);
    c.y0 = std::clamp(v.y0, r.y0Min, r.y0Max);
    c.dx = std::clamp(v.dx, r.dxMin, r.dxMax);
    c.dy = std::clamp(v.dy, r.dyMin, r.dyMax);
    return c;
}

LayoutValues proposedOneLayout(const LayoutQuantities &q)
{
    LayoutValues v;
    v.nx = q.mostAcross;
    v.ny = q.mostDown;
    // The grid spans all but one pitch plus one bare item, and half of what is left goes on each
    // side. For W 210, pitch 64 and w 60 with three across, that is (210 - 128 - 60) / 2 = 11.
    v.x0 = (q.W - (q.mostAcross - 1) * q.pitchX - q.w) / 2;
    v.y0 = (q.H - (q.mostDown - 1) * q.pitchY - q.h) / 2;
    v.dx = q.pitchX;
    v.dy = q.pitchY;
    return clampToRanges(v, layoutRanges(q));
}

void proposedTwoLayouts(const LayoutQuantities &q, LayoutValues *first, LayoutValues *second)
{
    const LayoutRanges r = layoutRanges(q);
    LayoutValues grid;
    grid.nx = q.mostAcross;
    grid.x0 = (q.W - (q.mostAcross - 1) * q.pitchX - q.w) / 2;
    grid.y0 = (q.H - (q.mostDown - 1) * q.pitchY - q.h) / 2;
    grid.dx = q.pitchX;
    // Each layout takes every other row, so its rows lie two pitches apart. The count down differs
    // between the two and is set below.
    grid.dy = 2 * q.pitchY;

    LayoutValues a = grid;
    // Rounds up, so that the first layout gets the extra row: five rows split into 3 and 2.
    a.ny = q.mostDown - q.mostDown / 2;
    LayoutValues b = grid;
    b.ny = q.mostDown / 2;
    // One pitch lower, which puts the second layout's rows into the gaps of the first. Both are
    // clamped afterwards, so the values may move when little room is left.
    b.y0 = grid.y0 + q.pitchY;
    *first = clampToRanges(a, r);
    *second = clampToRanges(b, r);
}

int templateDesignerNextId(int current, const QVariantMap &f, bool copyIsPath)
{
    switch (current) {
    case TD_INTRO:
        return copyIsPath ? TD_PATH : TD_NAME;
    case TD_NAME:
        return TD_PAGE_SIZE;
    case TD_PAGE_SIZE:
        return TD_SHAPE;
    case TD_SHAPE:
        if (checked(f, "shape.rect"))
            return TD_RECT;
        if (checked(f, "shape.round"))
            return TD_ROUND;
        if (checked(f, "shape.ellipse"))
            return TD_ELLIPSE;
        // Tape goes on to its own page and from there straight to the last one. Anything else,
        // including no checked shape, falls through to the CD page, the same fallback
        // designerItemWidth uses.
        if (checked(f, "shape.continuous"))
            return TD_CONTINUOUS;
        return TD_CD;
    case TD_RECT:
    case TD_ROUND:
    case TD_ELLIPSE:
    case TD_CD:
        return text(f, "pageSize.pageSize") == templateDesignerRollText() ? TD_ONE_LAYOUT
                                                                          : TD_N_LAYOUTS;
    case TD_PATH:
        return TD_INTRO;
    case TD_CONTINUOUS:
        return TD_APPLY;
    case TD_N_LAYOUTS:
        return checked(f, "nLayouts.one") ? TD_ONE_LAYOUT : TD_TWO_LAYOUT;
    case TD_ONE_LAYOUT:
    case TD_TWO_LAYOUT:
        return TD_APPLY;
    default:
        return -1;
    }
}

NamePageState templateDesignerNameState(const QString &brand, const QString &part)
{
    NamePageState state;
    // A match with a built-in product both raises the warning and blocks completion; empty entries
    // block it without a message.
    const bool builtIn = model::Db::isSystemTemplateKnown(brand, part);
    if (builtIn)
        state.warning = QStringLiteral("<b style='color:red'>")
                        + QCoreApplication::translate(
                            "TemplateDesignerNamePage",
                            "Brand and part number match an existing built-in product template!")
                        + QStringLiteral("</b>");
    state.complete = !brand.isEmpty() && !part.isEmpty() && !builtIn;
    return state;
}

bool continuousTapeComplete(double w, double hMin, double hMax, double hDefault)
{
    // Testing hMin for a positive value is enough to make the two other heights positive, as both
    // must be at least hMin.
    return w > 0 && hMin > 0 && hMin <= hMax && hMin <= hDefault;
}

double maxPageSizeInUnits(const model::Units &units)
{
    // Rounded limits and not exact conversions: 70 inches are 1778 mm and exactly 420 picas. The
    // limit can therefore shift slightly when the unit changes.
    switch (units.toEnum()) {
    case model::Units::IN: return 70;
    case model::Units::MM: return 1800;
    case model::Units::CM: return 180;
    case model::Units::PC: return 420;
    default: return 5000;
    }
}

} // namespace vestra
