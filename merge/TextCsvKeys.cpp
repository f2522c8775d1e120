#include "merge/TextCsvKeys.h"

namespace vestra::merge {

const QString TextCsvKeys::ID = QStringLiteral("Text/Comma/Line1Keys");

TextCsvKeys::TextCsvKeys()
    : Text(QChar(','), true)
{
    setId(ID);
}

TextCsvKeys::TextCsvKeys(const TextCsvKeys *merge)
    : Text(merge)
{
}

TextCsvKeys *TextCsvKeys::clone() const
{
    return new TextCsvKeys(this);
}

Merge *TextCsvKeys::create()
{
    return new TextCsvKeys();
}

} // namespace vestra::merge
