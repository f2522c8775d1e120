#pragma once

// The identity and start/stop operations every validation plugin shares. Used
// inside the class body after ORVO_PLUGIN(IValidationPlugin):
//
//     ORVO_VALIDATION_FRAME("com.orvo.plugins.validation.barcode", "Barcode Validation", "barcode",
//                           "Barcode validation plugin initialized.",
//                           "Barcode validation plugin shut down.",
//                           QStringLiteral("barcode-validation"), ...)
//
// The plugin keeps nothing but the host's context; the destructor leaves it alone.

#include "plugins-api/PluginFrame.h"

#define ORVO_VALIDATION_FRAME(ID, NAME, DOMAIN, INIT_LINE, SHUTDOWN_LINE, ...) \
public:                                                                                     \
    QString validationDomain() const override { return QStringLiteral(DOMAIN); }           \
    ORVO_PLUGIN_FRAME(ID, NAME, "validation", INIT_LINE, SHUTDOWN_LINE, __VA_ARGS__)
