#pragma once

// The library side of a plugin. A plugin class derives first from QObject and
// second from one kind interface, and starts like this:
//
//     class PdfExportPlugin : public QObject, public orvo::plugins::IExportPlugin
//     {
//         Q_OBJECT
//         ORVO_PLUGIN(IExportPlugin)
//     public:
//         ...
//     };
//
// ORVO_PLUGIN embeds the plugin.json beside the header as the library's
// metadata under the base interface id and makes the object answer casts by
// the kind's qualified class name, the kind's id and the base id. The
// toolkit's plugin entry point keeps the one instance in a guarded pointer.

#include "plugins-api/PluginInterfaces.h"

#include <QObject>
#include <QtPlugin>

#define ORVO_PLUGIN(Kind)                                          \
    Q_PLUGIN_METADATA(IID ORVO_IPLUGIN_IID FILE "plugin.json")     \
    Q_INTERFACES(orvo::plugins::Kind orvo::plugins::IPlugin)

namespace orvo::plugins {

// Logging through a context that may be null or have no logger.
inline ILogger *contextLogger(PluginContext *context)
{
    return context ? context->logger() : nullptr;
}

inline void logInfo(PluginContext *context, const QString &message)
{
    if (ILogger *logger = contextLogger(context))
        logger->info(message);
}

inline void logWarning(PluginContext *context, const QString &message)
{
    if (ILogger *logger = contextLogger(context))
        logger->warning(message);
}

inline void logError(PluginContext *context, const QString &message)
{
    if (ILogger *logger = contextLogger(context))
        logger->error(message);
}

// Whether the host lets a long export go on after `done` of `total` steps.
inline bool goOn(PluginContext *context, int done, int total)
{
    return !context || context->progress(done, total);
}

} // namespace orvo::plugins
