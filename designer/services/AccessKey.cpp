#include "services/AccessKey.h"

#include <QAccessibleWidget>
#include <QRegularExpression>
#include <QToolBar>

namespace vestra {

namespace {

class ToolBarAccessible : public QAccessibleWidget
{
public:
    explicit ToolBarAccessible(QWidget *toolBar) : QAccessibleWidget(toolBar, QAccessible::ToolBar) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString own = widget()->accessibleName();
        return own.isEmpty() ? withoutAccessKey(widget()->windowTitle()) : own;
    }
};

QAccessibleInterface *toolBarAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("QToolBar") && object && object->isWidgetType())
        return new ToolBarAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void installToolBarAccessibleNames()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(toolBarAccessible);
        installed = true;
    }
}

QString withoutAccessKey(const QString &caption)
{
    // The form CJK captions take: the letter in brackets after the word.
    static const QRegularExpression bracketed(QStringLiteral("[(（]&([^&\\s])[)）]"));
    QString text = caption;
    text.remove(bracketed);
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&')) {
            out += text.at(i);
            continue;
        }
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
            out += QLatin1Char('&');
            ++i;
        } else if (i + 1 >= text.size() || text.at(i + 1).isSpace()) {
            out += QLatin1Char('&'); // a plain ampersand: "Fish & Chips"
        }
    }
    return out.trimmed();
}

QString inMenuEntry(const QString &text)
{
    return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

bool hasAccessKeyMark(const QString &text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (text.at(i + 1).isLetterOrNumber())
            return true;
    }
    return false;
}

} // namespace vestra
