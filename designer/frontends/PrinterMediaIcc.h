#pragma once

// Printer models of the loaded printer-profile plugins, and taking an
// output's ICC profiles from one of a printer's media profiles.

#include <QMap>
#include <QString>
#include <QVariant>

class QWidget;

namespace orvo::plugins {
class IPrinterProfilePlugin;
class PluginManager;
} // namespace orvo::plugins

namespace vestra {

// Model name to the plugin describing it, sorted by character code. The
// pointers live as long as the manager.
using PrinterModelMap = QMap<QString, orvo::plugins::IPrinterProfilePlugin *>;

// Every model the manager's loaded "printer-profile" plugins offer; a model
// offered twice belongs to the later plugin. Loads nothing.
PrinterModelMap collectAllPrinterProfileModels(const orvo::plugins::PluginManager &manager);

// Offers the media profiles with ICC paths of a chosen printer and copies
// their profiles into `options` where it has none yet. False only when the
// user cancels; every box is titled `title`.
bool applyPrinterMediaIccProfileOptions(QWidget *parent, const QString &title,
                                        const orvo::plugins::PluginManager &manager,
                                        QMap<QString, QVariant> &options);

} // namespace vestra
