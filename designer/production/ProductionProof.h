#pragma once

// Whether a production run's approved-proof condition is met.

#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace vestra {

// Reads the proof record at `path` (trimmed). Only a record inside a folder
// "approved" directly inside a folder "proofs" counts as approved.
QJsonObject productionProofStatus(bool required, const QString &path, const QDateTime &now);

} // namespace vestra
