/*
 * Declares the Qt plugin object that answers questions about OKI printers under the id
 * com.orvo.plugins.printer.oki. The frame macro takes the identity, the start and stop log lines
 * and the capability list, while the four overrides supply the printer data.
 * tst_device_plugins.cpp compares those frame strings exactly, the capabilities in order as well,
 * so a change here has to be matched there and, for id, name, type and capabilities, in
 * plugin.json.
 */
#pragma once

#include "plugins-api/PluginFrame.h"

// Models, capabilities, default profiles and media of OKI roll-label and
// CMYK sheet printers. Sheet media also come from JSON media files.
class OkiPrinterProfilePlugin : public QObject, public orvo::plugins::IPrinterProfilePlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IPrinterProfilePlugin)

    ORVO_PLUGIN_FRAME("com.orvo.plugins.printer.oki", "OKI Printer Profiles", "printer-profile",
                      "OKI printer profile plugin initialized.",
                      "OKI printer profile plugin shut down.",
                      QStringLiteral("roll-label"),
                      QStringLiteral("cmyk"),
                      QStringLiteral("white-channel"),
                      QStringLiteral("underprint-white"),
                      QStringLiteral("overprint-white"),
                      QStringLiteral("white-only"),
                      QStringLiteral("spot-white"),
                      QStringLiteral("auto-white"),
                      QStringLiteral("official-driver-fallback"),
                      QStringLiteral("gap-sensor"),
                      QStringLiteral("black-mark"),
                      QStringLiteral("sheet-fed"),
                      QStringLiteral("tray-selection"),
                      QStringLiteral("bypass-feed"),
                      QStringLiteral("oki-custom-media"),
                      QStringLiteral("cmyk-sheet"))

public:
    QStringList printerModels() const override;
    // The model arrives as text with each call; this interface has no earlier step that selects a
    // printer.
    orvo::plugins::PrinterCapabilities capabilities(const QString &printerModel) const override;
    orvo::plugins::PrinterProfile defaultProfile(const QString &printerModel) const override;
    QList<orvo::plugins::MediaProfile> mediaProfiles(const QString &printerModel) const override;
};
