#include "services/AccessKey.h"

#include "services/AccessibleControls.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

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

// The form CJK captions take: the letter in brackets after the word.
const QRegularExpression &bracketedAccessKey()
{
    static const QRegularExpression bracketed(QStringLiteral("[(（]&([^&\\s])[)）]"));
    return bracketed;
}

// The name this filter gave a control, so that it can follow the caption
// while a name of the control's own stays untouched.
const char *const kGivenName = "orvoScreenReaderName";

void giveName(QWidget *widget, const QString &name)
{
    const QString own = widget->accessibleName();
    if (!own.isEmpty() && own != widget->property(kGivenName).toString())
        return;
    if (own != name)
        widget->setAccessibleName(name);
    widget->setProperty(kGivenName, name);
}

// The caption a button or a field's caption was last named from: each is
// looked at whenever it is painted, and named again only when its caption
// changed.
const char *const kNamedCaption = "orvoScreenReaderCaption";

void nameButton(QAbstractButton *button)
{
    const auto *tool = qobject_cast<QToolButton *>(button);
    const QAction *action = tool ? tool->defaultAction() : nullptr;
    const QString caption = action ? action->text() : button->text();
    const QVariant named = button->property(kNamedCaption);
    if (named.isValid() && named.toString() == caption)
        return;
    button->setProperty(kNamedCaption, caption);
    if (!caption.contains(bracketedAccessKey())) {
        if (!button->property(kGivenName).toString().isEmpty())
            giveName(button, QString()); // the toolkit's own reading is right again
        return;
    }
    giveName(button, action ? toolButtonName(caption) : withoutAccessKey(caption));
}

// The text field of an editable combo box is what a screen reader lands on:
// it carries the box's name, else the caption whose buddy the box is.
void nameComboField(QObject *watched)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    const auto *combo = edit ? qobject_cast<QComboBox *>(edit->parentWidget()) : nullptr;
    if (!combo || combo->lineEdit() != edit)
        return;
    QString name = combo->accessibleName();
    if (name.isEmpty())
        name = buddyCaption(combo);
    if (!name.isEmpty())
        giveName(edit, name);
}

// A field whose caption carries its access letter in brackets ("文件名称(&N)：",
// which the toolkit reads "文件名称(N)：") is named by the caption without it,
// as long as the caption keeps it (a file dialog's "文件名称(&N)：" turns
// "目录：" for a folder).
void nameBuddy(QLabel *label)
{
    QWidget *buddy = label->buddy();
    if (!buddy)
        return;
    const QString caption = label->text();
    const QVariant named = label->property(kNamedCaption);
    if (named.isValid() && named.toString() == caption)
        return;
    label->setProperty(kNamedCaption, caption);
    if (caption.contains(bracketedAccessKey()))
        giveName(buddy, withoutAccessKey(caption));
    else if (!buddy->property(kGivenName).toString().isEmpty())
        giveName(buddy, QString());
}

class ScreenReaderNames : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // A caption may change at any time (a file dialog's "Save" turns
        // "Open" on a folder); it is painted again when it does.
        if (type == QEvent::Polish || type == QEvent::ActionAdded || type == QEvent::ActionChanged
            || type == QEvent::Paint)
            if (auto *button = qobject_cast<QAbstractButton *>(watched))
                nameButton(button);
        if (type == QEvent::Polish || type == QEvent::Show || type == QEvent::Paint)
            if (auto *label = qobject_cast<QLabel *>(watched))
                nameBuddy(label);
        // A combo box's field is polished as the box is made, before the box
        // has its name: named again whenever it is shown.
        if (type == QEvent::Polish || type == QEvent::Show)
            nameComboField(watched);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void installScreenReaderNames()
{
    installToolBarAccessibleNames();
    installAccessibleControls();
    static bool installed = false;
    if (!installed && qApp) {
        qApp->installEventFilter(new ScreenReaderNames(qApp));
        installed = true;
    }
}

QString toolButtonName(const QString &actionText)
{
    // As the toolkit makes a tool button's text: without the closing dots.
    QString name = withoutAccessKey(actionText);
    name.remove(QStringLiteral("..."));
    name.remove(QChar(0x2026));
    return name.trimmed();
}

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
    QString text = caption;
    text.remove(bracketedAccessKey());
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

QString buddyCaption(const QWidget *widget)
{
    const auto captionAmong = [widget](const QList<QLabel *> &labels) {
        for (const QLabel *label : labels)
            if (label->buddy() == widget)
                return withoutAccessKey(label->text());
        return QString();
    };
    QString caption;
    if (const QWidget *parent = widget->parentWidget())
        caption = captionAmong(parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly));
    if (caption.isEmpty())
        caption = captionAmong(widget->window()->findChildren<QLabel *>());
    return caption;
}

void captionGridFields(QWidget *form)
{
    const auto pair = [](QLayoutItem *caption, QLayoutItem *field) {
        auto *label = caption ? qobject_cast<QLabel *>(caption->widget()) : nullptr;
        QWidget *w = field ? field->widget() : nullptr;
        if (!label || label->buddy() || label->text().trimmed().isEmpty() || !w)
            return;
        if (qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
            || qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w))
            label->setBuddy(w);
    };
    for (QLayout *layout : form->findChildren<QLayout *>()) {
        if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            for (int i = 0; i < grid->count(); ++i) {
                int row = 0, column = 0, rows = 0, columns = 0;
                grid->getItemPosition(i, &row, &column, &rows, &columns);
                pair(grid->itemAt(i), grid->itemAtPosition(row, column + columns));
            }
        } else if (auto *rows = qobject_cast<QFormLayout *>(layout)) {
            for (int row = 0; row < rows->rowCount(); ++row)
                pair(rows->itemAt(row, QFormLayout::LabelRole), rows->itemAt(row, QFormLayout::FieldRole));
        }
    }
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
