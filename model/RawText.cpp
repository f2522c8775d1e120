/*
 * Splits a text once, on construction, into literal and field tokens, so that expand only joins
 * them for each record; the text itself is kept for comparison and conversion.
 */
#include "model/RawText.h"

#include <QRegularExpression>

namespace vestra::model {

RawText::RawText() = default;

RawText::RawText(const QString &string)
    : mString(string)
{
    tokenize();
}

RawText::RawText(const std::string &string)
    : RawText(QString::fromStdString(string))
{
}

RawText::RawText(const char *string)
    : RawText(QString::fromUtf8(string))
{
}

std::string RawText::toStdString() const
{
    return mString.toStdString();
}

bool RawText::hasPlaceHolders() const
{
    // Finds only a bare name between the braces, so a field with anything after its name does not
    // count.
    static const QRegularExpression placeHolder(QStringLiteral("\\$\\{[A-Za-z0-9_]+\\}"));
    return placeHolder.match(mString).hasMatch();
}

QString RawText::expand(const merge::Record &record, const Variables &variables) const
{
    QString out;
    for (const Token &token : mTokens)
        out += token.isField ? token.field.evaluate(record, variables) : token.text;
    return out;
}

void RawText::tokenize()
{
    mTokens.clear();
    QString literal;
    ParserState state(mString);
    while (state.charsLeft() > 0) {
        SubstitutionField field;
        // The loop relies on parse moving the state past a field it accepts and leaving it in
        // place otherwise. With ${name} accepted, "Hi ${name}!" gives the literal "Hi ", the field
        // and the literal "!".
        if (SubstitutionField::parse(state, field)) {
            if (!literal.isEmpty()) {
                mTokens.append(Token{false, literal, SubstitutionField()});
                literal.clear();
            }
            mTokens.append(Token{true, QString(), field});
        } else {
            literal += state[0];
            state.advanceChars(1);
        }
    }
    if (!literal.isEmpty())
        mTokens.append(Token{false, literal, SubstitutionField()});
}

} // namespace vestra::model
