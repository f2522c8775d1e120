#pragma once

#include <QString>
#include <QTextDocument>

namespace vestra {

// A tool tip that shows the text as written, even when it looks like markup
// (names from documents and settings).
inline QString plainToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<qt>") + text.toHtmlEscaped() + QStringLiteral("</qt>");
}

} // namespace vestra
