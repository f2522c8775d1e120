#include "merge/TextTsvKeys.h"

namespace vestra::merge {

const QString TextTsvKeys::ID = QStringLiteral("Text/Tab/Line1Keys");

TextTsvKeys::TextTsvKeys()
    : Text(QChar('\t'), true)
{
    setId(ID);
}

TextTsvKeys::TextTsvKeys(const TextTsvKeys *merge)
    : Text(merge)
{
}

TextTsvKeys *TextTsvKeys::clone() const
{
    return new TextTsvKeys(this);
}

Merge *TextTsvKeys::create()
{
    return new TextTsvKeys();
}

} // namespace vestra::merge
