/*
 * Steps through a text held elsewhere, with bounds checks so that callers may look ahead past the
 * end.
 */
#include "model/ParserState.h"

#include <algorithm>

namespace vestra::model {

ParserState::ParserState(const QString &string, int pos)
    : mString(&string), mPos(pos)
{
}

QChar ParserState::operator[](int i) const
{
    // Widened first, so that a large mPos plus i cannot overflow int.
    const qsizetype at = qsizetype(mPos) + i;
    if (at < 0 || at >= mString->size())
        return QChar();
    return mString->at(at);
}

bool ParserState::isNextSubString(const QString &s) const
{
    if (s.size() > charsLeft())
        return false;
    return QStringView(*mString).mid(mPos, s.size()) == s;
}

int ParserState::charsLeft() const
{
    // Zero, not negative, when the position was set beyond the end.
    return int(std::max<qsizetype>(0, mString->size() - mPos));
}

void ParserState::advanceChars(int n)
{
    mPos = int(std::min<qsizetype>(qsizetype(mPos) + n, mString->size()));
}

} // namespace vestra::model
