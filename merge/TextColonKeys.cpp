#include "merge/TextColonKeys.h"

namespace vestra::merge {

const QString TextColonKeys::ID = QStringLiteral("Text/Colon/Line1Keys");

TextColonKeys::TextColonKeys()
    : Text(QChar(':'), true)
{
    setId(ID);
}

TextColonKeys::TextColonKeys(const TextColonKeys *merge)
    : Text(merge)
{
}

TextColonKeys *TextColonKeys::clone() const
{
    return new TextColonKeys(this);
}

Merge *TextColonKeys::create()
{
    return new TextColonKeys();
}

} // namespace vestra::merge
