#include "merge/TextSemicolonKeys.h"

namespace vestra::merge {

// Ends in Keys, not Line1Keys as its siblings do; lookups need this exact spelling.
const QString TextSemicolonKeys::ID = QStringLiteral("Text/Semicolon/Keys");

TextSemicolonKeys::TextSemicolonKeys()
    : Text(QChar(';'), true)
{
    setId(ID);
}

TextSemicolonKeys::TextSemicolonKeys(const TextSemicolonKeys *merge)
    : Text(merge)
{
}

TextSemicolonKeys *TextSemicolonKeys::clone() const
{
    return new TextSemicolonKeys(this);
}

Merge *TextSemicolonKeys::create()
{
    return new TextSemicolonKeys();
}

} // namespace vestra::merge
