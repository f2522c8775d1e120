// The designer's forms as their windows build them: each window's widget
// tree (classes, object names, the properties that differ from a fresh
// widget, layouts with their cells, the tab order, the connections and the
// texts looked up for translation) is written as text and compared with the
// snapshot checked in beside this test. ORVO_UPDATE_FORM_SNAPSHOTS=1 rewrites
// the snapshots instead.

#include "canvas/ObjectEditor.h"
#include "canvas/PropertiesView.h"
#include "model/Settings.h"
#include "model/Units.h"
#include "shell/Help.h"
#include "shell/MainWindow.h"
#include "shell/PreferencesDialog.h"
#include "shell/StartupView.h"
#include "tests/support/TestMain.h"
#include "views/EditVariableDialog.h"
#include "views/MergeView.h"
#include "views/PrintView.h"
#include "views/SelectProductDialog.h"
#include "views/TemplateDesigner.h"
#include "views/VariablesView.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>

#include <functional>
#include <map>
#include <memory>

using namespace vestra;

namespace {

// Units, page sizes and texts follow the system's locale: the snapshots are
// taken in the C locale whatever the machine's.
const bool kLocalePinned = [] {
    // Runs while the program's globals are initialised, before main creates the application,
    // because Qt takes the locale from the environment.
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    qputenv("LANGUAGE", "");
    return true;
}();

// Remembers every text looked up for translation, with its context.
class RecordingTranslator : public QTranslator
{
public:
    // Called for each text the program looks up. The context "VariablesView" with the text "Add"
    // is kept as "VariablesView | Add"; a disambiguation that is not empty becomes a third part.
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int) const override
    {
        QString entry = QString::fromUtf8(context) + QLatin1String(" | ") + QString::fromUtf8(source);
        if (disambiguation && *disambiguation)
            entry += QLatin1String(" | ") + QString::fromUtf8(disambiguation);
        // Qt looks up texts of this context for itself, such as the layout direction, so they say
        // nothing about a form.
        if (qstrcmp(context, "QGuiApplication") != 0)
            lookups.insert(entry);
        // A null string means no translation, so the forms keep their source texts while being
        // recorded.
        return QString();
    }
    // A translator that has loaded no file counts as empty by default; this one has to take part
    // in lookups all the same.
    bool isEmpty() const override { return false; }

    // Mutable because translate is const in the base class. As a set it keeps a text once, however
    // often it is looked up.
    mutable QSet<QString> lookups;
};

// Fresh widgets of the toolkit's classes, to tell the properties a form set.
using Factory = std::function<QObject *()>;
// Keyed by the class name that the meta-object reports. Each call of a factory makes a new object
// that the caller owns. A class missing here is compared with its nearest listed base, as
// QFontComboBox is with QComboBox.
const std::map<QString, Factory> &factories()
{
    static const std::map<QString, Factory> map = {
        {QStringLiteral("QWidget"), [] { return new QWidget; }},
        {QStringLiteral("QDialog"), [] { return new QDialog; }},
        {QStringLiteral("QFrame"), [] { return new QFrame; }},
        {QStringLiteral("QLabel"), [] { return new QLabel; }},
        {QStringLiteral("QLineEdit"), [] { return new QLineEdit; }},
        {QStringLiteral("QTextEdit"), [] { return new QTextEdit; }},
        {QStringLiteral("QTextBrowser"), [] { return new QTextBrowser; }},
        {QStringLiteral("QPushButton"), [] { return new QPushButton; }},
        {QStringLiteral("QToolButton"), [] { return new QToolButton; }},
        {QStringLiteral("QCommandLinkButton"), [] { return new QCommandLinkButton; }},
        {QStringLiteral("QRadioButton"), [] { return new QRadioButton; }},
        {QStringLiteral("QCheckBox"), [] { return new QCheckBox; }},
        {QStringLiteral("QComboBox"), [] { return new QComboBox; }},
        {QStringLiteral("QSpinBox"), [] { return new QSpinBox; }},
        {QStringLiteral("QDoubleSpinBox"), [] { return new QDoubleSpinBox; }},
        {QStringLiteral("QGroupBox"), [] { return new QGroupBox; }},
        {QStringLiteral("QTabWidget"), [] { return new QTabWidget; }},
        {QStringLiteral("QStackedWidget"), [] { return new QStackedWidget; }},
        {QStringLiteral("QScrollArea"), [] { return new QScrollArea; }},
        {QStringLiteral("QTableView"), [] { return new QTableView; }},
        {QStringLiteral("QTableWidget"), [] { return new QTableWidget; }},
        {QStringLiteral("QDialogButtonBox"), [] { return new QDialogButtonBox; }},
        {QStringLiteral("QButtonGroup"), [] { return new QButtonGroup; }},
        {QStringLiteral("QGridLayout"), [] { return new QGridLayout; }},
        {QStringLiteral("QFormLayout"), [] { return new QFormLayout; }},
        {QStringLiteral("QHBoxLayout"), [] { return new QHBoxLayout; }},
        {QStringLiteral("QVBoxLayout"), [] { return new QVBoxLayout; }},
    };
    return map;
}

