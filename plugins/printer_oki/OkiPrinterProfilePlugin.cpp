/*
 * Answers queries about OKI printers: which models exist, what they can do, their default settings
 * and the media they take. The exact model name selects one of two paths, sheet-fed CMYK or roll,
 * and an unknown name gives an empty result. Roll media come from fixed tables combined with sets
 * of white-ink options. Sheet media start from four built-in entries and are extended by JSON
 * files found in several folders, which are read again on each query. Within the sheet list ids
 * are unique: a built-in entry wins over a file, and an earlier file wins over a later one.
 */
#include "plugins/printer_oki/OkiPrinterProfilePlugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStandardPaths>

using namespace orvo::plugins;

namespace {

// A media file is a few kilobytes; anything far larger is not one.
constexpr qint64 MaxMediaFileSize = 16 * 1024 * 1024;

// Serves as a model name, as the printerFamily value of all sheet models, and as the entry in a
// media file's "models" list that matches each sheet model.
const QString SheetFamily = QStringLiteral("OKI CMYK Sheet");
const QString DriverBackend = QStringLiteral("com.orvo.print.qt");

// Defines which names the plugin knows. A new model also needs a look at isSheetCmykModel(),
// isWhiteModel() and the branches in capabilities() and defaultProfile(), since a name missing
// there is treated as a roll printer without white.
const QStringList &allModels()
{
    // Built on the first call and then shared. SheetFamily has to be constructed by then, so this
    // must not be called while static objects are still being initialised.
    static const QStringList models = {
        QStringLiteral("OKI Pro1040"), QStringLiteral("OKI Pro1050"),  QStringLiteral("OKI Pro330"),
        QStringLiteral("OKI Pro9541"), QStringLiteral("OKI Pro9542"),  QStringLiteral("OKI Pro8432"),
        QStringLiteral("OKI PLAVI ES9542R"), QStringLiteral("OKI C651"), QStringLiteral("OKI C844"),
        SheetFamily,
    };
    return models;
}

// The match is exact, including case and blanks. The public queries test this first, so the
// helpers behind them can assume a known name.
bool supportsModel(const QString &model)
{
    return allModels().contains(model);
}

// Separates the sheet path from the roll path; a known model for which this is false is handled as
// a roll printer.
bool isSheetCmykModel(const QString &model)
{
    return model == QLatin1String("OKI C651") || model == QLatin1String("OKI C844") || model == SheetFamily;
}

// Has to agree with the colour modes: a model listed here gets a white mode in capabilities() and
// starts in that mode in defaultProfile().
bool isWhiteModel(const QString &model)
{
    return model == QLatin1String("OKI Pro1050") || model == QLatin1String("OKI Pro9541")
        || model == QLatin1String("OKI Pro9542") || model == QLatin1String("OKI Pro8432")
        || model == QLatin1String("OKI PLAVI ES9542R");
}

// Modes a white-capable printer offers. The recommended modes in the media tables are a subset of
// these; autoWhite is not recommended for any built-in medium.
QStringList whiteModeList()
{
    return {QStringLiteral("none"),      QStringLiteral("underprint"), QStringLiteral("overprint"),
            QStringLiteral("whiteOnly"), QStringLiteral("spotWhite"),  QStringLiteral("autoWhite")};
}

// ---- media -----------------------------------------------------------------

MediaProfile rollMedia(const QString &id, const QString &name, const QString &material, const QString &sensor,
                       double width, double gap, const QVariantMap &options)
{
    MediaProfile media;
    media.id = id;
    media.name = name;
    media.material = material;
    media.sensor = sensor;
    media.widthMm = width;
    media.gapMm = gap;
    media.options = options;
    return media;
}

// Writes the same five keys for each roll medium, so a reader can rely on them even when no white
// is used. Media without white carry a density of 0 and the single mode "none".
QVariantMap whiteMediaOptions(const QString &strategy, int densityPercent, bool requiresUnderprint,
                              const QStringList &recommendedModes)
{
    QVariantMap options;
    options.insert(QStringLiteral("whiteStrategy"), strategy);
    options.insert(QStringLiteral("defaultWhiteDensityPercent"), densityPercent);
    options.insert(QStringLiteral("requiresUnderprint"), requiresUnderprint);
    options.insert(QStringLiteral("recommendedWhiteModes"), recommendedModes);
    options.insert(QStringLiteral("requiresRipForObjectWhite"), true);
    return options;
}

// The white option sets of the roll media.
enum class WhiteSet { N, D, O, U, F, M, R };

// Turns a short set name into the full options. Keeping the combinations here means that the media
// tables cannot drift apart in density or mode order.
QVariantMap whiteSet(WhiteSet set)
{
    const QString none = QStringLiteral("none");
    const QString underprint = QStringLiteral("underprint");
    const QString spotWhite = QStringLiteral("spotWhite");
    const QString whiteOnly = QStringLiteral("whiteOnly");
    switch (set) {
    case WhiteSet::N:
        return whiteMediaOptions(none, 0, false, {none});
    // Same values as N apart from the strategy text. It marks a transparent medium on a printer
    // without white, where N would make it look like ordinary paper.
    case WhiteSet::D:
        return whiteMediaOptions(QStringLiteral("driver-cmyk-only"), 0, false, {none});
    case WhiteSet::O:
        // White is possible but not needed: 70 percent is suggested and "none" stays among the
        // recommended modes.
        return whiteMediaOptions(QStringLiteral("optional-underprint"), 70, false, {none, underprint, spotWhite});
    case WhiteSet::U:
        // Leaves out "none", because this set demands an underprint; whiteOnly is offered instead.
        return whiteMediaOptions(QStringLiteral("underprint-required"), 100, true,
                                 {underprint, spotWhite, whiteOnly});
    case WhiteSet::F:
        // Same density and modes as U. Only the strategy differs, so code that has to tell black
        // media from transparent ones must read whiteStrategy.
        return whiteMediaOptions(QStringLiteral("white-first"), 100, true, {underprint, spotWhite, whiteOnly});
    case WhiteSet::M:
        // Needs an underprint like U and F, but at 85 percent and without whiteOnly.
        return whiteMediaOptions(QStringLiteral("white-density-managed"), 85, true, {underprint, spotWhite});
    case WhiteSet::R:
        // Same numbers and modes as O; the strategy says that the driver manages the white.
        return whiteMediaOptions(QStringLiteral("driver-managed-white"), 70, false, {none, underprint, spotWhite});
    }
    // Reached only for a value outside the enumerators; the result is then an empty map without
    // the usual keys.
    return {};
}

// Media for the Pro1040 and Pro1050. The widest roll is 125 mm, which is the maximum width
// capabilities() reports for both, so a wider entry must not be added here without raising that
// limit.
QList<MediaProfile> rollSetA(const QString &model)
{
    // Changes two rows. On the Pro1050 the PP roll gets O and the transparent roll gets U; on the
    // Pro1040 they get N and D.
    const bool white = model == QLatin1String("OKI Pro1050");
    return {
        rollMedia(QStringLiteral("paper-gap-76"), QStringLiteral("Paper roll 76 mm gap sensor"),
                  QStringLiteral("paper"), QStringLiteral("gap"), 76.0, 3.0, whiteSet(WhiteSet::N)),
        rollMedia(QStringLiteral("paper-gap-100"), QStringLiteral("Paper roll 100 mm gap sensor"),
                  QStringLiteral("paper"), QStringLiteral("gap"), 100.0, 3.0, whiteSet(WhiteSet::N)),
        rollMedia(QStringLiteral("pp-gap-100"), QStringLiteral("PP roll 100 mm gap sensor"),
                  QStringLiteral("polypropylene"), QStringLiteral("gap"), 100.0, 3.0,
                  whiteSet(white ? WhiteSet::O : WhiteSet::N)),
        rollMedia(QStringLiteral("transparent-mark-100"), QStringLiteral("Transparent roll 100 mm black mark"),
                  QStringLiteral("transparent"), QStringLiteral("black-mark"), 100.0, 0.0,
                  whiteSet(white ? WhiteSet::U : WhiteSet::D)),
        rollMedia(QStringLiteral("paper-gap-125"), QStringLiteral("Paper roll 125 mm gap sensor"),
                  QStringLiteral("paper"), QStringLiteral("gap"), 125.0, 3.0, whiteSet(WhiteSet::N)),
    };
}

// Media for the roll models other than the Pro1040 and Pro1050. The last row is a sheet workflow
// kept in the roll table, with the sensor "manual" and the A4 width of 210 mm.
QList<MediaProfile> rollSetB(const QString &model)
{
    const bool white = isWhiteModel(model);
    return {
        rollMedia(QStringLiteral("paper-gap-100"), QStringLiteral("Paper roll 100 mm gap sensor"),
                  QStringLiteral("paper"), QStringLiteral("gap"), 100.0, 3.0, whiteSet(WhiteSet::N)),
        rollMedia(QStringLiteral("pp-gap-100"), QStringLiteral("PP roll 100 mm gap sensor"),
                  QStringLiteral("polypropylene"), QStringLiteral("gap"), 100.0, 3.0, whiteSet(WhiteSet::O)),
        rollMedia(QStringLiteral("transparent-mark-100"), QStringLiteral("Transparent roll 100 mm black mark"),
                  QStringLiteral("transparent"), QStringLiteral("black-mark"), 100.0, 0.0, whiteSet(WhiteSet::U)),
        rollMedia(QStringLiteral("black-mark-100"), QStringLiteral("Black roll 100 mm black mark"),
                  QStringLiteral("black"), QStringLiteral("black-mark"), 100.0, 0.0, whiteSet(WhiteSet::F)),
        rollMedia(QStringLiteral("metallic-mark-100"), QStringLiteral("Metallic roll 100 mm black mark"),
                  QStringLiteral("metallic"), QStringLiteral("black-mark"), 100.0, 0.0, whiteSet(WhiteSet::M)),
        rollMedia(QStringLiteral("paper-gap-150"), QStringLiteral("Paper roll 150 mm gap sensor"),
                  QStringLiteral("paper"), QStringLiteral("gap"), 150.0, 3.0, whiteSet(WhiteSet::N)),
        rollMedia(QStringLiteral("pp-gap-203"), QStringLiteral("PP roll 203 mm gap sensor"),
                  QStringLiteral("polypropylene"), QStringLiteral("gap"), 203.0, 3.0,
                  whiteSet(white ? WhiteSet::O : WhiteSet::N)),
        rollMedia(QStringLiteral("sheet-a4-transfer"), QStringLiteral("A4 transfer/sheet workflow"),
                  QStringLiteral("sheet"), QStringLiteral("manual"), 210.0, 0.0,
                  whiteSet(white ? WhiteSet::R : WhiteSet::N)),
    };
}

// Common end point for built-in sheet media and those read from files, so both carry the same
// fixed keys.
MediaProfile sheetMedia(const QString &id, const QString &name, const QString &material,
                        const QStringList &pageFormats, const QStringList &feedSources, const QVariantMap &options)
{
    MediaProfile media;
    media.id = id;
    media.name = name;
    media.material = material;
    media.sensor = QStringLiteral("none");
    // Sheets have no roll width or label gap, so 0 means "does not apply" here. The possible sizes
    // are in the pageFormats option.
    media.widthMm = 0.0;
    media.gapMm = 0.0;
    media.options = options;
    // These inserts follow the copy of the caller's options on purpose: they replace entries with
    // the same key. A media file that sets whiteChannel to true, for instance, still ends up with
    // false.
    media.options.insert(QStringLiteral("pageFormats"), pageFormats);
    media.options.insert(QStringLiteral("feedSources"), feedSources);
    media.options.insert(QStringLiteral("sheetFed"), true);
    media.options.insert(QStringLiteral("whiteChannel"), false);
    media.options.insert(QStringLiteral("customOkiMediaType"), true);
    return media;
}

// The C844 adds A3 and SRA3; the other sheet models stop at A4. The list also serves as the
// fallback for media files that name no formats.
QStringList sheetPageFormats(const QString &model)
{
    if (model == QLatin1String("OKI C844"))
        return {QStringLiteral("A6"), QStringLiteral("A5"), QStringLiteral("A4"), QStringLiteral("A3"),
                QStringLiteral("SRA3"), QStringLiteral("custom-sheet")};
    return {QStringLiteral("A6"), QStringLiteral("A5"), QStringLiteral("A4"), QStringLiteral("custom-sheet")};
}

// Only the C844 has tray2 here. The names tray1, multipurpose and bypass occur for each sheet
// model, and the built-in media rely on that for their recommended feed.
QStringList sheetFeedSources(const QString &model)
{
    if (model == QLatin1String("OKI C844"))
        return {QStringLiteral("tray1"), QStringLiteral("tray2"), QStringLiteral("multipurpose"),
                QStringLiteral("bypass")};
    return {QStringLiteral("tray1"), QStringLiteral("multipurpose"), QStringLiteral("bypass")};
}

QVariantMap sheetOptions(const QString &mediaType, const QString &recommendedFeed, bool manualFeed)
{
    QVariantMap options;
    options.insert(QStringLiteral("mediaType"), mediaType);
    options.insert(QStringLiteral("recommendedFeed"), recommendedFeed);
    // The key is written only when it is true, so a reader must take a missing requiresManualFeed
    // as false.
    if (manualFeed)
        options.insert(QStringLiteral("requiresManualFeed"), true);
    options.insert(QStringLiteral("whiteStrategy"), QStringLiteral("none"));
    return options;
}

// The recommended feed of each entry must also be in that entry's feed sources. The order is kept
// by mediaProfiles(), with media from files added behind these four.
QList<MediaProfile> builtInSheetMedia(const QStringList &pageFormats, const QStringList &feedSources)
{
    // Labels and card stock are limited to the two manual feeds on each model, whatever trays the
    // model has.
    const QStringList manual = {QStringLiteral("multipurpose"), QStringLiteral("bypass")};
    return {
        sheetMedia(QStringLiteral("oki-sheet-plain"), QStringLiteral("OKI sheet plain paper"),
                   QStringLiteral("plain-paper"), pageFormats, feedSources,
                   sheetOptions(QStringLiteral("Plain"), QStringLiteral("tray1"), false)),
        sheetMedia(QStringLiteral("oki-sheet-label"), QStringLiteral("OKI sheet labels / adhesive stock"),
                   QStringLiteral("sheet-label"), pageFormats, manual,
                   sheetOptions(QStringLiteral("Labels"), QStringLiteral("multipurpose"), true)),
        sheetMedia(QStringLiteral("oki-sheet-card"), QStringLiteral("OKI sheet card/heavy media"),
                   QStringLiteral("card"), pageFormats, manual,
                   sheetOptions(QStringLiteral("CardStock"), QStringLiteral("multipurpose"), true)),
        sheetMedia(QStringLiteral("oki-sheet-custom"), QStringLiteral("OKI custom media type"),
                   QStringLiteral("custom"), pageFormats, feedSources,
                   sheetOptions(QStringLiteral("Custom"), QStringLiteral("bypass"), false)),
    };
}

// ---- media files -----------------------------------------------------------

QList<QDir> externalOkiMediaDirectories()
{
    // The order of the folders is their priority, because externalSheetMedia() keeps the first
    // medium found for an id. A file in the user's data folder therefore wins over one beside the
    // program.
    QList<QDir> folders;
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The location can be empty if the platform offers none. Without this check the path would
    // become relative and depend on the current directory.
    if (!appData.isEmpty())
        folders << QDir(QDir(appData).filePath(QStringLiteral("oki-media")));
    // Needs an existing QCoreApplication, since the program's path is taken from it.
    const QDir programDir(QCoreApplication::applicationDirPath());
    folders << QDir(programDir.filePath(QStringLiteral("OKI Media Profiles")));
    // Inside an application bundle the folder lies beside the bundle.
    const QString base = programDir.dirName() == QLatin1String("MacOS")
        ? QDir::cleanPath(programDir.filePath(QStringLiteral("../..")))
        : programDir.path();
    // One level above the base. With a program in /opt/orvo/bin this gives /opt/orvo/OKI Media
    // Profiles; for /Applications/Orvo.app/Contents/MacOS the base is /Applications/Orvo.app, and
    // the result is /Applications/OKI Media Profiles.
    folders << QDir(QDir::cleanPath(QDir(base).filePath(QStringLiteral("../OKI Media Profiles"))));
    // Whether a folder exists is not checked here; the caller skips those that do not.
    return folders;
}

// Accepts an array or a single string, so "A4" and ["A4"] give the same list. Other JSON types
// give an empty list, which callers treat like a missing key.
QStringList stringListFromJson(const QJsonValue &value)
{
    QStringList list;
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const QJsonValue &element : array) {
            // Elements that are not strings become empty and are dropped along with blank ones. ["
            // A4 ", 5, ""] yields just "A4".
            const QString text = element.isString() ? element.toString().trimmed() : QString();
            if (!text.isEmpty())
                list << text;
        }
    } else if (value.isString()) {
        const QString text = value.toString().trimmed();
        if (!text.isEmpty())
            list << text;
    }
    return list;
}

