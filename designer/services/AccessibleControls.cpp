/*
 * Gives assistive technology its own view of combo boxes and of read-only text fields. Installing
 * registers one factory with the toolkit, which calls it when an accessible interface is needed
 * for an object; the factory picks one of two adapters or declines. The adapters keep no copy of
 * the control's state: each query reads the live widget, and actions, cursor moves and selections
 * go straight back to it. The combo box adapter also borrows the caption lookup used for naming
 * controls elsewhere.
 */
#include "services/AccessibleControls.h"

#include "services/AccessKey.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>

namespace vestra {

namespace {

// Child numbering is a contract between childCount(), child() and indexOfChild(): 0 is the
// pop-up's list, 1 the text field, which exists only while the box is editable. Change all three
// together.
class ComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit ComboBoxAccessible(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            QString name = widget()->accessibleName();
            // The name is sought in order: the box's own accessible name, the caption whose buddy
            // it is, then its current value. The last step calls this same override with Value,
            // which never comes back to Name, so the recursion ends after one level.
            if (name.isEmpty())
                name = buddyCaption(widget());
            return name.isEmpty() ? text(QAccessible::Value) : name;
        }
        case QAccessible::Value:
            return box()->isEditable() && box()->lineEdit() ? box()->lineEdit()->text() : box()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // The list of the pop-up, and the text field of an editable box.
    int childCount() const override { return editField() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && editField())
            return QAccessible::queryAccessibleInterface(editField());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        // Compared by underlying widget rather than by interface pointer, so any interface for the
        // same widget matches.
        if (child->object() == box()->view())
            return 0;
        return editField() && child->object() == editField() ? 1 : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        QLineEdit *field = editField();
        // The point arrives in screen coordinates and is mapped into the field's own before the
        // test. Only the text field is hit-tested; elsewhere, the list included, the answer is
        // null.
        if (field && field->rect().contains(field->mapFromGlobal(QPoint(x, y))))
            return child(1);
        return nullptr;
    }

    // An editable box hands its focus to its text field.
    QAccessibleInterface *focusChild() const override { return editField() ? child(1) : nullptr; }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        // Both names toggle the pop-up: it closes if its list is visible and opens otherwise.
        // Other actions, such as those the base class adds to actionNames(), go to the base class.
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QLineEdit *editField() const { return box()->isEditable() ? box()->lineEdit() : nullptr; }
};

// Serves a line edit as readable text: the widget side gives value and state, the text interface
// gives characters, selection and cursor by offset.
class ReadOnlyLineEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ReadOnlyLineEditAccessible(QLineEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // With two base classes the text interface sits at a different address from the object
        // itself, so the cast must come before the conversion to void*.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? edit()->text() : QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Read from the field each time, so the flags follow a field that changes its read-only
        // setting after this interface was made.
        state.readOnly = edit()->isReadOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        return state;
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    // A line edit holds a single selection, so adding one replaces whatever was selected.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // The interface passes an exclusive end, the line edit wants a length: offsets 2 and 5
        // select three characters from position 2.
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(edit()->text().size()); }

    // Measured from the text cursor, which the field places (and scrolls to)
    // itself; its rectangle is centred on the cursor.
    QRect characterRect(int offset) const override
    {
        const QString shown = edit()->text();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QRect cursor = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics metrics = edit()->fontMetrics();
        // The distance from the cursor is the difference of two prefix widths. With 7-pixel
        // characters, the cursor at position 2 centred on x = 20, offset 5 lands at 20 + 35 - 14 =
        // 41; offsets before the cursor come out to its left.
        const int x = cursor.left() + cursor.width() / 2 + metrics.horizontalAdvance(shown.left(offset))
                      - metrics.horizontalAdvance(shown.left(edit()->cursorPosition()));
        const QRect local(x, cursor.y(), metrics.horizontalAdvance(shown.at(offset)), cursor.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = edit()->mapFromGlobal(point);
        if (!edit()->rect().contains(local))
            return -1;
        return edit()->inputMethodQuery(Qt::ImCursorPosition, QPointF(local)).toInt();
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Order matters: visiting the end first and the start last leaves the start in view when
        // the range is wider than the field. The cursor stays at startIndex.
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }
};

QAccessibleInterface *controlAccessible(const QString &className, QObject *object)
{
    // Returning null declines the object, leaving it to other factories or the toolkit's default.
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("QComboBox"))
        if (auto *box = qobject_cast<QComboBox *>(object))
            return new ComboBoxAccessible(box);
    // Editable fields and those with another echo mode are declined; the adapter hands out text()
    // as it is, so it is limited to fields that display their text plainly.
    if (className == QLatin1String("QLineEdit"))
        if (auto *edit = qobject_cast<QLineEdit *>(object); edit && edit->isReadOnly()
                                                            && edit->echoMode() == QLineEdit::Normal)
            return new ReadOnlyLineEditAccessible(edit);
    return nullptr;
}

} // namespace

void installAccessibleControls()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(controlAccessible);
        installed = true;
    }
}

} // namespace vestra