// The nearest toolkit class of an object, whose fresh instance is the
// reference for its properties.
const QMetaObject *toolkitClass(const QObject *object)
{
    // Climbs from the object's own class towards QObject and stops at the first listed one: for
    // VariablesView that is its base, QWidget.
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (factories().count(QString::fromLatin1(meta->className())))
            return meta;
    }
    // No listed class was found; propertyLines takes this as having no fresh object to compare
    // with.
    return &QObject::staticMetaObject;
}

bool isToolkitClass(const QObject *object)
{
    // True only if the object's very class is listed. A subclass gives false, even one from Qt
    // itself such as QFontComboBox.
    return toolkitClass(object) == object->metaObject();
}

// Properties that follow from the window's size, state or platform rather
// than from the form.
bool skippedProperty(const QByteArray &name)
{
    // Some of these are written elsewhere instead: the object name in an object's first line, the
    // current index by writeContents and a window's size by propertyLines.
    static const QSet<QByteArray> skipped = {
        "geometry", "pos", "size", "frameGeometry", "normalGeometry", "x", "y", "width", "height",
        "rect", "childrenRect", "childrenRegion", "sizeHint", "minimumSizeHint", "frameSize",
        "visible", "isActiveWindow", "focus", "hidden", "windowModified", "fullScreen",
        "maximized", "minimized", "hasSelectedText", "selectedText", "acceptableInput",
        "undoAvailable", "redoAvailable", "cursorPosition", "down", "modified", "isWindow",
        "objectName", "frameRect", "currentIndex", "html", "markdown", "plainText", "currentText", "currentData", "count",
    };
    return skipped.contains(name);
}

QString quoted(const QString &text)
{
    // Keeps a value on one line, as the comparison goes line by line. Backslashes are doubled
    // first; done later, that would also double the ones added for line breaks and quotes.
    QString out = text;
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    out.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString policyName(QSizePolicy::Policy policy)
{
    // Writes the policy's name, such as Expanding, in place of its number.
    const QMetaEnum e = QMetaEnum::fromType<QSizePolicy::Policy>();
    return QString::fromLatin1(e.valueToKey(policy));
}

QString iconText(const QIcon &icon)
{
    if (icon.isNull())
        return QStringLiteral("icon(none)");
    // An icon from the theme is written by its name; an icon without a name is written as "file",
    // whatever it shows.
    return QStringLiteral("icon(%1)").arg(icon.name().isEmpty() ? QStringLiteral("file") : icon.name());
}

QString pixmapText(const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return QStringLiteral("pixmap(none)");
    const QImage image = pixmap.toImage();
    // Size and a hexadecimal hash of the pixel bytes stand for the picture. The hash gets no seed,
    // so no random value of the process enters it.
    return QStringLiteral("pixmap(%1x%2 %3)")
        .arg(image.width())
        .arg(image.height())
        .arg(qHash(QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes())), 0, 16);
}