// Returns an empty string if the key is missing, is not a string or is blank. Whether the file
// exists is not tested.
QString resolvedJsonFilePath(const QJsonObject &object, const QString &key, const QFileInfo &mediaFile)
{
    const QJsonValue value = object.value(key);
    const QString path = value.isString() ? value.toString().trimmed() : QString();
    if (path.isEmpty())
        return {};
    if (QDir::isAbsolutePath(path))
        return path;
    // Relative paths count from the folder of the media file, not from the current directory, so a
    // profile can be moved together with its JSON file. With /data/oki-media/card.json,
    // "icc/../card.icc" becomes /data/oki-media/card.icc.
    return QDir::cleanPath(QDir(mediaFile.absolutePath()).absoluteFilePath(path));
}

bool listContainsIgnoringCase(const QStringList &list, const QString &text)
{
    return list.contains(text, Qt::CaseInsensitive);
}

// Turns one JSON object into a medium for the given model. Rejection is signalled by a default
// profile with an empty id, which the caller has to test; this covers a wrong model as well as a
// missing id or name.
MediaProfile sheetMediaFromJson(const QJsonObject &object, const QString &model, const QStringList &modelPageFormats,
                                const QStringList &modelFeedSources, const QFileInfo &mediaFile)
{
    const QStringList models = stringListFromJson(object.value(QLatin1String("models")));
    // No "models" entry means that the medium suits each sheet model. Otherwise the model or the
    // family name must be listed, in any letter case: ["OKI C844"] is rejected for the C651, while
    // ["oki cmyk sheet"] is accepted for it.
    if (!models.isEmpty() && !listContainsIgnoringCase(models, model) && !listContainsIgnoringCase(models, SheetFamily))
        return {};

    const QJsonValue idValue = object.value(QLatin1String("id"));
    const QJsonValue nameValue = object.value(QLatin1String("name"));
    const QString id = idValue.isString() ? idValue.toString().trimmed() : QString();
    const QString name = nameValue.isString() ? nameValue.toString().trimmed() : QString();
    // Both are needed: the id is the key for finding duplicates, and an empty one would be read as
    // a rejection.
    if (id.isEmpty() || name.isEmpty())
        return {};

    // An empty or unusable list falls back to the formats of the model, so an accepted medium does
    // not end up without page formats.
    QStringList pageFormats = stringListFromJson(object.value(QLatin1String("pageFormats")));
    if (pageFormats.isEmpty())
        pageFormats = modelPageFormats;
    QStringList feedSources = stringListFromJson(object.value(QLatin1String("feedSources")));
    if (feedSources.isEmpty())
        feedSources = modelFeedSources;

    // Starts with the whole object, so keys unknown to this code also reach the options. What
    // follows must stay after this line, because it replaces values from the file that the plugin
    // decides itself.
    QVariantMap options = object.toVariantMap();
    options.insert(QStringLiteral("externalOkiMediaProfile"), true);
    // Replaces any strategy from the file, since the sheet models handled here print without
    // white.
    options.insert(QStringLiteral("whiteStrategy"), QStringLiteral("none"));
    for (const char *key : {"mediaType", "recommendedFeed"}) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isString() && !value.toString().isEmpty())
            options.insert(QLatin1String(key), value.toString());
    }
    // The path as written in the file is already in the options; the resolved one takes its place
    // when there is one.
    const QString sourceIcc = resolvedJsonFilePath(object, QStringLiteral("sourceIccPath"), mediaFile);
    if (!sourceIcc.isEmpty())
        options.insert(QStringLiteral("sourceIccPath"), sourceIcc);
    const QString destinationIcc = resolvedJsonFilePath(object, QStringLiteral("destinationIccPath"), mediaFile);
    if (!destinationIcc.isEmpty()) {
        options.insert(QStringLiteral("destinationIccPath"), destinationIcc);
        // The destination profile is also stored under a second key, replacing a mediaIccProfile
        // value from the file. Both keys then hold the same resolved path.
        options.insert(QStringLiteral("mediaIccProfile"), destinationIcc);
    }

    const QJsonValue materialValue = object.value(QLatin1String("material"));
    const QString material = materialValue.isString() ? materialValue.toString() : QStringLiteral("custom");
    // Goes through the same builder as the built-in media, which sets the sheet keys last and so
    // overrides the file once more.
    return sheetMedia(id, name, material, pageFormats, feedSources, options);
}

