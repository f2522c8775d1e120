#pragma once

// Counted texts ("%n label(s)") beyond what the translation system takes, and
// spin boxes whose prefix and suffix follow the plural form of their value.

#include <QString>
#include <QtGlobal>

#include <functional>

class QSpinBox;

namespace vestra {

// The translation system's plural forms take a count from 0 to INT_MAX. Another
// count (a figure read from a file) picks the form of a stand-in: its magnitude,
// or one with the same last six digits; `withRealCount` then puts the real
// figure back into the text.
int pluralStandIn(qint64 n);
QString withRealCount(const QString &text, qint64 n);

// Keeps the box's prefix and suffix around its number as `text` gives them for
// the current value (e.g. "%n label(s)" translated: "1 label", "2 labels").
void followCountedText(QSpinBox *box, const std::function<QString(int)> &text);

} // namespace vestra