QString valueText(const QMetaProperty &property, const QVariant &value)
{
    // Enumerations go first, so that they are written by key name; a set of flags is written as
    // all its keys.
    if (property.isEnumType()) {
        const QMetaEnum e = property.enumerator();
        return e.isFlag() ? QString::fromLatin1(e.valueToKeys(value.toInt())) : QString::fromLatin1(e.valueToKey(value.toInt()));
    }
    switch (value.typeId()) {
    case QMetaType::QString:
        return quoted(value.toString());
    case QMetaType::QStringList:
        return quoted(value.toStringList().join(QLatin1Char('|')));
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
    }
    // Policies first, then stretches, horizontal before vertical: the heading of the variables
    // page gives "Preferred/Fixed 0/0".
    case QMetaType::QSizePolicy: {
        const auto p = value.value<QSizePolicy>();
        return QStringLiteral("%1/%2 %3/%4")
            .arg(policyName(p.horizontalPolicy()), policyName(p.verticalPolicy()))
            .arg(p.horizontalStretch())
            .arg(p.verticalStretch());
    }
    case QMetaType::QIcon:
        return iconText(value.value<QIcon>());
    case QMetaType::QPixmap:
        return pixmapText(value.value<QPixmap>());
    case QMetaType::QKeySequence:
        return value.value<QKeySequence>().toString(QKeySequence::PortableText);
    case QMetaType::QColor:
        return value.value<QColor>().name(QColor::HexArgb);
    default:
        break;
    }
    // In the order left, top, right, bottom: the grid of the variables page gives "21,21,21,21".
    if (value.typeId() == qMetaTypeId<QMargins>()) {
        const auto m = value.value<QMargins>();
        return QStringLiteral("%1,%2,%3,%4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
    }
    // Numbers and booleans end up here. A type with no text form is written as its type name
    // alone, so its value does not show in the snapshot.
    if (value.canConvert<QString>())
        return value.toString();
    return QStringLiteral("<%1>").arg(QString::fromLatin1(value.typeName()));
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    // Icons and pixmaps have no equality operator, so they are compared by the text that the
    // snapshot would hold for them.
    if (a.typeId() == QMetaType::QIcon && b.typeId() == QMetaType::QIcon)
        return iconText(a.value<QIcon>()) == iconText(b.value<QIcon>());
    if (a.typeId() == QMetaType::QPixmap && b.typeId() == QMetaType::QPixmap)
        return pixmapText(a.value<QPixmap>()) == pixmapText(b.value<QPixmap>());
    return a == b;
}

// The properties of an object that differ from a fresh object of its
// nearest toolkit class; the properties of its own classes are all written.
QStringList propertyLines(const QObject *object)
{
    // The fresh object is made anew for each call and deleted on return. With QObject as the
    // reference there is none, and each property that passes the filters below is written.
    const QMetaObject *reference = toolkitClass(object);
    std::unique_ptr<QObject> fresh;
    if (reference != &QObject::staticMetaObject)
        fresh.reset(factories().at(QString::fromLatin1(reference->className()))());
    QStringList lines;
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // A property that cannot be written cannot have been set by the form.
        if (!property.isReadable() || !property.isWritable() || skippedProperty(property.name()))
            continue;
        // A child widget reports its window's icon.
        if (qstrcmp(property.name(), "windowIcon") == 0 && object->isWidgetType()
            && !static_cast<const QWidget *>(object)->isWindow())
            continue;
        const QVariant value = property.read(object);
        // Property indexes count from the base class down, so below the reference's count an index
        // means the same property in both objects. Higher indexes belong to subclasses; the fresh
        // object lacks them, so they are written without a comparison.
        if (fresh && i < reference->propertyCount()) {
            if (sameValue(value, property.read(fresh.get())))
                continue;
        }
        lines << QStringLiteral("%1 = %2").arg(QString::fromLatin1(property.name()), valueText(property, value));
    }
    // The window size a form leaves matters beside its minimum.
    if (const auto *widget = qobject_cast<const QWidget *>(object); widget && widget->isWindow())
        lines << QStringLiteral("size = %1x%2").arg(widget->width()).arg(widget->height());
    return lines;
}

// An object without a name appears as its class in angle brackets, so it still has a readable
// entry in layouts and in the tab order.
QString nameOf(const QObject *object)
{
    if (!object)
        return QStringLiteral("<none>");
    return object->objectName().isEmpty() ? QStringLiteral("<%1>").arg(QString::fromLatin1(object->metaObject()->className()))
                                          : object->objectName();
}

// A spacer is no QObject and has no properties to read, so its text is put together here. The one
// beside the variables page's buttons gives "spacer 40x20 Expanding/Minimum".
QString spacerText(QSpacerItem *spacer)
{
    const QSizePolicy p = spacer->sizePolicy();
    return QStringLiteral("spacer %1x%2 %3/%4")
        .arg(spacer->sizeHint().width())
        .arg(spacer->sizeHint().height())
        .arg(policyName(p.horizontalPolicy()), policyName(p.verticalPolicy()));
}

// Declared ahead because writeItem and writeLayout call each other for nested layouts.
void writeLayout(QLayout *layout, const QString &indent, QStringList &out);

