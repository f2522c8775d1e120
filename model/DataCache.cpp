/*
 * Collects picture contents by file name from image objects with literal names. Field names are
 * skipped, since they have no single file to store under.
 */
#include "model/DataCache.h"

#include "model/ModelImageObject.h"

#include <algorithm>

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
        // The last object of a name decides its content, kept bytes included.
        if (!image->embeddedPng().isEmpty())
            addPng(node.data(), image->embeddedPng());
        else if (!image->image().isNull())
            mPngMap.remove(node.data());
        if (!image->image().isNull())
            addImage(node.data(), image->image());
        else if (!image->svg().isEmpty())
            addSvg(node.data(), image->svg());
    }
}

QStringList DataCache::pngNames() const
{
    // A name may have both a decoded image and stored PNG bytes; it is listed once, so the bytes
    // add only names the image map lacks.
    QStringList names = mImageMap.keys();
    for (auto it = mPngMap.cbegin(); it != mPngMap.cend(); ++it) {
        if (!mImageMap.contains(it.key()))
            names.append(it.key());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace vestra::model
