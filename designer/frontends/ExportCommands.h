#pragma once

// The main window's document and thermal-printer export commands: one shape,
// driven by one row of values per command.

#include "plugins-api/PluginRecords.h"

#include <QList>
#include <QMap>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;

namespace vestra {
namespace model {
class Model;
}

enum class ExportCommandId { Pdf, Svg, Tiff, Epl, Zpl, Tspl, Cpcl, Sbpl };

// What a command family does between the save dialog and the plugin call.
enum class ExportKind {
    Pdf,     // no prompt; printer-media ICC step; nested "color" map
    Svg,     // no prompt
    Raster,  // resolution, colour-management dialog, printer-media ICC step
    Thermal, // printer resolution and the member's own prompts
};

// A number asked after the resolution (texts untranslated here).
struct ExportPrompt
{
    const char *label;
    QString key;
    bool decimal;
    double value;
    double minimum;
    double maximum;
    int decimals;
};

struct ExportCommand
{
    ExportKind kind;
    const char *actionLabel;
    const char *title;
    QString fallbackBaseName;
    QString suffix;
    const char *filters;
    QString pluginId;
    const char *notAvailableText;
    QString formatToken; // empty: chosen from the output path
    int dpi;             // used when no resolution is asked
    const char *resolutionLabel;
    QStringList resolutionItems;
    int preselectedResolution;
    QList<ExportPrompt> prompts;
    bool labelOptions; // "dpi", "nCopies", "startItem"
    const char *successText;
    const char *failureText;
};

const ExportCommand &exportCommand(ExportCommandId id);

// The folder (else the home folder) joined with the short name (else the
// fallback) and the suffix.
QString defaultExportPath(const QString &shortName, const QString &dirPath, const QString &fallbackBaseName,
                          const QString &suffix);

// "PNG" for a path ending in ".png" in any letter case, else "TIFF".
QString rasterFormatForPath(const QString &outputPath);

// The copies an export or a print through a plugin asks for: 1 for a merge
// document (each selected record once, records following one another), the
// label frame's label count otherwise (a sheet of copies); 0 without a frame.
int exportCopies(const model::Model &document);

// The template's page size in millimetres.
QSizeF templatePageSizeMm(const model::Model &document);

// The settings record a command hands to its plugin. `prompted` holds the
// answers to the command's own prompts by key; `colorMap` what the colour
// steps left.
orvo::plugins::ExportSettings buildExportSettings(const ExportCommand &command, const QString &outputPath,
                                                  int dpi, const QMap<QString, QVariant> &prompted,
                                                  int labelCount, const QSizeF &pageSizeMm,
                                                  const QMap<QString, QVariant> &colorMap);

// A successful export's status text. A raster export of several pages
// writes a file per page: the text names the first and the count.
QString exportSuccessText(const ExportCommand &command, const QString &outputPath, int pageCount);
// Pages of the document's raster export (one copy from the first position).
int rasterExportPageCount(const model::Model &document);

// The status text of an export the user cancelled: nothing was written.
QString exportCancelledText(const QString &outputPath);

// Runs the command over the window's document (possibly none), from the
// permission question to the status-bar message.
void runExportCommand(QWidget *window, model::Model *document, ExportCommandId id);

} // namespace vestra
