#pragma once

// Lets a check box or radio button break its caption into lines where its
// layout gives it less width than the caption needs on one line (a long
// translation in a narrow panel). Screen readers get the caption whole.

class QAbstractButton;
class QFontMetrics;
class QString;

namespace vestra {

// The caption broken at spaces into lines of at most `width` pixels; a
// word wider than that keeps a line of its own.
QString wrapCaption(const QString &caption, const QFontMetrics &metrics, int width);

// Keeps the button's current text as its caption and wraps it to the
// button's width from now on.
void wrapCaptionToWidth(QAbstractButton *button);

} // namespace vestra
