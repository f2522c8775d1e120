#pragma once

#include "model/ParserState.h"

#include <QChar>
#include <QString>

namespace vestra::merge {
class Record;
}

namespace vestra::model {

class Variables;

// One "${name:modifier...}" field of a text.
class SubstitutionField
{
public:
    SubstitutionField();
    // Parses a field from the first character of the text.
    explicit SubstitutionField(const QString &string);

    const QString &fieldName() const { return mFieldName; }
    const QString &defaultValue() const { return mDefaultValue; }
    const QString &format() const { return mFormat; }
    QChar formatType() const { return mFormatType; }
    bool newLine() const { return mNewLine; }

    // The field's text for one label.
    QString evaluate(const merge::Record &record, const Variables &variables) const;
    // The value converted and formatted by format(); empty without a conversion.
    QString formatValue(const QString &value) const;

    // True when a well-formed field starts at the state's position; the state
    // then stands behind its "}". On false the state is unchanged.
    static bool parse(ParserState &state, SubstitutionField &field);

    // Widths and precisions above this are formatted as this.
    static constexpr int MAX_FORMAT_NUMBER = 1000;

private:
    static bool parseFieldName(ParserState &state, SubstitutionField &field);
    static bool parseModifier(ParserState &state, SubstitutionField &field);
    static bool parseFormatModifier(ParserState &state, SubstitutionField &field);
    static bool parseFormatFlags(ParserState &state, SubstitutionField &field);
    static bool parseFormatWidth(ParserState &state, SubstitutionField &field);
    static bool parseFormatPrecision(ParserState &state, SubstitutionField &field);
    static bool parseFormatType(ParserState &state, SubstitutionField &field);
    static bool parseDefaultValueModifier(ParserState &state, SubstitutionField &field);
    static bool parseNewLineModifier(ParserState &state, SubstitutionField &field);
    static bool parseNaturalInteger(ParserState &state, QString &digits);

    QString mFieldName;
    QString mDefaultValue;
    QString mFormat;
    QChar mFormatType;
    bool mNewLine;
};

} // namespace vestra::model
