/*
 * Breaks a button's caption into lines that fit the width it currently has. A helper object owned
 * by the button remembers the whole caption, watches for size, font and style changes, and each
 * time works out the lines again from that caption, so a wider button gets its single line back.
 */
#include "services/WrappedCaption.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>

namespace vestra {

// Fills each line greedily. At width 80, if "Print cut" takes 60 and "Print cut marks" 100, the
// result is "Print cut" above "marks". Runs of spaces shrink to one.
QString wrapCaption(const QString &caption, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    QString line;
    for (const QString &word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The check for an empty line keeps an overlong first word from leaving a blank line above
        // it.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(QLatin1Char('\n'));
}

namespace {

class CaptionWrapper : public QObject
{
public:
    CaptionWrapper(QAbstractButton *button) : QObject(button), mButton(button), mCaption(button->text())
    {
        button->setAccessibleName(mCaption);
        // May be given less width than the caption needs on one line.
        QSizePolicy policy = button->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Preferred);
        button->setSizePolicy(policy);
        button->installEventFilter(this);
        fit();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == mButton
            && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange
                || event->type() == QEvent::StyleChange))
            fit();
        // The event is only observed; the button must still handle it.
        return false;
    }

private:
    // The room the style gives the text inside the button.
    int textRoom() const
    {
        QStyleOptionButton option;
        option.initFrom(mButton);
        option.text = mCaption;
        const bool radio = qobject_cast<QRadioButton *>(mButton);
        // Any button that is not a radio button is measured as a check box.
        const QRect contents = mButton->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, mButton);
        return contents.width() - 4;
    }

    void fit()
    {
        const QFontMetrics metrics = mButton->fontMetrics();
        const int room = textRoom();
        const QString shown = room <= 0 || metrics.horizontalAdvance(mCaption) <= room
            ? mCaption
            : wrapCaption(mCaption, metrics, room);
        // Setting the text can make the layout resize the button and lead back here; skipping an
        // unchanged text ends that cycle.
        if (shown != mButton->text())
            mButton->setText(shown);
    }

    QAbstractButton *mButton;
    QString mCaption;
};

} // namespace

// Does nothing on null. Call it once per button, since a second helper would take the text shown
// at that moment as its caption.
void wrapCaptionToWidth(QAbstractButton *button)
{
    if (button)
        new CaptionWrapper(button);
}

} // namespace vestra