// Writes one cell of a layout, with its position in front. A widget is only named here, since
// writeObject gives its details when it goes through the children; a nested layout is written in
// full, as no other pass reaches it.
void writeItem(QLayoutItem *item, const QString &where, const QString &indent, QStringList &out)
{
    if (QWidget *widget = item->widget()) {
        QString line = indent + where + QStringLiteral("widget ") + nameOf(widget);
        // Zero means no alignment was set; otherwise the flags are written as a number.
        if (item->alignment())
            line += QStringLiteral(" align %1").arg(int(item->alignment()));
        out << line;
    } else if (QLayout *layout = item->layout()) {
        out << indent + where + QStringLiteral("layout:");
        writeLayout(layout, indent + QStringLiteral("    "), out);
    } else if (QSpacerItem *spacer = item->spacerItem()) {
        out << indent + where + spacerText(spacer);
    }
}

// Writes the layout's own properties and then its items in the layout's order. Grids add cells and
// spans, forms add rows and roles, boxes add stretches; another kind of layout gets a plain list.
void writeLayout(QLayout *layout, const QString &indent, QStringList &out)
{
    out << indent + QStringLiteral("%1 %2").arg(QString::fromLatin1(layout->metaObject()->className()), nameOf(layout));
    for (const QString &line : propertyLines(layout))
        out << indent + QStringLiteral("  ") + line;
    const QString inner = indent + QStringLiteral("  ");
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        out << inner + QStringLiteral("spacings = %1,%2").arg(grid->horizontalSpacing()).arg(grid->verticalSpacing());
        // Items come in the order they were added, not by cell, so adding them in another order
        // changes the snapshot. The table of the variables page gives "[1,0 1x1] widget table".
        for (int i = 0; i < grid->count(); ++i) {
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            writeItem(grid->itemAt(i),
                      QStringLiteral("[%1,%2 %3x%4] ").arg(row).arg(column).arg(rowSpan).arg(columnSpan),
                      inner, out);
        }
        return;
    }
    if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        for (int row = 0; row < form->rowCount(); ++row) {
            // A form row holds a label and a field or one item across both; itemAt returns null
            // for a role that is vacant.
            for (auto role : {QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole}) {
                if (QLayoutItem *item = form->itemAt(row, role)) {
                    const char *roleName = role == QFormLayout::LabelRole ? "label"
                                           : role == QFormLayout::FieldRole ? "field"
                                                                            : "span";
                    writeItem(item, QStringLiteral("[%1 %2] ").arg(row).arg(QString::fromLatin1(roleName)), inner, out);
                }
            }
        }
        return;
    }
    if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
        for (int i = 0; i < box->count(); ++i) {
            // A stretch of zero is the default and is left out.
            const int stretch = box->stretch(i);
            writeItem(box->itemAt(i), stretch ? QStringLiteral("[stretch %1] ").arg(stretch) : QString(), inner, out);
        }
        return;
    }
    for (int i = 0; i < layout->count(); ++i)
        writeItem(layout->itemAt(i), QString(), inner, out);
}

// Connections going out of an object, as the toolkit reports them.
class ConnectionCapture
{
public:
    // Qt offers no list of an object's connections, but dumpObjectInfo prints them as debug
    // messages. A message handler collects the lines, and the part between "SIGNALS OUT" and
    // "SIGNALS IN" is returned.
    static QStringList outgoing(QObject *object)
    {
        // The lines of the object before would otherwise be read again.
        sLines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(&ConnectionCapture::handler);
        object->dumpObjectInfo();
        // The former handler returns straight after the dump, so that later messages reach the
        // test log again.
        qInstallMessageHandler(previous);
        QStringList result;
        bool inOut = false;
        bool skipping = false;
        for (const QString &line : std::as_const(sLines)) {
            const QString trimmed = line.trimmed();
            // Every widget tells its layout when it goes.
            if (trimmed.startsWith(QLatin1String("signal: ")))
                skipping = trimmed == QLatin1String("signal: destroyed(QObject*)");
            // A signal's receivers follow its own line, so skipping lasts until the next signal
            // line.
            if (skipping)
                continue;
            if (trimmed == QLatin1String("SIGNALS OUT")) {
                inOut = true;
                continue;
            }
            if (trimmed == QLatin1String("SIGNALS IN"))
                break;
            // Qt prints "<None>" for an empty section; an object without connections gives an
            // empty list.
            if (inOut && trimmed != QLatin1String("<None>"))
                result << trimmed;
        }
        return result;
    }

private:
    // A message may hold several lines, and the parser above needs them one by one.
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        sLines += message.split(QLatin1Char('\n'));
    }
    // Static because Qt takes the handler as a plain function pointer, which carries no object.
    static QStringList sLines;
};
QStringList ConnectionCapture::sLines;

