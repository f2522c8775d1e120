/*
 * Puts the toolkit's modal dialogs behind the replaceable Prompter. Callers reach the current one
 * through instance(); the four shorthands narrow down to message(), and runMessageBox() builds its
 * own box but runs it through exec(), so an installed prompter receives that one too.
 * WidgetPrompter answers with real dialogs, mostly the toolkit's static functions; text() builds
 * its dialog by hand because the field has to be widened before it is shown.
 */
#include "services/Prompter.h"

#include "services/AccessKey.h"
#include "services/ScreenFit.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLayout>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace vestra {

namespace {
// Null means that the widget prompter answers. The pointer is not owned, so whoever installs a
// prompter must reset this before destroying it.
Prompter *installedPrompter = nullptr;
}

// Works out the width that the text needs, adds what the style takes away, and sets the result as
// the field's minimum width, which the dialog's layout then has to respect. Call it after the echo
// mode and the value are set, since it reads both.
void fitInputDialogToValue(QInputDialog *dialog)
{
    auto *field = dialog->findChild<QLineEdit *>();
    // With another echo mode the field doesn't show the value as written, so the width of the text
    // would say nothing useful.
    if (!field || dialog->textEchoMode() != QLineEdit::Normal)
        return;
    // What the field's frame, padding and text margins take from its width,
    // as its style draws it.
    QStyleOptionFrame option;
    option.initFrom(field);
    // The width of 1000 is only a probe: the style answers with the contents rectangle inside it,
    // and just the difference is used. If the contents come back 990 wide, frame and padding take
    // 10.
    option.rect = QRect(0, 0, 1000, field->sizeHint().height());
    // A field without a frame must report a line width of 0, or the style would count a border
    // that isn't drawn.
    option.lineWidth = field->hasFrame()
                           ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field)
                           : 0;
    const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    const QMargins textMargins = field->textMargins();
    // The field's own font is measured, as it can differ from the dialog's. A text 300 wide with
    // 10 for the frame, no text margins and an average character of 7 wants 300 + 10 + 14 = 324.
    const QFontMetrics metrics = field->fontMetrics();
    // Room for the text and the cursor after it, within the screen.
    const int wanted = metrics.horizontalAdvance(dialog->textValue()) + option.rect.width() - contents.width()
                       + textMargins.left() + textMargins.right() + 2 * metrics.averageCharWidth();
    // The layout's side margins also have to fit on the screen, so they come off the room left for
    // the field.
    const QMargins margins = dialog->layout() ? dialog->layout()->contentsMargins() : QMargins();
    const int room = windowClientArea(dialog).width() - margins.left() - margins.right();
    // The screen caps the wish, but the field's own minimum hint wins over both. Wanting 900 with
    // room for 600 gives 600; the rest of the text scrolls inside the field.
    field->setMinimumWidth(std::max(field->minimumSizeHint().width(), std::min(wanted, room)));
}

Prompter::~Prompter() = default;

Prompter *Prompter::instance()
{
    // Built on the first call and kept until the process ends, so going back to it after a null
    // setInstance() needs no new object.
    static WidgetPrompter widgetPrompter;
    return installedPrompter ? installedPrompter : &widgetPrompter;
}

void Prompter::setInstance(Prompter *prompter)
{
    installedPrompter = prompter;
}

// This shorthand and the next two offer Ok alone and name no default button, so their result
// seldom matters to a caller.
QMessageBox::StandardButton Prompter::information(QWidget *parent, const QString &title,
                                                  const QString &text)
{
    return message(parent, QMessageBox::Information, title, text, QMessageBox::Ok,
                   QMessageBox::NoButton, QString());
}

QMessageBox::StandardButton Prompter::warning(QWidget *parent, const QString &title,
                                              const QString &text)
{
    return message(parent, QMessageBox::Warning, title, text, QMessageBox::Ok,
                   QMessageBox::NoButton, QString());
}

QMessageBox::StandardButton Prompter::critical(QWidget *parent, const QString &title,
                                               const QString &text)
{
    return message(parent, QMessageBox::Critical, title, text, QMessageBox::Ok,
                   QMessageBox::NoButton, QString());
}

QMessageBox::StandardButton Prompter::question(QWidget *parent, const QString &title,
                                               const QString &text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    return message(parent, QMessageBox::Question, title, text, buttons, defaultButton,
                   QString());
}

