/*
 * Keeps a read-only text widget that stamps each message as it is appended and can hand its text
 * back split into lines.
 */
#include "frontends/ToolLogView.h"

namespace vestra {

ToolLogView::ToolLogView(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
}

QString ToolLogView::stampedLine(const QTime &time, const QString &message)
{
    return QStringLiteral("[%1] %2").arg(time.toString(QStringLiteral("HH:mm:ss")), message);
}

void ToolLogView::appendMessage(const QString &message)
{
    appendPlainText(stampedLine(QTime::currentTime(), message));
}

QStringList ToolLogView::lines() const
{
    const QString text = toPlainText();
    // Splitting an empty string would give one empty line, not none.
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char('\n'));
}

} // namespace vestra
