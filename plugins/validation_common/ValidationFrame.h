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

#include "plugins-api/PluginExport.h"

#include <QStringList>

#define ORVO_VALIDATION_FRAME(ID, NAME, DOMAIN, INIT_LINE, SHUTDOWN_LINE, ...)                \
public:                                                                                     \
    QString id() const override { return QStringLiteral(ID); }                             \
    QString name() const override { return QStringLiteral(NAME); }                         \
    QString version() const override { return QStringLiteral("1.0.0"); }                   \
    QString type() const override { return QStringLiteral("validation"); }                 \
    QString validationDomain() const override { return QStringLiteral(DOMAIN); }           \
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
