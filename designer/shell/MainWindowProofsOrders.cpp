#include "shell/MainWindow.h"

#include "shell/UsersRoles.h"
#include "proofs-orders/ProofApprovalDialog.h"

namespace vestra {

void MainWindow::toolsProofApproval()
{
    vestra::toolsProofApproval(this);
}

void MainWindow::toolsEcommerceConnectors()
{
    if (!requireActiveOperatorPermission(this, QStringLiteral("production"), tr("E-commerce Connectors")))
        return;
    commandPending(tr("E-commerce Connectors"));
}

void MainWindow::toolsBarcodeAssistant()
{
    commandPending(tr("Barcode Assistant"));
}

} // namespace vestra