// Children whose insides belong to the toolkit rather than to the form.
bool opaque(const QObject *object)
{
    // Besides the toolkit's compound widgets this takes in any subclass, through the last test: a
    // program widget placed in a form is written with its properties and connections but without
    // its children. Plain containers such as QWidget, QFrame and QGroupBox are opened.
    return qobject_cast<const QAbstractSpinBox *>(object) || qobject_cast<const QComboBox *>(object)
           || qobject_cast<const QDialogButtonBox *>(object) || qobject_cast<const QAbstractItemView *>(object)
           || qobject_cast<const QTextEdit *>(object) || qobject_cast<const QLineEdit *>(object)
           || qobject_cast<const QAbstractButton *>(object) || qobject_cast<const QLabel *>(object)
           || !isToolkitClass(object);
}

// Picks the children that writeObject descends into. Tab widgets and scroll areas put widgets of
// their own around the pages, so they are asked for their pages directly.
QList<QObject *> formChildren(QObject *object)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(object)) {
        QList<QObject *> pages;
        for (int i = 0; i < tabs->count(); ++i)
            pages << tabs->widget(i);
        // Pages taken out of the notebook stay its children until reused.
        QList<QObject *> removed;
        // The pages live in a stack that the tab widget creates for itself, so a page taken out is
        // still found among that stack's children.
        if (QObject *stack = tabs->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            for (QObject *child : stack->children()) {
                if (child->isWidgetType() && !pages.contains(child))
                    removed << child;
            }
        }
        // Removed pages have no tab position, so they are sorted by name to give a fixed order
        // after the pages in use.
        std::stable_sort(removed.begin(), removed.end(),
                         [](QObject *a, QObject *b) { return a->objectName() < b->objectName(); });
        return pages + removed;
    }
    // The viewport and the scroll bars are left out; an area without a widget has no children to
    // write.
    if (auto *scroll = qobject_cast<QScrollArea *>(object))
        return scroll->widget() ? QList<QObject *>{scroll->widget()} : QList<QObject *>{};
    QList<QObject *> children;
    for (QObject *child : object->children()) {
        // Layouts are children too but are written by writeLayout. A button group is no widget and
        // in no layout, so it has to be let in here.
        if (child->isWidgetType() || qobject_cast<QButtonGroup *>(child))
            children << child;
    }
    // Sorting by name keeps the order in which widgets are created out of the snapshot. The sort
    // is stable, so children of equal name stay in creation order.
    std::stable_sort(children.begin(), children.end(),
                     [](QObject *a, QObject *b) { return a->objectName() < b->objectName(); });
    return children;
}

// Writes what a widget holds beyond its properties. Subclasses are tested before their bases:
// QFontComboBox before QComboBox, and QTableWidget before QTableView, since the first match ends
// the chain.
void writeContents(QObject *object, const QString &indent, QStringList &out)
{
    if (qobject_cast<QFontComboBox *>(object)) {
        // The machine's font families, not the form's.
        out << indent + QStringLiteral("items: the installed font families");
    } else if (auto *combo = qobject_cast<QComboBox *>(object)) {
        for (int i = 0; i < combo->count(); ++i) {
            out << indent + QStringLiteral("item %1: %2 %3 data=%4")
                                .arg(i)
                                .arg(quoted(combo->itemText(i)), iconText(combo->itemIcon(i)),
                                     combo->itemData(i).toString());
        }
        out << indent + QStringLiteral("currentIndex = %1").arg(combo->currentIndex());
    } else if (auto *tabs = qobject_cast<QTabWidget *>(object)) {
        for (int i = 0; i < tabs->count(); ++i) {
            out << indent + QStringLiteral("tab %1: %2 %3 %4").arg(i).arg(nameOf(tabs->widget(i)), quoted(tabs->tabText(i)),
                                                                      iconText(tabs->tabIcon(i)));
        }
        out << indent + QStringLiteral("currentIndex = %1").arg(tabs->currentIndex());
    } else if (auto *stack = qobject_cast<QStackedWidget *>(object)) {
        for (int i = 0; i < stack->count(); ++i)
            out << indent + QStringLiteral("page %1: %2").arg(i).arg(nameOf(stack->widget(i)));
        out << indent + QStringLiteral("currentIndex = %1").arg(stack->currentIndex());
    } else if (auto *table = qobject_cast<QTableWidget *>(object)) {
        // Rows, then columns. A variables page without a document gives "table 0x6", as its
        // constructor sets six columns and no rows.
        out << indent + QStringLiteral("table %1x%2").arg(table->rowCount()).arg(table->columnCount());
        for (int c = 0; c < table->columnCount(); ++c) {
            if (QTableWidgetItem *header = table->horizontalHeaderItem(c))
                out << indent + QStringLiteral("column %1: %2").arg(c).arg(quoted(header->text()));
        }
    } else if (auto *group = qobject_cast<QButtonGroup *>(object)) {
        QStringList names;
        // The ids are written because code tells the buttons of a group apart by them.
        for (QAbstractButton *button : group->buttons())
            names << QStringLiteral("%1=%2").arg(nameOf(button)).arg(group->id(button));
        out << indent + QStringLiteral("buttons: ") + names.join(QLatin1Char(' '));
    } else if (auto *view = qobject_cast<QTableView *>(object)) {
        // Written as 1 or 0, horizontal first. isHidden tells what was asked for, so it works
        // while the window has not been shown.
        out << indent + QStringLiteral("headers visible: %1 %2")
                            .arg(!view->horizontalHeader()->isHidden())
                            .arg(!view->verticalHeader()->isHidden());
    }
    // Stands outside the chain, as a label matches none of its tests.
    if (auto *label = qobject_cast<QLabel *>(object); label && label->buddy())
        out << indent + QStringLiteral("buddy = ") + nameOf(label->buddy());
}

