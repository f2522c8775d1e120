/*
 * Holds no state, so one parser can read several files in turn; readFile is the usual entry and
 * the other two serve its steps.
 */
#pragma once

#include "model/Category.h"

#include <QDomElement>
#include <QList>

namespace vestra::model {

// Reads "categories.xml".
class XmlCategoryParser
{
public:
    QList<Category> readFile(const QString &fileName);
    QList<Category> parseRootNode(const QDomElement &node);
    Category parseCategoryNode(const QDomElement &node);
};

} // namespace vestra::model
