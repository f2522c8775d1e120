/*
 * Turns model objects and their settings into what the editor panel shows: a kind, tab names,
 * combo indexes, rounded numbers and finished sentences. The functions are free and keep no state,
 * so they can be called in any order. objectKind is the base, as its result selects the tabs in
 * objectPageTabs and the heading in objectSummaryText. objectEditable and lockedStateToolTip test
 * the same visible and locked states and have to change together.
 */
#include "canvas/ObjectEditorLogic.h"

#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelTextObject.h"

#include <QCoreApplication>

#include <cmath>

namespace vestra {

namespace {

// Lends the free functions below a tr() with a fixed context. Editing a source string breaks its
// match with existing translations, and Qt then shows the source text.
struct EditorText
{
    Q_DECLARE_TR_FUNCTIONS(vestra::ObjectEditor)
};

} // namespace

// The first matching cast wins, so a subclass of a tested class takes that class's kind.
// qobject_cast passes null through, so a null object ends up as Other, as does a class not tested
// here.
ObjectKind objectKind(const model::ModelObject *object)
{
    if (qobject_cast<const model::ModelBoxObject *>(object))
        return ObjectKind::Box;
    if (qobject_cast<const model::ModelEllipseObject *>(object))
        return ObjectKind::Ellipse;
    if (qobject_cast<const model::ModelImageObject *>(object))
        return ObjectKind::Image;
    if (qobject_cast<const model::ModelLineObject *>(object))
        return ObjectKind::Line;
    if (qobject_cast<const model::ModelTextObject *>(object))
        return ObjectKind::Text;
    if (qobject_cast<const model::ModelBarcodeObject *>(object))
        return ObjectKind::Barcode;
    return ObjectKind::Other;
}

QStringList objectPageTabs(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Box:
    case ObjectKind::Ellipse:
    case ObjectKind::Line:
        return {"line/fill", "position/size", "shadow", "white"};
    case ObjectKind::Image:
        return {"image", "position/size", "shadow", "white"};
    case ObjectKind::Text:
        return {"text", "position/size", "shadow", "white"};
    // Barcodes are the one kind with pages but no shadow page.
    case ObjectKind::Barcode:
        return {"barcode", "position/size", "white"};
    // Other gets an empty list, so an unrecognised object has no pages. With no default label,
    // compilers can warn when a new kind is left out.
    case ObjectKind::Other:
        break;
    }
    return {};
}

int roundHalfAway(double value)
{
    // 2.5 gives 3 and -2.5 gives -3. The result must fit in an int, since the cast does not check
    // the range.
    return int(std::lround(value));
}

// The style outranks the caller's flags: an unsupported feature is off, a mandatory one is on, and
// the flag counts only when the feature is optional. With canText true and textOptional false, a
// textFlag of false still yields text = true.
BarcodeFlags effectiveBarcodeFlags(const barcode::Style &style, bool textFlag, bool checksumFlag)
{
    BarcodeFlags flags;
    flags.text = style.canText() && (textFlag || !style.textOptional());
    flags.checksum = style.canChecksum() && (checksumFlag || !style.checksumOptional());
    return flags;
}

double lineLength(double w, double h)
{
    return std::sqrt(w * w + h * h);
}

double lineAngle(double w, double h)
{
    // atan2 uses both signs, so the direction survives and w = 0 needs no special case. The factor
    // turns radians into degrees, in the range -180 to 180: w = 0, h = 5 gives 90, and w = -1, h =
    // 0 gives 180.
    return std::atan2(h, w) * 57.29577951308232;
}

int wrapModeIndex(QTextOption::WrapMode mode)
{
    if (mode == QTextOption::WordWrap)
        return 0;
    if (mode == QTextOption::WrapAnywhere)
        return 1;
    // Modes without an index of their own share 2, so ManualWrap comes back from wrapModeFromIndex
    // as NoWrap.
    return 2;
}

QTextOption::WrapMode wrapModeFromIndex(int index)
{
    if (index == 0)
        return QTextOption::WordWrap;
    if (index == 1)
        return QTextOption::WrapAnywhere;
    // Also catches -1, the index of a combo box with no selection.
    return QTextOption::NoWrap;
}

QString whiteInkRolesText(const model::WhiteInkSettings &s)
{
    QStringList roles;
    // One of the two CMYK words is added in either case, so the list is never empty. CMYK off with
    // white and mask set reads "CMYK off, spot white, mask".
    roles << (s.printInCmyk ? EditorText::tr("CMYK") : EditorText::tr("CMYK off"));
    if (s.printInWhite)
        roles << EditorText::tr("spot white");
    if (s.useAsWhiteMask)
        roles << EditorText::tr("mask");
    if (s.generateUnderprint)
        roles << EditorText::tr("underprint");
    if (s.excludeUnderprint)
        roles << EditorText::tr("exclusion");
    return roles.join(QStringLiteral(", "));
}

