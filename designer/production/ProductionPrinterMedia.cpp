/*
 * Turns the plugin records for a printer and its media into what the ticket shows and stores. Each
 * function looks the printer up in the model map it is given and keeps no state, so the caller
 * carries the chosen media, feed and format from one call to the next. The sheet feed object is
 * built first, because the media object embeds it and the summary prints from it; when it is
 * empty, both leave the sheet part out. The last two functions find the OKI example file and copy
 * it.
 */
#include "ProductionPrinterMedia.h"

#include "ProductionData.h"
#include "plugins-api/AtomicFiles.h"
#include "plugins-api/PluginInterfaces.h"
#include "render/ColorManagement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonValue>
#include <QStandardPaths>

namespace vestra {

using orvo::plugins::MediaProfile;
using orvo::plugins::PrinterCapabilities;

namespace {

QString optionText(const QMap<QString, QVariant> &options, const QString &key)
{
    return options.value(key).toString();
}

// Either marker is enough: the printer class or a true sheetFed option.
bool sheetByClass(const PrinterCapabilities &capabilities)
{
    return capabilities.printerClass == QLatin1String("sheet-fed")
           || capabilities.options.value(QStringLiteral("sheetFed")).toBool();
}

} // namespace

QString okiMediaProfilesFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // An empty base must stop here, since QDir would take it as the current directory and yield a
    // path there. The folder is only named, not created.
    if (base.isEmpty())
        return QString();
    return QDir(base).filePath(QStringLiteral("oki-media"));
}

// Accepts an option given either as a list or as a single value, so a profile may say "A4" instead
// of a list with one entry.
QStringList variantToStringList(const QVariant &value)
{
    // A QString also converts to a list, but an empty one would become a list with one empty
    // entry; it is left to the last step, which returns no entries for it.
    if (value.canConvert<QStringList>() && value.typeId() != QMetaType::QString) {
        const QStringList list = value.toStringList();
        // An empty result is final only for a real QStringList; for other types it may mean that
        // the conversion gave nothing, so the steps below get their turn.
        if (!list.isEmpty() || value.typeId() == QMetaType::QStringList)
            return list;
    }
    if (value.typeId() == QMetaType::QVariantList) {
        QStringList texts;
        // Elements are turned into text one by one, so a number 3 becomes "3".
        for (const QVariant &element : value.toList())
            texts.append(element.toString());
        return texts;
    }
    const QString text = value.toString();
    return text.isEmpty() ? QStringList() : QStringList{text};
}

orvo::plugins::IPrinterProfilePlugin *printerPlugin(const PrinterModelMap &models, const QString &printer)
{
    return models.value(printer, nullptr);
}

// An unknown printer gets default capabilities, so callers can read the result without a null
// test.
PrinterCapabilities printerCapabilities(const PrinterModelMap &models, const QString &printer)
{
    auto *plugin = printerPlugin(models, printer);
    return plugin ? plugin->capabilities(printer) : PrinterCapabilities();
}

