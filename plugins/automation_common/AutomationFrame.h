#pragma once

// The identity and start/stop operations every automation and production
// plugin shares. Used inside the class body after ORVO_PLUGIN(...):
//
//     ORVO_AUTOMATION_FRAME("com.orvo.plugins.automation.cli", "CLI Automation", "cli",
//                           "CLI automation plugin initialized.", "CLI automation plugin shut down.",
//                           "cli", "job-json", ...)

#include "plugins-api/PluginExport.h"

#include <QStringList>

#define ORVO_AUTOMATION_FRAME(ID, NAME, AUTOMATION_TYPE, INIT_LINE, SHUTDOWN_LINE, ...)      \
public:                                                                                     \
    QString id() const override { return QStringLiteral(ID); }                             \
    QString name() const override { return QStringLiteral(NAME); }                         \
    QString version() const override { return QStringLiteral("1.0.0"); }                   \
    QString type() const override { return QStringLiteral("automation"); }                 \
    QString automationType() const override { return QStringLiteral(AUTOMATION_TYPE); }    \
    QStringList capabilities() const override { return QStringList{__VA_ARGS__}; }         \
    bool initialize(orvo::plugins::PluginContext *context) override                         \
    {                                                                                       \
        mContext = context;                                                                 \
        orvo::plugins::logInfo(mContext, QStringLiteral(INIT_LINE));                        \
        return true;                                                                        \
    }                                                                                       \
    void shutdown() override                                                                \
    {                                                                                       \
        orvo::plugins::logInfo(mContext, QStringLiteral(SHUTDOWN_LINE));                    \
        mContext = nullptr;                                                                 \
    }                                                                                       \
                                                                                            \
private:                                                                                    \
    orvo::plugins::PluginContext *mContext = nullptr;
