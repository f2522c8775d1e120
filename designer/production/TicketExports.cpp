/*
 * Describes the ticket dialog's single-file saves in one table and runs them all through one
 * function. saveTicketExport() looks up the row for the kind, asks for a path, writes the content
 * and reports the outcome in that row's words. The content function runs only once a path is
 * chosen.
 */
#include "production/TicketExports.h"

#include "production/ProductionData.h"
#include "production/ProductionFiles.h"
#include "services/Prompter.h"

#include <QDir>

namespace vestra {

const TicketExportSpec &ticketExportSpec(TicketExport kind)
{
    // Rows must stay in the order of the TicketExport values, since the enum value is the index.
    static const TicketExportSpec specs[] = {
        {"production-readiness", ".readiness.txt", QT_TRANSLATE_NOOP("vestra::MainWindow", "Save Production Readiness"),
         QT_TRANSLATE_NOOP("vestra::MainWindow", "Text files (*.txt);;All files (*)"),
         QT_TRANSLATE_NOOP("vestra::MainWindow", "Production readiness saved"),
         QT_TRANSLATE_NOOP("vestra::MainWindow", "Could not write production readiness:\n%1")},
        {"production-preflight", ".preflight.json", QT_TRANSLATE_NOOP("vestra::MainWindow", "Save Production Preflight"),
         QT_TRANSLATE_NOOP("vestra::MainWindow", "JSON files (*.json);;All files (*)"),
         QT_TRANSLATE_NOOP("vestra::MainWindow", "Production preflight saved"),
         QT_TRANSLATE_NOOP("vestra::MainWindow", "Could not write production preflight:\n%1")},
        {"version-snapshot", ".version-snapshot.json", QT_TRANSLATE_NOOP("vestra::MainWindow", "Save Version Snapshot"),
         QT_TRANSLATE_NOOP("vestra::MainWindow", "JSON files (*.json);;All files (*)"),
         QT_TRANSLATE_NOOP("vestra::MainWindow", "Version snapshot saved"),
         QT_TRANSLATE_NOOP("vestra::MainWindow", "Could not write version snapshot:\n%1")},
        {"production-ticket", ".production-ticket.json", QT_TRANSLATE_NOOP("vestra::MainWindow", "Save Production Ticket"),
         QT_TRANSLATE_NOOP("vestra::MainWindow", "JSON files (*.json);;All files (*)"),
         QT_TRANSLATE_NOOP("vestra::MainWindow", "Production ticket saved"),
         QT_TRANSLATE_NOOP("vestra::MainWindow", "Could not write production ticket:\n%1")},
    };
    // VersionSnapshot has the value 2 and so picks the third row.
    return specs[int(kind)];
}

QString proposedTicketExportPath(TicketExport kind, const QString &baseName)
{
    // The suffix brings its own dot: base "job7" with Preflight gives "job7.preflight.json" in the
    // home folder.
    return QDir::home().filePath(baseName + QLatin1String(ticketExportSpec(kind).suffix));
}

void saveTicketExport(TicketExport kind, QWidget *dialog, QWidget *mainWindow, const QString &baseName,
                      const std::function<QByteArray()> &content)
{
    const TicketExportSpec &spec = ticketExportSpec(kind);
    const QString path = prompter().saveFileName(dialog, productionTr(spec.title),
                                                 proposedTicketExportPath(kind, baseName),
                                                 productionTr(spec.filter), nullptr);
    if (path.isEmpty())
        return;
    // An empty content function writes an empty file.
    if (!writeProductionFile(path, content ? content() : QByteArray())) {
        // The failure text has a %1 that takes the path, so it is translated first and filled
        // afterwards.
        prompter().warning(dialog, ProductionText::tr("Production Job Ticket"), productionTr(spec.failed).arg(path));
        return;
    }
    showProductionStatus(mainWindow, productionTr(spec.saved));
}

} // namespace vestra