// Writes an object and then its children, each level indented by two more spaces: class and name,
// properties, contents, outgoing connections, layout, children.
void writeObject(QObject *object, const QString &indent, QStringList &out, bool root = false)
{
    out << indent + QStringLiteral("%1 %2").arg(QString::fromLatin1(object->metaObject()->className()), nameOf(object));
    const QString inner = indent + QStringLiteral("  ");
    for (const QString &line : propertyLines(object))
        out << inner + line;
    writeContents(object, inner, out);
    for (const QString &line : ConnectionCapture::outgoing(object))
        out << inner + QStringLiteral("out: ") + line;
    auto *widget = qobject_cast<QWidget *>(object);
    // The form under test is a subclass and would count as opaque, so the root flag opens it.
    // Children are called without the flag.
    const bool inside = root || !opaque(object);
    if (widget && widget->layout() && inside) {
        out << inner + QStringLiteral("layout:");
        writeLayout(widget->layout(), inner + QStringLiteral("  "), out);
    }
    // An opaque widget ends here: its own lines are written, its layout and children are not.
    if (!inside)
        return;
    for (QObject *child : formChildren(object))
        writeObject(child, inner, out);
}

// Whether the snapshot lists a widget: the form's own widgets, not the
// insides of the toolkit's compound widgets.
bool visited(QWidget *root, QWidget *widget)
{
    // The root is the form itself and not one of its widgets.
    if (widget == root)
        return false;
    // Climbs from the widget to the root and gives up at the first parent whose insides the
    // snapshot leaves out. It has to agree with formChildren, or the tab order would name widgets
    // that are listed nowhere else.
    for (QWidget *w = widget; w != root;) {
        QWidget *parent = w->parentWidget();
        if (!parent)
            return false;
        // A scroll area's widget sits in the viewport, so the climb jumps from there to the area.
        // Anything else in the viewport is not the form's.
        if (auto *scroll = qobject_cast<QScrollArea *>(parent->parentWidget()); scroll && scroll->viewport() == parent) {
            if (scroll->widget() != w)
                return false;
            w = scroll;
            continue;
        }
        // Likewise a page's parent is the inner stack of the tab widget, which is passed over.
        if (auto *tabs = qobject_cast<QTabWidget *>(parent->parentWidget());
            tabs && qobject_cast<QStackedWidget *>(parent)) {
            w = tabs;
            continue;
        }
        // What is left under a scroll area or tab widget is its own equipment, such as scroll bars
        // and the tab bar.
        if (qobject_cast<QAbstractScrollArea *>(parent) || qobject_cast<QTabWidget *>(parent))
            return false;
        // The root is exempt for the same reason as in writeObject: it is a subclass and would
        // count as opaque.
        if (parent != root && opaque(parent))
            return false;
        w = parent;
    }
    return true;
}

