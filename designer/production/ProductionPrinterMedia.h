#pragma once

// What the production ticket knows about printers and media: the selected
// printer's plugin, the media list, sheet feed choices, the profile summary
// and the media, sheet feed and colour objects.

#include "frontends/PrinterMediaIcc.h"
#include "plugins-api/PluginRecords.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace vestra {

// The per-user "oki-media" folder, or empty without a per-user data folder.
QString okiMediaProfilesFolder();

QStringList variantToStringList(const QVariant &value);

// The plugin answering for `printer`, or null ("Other" or unknown text).
orvo::plugins::IPrinterProfilePlugin *printerPlugin(const PrinterModelMap &models, const QString &printer);
orvo::plugins::PrinterCapabilities printerCapabilities(const PrinterModelMap &models, const QString &printer);

struct MediaListEntry
{
    QString text;
    QString toolTip;
    orvo::plugins::MediaProfile profile;
};

struct MediaList
{
    QList<MediaListEntry> entries; // never empty
    int current = 0;
    int externalCount = 0;
    QString status; // the "OKI media profiles" row's text
};

// The media items for `printer`, keeping `previousId` current when listed.
MediaList mediaProfileList(const PrinterModelMap &models, const QString &printer, const QString &previousId);

struct SheetFeedChoices
{
    bool sheet = false;
    QStringList feeds;
    QStringList formats;
    int currentFeed = 0;
    int currentFormat = 0;
};

SheetFeedChoices sheetFeedChoices(const PrinterModelMap &models, const QString &printer,
                                  const orvo::plugins::MediaProfile &media);

bool isSheetFedPrinter(const PrinterModelMap &models, const QString &printer);
bool isExternalOkiMedia(const orvo::plugins::MediaProfile &media);
QString productionMediaName(const QString &customMedia, const orvo::plugins::MediaProfile &media);

QJsonObject productionSheetFeed(const PrinterModelMap &models, const QString &printer, const QString &feedSource,
                                const QString &pageFormat);
QJsonObject productionMediaProfile(const orvo::plugins::MediaProfile &media, const QString &customMedia,
                                   const QJsonObject &sheetFeed);
QJsonObject productionColorManagement(const orvo::plugins::MediaProfile &media);

struct PrinterSummary
{
    QString text;
    QString styleSheet;
};
PrinterSummary printerProfileSummary(const PrinterModelMap &models, const QString &printer,
                                     const orvo::plugins::MediaProfile &media, const QJsonObject &sheetFeed);

// Where the OKI media example is looked for: the loaded OKI plugin's
// "examples" folder first (when `okiPluginDirectory` is given), then the
// installed bundle layout beside the program.
QString okiMediaExampleSource(const QString &okiPluginDirectory, const QString &applicationDir);

enum class CopyExampleResult { Copied, FolderFailed, SourceMissing, CopyFailed };
// Copies `source` to `target` through a temporary file and a rename, so a
// failed copy keeps an existing target.
CopyExampleResult replaceFileFrom(const QString &source, const QString &target);

} // namespace vestra