QMessageBox::StandardButton WidgetPrompter::message(QWidget *parent, QMessageBox::Icon icon,
                                                    const QString &title, const QString &text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton,
                                                    const QString &detailedText)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // Messages carry names from files and users: never read them as markup.
    box.setTextFormat(Qt::PlainText);
    // Without a named default, the choice is left to the message box itself.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // A box given detailed text gains a button that unfolds it, so the text is set only when there
    // is something to unfold.
    if (!detailedText.isEmpty())
        box.setDetailedText(detailedText);
    // For standard buttons exec() returns the button's own value, which makes the cast valid.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// The file dialogs put an access letter in brackets after their captions in
// some languages ("打开(&O)", "文件名称(&N)："), and change the accept button's
// caption as the user types: screen readers hear every one without it.
QString WidgetPrompter::openFileName(QWidget *parent, const QString &caption,
                                     const QString &dir, const QString &filter,
                                     QString *selectedFilter)
{
    installScreenReaderNames();
    return QFileDialog::getOpenFileName(parent, caption, dir, filter, selectedFilter);
}

QStringList WidgetPrompter::openFileNames(QWidget *parent, const QString &caption,
                                          const QString &dir, const QString &filter,
                                          QString *selectedFilter)
{
    installScreenReaderNames();
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter, selectedFilter);
}

QString WidgetPrompter::saveFileName(QWidget *parent, const QString &caption,
                                     const QString &dir, const QString &filter,
                                     QString *selectedFilter, QFileDialog::Options options)
{
    installScreenReaderNames();
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, selectedFilter, options);
}

QString WidgetPrompter::existingDirectory(QWidget *parent, const QString &caption,
                                          const QString &dir)
{
    installScreenReaderNames();
    // The designer's folder choosers list folders only and keep the path as
    // the operator picked it, links included.
    return QFileDialog::getExistingDirectory(
        parent, caption, dir, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

QString WidgetPrompter::text(QWidget *parent, const QString &title, const QString &label,
                             QLineEdit::EchoMode mode, const QString &value, bool *ok)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextEchoMode(mode);
    dialog.setTextValue(value);
    // Must follow the setters above and come before exec(), which lays the dialog out and blocks
    // until it is closed.
    fitInputDialogToValue(&dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    // An accepted empty field and a cancelled dialog both give an empty string; only *ok tells
    // them apart.
    return accepted ? dialog.textValue() : QString();
}

// After a cancel the toolkit returns the entry at `current`, not an empty string, so callers must
// look at *ok.
QString WidgetPrompter::item(QWidget *parent, const QString &title, const QString &label,
                             const QStringList &items, int current, bool editable, bool *ok)
{
    return QInputDialog::getItem(parent, title, label, items, current, editable, ok);
}

// A cancelled dialog gives back the starting `value`, which can't be told from an accepted one
// without *ok. The same holds for decimal().
int WidgetPrompter::integer(QWidget *parent, const QString &title, const QString &label,
                            int value, int minimum, int maximum, int step, bool *ok)
{
    return QInputDialog::getInt(parent, title, label, value, minimum, maximum, step, ok);
}

double WidgetPrompter::decimal(QWidget *parent, const QString &title, const QString &label,
                               double value, double minimum, double maximum, int decimals,
                               bool *ok)
{
    return QInputDialog::getDouble(parent, title, label, value, minimum, maximum, decimals,
                                   ok);
}

QColor WidgetPrompter::color(QWidget *parent, const QColor &initial, const QString &title,
                             bool withAlpha)
{
    return QColorDialog::getColor(initial, parent, title,
                                  withAlpha ? QColorDialog::ShowAlphaChannel
                                            : QColorDialog::ColorDialogOptions());
}

int WidgetPrompter::exec(QDialog *dialog)
{
    return dialog->exec();
}

// Exists beside message() for boxes that need a chosen text format or an informative text. The box
// lives on the stack, so a prompter may use the pointer only until its exec() returns.
QMessageBox::StandardButton runMessageBox(QWidget *parent, QMessageBox::Icon icon,
                                          const QString &title, const QString &text,
                                          Qt::TextFormat format, const QString &informativeText,
                                          QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton defaultButton)
{
    // The text is left empty here and set after the format, so it is never held under the
    // automatic format, which could take it for markup.
    QMessageBox box(icon, title, QString(), buttons, parent);
    box.setTextFormat(format);
    box.setText(text);
    if (!informativeText.isEmpty())
        box.setInformativeText(informativeText);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(prompter().exec(&box));
}

} // namespace vestra