// Reads the folders afresh on each call, so added or changed files show up at the next query.
// Unreadable, oversized or unsuitable files are skipped without a message, and the rest are still
// used.
QList<MediaProfile> externalSheetMedia(const QString &model, const QStringList &pageFormats,
                                       const QStringList &feedSources)
{
    QList<MediaProfile> accepted;
    // Spans all folders and files, not just one file, so that an id appears once in the whole
    // result.
    QSet<QString> ids;
    const QList<QDir> folders = externalOkiMediaDirectories();
    for (const QDir &folder : folders) {
        if (!folder.exists())
            continue;
        // Sorting by name makes the winner predictable when two files in one folder use the same
        // id: a.json comes before b.json.
        const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.json")},
                                                         QDir::Files | QDir::Readable, QDir::Name);
        for (const QFileInfo &file : files) {
            if (!file.isFile() || file.size() > MaxMediaFileSize)
                continue;
            QFile input(file.absoluteFilePath());
            if (!input.open(QIODevice::ReadOnly))
                continue;
            // Asks for one byte more than the limit. If the file has grown since its size was
            // checked, the extra byte shows it, and at most that much is held in memory.
            const QByteArray data = input.read(MaxMediaFileSize + 1);
            if (data.size() > MaxMediaFileSize)
                continue;
            // Invalid JSON needs no branch of its own: the document is then null, object() gives
            // an empty object, and that is rejected for lack of an id.
            const QJsonDocument document = QJsonDocument::fromJson(data);
            QList<QJsonObject> objects;
            if (document.isArray()) {
                // A file may hold several media as an array. Elements that are not objects turn
                // into empty ones and are dropped in the same way.
                const QJsonArray array = document.array();
                for (const QJsonValue &element : array)
                    objects << element.toObject();
            } else {
                objects << document.object();
            }
            for (const QJsonObject &object : std::as_const(objects)) {
                MediaProfile media = sheetMediaFromJson(object, model, pageFormats, feedSources, file);
                // The first medium with an id wins. Rejected objects are not entered in the set,
                // so an entry meant for another model does not block a later one with the same id.
                if (media.id.isEmpty() || ids.contains(media.id))
                    continue;
                // Set after the conversion, so it replaces a sourceFile value in the JSON and
                // names the file that was really read.
                media.options.insert(QStringLiteral("sourceFile"), file.absoluteFilePath());
                ids.insert(media.id);
                accepted << media;
            }
        }
    }
    return accepted;
}

} // namespace

