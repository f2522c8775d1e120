/*
 * Installs a handler of its own for the toolkit's log and appends each message to one file-wide
 * list, because a static handler has no object to write to. A new catcher empties that list.
 */
#include "tests/support/MessageCatcher.h"

#include <QList>
#include <QPair>

namespace orvo::test {

namespace {
QList<QPair<QtMsgType, QString>> gMessages;
MessageCatcher *gActive = nullptr;
} // namespace

MessageCatcher::MessageCatcher()
{
    gMessages.clear();
    gActive = this;
    mPrevious = qInstallMessageHandler(&MessageCatcher::handler);
}

MessageCatcher::~MessageCatcher()
{
    // Puts back the handler found at construction, so nested catchers have to end in reverse
    // order.
    qInstallMessageHandler(mPrevious);
    gActive = nullptr;
}

void MessageCatcher::handler(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    gMessages.append({type, text});
}

QStringList MessageCatcher::messages() const
{
    QStringList out;
    for (const auto &m : gMessages)
        out << m.second;
    return out;
}

QStringList MessageCatcher::warnings() const
{
    QStringList out;
    for (const auto &m : gMessages)
        if (m.first == QtWarningMsg || m.first == QtCriticalMsg)
            out << m.second;
    return out;
}

void MessageCatcher::clear()
{
    gMessages.clear();
}

} // namespace orvo::test
