// Captions as screen readers read them, and check boxes whose caption is
// shortened to the room they get.

#include "services/AccessKey.h"
#include "services/AccessibleControls.h"
#include "services/ElidingCheckBox.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include "tests/support/TestMain.h"

using namespace vestra;

class TstCaptions : public QObject
{
    Q_OBJECT

private slots:
    void accessKeys_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<bool>("marked");
        QTest::newRow("leading") << "&Editor" << "Editor" << true;
        QTest::newRow("inside") << QString::fromUtf8("É&diteur") << QString::fromUtf8("Éditeur") << true;
        QTest::newRow("bracketed") << QString::fromUtf8("エディター(&E)") << QString::fromUtf8("エディター") << true;
        QTest::newRow("bracketed before dots")
            << QString::fromUtf8("開く(&O)...") << QString::fromUtf8("開く...") << true;
        QTest::newRow("doubled") << "Fish && Chips" << "Fish & Chips" << false;
        QTest::newRow("plain ampersand") << "Fish & Chips" << "Fish & Chips" << false;
        QTest::newRow("none") << "Objects" << "Objects" << false;
        QTest::newRow("trailing") << "Save &" << "Save &" << false;
    }

    // The spoken caption keeps no access letter; a caption without one stays.
    void accessKeys()
    {
        QFETCH(QString, caption);
        QFETCH(QString, spoken);
        QFETCH(bool, marked);
        QCOMPARE(withoutAccessKey(caption), spoken);
        QCOMPARE(hasAccessKeyMark(caption), marked);
        QVERIFY(!hasAccessKeyMark(withoutAccessKey(caption)));
    }

    void toolButtonNames_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("bracketed") << QString::fromUtf8("新規(&N)...") << QString::fromUtf8("新規");
        QTest::newRow("wide brackets") << QString::fromUtf8("保存（&S）") << QString::fromUtf8("保存");
        QTest::newRow("inside") << "&Open..." << "Open";
        QTest::newRow("doubled") << "Users && &Roles..." << "Users & Roles";
        QTest::newRow("ellipsis") << QString::fromUtf8("Zoom to &Fit…") << "Zoom to Fit";
    }

    // A tool button is named by its action's text without the access letter
    // and the closing dots, as its caption shows.
    void toolButtonNames()
    {
        QFETCH(QString, action);
        QFETCH(QString, spoken);
        QCOMPARE(toolButtonName(action), spoken);
    }

    // Read through the accessibility interface as a screen reader reads it:
    // buttons and toolbar buttons whose caption puts the access letter in
    // brackets are named without it, following their action; a name of the
    // control's own stays; the text field of an editable combo box carries
    // the box's name or caption.
    void controlsAreNamedAsTheyShow()
    {
        installScreenReaderNames();
        const auto nameOf = [](QObject *object) {
            return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
        };
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *bar = new QToolBar(&window);
        layout->addWidget(bar);
        auto *open = new QAction(QString::fromUtf8("開く(&O)..."), &window);
        bar->addAction(open);
        auto *close = new QPushButton(QString::fromUtf8("閉じる(&C)"), &window);
        layout->addWidget(close);
        auto *own = new QPushButton(QString::fromUtf8("ライセンス(&L)"), &window);
        own->setAccessibleName(QStringLiteral("License text"));
        layout->addWidget(own);
        auto *plain = new QPushButton(QStringLiteral("&Browse..."), &window);
        layout->addWidget(plain);
        auto *font = new QFontComboBox(&window);
        font->setAccessibleName(QStringLiteral("Font family")); // after the box made its field
        layout->addWidget(font);
        auto *form = new QFormLayout;
        auto *size = new QComboBox(&window);
        size->setEditable(true);
        form->addRow(QStringLiteral("&Size:"), size);
        layout->addLayout(form);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QToolButton *button = qobject_cast<QToolButton *>(bar->widgetForAction(open));
        QVERIFY(button);
        QCOMPARE(nameOf(button), QString::fromUtf8("開く"));
        QCOMPARE(nameOf(close), QString::fromUtf8("閉じる"));
        QCOMPARE(nameOf(own), QStringLiteral("License text"));
        QCOMPARE(nameOf(plain), QStringLiteral("Browse..."));
        QCOMPARE(nameOf(font->lineEdit()), QStringLiteral("Font family"));
        QCOMPARE(nameOf(size->lineEdit()), QStringLiteral("Size:"));

        // The name follows the action; a caption the toolkit reads right
        // takes the toolkit's reading again.
        open->setText(QString::fromUtf8("保存(&S)"));
        QCOMPARE(nameOf(button), QString::fromUtf8("保存"));
        open->setText(QStringLiteral("&Save"));
        QCOMPARE(nameOf(button), QStringLiteral("Save"));
        QVERIFY(button->accessibleName().isEmpty());
    }

    // The captions of a form's grids and rows name the fields beside them,
    // not the group's title; a caption that names a field already, one
    // beside another caption and a unit after its field are left alone.
    void gridCaptionsNameTheirFields()
    {
        QWidget form;
        auto *outer = new QVBoxLayout(&form);
        auto *box = new QGroupBox(QStringLiteral("Tape dimensions"));
        outer->addWidget(box);
        auto *grid = new QGridLayout(box);
        auto *width = new QLabel(QStringLiteral("1. Width:"));
        auto *widthSpin = new QDoubleSpinBox;
        auto *unit = new QLabel(QStringLiteral("mm"));
        auto *note = new QLabel(QStringLiteral("Part #:"));
        auto *example = new QLabel(QStringLiteral("(e.g. 8163A)"));
        auto *brand = new QLabel(QStringLiteral("Brand:"));
        auto *brandEdit = new QLineEdit;
        auto *named = new QLineEdit;
        brand->setBuddy(named);
        grid->addWidget(width, 0, 0);
        grid->addWidget(widthSpin, 0, 1);
        grid->addWidget(unit, 0, 2);
        grid->addWidget(note, 1, 0);
        grid->addWidget(example, 1, 1);
        grid->addWidget(brand, 2, 0);
        grid->addWidget(brandEdit, 2, 1);
        grid->addWidget(named, 3, 1);
        auto *rows = new QFormLayout;
        outer->addLayout(rows);
        auto *margin = new QLabel(QStringLiteral("Left/right margin:"));
        auto *marginSpin = new QDoubleSpinBox;
        rows->addRow(margin, marginSpin);

        captionGridFields(&form);
        QCOMPARE(width->buddy(), widthSpin);
        QCOMPARE(unit->buddy(), nullptr);
        QCOMPARE(note->buddy(), nullptr);
        QCOMPARE(brand->buddy(), named);
        QCOMPARE(margin->buddy(), marginSpin);
        QCOMPARE(QAccessible::queryAccessibleInterface(widthSpin)->text(QAccessible::Name), QStringLiteral("1. Width:"));
        QCOMPARE(QAccessible::queryAccessibleInterface(marginSpin)->text(QAccessible::Name),
                 QStringLiteral("Left/right margin:"));
    }

    // Captions that change once shown, as a file dialog's do: a button is
    // named by its new caption once it is painted; a field by its caption's
    // words without the bracketed letter, and by the toolkit's own reading
    // again when a new caption has no letter.
    void changedCaptionsAreFollowed()
    {
        installScreenReaderNames();
        const auto nameOf = [](QObject *object) {
            return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
        };
        QWidget window;
        auto *form = new QFormLayout(&window);
        auto *name = new QLineEdit(&window);
        auto *caption = new QLabel(QString::fromUtf8("文件名称(&N)："), &window);
        caption->setBuddy(name);
        form->addRow(caption, name);
        auto *accept = new QPushButton(QString::fromUtf8("保存(&S)"), &window);
        form->addRow(accept);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(nameOf(accept), QString::fromUtf8("保存"));
        QCOMPARE(nameOf(name), QString::fromUtf8("文件名称："));

        accept->setText(QString::fromUtf8("打开(&O)"));
        caption->setText(QString::fromUtf8("目录："));
        QTRY_COMPARE(nameOf(accept), QString::fromUtf8("打开"));
        QTRY_COMPARE(nameOf(name), QString::fromUtf8("目录："));
        QVERIFY(name->accessibleName().isEmpty());
    }

    // A combo box is named by its own name, else its caption, else its
    // current item, and its value is the current item; an editable one
    // hands its focus to its text field.
    void comboBoxesSayTheirCaptionAndValue()
    {
        installAccessibleControls();
        QWidget window;
        auto *form = new QFormLayout(&window);
        auto *intent = new QComboBox(&window);
        intent->addItems({QStringLiteral("Perceptual"), QStringLiteral("Saturation")});
        form->addRow(QString::fromUtf8("レンダリングインテント(&R):"), intent);
        auto *own = new QComboBox(&window);
        own->addItem(QStringLiteral("Uncollated"));
        own->setAccessibleName(QStringLiteral("Collation"));
        form->addRow(QStringLiteral("Order:"), own);
        auto *bare = new QComboBox(&window);
        bare->addItem(QStringLiteral("Merge groups are contiguous"));
        form->addRow(bare);
        auto *typed = new QComboBox(&window);
        typed->setEditable(true);
        typed->setEditText(QStringLiteral("12 pt"));
        form->addRow(QStringLiteral("Size:"), typed);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const auto face = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w); };
        QCOMPARE(face(intent)->role(), QAccessible::ComboBox);
        QCOMPARE(face(intent)->text(QAccessible::Name), QString::fromUtf8("レンダリングインテント:"));
        QCOMPARE(face(intent)->text(QAccessible::Value), QStringLiteral("Perceptual"));
        intent->setCurrentIndex(1);
        QCOMPARE(face(intent)->text(QAccessible::Value), QStringLiteral("Saturation"));
        QCOMPARE(face(own)->text(QAccessible::Name), QStringLiteral("Collation"));
        QCOMPARE(face(bare)->text(QAccessible::Name), QStringLiteral("Merge groups are contiguous"));
        QCOMPARE(face(typed)->text(QAccessible::Value), QStringLiteral("12 pt"));

        QCOMPARE(face(intent)->childCount(), 1);
        QCOMPARE(face(intent)->child(0)->object(), intent->view());
        QCOMPARE(face(intent)->indexOfChild(face(intent)->child(0)), 0);
        QCOMPARE(face(typed)->childCount(), 2);
        QCOMPARE(face(typed)->focusChild()->object(), typed->lineEdit());
        QCOMPARE(face(typed)->indexOfChild(face(typed->lineEdit())), 1);
        QVERIFY(face(intent)->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    }

    // A read-only line edit is announced read-only, not editable, and its
    // text reads through the text interface; an editable one stays editable.
    void readOnlyFieldsSayTheyAreReadOnly()
    {
        installAccessibleControls();
        QWidget window;
        auto *form = new QFormLayout(&window);
        auto *location = new QLineEdit(QStringLiteral("data/sample-items.csv"), &window);
        location->setReadOnly(true);
        location->setMinimumWidth(location->fontMetrics().horizontalAdvance(location->text()) * 2);
        form->addRow(QStringLiteral("Location:"), location);
        auto *typed = new QLineEdit(QStringLiteral("typed"), &window);
        form->addRow(QStringLiteral("Name:"), typed);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(location);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Location:"));
        QCOMPARE(face->text(QAccessible::Value), location->text());
        QVERIFY(face->state().readOnly);
        QVERIFY(!face->state().editable);
        QVERIFY(QAccessible::queryAccessibleInterface(typed)->state().editable);

        QAccessibleTextInterface *text = face->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), int(location->text().size()));
        QCOMPARE(text->text(5, 11), QStringLiteral("sample"));
        text->setSelection(0, 5, 11);
        QCOMPARE(location->selectedText(), QStringLiteral("sample"));
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(text->selectionCount(), 1);
        QCOMPARE(start, 5);
        QCOMPARE(end, 11);
        text->removeSelection(0);
        QCOMPARE(text->selectionCount(), 0);
        // Each character lies where the field draws it, wherever its cursor.
        for (int offset : {0, 5, 12, 20}) {
            const QRect box = text->characterRect(offset);
            QVERIFY2(box.width() > 0, qPrintable(QString::number(offset)));
            QCOMPARE(text->offsetAtPoint(box.center() - QPoint(box.width() / 4, 0)), offset);
        }
    }

    // In a narrow column the caption is shortened with "…" and whole in the
    // tool tip; with room again it shows whole without a tool tip. Screen
    // readers and the layout always get the whole caption.
    void elidesToItsWidth()
    {
        QWidget column;
        auto *layout = new QVBoxLayout(&column);
        const QString caption = QString::fromUtf8("ファイルフォルダー用ラベル and a long English tail");
        auto *check = new ElidingCheckBox(caption);
        layout->addWidget(check);
        const int whole = check->sizeHint().width();
        QVERIFY(check->minimumSizeHint().width() < whole / 2);

        column.resize(whole / 2, 40);
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(&column));
        QVERIFY(check->width() < whole);
        QVERIFY(check->isElided());
        QVERIFY(check->text().endsWith(QChar(0x2026)));
        QVERIFY(check->fontMetrics().horizontalAdvance(check->text()) < check->width());
        QCOMPARE(check->toolTip(), caption);
        QCOMPARE(check->accessibleName(), caption);
        QCOMPARE(check->sizeHint().width(), whole);

        column.resize(whole + 40, 40);
        QTRY_VERIFY(!check->isElided());
        QCOMPARE(check->text(), caption);
        QVERIFY(check->toolTip().isEmpty());

        // Checking it still works through the shortened caption.
        column.resize(whole / 2, 40);
        QTRY_VERIFY(check->isElided());
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
        QVERIFY(check->isChecked());
    }
};

ORVO_TEST_MAIN(TstCaptions)
#include "tst_captions.moc"
