/*
 * Keeps a variable's definition as text and, for the two numeric types, a parsed current value and
 * step beside it. resetValue parses the texts, the three increment methods call step when their
 * event matches the variable's increment, and value turns the result back into text. String and
 * color variables have no counter: their value is the initial text itself. The static functions
 * translate types and increments to display names and to the id strings used in files.
 */
#include "model/Variable.h"

#include <QCoreApplication>

namespace vestra::model {

Variable::Variable()
    : mType(String), mIncrement(Never), mStepSize(QStringLiteral("0")), mIntegerValue(0),
      mIntegerStep(0), mFloatValue(0), mFloatStep(0)
{
}

Variable::Variable(Type type, const QString &name, const QString &initialValue,
                   Increment increment, const QString &stepSize)
    : mType(type), mName(name), mInitialValue(initialValue), mIncrement(increment),
      mStepSize(stepSize), mIntegerValue(0), mIntegerStep(0), mFloatValue(0), mFloatStep(0)
{
    // Parses the texts at once, so that value() is right from construction on and not zero until
    // the first reset.
    resetValue();
}

Variable::~Variable() = default;

void Variable::setInitialValue(const QString &value)
{
    // A string or color variable shows the new text at once, because value() returns mInitialValue
    // for it; a number keeps its old count until resetValue.
    mInitialValue = value;
}

// Starts the count afresh from the texts. Text that is no number gives 0 without an error: "12a"
// as an integer starts at 0, and a step of "x" leaves the value standing still.
void Variable::resetValue()
{
    switch (mType) {
    case Integer:
        mIntegerValue = mInitialValue.toLongLong(nullptr, 10);
        mIntegerStep = mStepSize.toLongLong(nullptr, 10);
        break;
    case FloatingPoint:
        mFloatValue = mInitialValue.toDouble();
        mFloatStep = mStepSize.toDouble();
        break;
    default:
        break;
    }
}

// Adds one step in the variable's own number type; string and color variables are left alone, even
// when their increment is not Never.
void Variable::step()
{
    switch (mType) {
    case Integer:
        // Two's-complement wrap at the ends of the range.
        mIntegerValue = qint64(quint64(mIntegerValue) + quint64(mIntegerStep));
        break;
    case FloatingPoint:
        mFloatValue += mFloatStep;
        break;
    default:
        break;
    }
}

// The three increment methods are called for all variables alike; the test here picks those that
// count on this event.
void Variable::incrementValueOnItem()
{
    if (mIncrement == PerItem)
        step();
}

void Variable::incrementValueOnCopy()
{
    if (mIncrement == PerCopy)
        step();
}

void Variable::incrementValueOnPage()
{
    if (mIncrement == PerPage)
        step();
}

QString Variable::value() const
{
    switch (mType) {
    case Integer:
        return QString::number(mIntegerValue, 10);
    case FloatingPoint:
        // Fifteen significant digits hide binary rounding: 0.1 stepped by 0.2 shows "0.3", not
        // 0.30000000000000004. From 1e15 on, the text takes exponent form.
        return QString::number(mFloatValue, 'g', 15);
    default:
        return mInitialValue;
    }
}

QString Variable::typeToI18nString(Type type)
{
    switch (type) {
    case Integer:
        return QCoreApplication::translate("Variable", "Integer");
    case FloatingPoint:
        return QCoreApplication::translate("Variable", "Floating Point");
    case Color:
        return QCoreApplication::translate("Variable", "Color");
    default:
        return QCoreApplication::translate("Variable", "String");
    }
}

// These ids are written to document files and read by idStringToType, so the two functions must
// change together.
QString Variable::typeToIdString(Type type)
{
    switch (type) {
    case Integer:
        return QStringLiteral("integer");
    case FloatingPoint:
        return QStringLiteral("float");
    case Color:
        return QStringLiteral("color");
    default:
        return QStringLiteral("string");
    }
}

// The match is exact and case-sensitive; unknown text, such as "Integer" with a capital, falls
// back to String.
Variable::Type Variable::idStringToType(const QString &string)
{
    if (string == QLatin1String("integer"))
        return Integer;
    if (string == QLatin1String("float"))
        return FloatingPoint;
    if (string == QLatin1String("color"))
        return Color;
    return String;
}

QString Variable::incrementToI18nString(Increment increment)
{
    switch (increment) {
    case PerItem:
        return QCoreApplication::translate("Variable", "Per item");
    case PerCopy:
        return QCoreApplication::translate("Variable", "Per copy");
    case PerPage:
        return QCoreApplication::translate("Variable", "Per page");
    default:
        return QCoreApplication::translate("Variable", "Never");
    }
}

QString Variable::incrementToIdString(Increment increment)
{
    switch (increment) {
    case PerItem:
        return QStringLiteral("per_item");
    case PerCopy:
        return QStringLiteral("per_copy");
    case PerPage:
        return QStringLiteral("per_page");
    default:
        return QStringLiteral("never");
    }
}

// Inverse of incrementToIdString. Unknown or empty text gives Never, so such a variable holds its
// value.
Variable::Increment Variable::idStringToIncrement(const QString &string)
{
    if (string == QLatin1String("per_item"))
        return PerItem;
    if (string == QLatin1String("per_copy"))
        return PerCopy;
    if (string == QLatin1String("per_page"))
        return PerPage;
    return Never;
}

} // namespace vestra::model
