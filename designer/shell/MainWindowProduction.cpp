#include "shell/MainWindow.h"

#include "shell/UsersRoles.h"
#include "production/MediaInventoryDialog.h"
#include "production/ProductionQueueAuditDialog.h"
#include "production/ProductionTicketDialog.h"

namespace vestra {

void MainWindow::toolsProductionJobTicket()
{
    vestra::toolsProductionJobTicket(this, model());
}

void MainWindow::toolsProductionQueueAudit()
{
    vestra::toolsProductionQueueAudit(this);
}

void MainWindow::toolsMediaInventory()
{
    vestra::toolsMediaInventory(this);
}

void MainWindow::toolsHotfolderManager()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("configure-hotfolders"), tr("Hotfolder Manager")))
        return;
    commandPending(tr("Hotfolder Manager"));
}

void MainWindow::toolsShortRunAssistant()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("production"), tr("Short Run Assistant")))
        return;
    commandPending(tr("Short Run Assistant"));
}

} // namespace vestra
