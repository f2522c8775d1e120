#pragma once

// The identity and start/stop operations every prepress export plugin
// shares. Used inside the class body after ORVO_PLUGIN(IExportPlugin):
//
//     ORVO_PREPRESS_FRAME("com.orvo.plugins.export.white-plate", "White Plate Proof Export",
//                         "White plate proof export plugin initialized.",
//                         "White plate proof export plugin shut down.",
//                         (QStringList{QStringLiteral("WHITE_PLATE_PNG"), ...}),
//                         QStringLiteral("white-plate-proof"), ...)

#include "plugins-api/PluginExport.h"

#include <QStringList>

#define ORVO_PREPRESS_FRAME(ID, NAME, INIT_LINE, SHUTDOWN_LINE, FORMATS, ...)                \
public:                                                                                     \
    QString id() const override { return QStringLiteral(ID); }                             \
    QString name() const override { return QStringLiteral(NAME); }                         \
    QString version() const override { return QStringLiteral("1.0.0"); }                   \
    QString type() const override { return QStringLiteral("export"); }                     \
    QStringList capabilities() const override { return QStringList{__VA_ARGS__}; }         \
    QStringList supportedFormats() const override { return FORMATS; }                      \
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
