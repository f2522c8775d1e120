#pragma once

// What the product properties page needs of the product selection dialog and
// the sheet preview. The shell installs the real ones; tests install fakes.

#include "model/Template.h"

#include <functional>

class QWidget;

namespace vestra {

struct ProductPageServices
{
    // Runs the product chooser modally; a null template when cancelled.
    std::function<model::Template(QWidget *parent)> chooseProduct;
    // Makes the sheet preview widget under the parent.
    std::function<QWidget *(QWidget *parent)> makePreview;
    // Shows a template on a preview made by makePreview.
    std::function<void(QWidget *preview, const model::Template &tmplate, bool showArrow,
                       bool rotate)>
        showSheet;

    static ProductPageServices &instance();
};

} // namespace vestra
