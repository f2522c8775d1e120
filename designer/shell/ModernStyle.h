#pragma once

#include <QString>

class QApplication;

namespace vestra {

// The designer's one look: Fusion, a light palette and an application-wide
// style sheet, applied once before any window exists.
class ModernStyle
{
public:
    static void apply(QApplication &app);
    // The application-wide style sheet, one line.
    static QString styleSheet();
};

} // namespace vestra
