#pragma once

// Makes the data-source plugins merge-source types: each loaded plugin of type
// "datasource" is registered with the factory as "plugin:<id>".

#include "merge/Factory.h"

#include <QStringList>

namespace orvo::plugins {
class PluginManager;
}

namespace vestra::merge {

// FIXED (a source needing no file) when the capabilities hold "odbc", "sql"
// or "sql-server" as whole entries (case counts); FILE otherwise.
Factory::SourceType dataSourceTypeForCapabilities(const QStringList &capabilities);

// Registers every plugin loaded in `manager` whose manifest type is
// "datasource" and whose instance has the data-source interface. Returns the
// registered type ids in order. The manager must keep the plugins loaded for
// as long as sources of those types are made.
QStringList registerDataSourcePlugins(const orvo::plugins::PluginManager &manager);

// For the programs without a main window: scans and loads each folder in
// turn with a manager of its own, registers the data-source plugins and keeps
// them loaded until the application object goes. Runs once per process;
// returns the registered type ids (empty on later calls).
QStringList loadDataSourcePlugins(const QStringList &folders);

} // namespace vestra::merge
