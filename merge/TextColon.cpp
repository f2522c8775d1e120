/*
 * Sets the delimited text reader to split at colons and number the fields, and gives it its type
 * id and creator.
 */
#include "merge/TextColon.h"

namespace vestra::merge {

const QString TextColon::ID = QStringLiteral("Text/Colon");

TextColon::TextColon()
    : Text(QChar(':'), false)
{
    setId(ID);
}

TextColon::TextColon(const TextColon *merge)
    : Text(merge)
{
}

TextColon *TextColon::clone() const
{
    return new TextColon(this);
}

Merge *TextColon::create()
{
    return new TextColon();
}

} // namespace vestra::merge
