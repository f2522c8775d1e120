#pragma once

// The time-stamped log of the designer's tool dialogs: one line per message,
// "[hh:mm:ss] message" on the 24-hour clock, appended as plain text so that
// paths, job ids and program output show exactly as written.

#include <QPlainTextEdit>
#include <QStringList>
#include <QTime>

namespace vestra {

class ToolLogView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit ToolLogView(QWidget *parent = nullptr);

    // "[%1] %2" with the time as hh:mm:ss.
    static QString stampedLine(const QTime &time, const QString &message);

    // Appends the message, stamped with the current local time, as a new line.
    void appendMessage(const QString &message);

    // The lines shown, in order.
    QStringList lines() const;
};

} // namespace vestra