QString objectSummaryText(const model::ModelObject *object, const model::Units &units)
{
    // Has to come first: objectKind would accept null, but the calls on object further down would
    // not.
    if (!object)
        return EditorText::tr("<b>No object selected</b><br/>Select one object to edit its properties.");

    QString kind;
    switch (objectKind(object)) {
    case ObjectKind::Box: kind = EditorText::tr("Box"); break;
    case ObjectKind::Ellipse: kind = EditorText::tr("Ellipse"); break;
    case ObjectKind::Image: kind = EditorText::tr("Image"); break;
    case ObjectKind::Line: kind = EditorText::tr("Line"); break;
    case ObjectKind::Text: kind = EditorText::tr("Text"); break;
    case ObjectKind::Barcode: kind = EditorText::tr("Barcode"); break;
    case ObjectKind::Other: kind = EditorText::tr("Object"); break;
    }
    const int digits = units.resolutionDigits();
    auto len = [&](model::Distance d) { return QString::number(d.inUnits(units), 'f', digits); };
    const model::WhiteInkSettings white = object->whiteInkSettings();
    const QString unitId = units.toIdString();
    // The first arg call fills the nine lowest markers, %1 to %9, and the second fills %10 to %14.
    // A new marker shifts this split, so keep the numbering and both argument lists in step.
    return EditorText::tr("<b>%1 #%2</b><br/>Visibility: %3<br/>State: %4<br/>X %5, Y %6 | W %7 x %8 %9"
              "<br/>White: %10, %11% density, spread %12, choke %13 %14")
        .arg(kind.toHtmlEscaped(), QString::number(object->id()),
             object->isVisible() ? EditorText::tr("visible") : EditorText::tr("hidden"),
             object->isLocked() ? EditorText::tr("locked") : EditorText::tr("editable"), len(object->x0()),
             len(object->y0()), len(object->w()), len(object->h()), unitId)
        .arg(whiteInkRolesText(white), QString::number(roundHalfAway(white.densityPercent)),
             len(white.spread), len(white.choke), unitId);
}

// Only the flags are read from s. Density, spread and choke are the values given by the caller,
// and units supplies just digits and suffix, so both distances must already be in that unit.
QString whiteInkSummaryText(const model::WhiteInkSettings &s, int density, double spread,
                            double choke, const model::Units &units)
{
    // Exclusion is left out because it only removes underprint; alone it leads to the second
    // branch.
    const bool active = s.printInWhite || s.useAsWhiteMask || s.generateUnderprint;
    QString text;
    if (active) {
        QStringList roles;
        if (s.printInWhite)
            roles << EditorText::tr("white");
        if (s.useAsWhiteMask)
            roles << EditorText::tr("mask");
        if (s.generateUnderprint)
            roles << EditorText::tr("underprint");
        const int digits = units.resolutionDigits();
        const QString unitId = units.toIdString();
        text = EditorText::tr("This object contributes to the white separation via %1: %2% density, "
                  "spread %3 %4, choke %5 %6.")
                   .arg(roles.join(QStringLiteral(", ")), QString::number(density),
                        QString::number(spread, 'f', digits), unitId,
                        QString::number(choke, 'f', digits), unitId);
        if (s.excludeUnderprint)
            text += EditorText::tr(" Underprint exclusion is also active.");
    } else if (s.excludeUnderprint) {
        text = EditorText::tr("This object only cuts generated underprint; it does not add white ink.");
    } else {
        text = EditorText::tr("This object does not add white ink.");
    }
    // Applies to all three outcomes above. The leading space separates it from the sentence
    // already in text.
    if (!s.printInCmyk)
        text += EditorText::tr(" CMYK output is disabled.");
    return text;
}

bool objectEditable(const model::ModelObject *object)
{
    return object && object->isVisible() && !object->isLocked();
}

QString lockedStateToolTip(const model::ModelObject *object)
{
    if (!object)
        return QString();
    // Hidden is tested before locked, so an object that is both gets the hidden text. No object
    // gives an empty tip although objectEditable is false, so an empty tip does not mean editable.
    if (!object->isVisible())
        return EditorText::tr("This object is hidden. Show it from the Objects menu or the object list to "
                  "edit its properties.");
    if (object->isLocked())
        return EditorText::tr("This object is locked. Unlock it from the Objects menu or the object list "
                  "to edit its properties.");
    return QString();
}

} // namespace vestra
