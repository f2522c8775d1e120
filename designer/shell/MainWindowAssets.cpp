/*
 * Places an imported image asset on the label: the size in millimetres becomes points, is shrunk
 * if needed, centred, and used for a new image object that ends up selected. The window method
 * only passes its current model to the free function, which does nothing when that model is null.
 */
#include "shell/MainWindow.h"

#include "model/Model.h"
#include "model/ModelImageObject.h"
#include "plugins-api/PluginRecords.h"

#include <algorithm>

namespace vestra {

void placeImportedImageAsset(model::Model *document, const orvo::plugins::ImportedAsset &asset)
{
    if (!document)
        return;
    // Each side is at least 1 mm, so the divisions by w and h below can't hit zero even when the
    // asset reports no size.
    double w = model::Distance::mm(std::max(1.0, asset.widthMm)).pt();
    double h = model::Distance::mm(std::max(1.0, asset.heightMm)).pt();
    const double labelW = document->w().pt();
    const double labelH = document->h().pt();
    const double scale = std::min(0.9 * labelH / h, 0.9 * labelW / w);
    // The image is only shrunk, never enlarged, and one factor keeps its proportions. On a 200 x
    // 100 pt label, a 300 x 200 pt image gets min(0.45, 0.6) = 0.45, so it becomes 135 x 90 at
    // (32.5, 5). A label side of zero gives scale 0, which is skipped so the image keeps its size.
    if (scale > 0 && scale < 1) {
        w *= scale;
        h *= scale;
    }
    const auto x = model::Distance::pt((labelW - w) / 2);
    const auto y = model::Distance::pt((labelH - h) / 2);
    model::ModelImageObject *image = nullptr;
    // SVG assets hand over their raw data, other formats the decoded image; the bool tells the
    // constructor which one it gets.
    if (asset.format.compare(QLatin1String("SVG"), Qt::CaseInsensitive) == 0)
        image = new model::ModelImageObject(x, y, model::Distance::pt(w), model::Distance::pt(h),
                                            true, asset.name, asset.data);
    else
        image = new model::ModelImageObject(x, y, model::Distance::pt(w), model::Distance::pt(h),
                                            false, asset.name, asset.image);
    // Clearing the old selection first keeps previously selected objects from staying selected
    // beside the new image.
    document->unselectAll();
    document->addObject(image);
    document->selectObject(image);
}

void MainWindow::addImportedImageAsset(const orvo::plugins::ImportedAsset &asset)
{
    placeImportedImageAsset(mModel, asset);
}

} // namespace vestra
