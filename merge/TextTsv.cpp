/*
 * Sets the delimited text reader to split at tabs and number the fields, under its own type id.
 */
#include "merge/TextTsv.h"

namespace vestra::merge {

const QString TextTsv::ID = QStringLiteral("Text/Tab");

TextTsv::TextTsv()
    : Text(QChar('\t'), false)
{
    setId(ID);
}

TextTsv::TextTsv(const TextTsv *merge)
    : Text(merge)
{
}

TextTsv *TextTsv::clone() const
{
    return new TextTsv(this);
}

Merge *TextTsv::create()
{
    return new TextTsv();
}

} // namespace vestra::merge
