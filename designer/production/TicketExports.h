#pragma once

// The ticket dialog's four single-file saves: readiness report, preflight,
// version snapshot and production ticket.

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

namespace vestra {

enum class TicketExport { Readiness, Preflight, VersionSnapshot, Ticket };

struct TicketExportSpec
{
    const char *fallbackBase;
    const char *suffix;
    const char *title;
    const char *filter;
    const char *saved;
    const char *failed;
};
const TicketExportSpec &ticketExportSpec(TicketExport kind);

// The proposed file: the home folder joined with the base and the suffix.
QString proposedTicketExportPath(TicketExport kind, const QString &baseName);

// One click: asks for the file (starting at the proposed path), builds the
// content only then, writes it whole and reports. Cancel writes nothing.
void saveTicketExport(TicketExport kind, QWidget *dialog, QWidget *mainWindow, const QString &baseName,
                      const std::function<QByteArray()> &content);

} // namespace vestra
