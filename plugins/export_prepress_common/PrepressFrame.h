#pragma once

// The identity and start/stop operations every prepress export plugin
// shares. Used inside the class body after ORVO_PLUGIN(IExportPlugin):
//
//     ORVO_PREPRESS_FRAME("com.orvo.plugins.export.white-plate", "White Plate Proof Export",
//                         "White plate proof export plugin initialized.",
//                         "White plate proof export plugin shut down.",
//                         (QStringList{QStringLiteral("WHITE_PLATE_PNG"), ...}),
//                         QStringLiteral("white-plate-proof"), ...)

#include "plugins-api/PluginFrame.h"

#define ORVO_PREPRESS_FRAME(ID, NAME, INIT_LINE, SHUTDOWN_LINE, FORMATS, ...) \
public:                                                                                     \
    QStringList supportedFormats() const override { return FORMATS; }                      \
    ORVO_PLUGIN_FRAME(ID, NAME, "export", INIT_LINE, SHUTDOWN_LINE, __VA_ARGS__)
