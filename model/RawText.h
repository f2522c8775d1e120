#pragma once

#include "model/SubstitutionField.h"

#include <QList>
#include <QString>
#include <string>

namespace vestra::merge {
class Record;
}

namespace vestra::model {

class Variables;

// A text with substitution fields, kept as written and as tokens.
class RawText
{
public:
    struct Token
    {
        bool isField = false;
        QString text;
        SubstitutionField field;
    };

    RawText();
    RawText(const QString &string);
    RawText(const std::string &string);
    RawText(const char *string);

    const QString &toString() const { return mString; }
    std::string toStdString() const;
    bool isEmpty() const { return mString.isEmpty(); }
    bool operator==(const RawText &other) const { return mString == other.mString; }
    bool operator!=(const RawText &other) const { return mString != other.mString; }
    bool hasPlaceHolders() const;

    // Literal tokens as they are, fields evaluated for one label.
    QString expand(const merge::Record &record, const Variables &variables) const;

    const QList<Token> &tokens() const { return mTokens; }

private:
    void tokenize();

    QString mString;
    QList<Token> mTokens;
};

} // namespace vestra::model
