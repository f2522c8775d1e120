#include "model/DataCache.h"

#include "model/ModelImageObject.h"

namespace vestra::model {

DataCache::DataCache(const QList<ModelObject *> &objects)
{
    for (ModelObject *object : objects) {
        auto *image = qobject_cast<ModelImageObject *>(object);
        if (!image)
            continue;
        const TextNode node = image->filenameNode();
        if (node.isField())
            continue;
        if (!image->image().isNull())
            addImage(node.data(), image->image());
        else if (!image->svg().isEmpty())
            addSvg(node.data(), image->svg());
    }
}

} // namespace vestra::model
