/*
 * Answers prompts without showing anything: an override records a PromptCall, then takes the front
 * of the queue for its sort of answer, or gives a cancel-like result if that queue is empty. Some
 * queues are shared: the four file and folder choosers draw on mPaths, text() and item() on
 * mTexts, integer() and decimal() on mNumbers. A test must therefore queue those answers in the
 * order in which the prompts will come.
 */
#include "tests/support/RecordingPrompter.h"

#include <QDialog>
#include <QFileInfo>

namespace vestra {

RecordingPrompter::RecordingPrompter()
{
    Prompter::setInstance(this);
}

RecordingPrompter::~RecordingPrompter()
{
    // A prompter installed after this one stays in place.
    if (Prompter::instance() == this)
        Prompter::setInstance(nullptr);
}

QList<PromptCall> RecordingPrompter::callsOf(const QString &kind) const
{
    QList<PromptCall> out;
    for (const PromptCall &call : calls)
        if (call.kind == kind)
            out.append(call);
    return out;
}

int RecordingPrompter::pendingAnswers() const
{
    // Counts answers, not values: two paths queued by one answerPaths() count as 1. A result of 0
    // at the end of a test means that every scripted answer was used.
    return int(mButtons.size() + mPaths.size() + mTexts.size() + mNumbers.size()
               + mColors.size() + mDialogs.size() + mSelectedFilters.size());
}

QStringList RecordingPrompter::nextPaths()
{
    return mPaths.isEmpty() ? QStringList() : mPaths.dequeue();
}

QMessageBox::StandardButton RecordingPrompter::message(QWidget *, QMessageBox::Icon icon,
                                                       const QString &title,
                                                       const QString &text,
                                                       QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton defaultButton,
                                                       const QString &detailedText)
{
    PromptCall call;
    call.kind = QStringLiteral("message");
    call.icon = icon;
    call.title = title;
    call.text = text;
    call.detail = detailedText;
    call.buttons = buttons;
    call.defaultButton = defaultButton;
    calls.append(call);
    // The scripted button is returned even if it is not among the buttons offered.
    if (!mButtons.isEmpty())
        return mButtons.dequeue();
    if (defaultButton != QMessageBox::NoButton)
        return defaultButton;
    // The order decides: Yes, No and Cancel give Cancel, Yes and No give No, and Ok alone gives
    // Ok. A set with none of these four ends in NoButton.
    for (QMessageBox::StandardButton b : {QMessageBox::Cancel, QMessageBox::No,
                                          QMessageBox::Close, QMessageBox::Ok})
        if (buttons.testFlag(b))
            return b;
    return QMessageBox::NoButton;
}

QString RecordingPrompter::openFileName(QWidget *, const QString &caption, const QString &dir,
                                        const QString &filter, QString *)
{
    // The values fill PromptCall by position, here and in the calls below, so the order of its
    // first ten fields must not change.
    calls.append({QStringLiteral("openFileName"), QMessageBox::NoIcon, caption, QString(), dir,
                  filter, {}, {}, {}, {}});
    // value(0) turns an empty list into an empty path; further paths of the same answer are
    // dropped.
    return nextPaths().value(0);
}

QStringList RecordingPrompter::openFileNames(QWidget *, const QString &caption,
                                             const QString &dir, const QString &filter,
                                             QString *)
{
    calls.append({QStringLiteral("openFileNames"), QMessageBox::NoIcon, caption, QString(), dir,
                  filter, {}, {}, {}, {}});
    return nextPaths();
}

QString RecordingPrompter::saveFileName(QWidget *, const QString &caption, const QString &dir,
                                        const QString &filter, QString *selectedFilter,
                                        QFileDialog::Options options)
{
    PromptCall call{QStringLiteral("saveFileName"), QMessageBox::NoIcon, caption, QString(), dir,
                    filter, {}, {}, {}, {}};
    call.options = options;
    // The filter is used up by this call even if no path is scripted or the caller passes no
    // selectedFilter.
    if (!mSelectedFilters.isEmpty()) {
        const QString chosen = mSelectedFilters.dequeue();
        if (selectedFilter)
            *selectedFilter = chosen;
    }
    const QString path = nextPaths().value(0);
    const QFileInfo answer(path);
    // exists() follows links, so a link whose target is gone counts only through isSymLink(). The
    // test runs before the caller can write the file, and a cancelled call leaves the flag false.
    call.chooserAskedOverwrite = !path.isEmpty() && (answer.exists() || answer.isSymLink())
                                 && !options.testFlag(QFileDialog::DontConfirmOverwrite);
    calls.append(call);
    return path;
}

QString RecordingPrompter::existingDirectory(QWidget *, const QString &caption,
                                             const QString &dir)
{
    calls.append({QStringLiteral("existingDirectory"), QMessageBox::NoIcon, caption, QString(),
                  dir, QString(), {}, {}, {}, {}});
    return nextPaths().value(0);
}

QString RecordingPrompter::text(QWidget *, const QString &title, const QString &label,
                                QLineEdit::EchoMode, const QString &value, bool *ok)
{
    calls.append({QStringLiteral("text"), QMessageBox::NoIcon, title, label, value, QString(),
                  {}, {}, {}, {}});
    // Taken before the dequeue below changes the queue. A scripted empty text still sets ok to
    // true, unlike a missing answer.
    const bool answered = !mTexts.isEmpty();
    if (ok)
        *ok = answered;
    return answered ? mTexts.dequeue() : QString();
}

QString RecordingPrompter::item(QWidget *, const QString &title, const QString &label,
                                const QStringList &items, int current, bool editable, bool *ok)
{
    calls.append({QStringLiteral("item"), QMessageBox::NoIcon, title, label, QString(),
                  QString(), items, {}, {}, {}});
    // These fields lie beyond the positional ones, so they are set on the stored record.
    calls.last().current = current;
    calls.last().editable = editable;
    const bool answered = !mTexts.isEmpty();
    if (ok)
        *ok = answered;
    return answered ? mTexts.dequeue() : QString();
}

int RecordingPrompter::integer(QWidget *, const QString &title, const QString &label,
                               int value, int minimum, int maximum, int step, bool *ok)
{
    calls.append({QStringLiteral("integer"), QMessageBox::NoIcon, title, label,
                  QString::number(value), QString(), {}, {}, {}, {}});
    calls.last().minimum = minimum;
    calls.last().maximum = maximum;
    calls.last().step = step;
    const bool answered = !mNumbers.isEmpty();
    if (ok)
        *ok = answered;
    // The queue holds doubles, so a scripted 2.9 comes back as 2. The answer is not held to the
    // minimum and maximum; without one the initial value returns, with ok false.
    return answered ? int(mNumbers.dequeue()) : value;
}

double RecordingPrompter::decimal(QWidget *, const QString &title, const QString &label,
                                  double value, double minimum, double maximum, int decimals,
                                  bool *ok)
{
    calls.append({QStringLiteral("decimal"), QMessageBox::NoIcon, title, label,
                  QString::number(value), QString(), {}, {}, {}, {}});
    calls.last().minimum = minimum;
    calls.last().maximum = maximum;
    calls.last().decimals = decimals;
    const bool answered = !mNumbers.isEmpty();
    if (ok)
        *ok = answered;
    return answered ? mNumbers.dequeue() : value;
}

QColor RecordingPrompter::color(QWidget *, const QColor &initial, const QString &title, bool)
{
    // The alpha comes first in the recorded name: opaque red is "#ffff0000".
    calls.append({QStringLiteral("color"), QMessageBox::NoIcon, title, QString(),
                  initial.name(QColor::HexArgb), QString(), {}, {}, {}, {}});
    // An invalid colour stands for a cancel, as with the toolkit's own colour dialog.
    return mColors.isEmpty() ? QColor() : mColors.dequeue();
}

int RecordingPrompter::exec(QDialog *dialog)
{
    PromptCall call;
    call.kind = QStringLiteral("exec");
    call.text = dialog->windowTitle();
    call.dialogClass = QString::fromLatin1(dialog->metaObject()->className());
    call.dialogObjectName = dialog->objectName();
    // Recorded before the handler runs, so prompts raised from within it come later in calls.
    calls.append(call);
    if (mDialogs.isEmpty())
        return QDialog::Rejected;
    // The handler leaves the queue before it runs; a dialog opened inside it takes the next one.
    const int result = mDialogs.dequeue()(dialog);
    // Lets dialog->result() agree with the returned code, as no real event loop has set it.
    dialog->setResult(result);
    return result;
}

} // namespace vestra