QStringList OkiPrinterProfilePlugin::printerModels() const
{
    return allModels();
}

// Fills the common values first and then those that depend on the model. Sheet models return
// early, so nothing below their block applies to them.
PrinterCapabilities OkiPrinterProfilePlugin::capabilities(const QString &printerModel) const
{
    PrinterCapabilities caps;
    // The empty printerModel in the returned object is what tells a caller that the name is
    // unknown.
    if (!supportsModel(printerModel))
        return caps;
    caps.printerModel = printerModel;

    if (isSheetCmykModel(printerModel)) {
        caps.printerClass = QStringLiteral("sheet-fed");
        caps.resolutions = {600, 1200};
        caps.colorModes = {QStringLiteral("CMYK")};
        // 320 mm is the short side of SRA3, the largest of the page formats listed below.
        caps.maxWidthMm = 320.0;
        caps.maxLabelLengthMm = 457.0;
        caps.rollFed = false;
        QVariantMap &o = caps.options;
        o.insert(QStringLiteral("printerFamily"), SheetFamily);
        o.insert(QStringLiteral("sheetFed"), true);
        o.insert(QStringLiteral("rollFed"), false);
        o.insert(QStringLiteral("supportsTraySelection"), true);
        o.insert(QStringLiteral("feedSources"),
                 QStringList{QStringLiteral("tray1"), QStringLiteral("tray2"), QStringLiteral("multipurpose"),
                             QStringLiteral("bypass")});
        o.insert(QStringLiteral("pageFormats"),
                 QStringList{QStringLiteral("A6"), QStringLiteral("A5"), QStringLiteral("A4"), QStringLiteral("A3"),
                             QStringLiteral("SRA3"), QStringLiteral("custom-sheet")});
        o.insert(QStringLiteral("whiteWorkflowSupported"), false);
        o.insert(QStringLiteral("ripRecommended"), false);
        o.insert(QStringLiteral("officialDriverFallbackSupported"), true);
        o.insert(QStringLiteral("officialDriverFallbackBackend"), DriverBackend);
        o.insert(QStringLiteral("officialDriverFallbackPurpose"),
                 QStringLiteral("CMYK sheet printing through official OKI driver/CUPS/Windows spooler"));
        o.insert(QStringLiteral("customOkiMediaTypesRequired"), true);
        o.insert(QStringLiteral("customOkiMediaTypesSource"),
                 QStringLiteral("OKI driver media definitions / supplied OKI media files"));
        return caps;
    }

    caps.printerClass = QStringLiteral("roll-label");
    caps.resolutions = {600};
    // Sets the base mode by assignment, so it has to come before the white mode is appended; the
    // other way round the white mode would be lost.
    caps.colorModes = {printerModel == QLatin1String("OKI Pro330") ? QStringLiteral("CMY") : QStringLiteral("CMYK")};
    caps.mediaSensors = {QStringLiteral("gap"), QStringLiteral("black-mark"), QStringLiteral("continuous")};
    caps.rollFed = true;
    QVariantMap &o = caps.options;
    o.insert(QStringLiteral("ripRecommended"), true);
    o.insert(QStringLiteral("officialDriverFallbackSupported"), true);
    o.insert(QStringLiteral("officialDriverFallbackBackend"), DriverBackend);
    o.insert(QStringLiteral("officialDriverFallbackPurpose"),
             QStringLiteral("CMYK and basic driver-managed white output"));
    o.insert(QStringLiteral("officialDriverFallbackLimitations"),
             QStringList{
                 QStringLiteral("Advanced object-level white separation requires ORVO RIP."),
                 QStringLiteral("Spot white, underprint masks, spread/choke, and per-object white density depend "
                                "on driver support."),
                 QStringLiteral("Screening and CMYK+W output ordering are controlled by the official OKI driver."),
             });
    // Models without white skip this and keep the channel flag and the mode list at their
    // defaults.
    if (isWhiteModel(printerModel)) {
        caps.whiteChannel = true;
        // Added after the base mode: the Pro1050 ends up with CMYK and CMYK+W. The Pro8432 gets
        // CMYW instead, in line with its process colours C, M, Y and W.
        caps.colorModes << (printerModel == QLatin1String("OKI Pro8432") ? QStringLiteral("CMYW")
                                                                         : QStringLiteral("CMYK+W"));
        caps.whiteModes = whiteModeList();
    }

    if (printerModel == QLatin1String("OKI Pro1040") || printerModel == QLatin1String("OKI Pro1050")) {
        // Sets the limit that the media in rollSetA() have to fit.
        caps.maxWidthMm = 125.0;
        caps.maxLabelLengthMm = 1300.0;
        o.insert(QStringLiteral("printerFamily"), QStringLiteral("OKI Pro10xx"));
        o.insert(QStringLiteral("shortRunOptimized"), true);
    } else if (printerModel == QLatin1String("OKI Pro330")) {
        caps.maxWidthMm = 330.0;
        caps.maxLabelLengthMm = 1200.0;
        o.insert(QStringLiteral("printerFamily"), QStringLiteral("OKI Pro330"));
        o.insert(QStringLiteral("processColors"),
                 QStringList{QStringLiteral("C"), QStringLiteral("M"), QStringLiteral("Y")});
    } else if (printerModel == QLatin1String("OKI Pro8432")) {
        caps.maxWidthMm = 297.0;
        caps.maxLabelLengthMm = 1200.0;
        o.insert(QStringLiteral("printerFamily"), QStringLiteral("OKI Pro8432"));
        o.insert(QStringLiteral("processColors"),
                 QStringList{QStringLiteral("C"), QStringLiteral("M"), QStringLiteral("Y"), QStringLiteral("W")});
    } else if (printerModel == QLatin1String("OKI PLAVI ES9542R")) {
        caps.maxWidthMm = 330.0;
        caps.maxLabelLengthMm = 1200.0;
        o.insert(QStringLiteral("printerFamily"), QStringLiteral("PLAVI ES9542R"));
    } else {
        // Used by the Pro9541 and Pro9542. A new roll model without a branch of its own would also
        // land here and be reported as part of the Pro95xx family.
        caps.maxWidthMm = 330.0;
        caps.maxLabelLengthMm = 1200.0;
        o.insert(QStringLiteral("printerFamily"), QStringLiteral("OKI Pro95xx"));
    }
    return caps;
}

