/*
 * Shows as much of the caption as fits. mCaption holds the whole text and text() what is drawn at
 * present; setCaption, resizes and font or style changes all end in fitCaption, which cuts the
 * caption anew from mCaption.
 */
#include "services/ElidingCheckBox.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionButton>

namespace vestra {

ElidingCheckBox::ElidingCheckBox(const QString &caption, QWidget *parent) : QCheckBox(parent)
{
    // May be narrower than the caption.
    QSizePolicy policy = sizePolicy();
    // QCheckBox's own policy would not let a layout go below the size hint.
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    setSizePolicy(policy);
    setCaption(caption);
}

void ElidingCheckBox::setCaption(const QString &caption)
{
    mCaption = caption;
    setAccessibleName(caption);
    setText(caption);
    updateGeometry();
    fitCaption();
}

QSize ElidingCheckBox::sizeHint() const
{
    // What the whole caption needs, whatever is shown now.
    QSize size = QCheckBox::sizeHint();
    const QFontMetrics metrics = fontMetrics();
    // The base hint measures the shown text: with 80 pixels shown of a 200 pixel caption, 120 are
    // added.
    size.rwidth() += metrics.horizontalAdvance(mCaption) - metrics.horizontalAdvance(text());
    return size;
}

QSize ElidingCheckBox::minimumSizeHint() const
{
    // The box and the first letters.
    const QSize whole = sizeHint();
    const int captionWidth = fontMetrics().horizontalAdvance(mCaption);
    const int room = fontMetrics().horizontalAdvance(QStringLiteral("Mm…"));
    return QSize(whole.width() - captionWidth + std::min(captionWidth, room), whole.height());
}

void ElidingCheckBox::resizeEvent(QResizeEvent *event)
{
    QCheckBox::resizeEvent(event);
    fitCaption();
}

void ElidingCheckBox::changeEvent(QEvent *event)
{
    QCheckBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitCaption();
}

void ElidingCheckBox::fitCaption()
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = mCaption;
    const QRect contents = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    // The text's own margins inside the contents, as the style draws it.
    const int room = contents.width() - 4;
    const QString shown = fontMetrics().elidedText(mCaption, Qt::ElideRight, std::max(room, 0));
    // setText asks for a new layout, which may resize the box and lead back here; leaving
    // unchanged text alone ends that circle.
    if (shown != text())
        setText(shown);
    setToolTip(shown == mCaption ? QString() : mCaption);
}

} // namespace vestra