// Builds one entry per media profile in the plugin's order. The index in current refers to that
// order, so entries must not be sorted afterwards without moving it too.
MediaList mediaProfileList(const PrinterModelMap &models, const QString &printer, const QString &previousId)
{
    MediaList list;
    if (auto *plugin = printerPlugin(models, printer)) {
        for (const MediaProfile &profile : plugin->mediaProfiles(printer)) {
            const bool external = isExternalOkiMedia(profile);
            MediaListEntry entry;
            entry.text = external ? ProductionText::tr("%1 (external)").arg(profile.name) : profile.name;
            // The id leads the tooltip; material, type and source each add a line only when set.
            QStringList tip{profile.id};
            if (!profile.material.isEmpty())
                tip.append(ProductionText::tr("Material: %1").arg(profile.material));
            const QString type = optionText(profile.options, QStringLiteral("mediaType"));
            if (!type.isEmpty())
                tip.append(ProductionText::tr("Type: %1").arg(type));
            const QString source = optionText(profile.options, QStringLiteral("sourceFile"));
            if (!source.isEmpty())
                tip.append(ProductionText::tr("Source: %1").arg(source));
            entry.toolTip = tip.join(QLatin1Char('\n'));
            entry.profile = profile;
            list.entries.append(entry);
            if (external)
                ++list.externalCount;
        }
    }
    if (list.entries.isEmpty()) {
        // Keeps the list from being empty when the printer has no plugin or its plugin lists no
        // media. The entry carries a default profile, not one from a plugin.
        list.entries.append({ProductionText::tr("Custom media"), QString(), MediaProfile()});
    } else if (!previousId.isEmpty()) {
        // The first match wins. An id that is no longer listed leaves current at 0, the first
        // entry.
        for (int i = 0; i < list.entries.size(); ++i) {
            if (list.entries.at(i).profile.id == previousId) {
                list.current = i;
                break;
            }
        }
    }
    // The plural form fills %n from the count during translation, which leaves %1 for the folder.
    list.status = list.externalCount < 1
                      ? ProductionText::tr("No external OKI media profile loaded. Folder: %1").arg(okiMediaProfilesFolder())
                      : ProductionText::tr("%n external profile(s) loaded from %1", nullptr, list.externalCount)
                            .arg(okiMediaProfilesFolder());
    return list;
}

// Lists come from the media first, then the printer, then built-in defaults; feeds and formats
// fall back separately, so a medium may set one and inherit the other.
SheetFeedChoices sheetFeedChoices(const PrinterModelMap &models, const QString &printer, const MediaProfile &media)
{
    SheetFeedChoices choices;
    const PrinterCapabilities capabilities = printerCapabilities(models, printer);
    choices.sheet = sheetByClass(capabilities);
    // For other printers both lists stay empty and sheet stays false.
    if (!choices.sheet)
        return choices;
    choices.feeds = variantToStringList(media.options.value(QStringLiteral("feedSources")));
    if (choices.feeds.isEmpty())
        choices.feeds = variantToStringList(capabilities.options.value(QStringLiteral("feedSources")));
    choices.formats = variantToStringList(media.options.value(QStringLiteral("pageFormats")));
    if (choices.formats.isEmpty())
        choices.formats = variantToStringList(capabilities.options.value(QStringLiteral("pageFormats")));
    if (choices.feeds.isEmpty())
        choices.feeds = {QStringLiteral("tray1"), QStringLiteral("multipurpose"), QStringLiteral("bypass")};
    if (choices.formats.isEmpty())
        choices.formats = {QStringLiteral("A4"), QStringLiteral("custom-sheet")};
    // With feeds tray1, multipurpose and bypass, a recommended "bypass" selects index 2. A missing
    // or unlisted recommendation gives -1 and keeps index 0.
    const int feed = choices.feeds.indexOf(optionText(media.options, QStringLiteral("recommendedFeed")));
    if (feed >= 0)
        choices.currentFeed = feed;
    // Tests for the key, not for empty text: A4 is assumed only when the option is absent. A value
    // that is not in the list leaves the first format current.
    const QString pageFormat = capabilities.options.contains(QStringLiteral("pageFormat"))
                                   ? optionText(capabilities.options, QStringLiteral("pageFormat"))
                                   : QStringLiteral("A4");
    const int format = choices.formats.indexOf(pageFormat);
    if (format >= 0)
        choices.currentFormat = format;
    return choices;
}

// Broader than sheetByClass: the printerFamily option counts here as well, while the feed choices
// and the sheet feed object go by the class and the sheetFed option only.
bool isSheetFedPrinter(const PrinterModelMap &models, const QString &printer)
{
    if (!printerPlugin(models, printer))
        return false;
    const PrinterCapabilities capabilities = printerCapabilities(models, printer);
    return sheetByClass(capabilities)
           || optionText(capabilities.options, QStringLiteral("printerFamily")) == QLatin1String("OKI CMYK Sheet");
}

