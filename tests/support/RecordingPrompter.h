#pragma once

// A prompter for tests: installs itself for its lifetime, records every call
// and answers from scripted queues. An unscripted call answers as a cancel:
// message boxes return their default button (or the escape-like button of
// the set), choosers an empty path, input dialogs ok = false, dialogs Rejected.

#include "services/Prompter.h"

#include <QList>
#include <QQueue>

#include <functional>

namespace vestra {

struct PromptCall
{
    QString kind; // "message", "openFileName", "openFileNames", "saveFileName",
                  // "existingDirectory", "text", "item", "integer", "decimal", "color", "exec"
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;   // message text, input label or dialog window title
    QString detail; // detailed text, or the chooser's start folder
    QString filter; // file filter
    QStringList items;
    QMessageBox::StandardButtons buttons;
    QString dialogClass; // exec(): the dialog's class name
    QString dialogObjectName;
    // Input dialogs: the preselected item, editability, range, step and decimals.
    int current = -1;
    bool editable = false;
    double minimum = 0;
    double maximum = 0;
    int step = 0;
    int decimals = 0;
    // Message boxes: the default button.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // Save choosers: the options passed, and whether the real chooser would
    // have asked its own replace question (the answer exists and the caller
    // did not switch that question off).
    QFileDialog::Options options = {};
    bool chooserAskedOverwrite = false;
};

class RecordingPrompter : public Prompter
{
public:
    RecordingPrompter();
    ~RecordingPrompter() override;

    QList<PromptCall> calls;

    void answerButton(QMessageBox::StandardButton button) { mButtons.enqueue(button); }
    void answerPath(const QString &path) { mPaths.enqueue(QStringList{path}); }
    void answerPaths(const QStringList &paths) { mPaths.enqueue(paths); }
    void answerText(const QString &text) { mTexts.enqueue(text); }
    void answerNumber(double value) { mNumbers.enqueue(value); }
    void answerColor(const QColor &color) { mColors.enqueue(color); }
    // The filter a save chooser reports as chosen, for its next call.
    void answerSelectedFilter(const QString &filter) { mSelectedFilters.enqueue(filter); }
    // The handler gets the dialog (built, not shown) and returns its result code.
    void answerDialog(std::function<int(QDialog *)> handler) { mDialogs.enqueue(handler); }

    // Calls of one kind, in order.
    QList<PromptCall> callsOf(const QString &kind) const;
    int pendingAnswers() const;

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

private:
    QStringList nextPaths();

    QQueue<QMessageBox::StandardButton> mButtons;
    QQueue<QStringList> mPaths;
    QQueue<QString> mTexts;
    QQueue<double> mNumbers;
    QQueue<QColor> mColors;
    QQueue<QString> mSelectedFilters;
    QQueue<std::function<int(QDialog *)>> mDialogs;
};

} // namespace vestra
