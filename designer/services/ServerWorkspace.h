#pragma once

#include <QString>

namespace vestra {

// The workspace that the designer's production tools start from: the per-user
// application data folder joined with "labelserver". Nothing is created.
QString defaultServerWorkspace();

} // namespace vestra
