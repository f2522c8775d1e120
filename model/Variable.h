/*
 * Declares a copyable value class that pairs the texts a user enters with the numbers counted from
 * them. The definition is fixed at construction, apart from the initial value and whole-object
 * assignment. The intended order is construct or change, then resetValue, then increments with
 * value read in between.
 */
#pragma once

#include <QString>
#include <QtGlobal>

namespace vestra::model {

// A named document variable; integer and floating-point ones can count.
class Variable
{
public:
    // String is also what idStringToType returns for unknown ids, and Never plays the same part
    // for increments.
    enum Type { String = 0, Integer = 1, FloatingPoint = 2, Color = 3 };
    enum Increment { Never = 0, PerItem = 1, PerCopy = 2, PerPage = 3 };

    Variable();
    Variable(Type type, const QString &name, const QString &initialValue,
             Increment increment = Increment::Never, const QString &stepSize = "0");
    virtual ~Variable();

    // Copies carry the current count along with the definition, so a copy goes on from where its
    // source stood.
    Variable(const Variable &) = default;
    Variable &operator=(const Variable &) = default;

    Type type() const { return mType; }
    const QString &name() const { return mName; }
    const QString &initialValue() const { return mInitialValue; }
    Increment increment() const { return mIncrement; }
    const QString &stepSize() const { return mStepSize; }

    // Replaces the initial value only; the current value follows at resetValue.
    void setInitialValue(const QString &value);

    void resetValue();
    void incrementValueOnItem();
    void incrementValueOnCopy();
    void incrementValueOnPage();

    // The current value as text.
    QString value() const;

    static QString typeToI18nString(Type type);
    static QString typeToIdString(Type type);
    static Type idStringToType(const QString &string);
    static QString incrementToI18nString(Increment increment);
    static QString incrementToIdString(Increment increment);
    static Increment idStringToIncrement(const QString &string);

private:
    // Shared by the increment methods, which decide first whether the event applies.
    void step();

    Type mType;
    QString mName;
    QString mInitialValue;
    Increment mIncrement;
    // Kept as text so that it is saved as it was typed; resetValue parses it.
    QString mStepSize;
    // The integer pair is used only by Integer and the double pair only by FloatingPoint; for
    // other types they stay 0.
    qint64 mIntegerValue;
    qint64 mIntegerStep;
    double mFloatValue;
    double mFloatStep;
};

} // namespace vestra::model
