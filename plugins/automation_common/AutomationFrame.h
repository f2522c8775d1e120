#pragma once

// The identity and start/stop operations every automation and production
// plugin shares. Used inside the class body after ORVO_PLUGIN(...):
//
//     ORVO_AUTOMATION_FRAME("com.orvo.plugins.automation.cli", "CLI Automation", "cli",
//                           "CLI automation plugin initialized.", "CLI automation plugin shut down.",
//                           "cli", "job-json", ...)

#include "plugins-api/PluginFrame.h"

#define ORVO_AUTOMATION_FRAME(ID, NAME, AUTOMATION_TYPE, INIT_LINE, SHUTDOWN_LINE, ...) \
public:                                                                                     \
    QString automationType() const override { return QStringLiteral(AUTOMATION_TYPE); }    \
    ORVO_PLUGIN_FRAME(ID, NAME, "automation", INIT_LINE, SHUTDOWN_LINE, __VA_ARGS__)
