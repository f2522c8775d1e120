/*
 * Queues messages for the user until they are fetched. Both report() forms and show() build a
 * notice and pass it to queue(), which drops repeated texts, stores the rest in one process-wide
 * state and emits pending(). takePending() then returns the waiting texts and empties the list,
 * but the record of reported texts stays, so a text is queued once per process.
 */
#include "model/StoreNotices.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSet>

namespace vestra::model {

namespace {

struct Notice
{
    const char *context = nullptr; // null: `text` is shown as it is
    // Held as a pointer until takePending(), so callers must pass strings that live that long,
    // such as literals.
    const char *sourceText = nullptr;
    QStringList arguments;
    QString text;
};

QString filled(QString text, const QStringList &arguments)
{
    // One argument at a time, so that a "%1" inside a path is not replaced.
    for (const QString &argument : arguments)
        text = text.arg(argument);
    return text;
}

struct NoticeState
{
    QSet<QString> reported;
    QList<Notice> waiting;
};

NoticeState &state()
{
    static NoticeState s;
    return s;
}

void queue(Notice notice, bool log = true)
{
    NoticeState &s = state();
    // Compares the filled, untranslated text: the same message about two paths is queued twice.
    if (s.reported.contains(notice.text))
        return;
    s.reported.insert(notice.text);
    if (log)
        qWarning().noquote() << notice.text;
    s.waiting.append(std::move(notice));
    // Comes after the append, so a directly connected slot can already take the notice.
    emit StoreNotices::instance()->pending();
}

} // namespace

StoreNotices *StoreNotices::instance()
{
    static StoreNotices notices;
    return &notices;
}

void StoreNotices::report(const QString &text)
{
    Notice notice;
    notice.text = text;
    if (!text.isEmpty())
        queue(std::move(notice));
}

void StoreNotices::show(const QString &text)
{
    Notice notice;
    notice.text = text;
    if (!text.isEmpty())
        queue(std::move(notice), false);
}

void StoreNotices::report(const char *context, const char *sourceText, const QStringList &arguments)
{
    Notice notice;
    notice.context = context;
    notice.sourceText = sourceText;
    notice.arguments = arguments;
    notice.text = filled(QString::fromUtf8(sourceText), arguments);
    queue(std::move(notice));
}

QStringList StoreNotices::takePending()
{
    QStringList texts;
    for (const Notice &notice : std::as_const(state().waiting)) {
        // Translated only now, with the translators installed at this moment.
        texts << (notice.context ? filled(QCoreApplication::translate(notice.context, notice.sourceText),
                                          notice.arguments)
                                 : notice.text);
    }
    state().waiting.clear();
    return texts;
}

} // namespace vestra::model
