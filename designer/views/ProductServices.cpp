/*
 * Fills the empty hooks of the shared ProductPageServices object with functions that open the
 * product dialog, create a preview and update it.
 */
#include "views/ProductServices.h"

#include "canvas/ProductPageServices.h"
#include "services/Prompter.h"
#include "views/SelectProductDialog.h"
#include "views/SimplePreview.h"

namespace vestra {

void installProductPageServices()
{
    ProductPageServices &services = ProductPageServices::instance();
    if (!services.chooseProduct)
        services.chooseProduct = [](QWidget *parent) {
            SelectProductDialog dialog(parent);
            prompter().exec(&dialog);
            // Read after exec returns, while the dialog still exists. Unless the user pressed the
            // select button, this is an empty template.
            return dialog.tmplate();
        };
    if (!services.makePreview)
        services.makePreview = [](QWidget *parent) -> QWidget * {
            return new SimplePreview(parent);
        };
    if (!services.showSheet)
        services.showSheet = [](QWidget *preview, const model::Template &tmplate,
                                bool showArrow, bool rotate) {
            // A hook set elsewhere may have made another kind of widget; that one is left
            // untouched.
            auto *simple = qobject_cast<SimplePreview *>(preview);
            if (!simple)
                return;
            simple->setTemplate(tmplate);
            simple->setShowArrow(showArrow);
            simple->setRotate(rotate);
        };
}

} // namespace vestra
