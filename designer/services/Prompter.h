#pragma once

// Every modal question, message box, input dialog, file chooser and modal
// dialog run of the designer goes through the one Prompter installed for the
// process. Tests install a RecordingPrompter that answers from a script, so no
// test ever waits on a real modal loop.

#include <QColor>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QDialog;
class QInputDialog;
class QWidget;

namespace vestra {

class Prompter
{
public:
    virtual ~Prompter();

    // A message box. Returns the button the user chose.
    virtual QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon,
                                                const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton,
                                                const QString &detailedText) = 0;

    // File and folder choosers; an empty result means cancelled. A caller that
    // asks its own question before replacing an existing file passes
    // QFileDialog::DontConfirmOverwrite to the save chooser, so the user is
    // asked once.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter, QString *selectedFilter) = 0;
    virtual QStringList openFileNames(QWidget *parent, const QString &caption,
                                      const QString &dir, const QString &filter,
                                      QString *selectedFilter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter, QString *selectedFilter,
                                 QFileDialog::Options options = {}) = 0;
    virtual QString existingDirectory(QWidget *parent, const QString &caption,
                                      const QString &dir) = 0;

    // Input dialogs; *ok tells whether the user accepted.
    virtual QString text(QWidget *parent, const QString &title, const QString &label,
                         QLineEdit::EchoMode mode, const QString &value, bool *ok) = 0;
    virtual QString item(QWidget *parent, const QString &title, const QString &label,
                         const QStringList &items, int current, bool editable, bool *ok) = 0;
    virtual int integer(QWidget *parent, const QString &title, const QString &label,
                        int value, int minimum, int maximum, int step, bool *ok) = 0;
    virtual double decimal(QWidget *parent, const QString &title, const QString &label,
                           double value, double minimum, double maximum, int decimals,
                           bool *ok) = 0;

    // A colour chooser; an invalid colour means cancelled.
    virtual QColor color(QWidget *parent, const QColor &initial, const QString &title,
                         bool withAlpha) = 0;

    // Runs a modal dialog of the designer's own and returns its result code.
    virtual int exec(QDialog *dialog) = 0;

    // Shorthands over message().
    QMessageBox::StandardButton information(QWidget *parent, const QString &title,
                                            const QString &text);
    QMessageBox::StandardButton warning(QWidget *parent, const QString &title,
                                        const QString &text);
    QMessageBox::StandardButton critical(QWidget *parent, const QString &title,
                                         const QString &text);
    QMessageBox::StandardButton question(
        QWidget *parent, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    // The process's prompter: a WidgetPrompter unless one was installed.
    static Prompter *instance();
    // Installs a prompter (not owned); nullptr goes back to the widget one.
    static void setInstance(Prompter *prompter);
};

// Widens a text input dialog so that its field shows the whole proposed value
// (up to the screen's width).
void fitInputDialogToValue(QInputDialog *dialog);

// Shorthand for Prompter::instance().
inline Prompter &prompter() { return *Prompter::instance(); }

// The real thing: the toolkit's dialogs.
class WidgetPrompter : public Prompter
{
public:
    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon,
                                        const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton,
                                        const QString &detailedText) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter, QString *selectedFilter) override;
    QStringList openFileNames(QWidget *parent, const QString &caption, const QString &dir,
                              const QString &filter, QString *selectedFilter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter, QString *selectedFilter,
                         QFileDialog::Options options) override;
    QString existingDirectory(QWidget *parent, const QString &caption,
                              const QString &dir) override;
    QString text(QWidget *parent, const QString &title, const QString &label,
                 QLineEdit::EchoMode mode, const QString &value, bool *ok) override;
    QString item(QWidget *parent, const QString &title, const QString &label,
                 const QStringList &items, int current, bool editable, bool *ok) override;
    int integer(QWidget *parent, const QString &title, const QString &label, int value,
                int minimum, int maximum, int step, bool *ok) override;
    double decimal(QWidget *parent, const QString &title, const QString &label, double value,
                   double minimum, double maximum, int decimals, bool *ok) override;
    QColor color(QWidget *parent, const QColor &initial, const QString &title,
                 bool withAlpha) override;
    int exec(QDialog *dialog) override;
};

// A message box run through the prompter; returns the button chosen, NoButton
// when the box was closed.
QMessageBox::StandardButton runMessageBox(QWidget *parent, QMessageBox::Icon icon,
                                          const QString &title, const QString &text,
                                          Qt::TextFormat format, const QString &informativeText,
                                          QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton defaultButton);

} // namespace vestra
