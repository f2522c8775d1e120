#pragma once

// The identity and start/stop operations every plugin shares. Used inside the
// class body after ORVO_PLUGIN(...):
//
//     ORVO_PLUGIN_FRAME("com.orvo.plugins.export.zpl", "ZPL Export", "export",
//                       "ZPL export plugin initialized.", "ZPL export plugin shut down.",
//                       QStringLiteral("zpl"), ...)
//
// The trailing arguments are the capabilities. The plugin keeps the host's
// context in mContext while it is initialised.

#include "plugins-api/PluginExport.h"

#include <QStringList>

#define ORVO_PLUGIN_FRAME(ID, NAME, TYPE, INIT_LINE, SHUTDOWN_LINE, ...)                     \
public:                                                                                     \
    QString id() const override { return QStringLiteral(ID); }                             \
    QString name() const override { return QStringLiteral(NAME); }                         \
    QString version() const override { return QStringLiteral("1.0.0"); }                   \
    QString type() const override { return QStringLiteral(TYPE); }                         \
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
