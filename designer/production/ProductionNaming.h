#pragma once

// Names for the files and folders the production tools write.

#include <QString>

namespace vestra {

namespace model {
class Model;
}

// A safe base for a default file name: the short name with every run of
// characters other than ASCII letters, digits, ".", "_" and "-" replaced by
// one "-"; the fallback when the short name is blank.
QString productionFileBaseName(const QString &shortName, const QString &fallback);
QString productionFileBaseName(model::Model *document, const QString &fallback);

// A path in `folder` (created when missing) at which nothing existed when
// tested: the name itself, then "base-1.ext", "base-2.ext", … A sidecar name
// ending in ".job.json" keeps that ending (A.job.json gives A-1.job.json).
// A taken name is never returned: after 9999 it tries "base-copy.ext", then
// counts on from 10000.
QString uniqueProductionPath(const QString &folder, const QString &fileName);

} // namespace vestra
