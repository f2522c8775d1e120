#pragma once

#include <QCoreApplication>
#include <QString>

namespace vestra {

// Texts of the export and option dialogs are translated in the main window's
// context.
struct FrontendText
{
    Q_DECLARE_TR_FUNCTIONS(vestra::MainWindow)
};

inline QString frontendTr(const char *text)
{
    return QCoreApplication::translate("vestra::MainWindow", text);
}

} // namespace vestra
