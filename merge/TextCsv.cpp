/*
 * Sets the delimited text reader to split at commas and number the fields, under a type id of its
 * own.
 */
#include "merge/TextCsv.h"

namespace vestra::merge {

const QString TextCsv::ID = QStringLiteral("Text/Comma");

TextCsv::TextCsv()
    : Text(QChar(','), false)
{
    setId(ID);
}

TextCsv::TextCsv(const TextCsv *merge)
    : Text(merge)
{
}

TextCsv *TextCsv::clone() const
{
    return new TextCsv(this);
}

Merge *TextCsv::create()
{
    return new TextCsv();
}

} // namespace vestra::merge
