#pragma once

// Small file and status helpers shared by the ticket's exports and the
// production package.

#include <QByteArray>
#include <QString>

class QWidget;

namespace vestra {

// Writes `bytes` as the whole file at `path` through a temporary file in the
// same folder and a rename, replacing an existing file; false on any failure.
bool writeProductionFile(const QString &path, const QByteArray &bytes);

// Shows `text` in the main window's status bar for 5000 ms (nothing when
// `mainWindow` is no main window).
void showProductionStatus(QWidget *mainWindow, const QString &text);

} // namespace vestra