// The starting colour mode must be one that capabilities() lists for the same model, so the two
// methods have to be changed together.
PrinterProfile OkiPrinterProfilePlugin::defaultProfile(const QString &printerModel) const
{
    PrinterProfile profile;
    if (!supportsModel(printerModel))
        return profile;
    // "OKI PLAVI ES9542R" becomes "oki-plavi-es9542r". Two names that differ only in case, or in a
    // blank against a hyphen, would get the same id.
    profile.id = printerModel.toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
    profile.name = printerModel + QStringLiteral(" Default");
    profile.printerModel = printerModel;
    // The one resolution that both paths in capabilities() offer, so it fits each model.
    profile.defaultDpi = 600;
    QVariantMap &o = profile.options;
    o.insert(QStringLiteral("ripRequired"), false);
    o.insert(QStringLiteral("officialDriverFallbackSupported"), true);
    o.insert(QStringLiteral("officialDriverFallbackBackend"), DriverBackend);
    o.insert(QStringLiteral("shortRunTargetMaxLabels"), 5000);

    if (isSheetCmykModel(printerModel)) {
        profile.defaultColorMode = QStringLiteral("CMYK");
        o.insert(QStringLiteral("ripRecommended"), false);
        o.insert(QStringLiteral("officialDriverFallbackMode"), QStringLiteral("driver-managed-cmyk-sheet"));
        o.insert(QStringLiteral("rollFed"), false);
        o.insert(QStringLiteral("sheetFed"), true);
        o.insert(QStringLiteral("whiteChannel"), false);
        // The multipurpose feed and A4 occur in the lists of each sheet model, so these defaults
        // need no distinction between models.
        o.insert(QStringLiteral("feedSource"), QStringLiteral("multipurpose"));
        o.insert(QStringLiteral("pageFormat"), QStringLiteral("A4"));
        o.insert(QStringLiteral("mediaType"), QStringLiteral("OKI custom media"));
        return profile;
    }

    // The order matters: the Pro8432 is also a white model, and if isWhiteModel() were asked first
    // it would get CMYK+W, a mode its capabilities do not list.
    if (printerModel == QLatin1String("OKI Pro330"))
        profile.defaultColorMode = QStringLiteral("CMY");
    else if (printerModel == QLatin1String("OKI Pro8432"))
        profile.defaultColorMode = QStringLiteral("CMYW");
    else if (isWhiteModel(printerModel))
        profile.defaultColorMode = QStringLiteral("CMYK+W");
    else
        profile.defaultColorMode = QStringLiteral("CMYK");
    o.insert(QStringLiteral("ripRecommended"), true);
    o.insert(QStringLiteral("officialDriverFallbackMode"), QStringLiteral("driver-managed"));
    o.insert(QStringLiteral("rollFed"), true);
    // Written for each roll model, with false for the Pro1040 and Pro330, so readers find the key
    // in either case.
    o.insert(QStringLiteral("whiteChannel"), isWhiteModel(printerModel));
    return profile;
}

