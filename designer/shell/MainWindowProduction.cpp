/*
 * Forwards the production tool commands to free functions of the same names, passing the window
 * along. The vestra:: qualifier is needed: inside a member, the bare name finds the member itself,
 * which takes no argument.
 */
#include "shell/MainWindow.h"

#include "production/HotfolderManagerDialog.h"
#include "production/MediaInventoryDialog.h"
#include "production/ProductionQueueAuditDialog.h"
#include "production/ProductionTicketDialog.h"
#include "production/ShortRunAssistant.h"
#include "services/UsersRoles.h"

namespace vestra {

void MainWindow::toolsProductionJobTicket()
{
    vestra::toolsProductionJobTicket(this);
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
    vestra::toolsHotfolderManager(this);
}

void MainWindow::toolsShortRunAssistant()
{
    vestra::toolsShortRunAssistant(this);
}

} // namespace vestra
