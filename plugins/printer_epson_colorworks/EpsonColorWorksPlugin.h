/*
 * Gives the host its data on ColorWorks printers through a Qt plugin class. The frame macro
 * supplies the plugin id, display name, kind, start and stop messages and feature tags, while the
 * const queries supply the printer data. A caller takes a name from printerModels() and passes it
 * unchanged to the other three queries, so that string is the key that joins them.
 */
#pragma once

#include "plugins-api/PluginFrame.h"

// Models, capabilities, default profiles and the built-in media library of
// the Epson ColorWorks label printers.
class EpsonColorWorksPlugin : public QObject, public orvo::plugins::IPrinterProfilePlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IPrinterProfilePlugin)

    ORVO_PLUGIN_FRAME("com.orvo.plugins.printer.epson.colorworks", "Epson ColorWorks Printer Profiles", "printer-profile",
                      "Epson ColorWorks plugin initialized.",
                      "Epson ColorWorks plugin shut down.",
                      QStringLiteral("roll-label"),
                      QStringLiteral("cmyk"),
                      QStringLiteral("white-channel"),
                      QStringLiteral("underprint-white"),
                      QStringLiteral("overprint-white"),
                      QStringLiteral("white-only"),
                      QStringLiteral("spot-white"),
                      QStringLiteral("extended-gamut"),
                      QStringLiteral("pigment-ink"),
                      QStringLiteral("dye-ink"),
                      QStringLiteral("gap-sensor"),
                      QStringLiteral("black-mark"),
                      QStringLiteral("continuous"),
                      QStringLiteral("auto-cutter"),
                      QStringLiteral("epson-colorworks"),
                      QStringLiteral("official-driver-fallback"),
                      QStringLiteral("esc-label"),
                      QStringLiteral("roll-media"),
                      QStringLiteral("fanfold-media"))

public:
    QStringList printerModels() const override;
    // The tests expect an exact, case-sensitive match here and in the two queries below; an
    // unknown name gives a result with empty identity fields or an empty list, not an error.
    orvo::plugins::PrinterCapabilities capabilities(const QString &printerModel) const override;
    orvo::plugins::PrinterProfile defaultProfile(const QString &printerModel) const override;
    QList<orvo::plugins::MediaProfile> mediaProfiles(const QString &printerModel) const override;
};
