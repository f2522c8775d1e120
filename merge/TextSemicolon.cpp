/*
 * Sets the delimited text reader to split at semicolons and number the fields, so commas and
 * colons stay part of the text.
 */
#include "merge/TextSemicolon.h"

namespace vestra::merge {

const QString TextSemicolon::ID = QStringLiteral("Text/Semicolon");

TextSemicolon::TextSemicolon()
    : Text(QChar(';'), false)
{
    setId(ID);
}

TextSemicolon::TextSemicolon(const TextSemicolon *merge)
    : Text(merge)
{
}

TextSemicolon *TextSemicolon::clone() const
{
    return new TextSemicolon(this);
}

Merge *TextSemicolon::create()
{
    return new TextSemicolon();
}

} // namespace vestra::merge