QStringList tabOrder(QWidget *root)
{
    QStringList order;
    // The focus chain is a ring through the whole window, so the walk starts after the root and
    // ends on coming back to it. The guard bounds it should the root not be met again.
    QWidget *w = root->nextInFocusChain();
    for (int guard = 0; w && w != root && guard < 10000; ++guard, w = w->nextInFocusChain()) {
        // Keeps the form's own widgets that Tab can reach. The table of the variables page is left
        // out, because its focus policy is NoFocus.
        if (root->isAncestorOf(w) && visited(root, w) && (w->focusPolicy() & Qt::TabFocus))
            order << nameOf(w);
    }
    return order;
}

// Joins the widget tree, the tab order and the recorded texts into one text that ends with a line
// break.
QString snapshot(QWidget *root, const QSet<QString> &lookups)
{
    QStringList out;
    writeObject(root, QString(), out, true);
    out << QStringLiteral("tab order:");
    for (const QString &name : tabOrder(root))
        out << QStringLiteral("  ") + name;
    out << QStringLiteral("translated:");
    QStringList texts(lookups.cbegin(), lookups.cend());
    // A set has no fixed order, so without sorting the snapshot could differ from run to run.
    texts.sort();
    for (const QString &text : texts)
        out << QStringLiteral("  ") + quoted(text);
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString snapshotPath(const QString &name)
{
    // The path lies in the source tree, so an update rewrites the files that are checked in.
    return QStringLiteral(ORVO_SOURCE_DIR "/designer/views/tests/form-snapshots/%1.txt").arg(name);
}

} // namespace

