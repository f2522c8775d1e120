#pragma once

// Refusals of the files the user relies on (the settings file, the operators
// store, the audit log, recovery copies): each is written to the log when it
// happens and waits to be shown once in a window. The designer's windows
// take the waiting texts when `pending` arrives; a program without windows
// only logs them.

#include <QObject>
#include <QString>
#include <QStringList>

namespace vestra::model {

class StoreNotices : public QObject
{
    Q_OBJECT

public:
    static StoreNotices *instance();

    // Logs the text and queues it to be shown. The same text is logged and
    // shown once per run, however often the refusal repeats.
    static void report(const QString &text);

    // Queues the text to be shown once, without logging it: for a caller that
    // logs a line of its own.
    static void show(const QString &text);

    // The same as report() for a refusal found before the translators are installed:
    // the text is logged in English now and translated when it is taken.
    static void report(const char *context, const char *sourceText, const QStringList &arguments);

    // The texts not shown yet, oldest first; taking them marks them shown.
    static QStringList takePending();

signals:
    // A text waits to be shown.
    void pending();

private:
    StoreNotices() = default;
};

} // namespace vestra::model
