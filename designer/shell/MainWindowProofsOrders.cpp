/*
 * Forwards the proof, e-commerce and barcode commands to like-named free functions; without
 * vestra:: each call would resolve to the member itself.
 */
#include "shell/MainWindow.h"

#include "proofs-orders/BarcodeAssistant.h"
#include "proofs-orders/EcommerceConnectorsDialog.h"
#include "proofs-orders/ProofApprovalDialog.h"
#include "services/UsersRoles.h"

namespace vestra {

void MainWindow::toolsProofApproval()
{
    vestra::toolsProofApproval(this);
}

void MainWindow::toolsEcommerceConnectors()
{
    vestra::toolsEcommerceConnectors(this);
}

void MainWindow::toolsBarcodeAssistant()
{
    vestra::toolsBarcodeAssistant(this);
}

} // namespace vestra
