#pragma once

#include <QStringList>
#include <QtGlobal>

namespace orvo::test {

// Collects the messages written to the toolkit's message log while it lives,
// so tests can check warnings word for word.
class MessageCatcher
{
public:
    MessageCatcher();
    ~MessageCatcher();
    MessageCatcher(const MessageCatcher &) = delete;
    MessageCatcher &operator=(const MessageCatcher &) = delete;

    QStringList messages() const;
    QStringList warnings() const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text);
    QtMessageHandler mPrevious;
};

} // namespace orvo::test
