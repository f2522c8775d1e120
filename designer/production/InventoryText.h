#pragma once

#include <QCoreApplication>
#include <QString>

namespace vestra {

// Texts shown to the operator are translated in the main window's context.
struct InventoryText
{
    Q_DECLARE_TR_FUNCTIONS(vestra::MainWindow)
};

inline QString inventoryTr(const char *text)
{
    return QCoreApplication::translate("vestra::MainWindow", text);
}

} // namespace vestra
