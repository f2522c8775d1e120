/*
 * Prompts for one spot colour and writes it into the caller's option map as the list under
 * "spotColors". configureSpotColorOptions gathers the answers in turn and touches the map only
 * after the last prompt of the path taken, and spotColorList turns those answers into a list of
 * zero or one entries.
 */
#include "frontends/SpotColorOptions.h"

#include "frontends/FrontendText.h"
#include "render/SpotColor.h"
#include "services/Prompter.h"

namespace vestra {

QVariantList spotColorList(const QString &name, const QColor &alternate, double tintPercent)
{
    model::SpotColor spot;
    spot.name = name.trimmed();
    // The test runs on the trimmed name, so " pantone 300 C" also lands in the Pantone library.
    spot.library = spot.name.startsWith(QLatin1String("PANTONE"), Qt::CaseInsensitive) ? QStringLiteral("Pantone")
                                                                                       : QStringLiteral("User");
    spot.alternateColor = alternate;
    spot.tintPercent = tintPercent;
    spot.overprint = false;
    // An invalid colour yields an empty list rather than a half-filled entry.
    if (!spot.isValid())
        return {};
    return {spot.toJson().toVariantMap()};
}

bool configureSpotColorOptions(QWidget *parent, QMap<QString, QVariant> &options)
{
    const QString title = FrontendText::tr("Spot Colors / Pantone");
    const QMessageBox::StandardButton answer =
        prompter().question(parent, title, FrontendText::tr("Add a spot or Pantone-named color definition to this RIP package?"),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer != QMessageBox::Yes) {
        // The empty list replaces any list already stored under this key; declining counts as
        // success, not as cancelling.
        options.insert(QStringLiteral("spotColors"), QVariantList());
        return true;
    }

    bool ok = false;
    const QString name = prompter()
                             .text(parent, title, FrontendText::tr("Spot color name:"), QLineEdit::Normal,
                                   QStringLiteral("PANTONE "), &ok)
                             .trimmed();
    if (!ok)
        return false;
    // Only a cleared or blank field gets here: the suggested prefix left alone trims to "PANTONE",
    // which is not empty.
    if (name.isEmpty()) {
        options.insert(QStringLiteral("spotColors"), QVariantList());
        return true;
    }
    const QColor alternate =
        prompter().color(parent, QColor(QStringLiteral("#00A3E0")), FrontendText::tr("Spot alternate color"), true);
    if (!alternate.isValid())
        return false;
    const double tint = prompter().decimal(parent, title, FrontendText::tr("Tint percent:"), 100.0, 0.0, 100.0, 1, &ok);
    if (!ok)
        return false;

    options.insert(QStringLiteral("spotColors"), spotColorList(name, alternate, tint));
    options.insert(QStringLiteral("pantone"),
                   QVariantMap{{QStringLiteral("support"), QStringLiteral("user-defined-name-and-alternate-color")},
                               {QStringLiteral("libraryLicensed"), false}});
    return true;
}

} // namespace vestra