// Returns the complete media list for a model. Roll models use fixed tables, while sheet models
// add media files to the built-in entries.
QList<MediaProfile> OkiPrinterProfilePlugin::mediaProfiles(const QString &printerModel) const
{
    if (!supportsModel(printerModel))
        return {};
    if (isSheetCmykModel(printerModel)) {
        // The same lists go to the built-in media and to the files, where they fill in for missing
        // entries.
        const QStringList pageFormats = sheetPageFormats(printerModel);
        const QStringList feedSources = sheetFeedSources(printerModel);
        QList<MediaProfile> list = builtInSheetMedia(pageFormats, feedSources);
        QSet<QString> ids;
        // The ids of the built-in media are collected before files are considered, so a file using
        // "oki-sheet-plain" cannot replace the built-in plain paper.
        for (const MediaProfile &media : std::as_const(list))
            ids.insert(media.id);
        const QList<MediaProfile> external = externalSheetMedia(printerModel, pageFormats, feedSources);
        for (const MediaProfile &media : external) {
            // Repeated ids among the files are already gone; this test catches those that clash
            // with a built-in medium.
            if (ids.contains(media.id))
                continue;
            ids.insert(media.id);
            list << media;
        }
        return list;
    }
    if (printerModel == QLatin1String("OKI Pro1040") || printerModel == QLatin1String("OKI Pro1050"))
        return rollSetA(printerModel);
    // Takes all remaining roll models, so a new one gets these media unless it is added to the
    // test above.
    return rollSetB(printerModel);
}
