#include "services/CountedText.h"

#include <QSpinBox>

#include <climits>

namespace vestra {

int pluralStandIn(qint64 n)
{
    if (n >= 0 && n <= INT_MAX)
        return int(n);
    if (n < 0 && n >= -qint64(INT_MAX))
        return int(-n);
    // 5000000021 becomes 1000021: the same last six digits choose the plural form, and the added
    // million keeps it a large number.
    return int(qAbs(n % 1000000)) + 1000000;
}

QString withRealCount(const QString &text, qint64 n)
{
    if (n >= 0 && n <= INT_MAX)
        return text;
    const QString standIn = QString::number(pluralStandIn(n));
    const int at = text.indexOf(standIn);
    if (at < 0)
        return text;
    QString out = text;
    return out.replace(at, standIn.size(), QString::number(n));
}

namespace {

void applyCountedText(QSpinBox *box, const QString &shown, int value)
{
    const QString number = QString::number(value);
    const int at = shown.indexOf(number);
    // A translation that leaves the number out is shown whole after it.
    if (at < 0) {
        box->setPrefix(QString());
        box->setSuffix(QLatin1Char(' ') + shown);
        return;
    }
    box->setPrefix(shown.left(at));
    box->setSuffix(shown.mid(at + number.size()));
}

} // namespace

void followCountedText(QSpinBox *box, const std::function<QString(int)> &text)
{
    applyCountedText(box, text(box->value()), box->value());
    QObject::connect(box, &QSpinBox::valueChanged, box,
                     [box, text](int value) { applyCountedText(box, text(value), value); });
}

} // namespace vestra