bool isExternalOkiMedia(const MediaProfile &media)
{
    return media.options.value(QStringLiteral("externalOkiMediaProfile")).toBool();
}

// Typed text wins over the selected profile. A profile without an id gives an empty name, so its
// own name is not passed on as a real medium.
QString productionMediaName(const QString &customMedia, const MediaProfile &media)
{
    const QString custom = customMedia.trimmed();
    if (!custom.isEmpty())
        return custom;
    return media.id.isEmpty() ? QString() : media.name;
}

QJsonObject productionSheetFeed(const PrinterModelMap &models, const QString &printer, const QString &feedSource,
                                const QString &pageFormat)
{
    // The empty object is the sign for "not sheet-fed" that the media object and the summary test
    // for.
    if (!sheetByClass(printerCapabilities(models, printer)))
        return {};
    return {{QStringLiteral("sheetFed"), true},
            {QStringLiteral("feedSource"), feedSource},
            {QStringLiteral("pageFormat"), pageFormat},
            {QStringLiteral("whiteChannel"), false}};
}

QJsonObject productionMediaProfile(const MediaProfile &media, const QString &customMedia,
                                   const QJsonObject &sheetFeed)
{
    QJsonObject object;
    if (!media.id.isEmpty()) {
        object.insert(QStringLiteral("id"), media.id);
        object.insert(QStringLiteral("name"), media.name);
        object.insert(QStringLiteral("material"), media.material);
        object.insert(QStringLiteral("sensor"), media.sensor);
        object.insert(QStringLiteral("widthMm"), media.widthMm);
        object.insert(QStringLiteral("gapMm"), media.gapMm);
        // Insertion order decides between equal keys, as insert replaces: an option named widthMm
        // overrides the field above, and customName and sheetFeed below override options of those
        // names.
        for (auto it = media.options.begin(); it != media.options.end(); ++it)
            object.insert(it.key(), QJsonValue::fromVariant(it.value()));
    }
    const QString custom = customMedia.trimmed();
    if (!custom.isEmpty())
        object.insert(QStringLiteral("customName"), custom);
    if (!sheetFeed.isEmpty())
        object.insert(QStringLiteral("sheetFeed"), sheetFeed);
    return object;
}

QJsonObject productionColorManagement(const MediaProfile &media)
{
    const QString source = optionText(media.options, QStringLiteral("sourceIccPath"));
    const QString destination = optionText(media.options, QStringLiteral("destinationIccPath"));
    // One path is enough to go on; an empty object means that the medium sets no ICC profile.
    if (source.isEmpty() && destination.isEmpty())
        return {};
    // The colour spaces follow from which paths are set: a source alone gives ICC to CMYK, a
    // destination alone sRGB to ICC-CMYK.
    QJsonObject object{
        {QStringLiteral("colorManagement"), true},
        {QStringLiteral("engine"), vestra::model::ColorManagement::engineName()},
        {QStringLiteral("engineAvailable"), vestra::model::ColorManagement::isAvailable()},
        {QStringLiteral("sourceColorSpace"), source.isEmpty() ? QStringLiteral("sRGB") : QStringLiteral("ICC")},
        {QStringLiteral("outputColorSpace"),
         destination.isEmpty() ? QStringLiteral("CMYK") : QStringLiteral("ICC-CMYK")},
        {QStringLiteral("renderingIntent"), QStringLiteral("relative-colorimetric")},
        {QStringLiteral("blackPointCompensation"), true},
        {QStringLiteral("mediaProfileId"), media.id},
    };
    if (!source.isEmpty()) {
        object.insert(QStringLiteral("sourceIccPath"), source);
        // A missing file is recorded, not treated as an error; the path stays in the object either
        // way.
        object.insert(QStringLiteral("sourceIccExists"), QFileInfo::exists(source));
    }
    if (!destination.isEmpty()) {
        object.insert(QStringLiteral("destinationIccPath"), destination);
        object.insert(QStringLiteral("destinationIccExists"), QFileInfo::exists(destination));
    }
    return object;
}

