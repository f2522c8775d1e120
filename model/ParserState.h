#pragma once

#include <QChar>
#include <QString>

namespace vestra::model {

// A read position in a text. The text must outlive the state.
class ParserState
{
public:
    ParserState(const QString &string, int pos = 0);

    // The character at pos() + i, or the null character past the end.
    QChar operator[](int i) const;

    bool isNextSubString(const QString &s) const;

    int pos() const { return mPos; }
    int charsLeft() const;
    void advanceChars(int n);

private:
    const QString *mString;
    int mPos;
};

} // namespace vestra::model