class TestFormSnapshots : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other tests, so icons and units are settled before a form
    // is built.
    void initTestCase()
    {
        QVERIFY(kLocalePinned);
        // The built-in icon theme only, as the program uses it, so that the
        // snapshots do not depend on the machine's icon themes.
        QIcon::setFallbackThemeName(QStringLiteral("no-such-fallback-theme"));
        QIcon::setFallbackSearchPaths({});
        QIcon::setThemeName(QStringLiteral("vestra-flat"));
        // Nor on the machine's locale.
        model::Settings::setUnits(model::Units(model::Units::MM));
        model::Settings::setPreferedPageSizeFamily(model::Settings::ISO);
    }

    void forms_data()
    {
        // A row carries only the window's name; make uses it to find the function that builds the
        // window.
        QTest::addColumn<QString>("name");
        using Make = std::function<QWidget *()>;
        // The functions only build a window when called, so listing the rows creates none.
        const std::vector<std::pair<const char *, Make>> windows = {
            {"TemplateDesignerIntroPage", [] { return new TemplateDesignerIntroPage; }},
            {"TemplateDesignerNamePage", [] { return new TemplateDesignerNamePage; }},
            {"TemplateDesignerPageSizePage", [] { return new TemplateDesignerPageSizePage; }},
            {"TemplateDesignerShapePage", [] { return new TemplateDesignerShapePage; }},
            {"TemplateDesignerRectPage", [] { return new TemplateDesignerRectPage; }},
            {"TemplateDesignerRoundPage", [] { return new TemplateDesignerRoundPage; }},
            {"TemplateDesignerEllipsePage", [] { return new TemplateDesignerEllipsePage; }},
            {"TemplateDesignerCdPage", [] { return new TemplateDesignerCdPage; }},
            {"TemplateDesignerPathPage", [] { return new TemplateDesignerPathPage; }},
            {"TemplateDesignerContinuousPage", [] { return new TemplateDesignerContinuousPage; }},
            {"TemplateDesignerNLayoutsPage", [] { return new TemplateDesignerNLayoutsPage; }},
            {"TemplateDesignerOneLayoutPage", [] { return new TemplateDesignerOneLayoutPage; }},
            {"TemplateDesignerTwoLayoutPage", [] { return new TemplateDesignerTwoLayoutPage; }},
            {"TemplateDesignerApplyPage", [] { return new TemplateDesignerApplyPage; }},
            {"ObjectEditor", [] { return new ObjectEditor; }},
            {"PropertiesView", [] { return new PropertiesView; }},
            {"PrintView", [] { return new PrintView; }},
            {"SelectProductDialog", [] { return new SelectProductDialog; }},
            {"MergeView", [] { return new MergeView; }},
            {"VariablesView", [] { return new VariablesView; }},
            {"EditVariableDialog", [] { return new EditVariableDialog; }},
            {"PreferencesDialog", [] { return new PreferencesDialog; }},
            {"AboutDialog", [] { return new AboutDialog; }},
            {"ReportBugDialog", [] { return new ReportBugDialog; }},
        };
        // screenshots_data fills the map through this function too, so each run starts from an
        // empty one.
        mMakers.clear();
        for (const auto &[name, make] : windows) {
            mMakers[QString::fromLatin1(name)] = make;
            QTest::newRow(name) << QString::fromLatin1(name);
        }
        // Has no entry in the map: the welcome page needs a main window, which make provides.
        QTest::newRow("StartupView") << QStringLiteral("StartupView");
    }

    void forms()
    {
        QFETCH(QString, name);
        RecordingTranslator recorder;
        // Installed before the form is built, because the texts are looked up during construction,
        // and removed before the snapshot is written, so that writing adds none.
        QCoreApplication::installTranslator(&recorder);
        // Declared before the form, so it is destroyed after it: the welcome page goes before the
        // main window it was given.
        std::unique_ptr<MainWindow> window;
        // The callback forgets what the main window looked up, leaving only the texts of the
        // welcome page.
        std::unique_ptr<QWidget> form = make(name, window, [&] { recorder.lookups.clear(); });
        QCoreApplication::removeTranslator(&recorder);
        const QString actual = snapshot(form.get(), recorder.lookups);

        QFile file(snapshotPath(name));
        // A number other than zero rewrites the snapshot and ends the row without a comparison;
        // unset or zero compares.
        if (qEnvironmentVariableIntValue("ORVO_UPDATE_FORM_SNAPSHOTS")) {
            QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.fileName()));
            file.write(actual.toUtf8());
            return;
        }
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName() + QLatin1String(": no snapshot")));
        const QStringList expected = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        const QStringList lines = actual.split(QLatin1Char('\n'));
        for (int i = 0; i < std::max(lines.size(), expected.size()); ++i) {
            const QString have = lines.value(i, QStringLiteral("<end>"));
            const QString want = expected.value(i, QStringLiteral("<end>"));
            if (have != want) {
                // The whole form goes to the temporary folder, since the message shows only the
                // first line that differs. If the file cannot be opened, the test fails with the
                // message all the same.
                QFile out(QDir::temp().filePath(name + QLatin1String(".txt")));
                if (out.open(QIODevice::WriteOnly))
                    out.write(actual.toUtf8());
                QFAIL(qPrintable(QStringLiteral("%1 line %2:\n  snapshot: %3\n  now:      %4\n(whole form in %5)")
                                     .arg(name).arg(i + 1).arg(want, have, out.fileName())));
            }
        }
    }

    // ORVO_FORM_SCREENSHOTS=<folder>: each window shown at its own size and
    // saved as <folder>/<name>.png, to look at on a real display.
    void screenshots_data() { forms_data(); }
    void screenshots()
    {
        // Taking pictures is optional: without the folder each row is skipped.
        const QString folder = qEnvironmentVariable("ORVO_FORM_SCREENSHOTS");
        if (folder.isEmpty())
            QSKIP("ORVO_FORM_SCREENSHOTS not set");
        QFETCH(QString, name);
        std::unique_ptr<MainWindow> window;
        // No texts are recorded here, so there is nothing to do once the main window stands.
        std::unique_ptr<QWidget> form = make(name, window, [] {});
        // The form is made a window of its own, so that it is not shown inside another.
        form->setParent(nullptr);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Gives the form time to finish drawing after the window first appears.
        QTest::qWait(200);
        // Saving fails if the folder does not exist, and the row fails with it.
        QVERIFY(form->grab().save(QDir(folder).filePath(name + QLatin1String(".png"))));
    }

private:
    // The welcome page needs a main window; <ready> runs once it stands.
    std::unique_ptr<QWidget> make(const QString &name, std::unique_ptr<MainWindow> &window,
                                  const std::function<void()> &ready)
    {
        // An unknown name makes at throw, so each row apart from StartupView needs an entry in the
        // map.
        if (name != QLatin1String("StartupView"))
            return std::unique_ptr<QWidget>(mMakers.at(name)());
        // Handed back through the caller's pointer, because the main window has to outlive the
        // page built on it.
        window = std::make_unique<MainWindow>();
        // Runs between the two constructions, so the caller can tell the window's lookups from the
        // page's.
        ready();
        return std::make_unique<StartupView>(window.get());
    }

    // Filled by forms_data, which Qt Test runs before the rows that call make.
    std::map<QString, std::function<QWidget *()>> mMakers;
};

ORVO_TEST_MAIN(TestFormSnapshots)
#include "tst_form_snapshots.moc"