// Returns the text together with its style, so the notice for a printer without a plugin stands
// out in colour.
PrinterSummary printerProfileSummary(const PrinterModelMap &models, const QString &printer,
                                     const MediaProfile &media, const QJsonObject &sheetFeed)
{
    auto *plugin = printerPlugin(models, printer);
    if (!plugin)
        return {ProductionText::tr("Custom printer. No structured printer profile is loaded."),
                QStringLiteral("QLabel { color: #9a3412; font-weight: 600; }")};
    const orvo::plugins::PrinterProfile profile = plugin->defaultProfile(printer);
    const PrinterCapabilities capabilities = plugin->capabilities(printer);
    QStringList lines;
    lines.append(ProductionText::tr("Profile: %1").arg(profile.name.isEmpty() ? profile.id : profile.name));
    lines.append(ProductionText::tr("Color: %1").arg(profile.defaultColorMode));
    lines.append(ProductionText::tr("DPI: %1").arg(profile.defaultDpi));
    lines.append(ProductionText::tr("White: %1").arg(capabilities.whiteChannel ? ProductionText::tr("yes") : ProductionText::tr("no")));
    // A width of 0 means not stated and is left out; otherwise one decimal is shown, 330 as "330.0
    // mm".
    if (capabilities.maxWidthMm > 0)
        lines.append(ProductionText::tr("Printer width: %1 mm").arg(capabilities.maxWidthMm, 0, 'f', 1));
    if (!media.id.isEmpty())
        lines.append(ProductionText::tr("Media: %1, %2 mm, %3")
                         .arg(media.name)
                         .arg(media.widthMm, 0, 'f', 1)
                         .arg(media.sensor));
    if (!sheetFeed.isEmpty()) {
        lines.append(ProductionText::tr("Feed: %1").arg(sheetFeed.value(QStringLiteral("feedSource")).toString()));
        lines.append(ProductionText::tr("Format: %1").arg(sheetFeed.value(QStringLiteral("pageFormat")).toString()));
    }
    return {lines.join(QStringLiteral(" | ")), QStringLiteral("QLabel { color: #334155; }")};
}

QString okiMediaExampleSource(const QString &okiPluginDirectory, const QString &applicationDir)
{
    const QString name = QStringLiteral("oki-cmyk-sheet-media.example.json");
    if (!okiPluginDirectory.isEmpty()) {
        const QString candidate = QDir(okiPluginDirectory).filePath(QStringLiteral("examples/") + name);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    // Goes from the program's folder to its sibling: Contents/MacOS leads to Contents/PlugIns.
    // This path is returned without testing that the file exists, so the copy has to report a
    // missing source.
    QDir up(applicationDir);
    up.cdUp();
    return up.filePath(QStringLiteral("PlugIns/printer_oki/examples/") + name);
}

// Reads the whole source, up to 16 MiB, before touching the target, so a failed read leaves the
// target as it was. FolderFailed is not returned here.
CopyExampleResult replaceFileFrom(const QString &source, const QString &target)
{
    constexpr qint64 kLimit = 16 * 1024 * 1024;
    QByteArray content;
    orvo::files::ReadError error = orvo::files::ReadError::None;
    if (!orvo::files::readRegularFile(source, kLimit, content, &error))
        return error == orvo::files::ReadError::TooLarge ? CopyExampleResult::CopyFailed
                                                         : CopyExampleResult::SourceMissing;
    if (orvo::files::writeFileThroughTemporary(target, content, true) != orvo::files::WriteResult::Ok)
        return CopyExampleResult::CopyFailed;
    return CopyExampleResult::Copied;
}

} // namespace vestra
