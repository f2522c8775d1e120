// Application style: Fusion, the palette and the one-line style sheet (with
// disabled controls and arrows drawn as such); tab sizing.

#include "ScreenChecks.h"
#include "services/NotebookUtil.h"
#include "shell/ModernStyle.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTableView>
#include <QTreeView>
#include <cmath>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace vestra;

namespace {

// The rules as a table: selector list, then the declarations.
const char *const kRules[][2] = {
    {"QMainWindow, QDialog, QWidget", "background: #f3f5f7|color: #17202a"},
    {"QMenuBar", "background: #ffffff|border-bottom: 1px solid #d6dde5"},
    {"QMenuBar::item", "padding: 6px 10px|background: transparent"},
    {"QMenuBar::item:selected", "background: #e8f0ff"},
    {"QMenu", "background: #ffffff|border: 1px solid #cfd8e3"},
    {"QMenu::item:selected", "background: #e8f0ff"},
    {"QToolTip", "background: #17202a|color: #ffffff|border: 1px solid #2f3b48|border-radius: 4px|padding: 5px 7px"},
    {"QToolBar", "background: #ffffff|border: 0|border-bottom: 1px solid #d6dde5|spacing: 4px|padding: 4px"},
    {"QToolButton, QPushButton", "background: #ffffff|border: 1px solid #cfd8e3|border-radius: 6px|padding: 6px 10px"},
    {"QToolButton:hover, QPushButton:hover", "background: #edf4ff|border-color: #82a8f6"},
    {"QToolButton:pressed, QPushButton:pressed", "background: #dce9ff"},
    {"QToolButton:checked, QPushButton:checked", "background: #dce9ff|border-color: #2563eb|color: #0f3ca8"},
    {"QCommandLinkButton", "background: #ffffff|border: 1px solid #d6dde5|border-radius: 8px|padding: 10px 12px"},
    {"QCommandLinkButton:hover", "background: #edf4ff|border-color: #82a8f6"},
    {"QLineEdit, QTextEdit, QPlainTextEdit, QComboBox, QSpinBox, QDoubleSpinBox", "background: #ffffff|border: 1px solid #cfd8e3|border-radius: 6px|padding: 4px 6px"},
    {"QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QComboBox:focus,QSpinBox:focus, QDoubleSpinBox:focus", "border-color: #2563eb"},
    {"QComboBox::drop-down", "border: 0|width: 22px"},
    {"QTabWidget::pane", "border: 1px solid #d6dde5|background: #ffffff"},
    {"QTabBar::tab", "background: #edf1f5|border: 1px solid #d6dde5|padding: 7px 12px"},
    {"QTabBar::tab:selected", "background: #ffffff|border-bottom-color: #ffffff|color: #0f3ca8"},
    {"QHeaderView::section", "background: #edf1f5|border: 0|border-bottom: 1px solid #d6dde5|padding: 6px"},
    {"QTableView, QTreeView, QListView", "background: #ffffff|alternate-background-color: #f7fafc|border: 1px solid #d6dde5"},
    {"QTableView::item:selected, QTreeView::item:selected, QListView::item:selected", "background: #dce9ff|color: #0f3ca8"},
    {"QScrollBar:vertical, QScrollBar:horizontal", "background: #edf1f5|border: 0|margin: 0"},
    {"QScrollBar::handle:vertical, QScrollBar::handle:horizontal", "background: #aeb9c7|border-radius: 4px|min-height: 24px|min-width: 24px"},
    {"QScrollBar::handle:vertical:hover, QScrollBar::handle:horizontal:hover", "background: #7f8fa3"},
    {"QStatusBar", "background: #ffffff|border-top: 1px solid #d6dde5"},
    {"QFrame#startupPanel", "background: #ffffff|border: 1px solid #d6dde5|border-radius: 8px"},
};

// The contrast ratio of two colours, 1 … 21 (WCAG relative luminance).
qreal contrastRatio(const QColor &a, const QColor &b)
{
    // Each 8-bit channel is turned back into linear light before weighting: values up to 0.03928
    // by a plain division, the rest by the 2.4 power curve. The three weights add up to 1, so
    // black gives 0 and white gives 1.
    const auto luminance = [](const QColor &c) {
        const auto lin = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    // Sorting the two luminances makes the result independent of the argument order and never
    // below 1. The 0.05 added to both keeps black from dividing by zero: white on black is 1.05 /
    // 0.05 = 21.
    const qreal hi = std::max(luminance(a), luminance(b));
    const qreal lo = std::min(luminance(a), luminance(b));
    return (hi + 0.05) / (lo + 0.05);
}

// Joins kRules into one line of text exactly as the sheet must spell it: two spaces before each
// declaration, a semicolon after it, and nothing between one rule's closing brace and the next
// selector. The entry for QMenu::item:selected becomes "QMenu::item:selected {  background:
// #e8f0ff;}".
QString expectedSheet()
{
    QString sheet;
    for (const auto &rule : kRules) {
        sheet += QString::fromLatin1(rule[0]) + " {";
        for (const QString &d : QString::fromLatin1(rule[1]).split('|'))
            sheet += "  " + d + ";";
        sheet += "}";
    }
    return sheet;
}

} // namespace

// Style, palette and sheet belong to the application object, so the slots share them. They are
// applied once in initTestCase(), and a slot that changes them has to put them back for the slots
// that run after it.
class TestModernStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ModernStyle::apply(*qApp);
    }

    void styleAndStyleSheet()
    {
        const QString sheet = qApp->styleSheet();
        // With a sheet set, style() returns the wrapper and not the style that was installed, so
        // the name can be read only while the sheet is empty.
        qApp->setStyleSheet(QString()); // the sheet wraps the style in its own
        QCOMPARE(qApp->style()->name(), QStringLiteral("fusion"));
        // The later slots draw their controls with this sheet, so it has to be back in place
        // before this one ends.
        qApp->setStyleSheet(sheet);
        // The rules of the enabled look come first, unchanged; the disabled
        // state and the arrows follow.
        QCOMPARE(expectedSheet().size(), 2575);
        // The length of the joined table is pinned as a number. A change to kRules therefore needs
        // 2575 updated throughout this slot, as well as the same change in the sheet itself.
        QCOMPARE(sheet.left(2575), expectedSheet());
        QVERIFY(sheet.size() > 2575);
        QVERIFY(!sheet.contains('\n'));
        // The missing space after this comma is part of the expected text. Tidying it in the table
        // or in the sheet alone breaks the exact comparison above.
        QVERIFY(sheet.contains("QComboBox:focus,QSpinBox:focus"));
        QVERIFY(sheet.startsWith("QMainWindow, QDialog, QWidget {  background: #f3f5f7;  color: #17202a;}"));
        QVERIFY(sheet.left(2575).endsWith("QFrame#startupPanel {  background: #ffffff;  border: 1px solid #d6dde5;"
                                          "  border-radius: 8px;}"));
    }

    void disabledControlsLookDisabled_data()
    {
        // The class name serves both as the row's label and as the value that make() compares, so
        // a new kind needs a branch there too. Without one it would fall through to the group box.
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"QPushButton", "QToolButton", "QCheckBox", "QRadioButton", "QLabel",
                                 "QLineEdit", "QSpinBox", "QComboBox", "QGroupBox"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    // The first rule sets one text colour for every widget; a disabled
    // control must still be drawn in another.
    void disabledControlsLookDisabled()
    {
        QFETCH(QString, kind);
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        // Builds a new control without a parent on each call. The layout hands it to the page,
        // which deletes it. Two calls with the same kind give twins that differ in nothing but
        // what is set on them afterwards, so a difference in colour comes from the enabled state.
        const auto make = [&]() -> QWidget * {
            const QString text = QStringLiteral("Wide Text 123");
            if (kind == "QPushButton")
                return new QPushButton(text);
            if (kind == "QToolButton") {
                auto *b = new QToolButton();
                b->setText(text);
                return b;
            }
            if (kind == "QCheckBox")
                return new QCheckBox(text);
            if (kind == "QRadioButton")
                return new QRadioButton(text);
            if (kind == "QLabel")
                return new QLabel(text);
            if (kind == "QLineEdit")
                return new QLineEdit(text);
            if (kind == "QSpinBox") {
                auto *spin = new QSpinBox();
                // The range has to be widened before the value is set. A spin box starts with a
                // maximum of 99 and would clamp 888888 to that, leaving much less text to sample.
                spin->setRange(0, 999999);
                spin->setValue(888888);
                return spin;
            }
            if (kind == "QComboBox") {
                auto *combo = new QComboBox();
                combo->addItem(text);
                return combo;
            }
            auto *group = new QGroupBox(text);
            // The group box has no children, so the minimum height gives it a body below the title
            // that is sampled.
            group->setMinimumHeight(40);
            return group;
        };
        QWidget *on = make();
        QWidget *off = make();
        off->setEnabled(false);
        on->setFocusPolicy(Qt::NoFocus); // no text cursor in the picture
        layout->addWidget(on);
        layout->addWidget(off);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The text sits left of any arrow and, in a group box, in its title.
        const auto ink = [](QWidget *w) {
            const QImage image = w->grab().toImage();
            const int h = qobject_cast<QGroupBox *>(w) ? 18 : image.height() - 6;
            // The sampled area starts at (4, 3) and stops 36 pixels short of the right edge, which
            // keeps borders and arrows out. A control of 160 x 30 pixels is read in columns 4 to
            // 123 and rows 3 to 26; a group box is read in 18 rows from row 3.
            return orvo::test::inkColor(image, QRect(4, 3, image.width() - 40, h));
        };
        const QColor enabledInk = ink(on);
        const QColor disabledInk = ink(off);
        // A plain inequality would accept two nearly equal shades. The minimum distance asks for a
        // difference that can be seen, and the message gives both colours for a failing kind.
        QVERIFY2(orvo::test::colorDistance(enabledInk, disabledInk) >= 60,
                 qPrintable(enabledInk.name() + " / " + disabledInk.name()));
        // Ties the sample to the text colour of the sheet's first rule. If the sampled area caught
        // a border or an arrow instead of the text, the distance check could pass on the wrong
        // pixels, and this comparison would show it.
        QCOMPARE(enabledInk.name(), QStringLiteral("#17202a"));
    }

    void disabledMenuItemLooksDisabled()
    {
        QMenu menu;
        // Both entries carry the same text, so their ink can differ only through the enabled
        // state.
        QAction *on = menu.addAction(QStringLiteral("Wide Text 123"));
        QAction *off = menu.addAction(QStringLiteral("Wide Text 123"));
        off->setEnabled(false);
        // popup() returns at once, while exec() would run its own event loop and hold the test
        // until the menu closed.
        menu.popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QImage image = menu.grab().toImage();
        // actionGeometry() is in the menu's own coordinates, which are also those of the grabbed
        // picture, so the rectangle needs no mapping.
        const QColor enabledInk = orvo::test::inkColor(image, menu.actionGeometry(on));
        const QColor disabledInk = orvo::test::inkColor(image, menu.actionGeometry(off));
        QVERIFY2(orvo::test::colorDistance(enabledInk, disabledInk) >= 60,
                 qPrintable(enabledInk.name() + " / " + disabledInk.name()));
        menu.close();
    }

    // Delegates that draw their own text of a selected row (the product list's
    // rich text) take the palette's highlighted-text colour: it must read on the
    // light selected-row background of the sheet, not be white on pale blue.
    void selectedRowTextReadsOnItsBackground()
    {
        // This is the background that kRules gives to selected items. The two have to change
        // together, or the contrast is measured against a colour the views no longer show.
        const QColor rowBackground(QStringLiteral("#dce9ff"));
        QListView list;
        QTreeView tree;
        QTableView table;
        // The casts give the braced list a single element type; three different pointer types
        // would not deduce one.
        for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(&list),
                                        static_cast<QAbstractItemView *>(&tree),
                                        static_cast<QAbstractItemView *>(&table)}) {
            // The views are never shown, and a style sheet reaches a widget's palette when the
            // widget is polished. Without this call the colour read next could still be the one
            // from before the sheet took effect.
            view->ensurePolished();
            // palette() below expects white as the application's highlighted text, so a readable
            // colour has to come from the view's own palette.
            const QColor text = view->palette().color(QPalette::Active, QPalette::HighlightedText);
            const qreal contrast = contrastRatio(text, rowBackground);
            // 4.5 is the WCAG AA minimum for text of normal size. White on #dce9ff reaches only
            // about 1.2, since the background's luminance is near 0.807 and 1.05 / 0.857 is 1.22.
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3, contrast %4")
                                                     .arg(QString::fromLatin1(view->metaObject()->className()),
                                                          text.name(), rowBackground.name())
                                                     .arg(contrast)));
        }
    }

    // The font family list draws its selected row itself, background and
    // text from the palette: the family name must read on it (not dark blue
    // on the strong highlight blue).
    void fontListSelectedRowReads()
    {
        QFontComboBox box;
        box.setCurrentFont(QFont(QStringLiteral("DejaVu Sans")));
        // This is the list that drops down from the box. Its delegate is called directly below, so
        // the popup never has to open.
        QAbstractItemView *view = box.view();
        view->ensurePolished();
        const QModelIndex index = view->model()->index(box.currentIndex(), 0);
        // currentIndex() is -1 when no row is current, which gives an invalid index. Stopping here
        // is clearer than measuring the contrast of a row that was never painted.
        QVERIFY(index.isValid());
        QStyleOptionViewItem option;
        // Takes palette, font and state from the view. It has to come before the size hint, which
        // reads the option, and before the state flags, which it would overwrite.
        option.initFrom(view);
        option.rect = QRect(QPoint(0, 0), QSize(320, view->itemDelegate()->sizeHint(option, index).height()));
        // The view is hidden and so not in an active window. The flags are added by hand to make
        // the delegate paint the row as it looks selected in the open list.
        option.state |= QStyle::State_Selected | QStyle::State_Enabled | QStyle::State_Active;
        QImage row(option.rect.size(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so parts the delegate leaves alone need a known
        // colour.
        row.fill(Qt::white);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&row);
            view->itemDelegate()->paint(&painter, option, index);
        }
        // The background at the row's right end; the text is the pixel most
        // unlike it, right of the family's icon.
        const QColor background = row.pixelColor(row.width() - 2, row.height() / 2);
        // Starting from the background means that a row without visible text ends with a contrast
        // of 1 and fails.
        QColor text = background;
        // Smoothed glyph edges are blends of text and background. The pixel farthest from the
        // background is the one closest to the pure text colour, so the whole area is searched for
        // the maximum.
        for (int y = 0; y < row.height(); ++y)
            for (int x = 30; x < row.width(); ++x)
                if (orvo::test::colorDistance(row.pixelColor(x, y), background) > orvo::test::colorDistance(text, background))
                    text = row.pixelColor(x, y);
        const qreal contrast = contrastRatio(text, background);
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 on %2, contrast %3")
                                                 .arg(text.name(), background.name())
                                                 .arg(contrast)));
    }

    void spinAndComboBoxesDrawArrows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("enabled");
        for (const char *kind : {"QSpinBox", "QDoubleSpinBox", "QComboBox", "editable QComboBox",
                                 "QDateTimeEdit", "calendar QDateTimeEdit"}) {
            // Each kind is tested in both states, twelve rows in all. The words "editable" and
            // "calendar" before a class name are switches that the test reads with startsWith().
            QTest::addRow("%s enabled", kind) << QString::fromLatin1(kind) << true;
            QTest::addRow("%s disabled", kind) << QString::fromLatin1(kind) << false;
        }
    }

    void spinAndComboBoxesDrawArrows()
    {
        QFETCH(QString, kind);
        QFETCH(bool, enabled);
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        QWidget *control = nullptr;
        if (kind == "QSpinBox") {
            auto *spin = new QSpinBox();
            // A value of 50 within 0 to 100 leaves a step possible in both directions, so neither
            // arrow is drawn as being at its limit.
            spin->setRange(0, 100);
            spin->setValue(50);
            control = spin;
        } else if (kind == "QDoubleSpinBox") {
            control = new QDoubleSpinBox();
        } else if (kind.endsWith("QDateTimeEdit")) {
            auto *date = new QDateTimeEdit(QDateTime(QDate(2026, 5, 14), QTime(9, 30)));
            // With the calendar popup on, the control shows a drop-down button in place of the two
            // step buttons, so both forms need a row.
            date->setCalendarPopup(kind.startsWith("calendar"));
            control = date;
        } else {
            auto *combo = new QComboBox();
            combo->setEditable(kind.startsWith("editable"));
            combo->addItems({QStringLiteral("Alpha"), QStringLiteral("Beta")});
            control = combo;
        }
        control->setMinimumWidth(160);
        control->setEnabled(enabled);
        layout->addWidget(control);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The helper searches the whole page and returns one entry per problem, so an empty list
        // is the pass condition and the failure message shows the entries line by line.
        const QStringList problems = orvo::test::controlsWithoutArrows(&page);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void palette_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("color");
        // Thirteen roles in three groups give 39 rows. Groups and roles travel as plain integers,
        // and palette() casts them back to their enums.
        const QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
        const QPair<QPalette::ColorRole, const char *> table[] = {
            {QPalette::Window, "#f3f5f7"},      {QPalette::WindowText, "#17202a"},
            {QPalette::Base, "#ffffff"},        {QPalette::AlternateBase, "#eef3f6"},
            {QPalette::ToolTipBase, "#17202a"}, {QPalette::ToolTipText, "#ffffff"},
            {QPalette::Text, "#17202a"},        {QPalette::Button, "#ffffff"},
            {QPalette::ButtonText, "#17202a"},  {QPalette::BrightText, "#ffffff"},
            {QPalette::Highlight, "#2563eb"},   {QPalette::HighlightedText, "#ffffff"},
            {QPalette::Link, "#2563eb"},
        };
        for (QPalette::ColorGroup g : groups)
            for (const auto &entry : table) {
                QString color = entry.second;
                // Only Text and ButtonText turn grey in the disabled group. The other eleven
                // roles, WindowText among them, are expected to keep the same colour in all three
                // groups.
                if (g == QPalette::Disabled
                    && (entry.first == QPalette::Text || entry.first == QPalette::ButtonText))
                    color = "#7a8694";
                QTest::addRow("%d-%d", int(g), int(entry.first)) << int(g) << int(entry.first) << color;
            }
    }

    void palette()
    {
        QFETCH(int, group);
        QFETCH(int, role);
        QFETCH(QString, color);
        // The application's palette is read here, not a widget's, whose colours the style sheet
        // may have replaced.
        const QPalette p = QApplication::palette();
        QCOMPARE(p.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).name(), color);
    }

    void startupPanelGetsItsOwnFrame()
    {
        QWidget page;
        page.resize(300, 200);
        auto *layout = new QVBoxLayout(&page);
        auto *panel = new QFrame(&page);
        // The object name is what the QFrame#startupPanel selector matches. The second frame has
        // the same class and shape but no name, so it shows what the general widget rule gives on
        // its own.
        panel->setObjectName("startupPanel");
        panel->setFrameShape(QFrame::StyledPanel);
        auto *other = new QFrame(&page);
        other->setFrameShape(QFrame::StyledPanel);
        layout->addWidget(panel);
        layout->addWidget(other);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QImage image = page.grab().toImage();
        // Both frames are direct children of the page, so their geometry is already in the
        // coordinates of the grabbed picture.
        const QPoint panelCentre = panel->geometry().center();
        const QPoint otherCentre = other->geometry().center();
        QCOMPARE(QColor(image.pixel(panelCentre)).name(), QStringLiteral("#ffffff"));
        QCOMPARE(QColor(image.pixel(otherCentre)).name(), QStringLiteral("#f3f5f7"));
        // 1 pixel border in #d6dde5 on the panel's edge.
        const QPoint edge(panel->geometry().left(), panelCentre.y());
        // The point is on the left edge at half height, well away from the rounded corners, where
        // the border colour would be blended.
        QCOMPARE(QColor(image.pixel(edge)).name(), QStringLiteral("#d6dde5"));
    }

    void establishSizeWithoutTabsChangesNothing()
    {
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *tabs = new QTabWidget(&dialog);
        layout->addWidget(tabs);
        dialog.resize(200, 150);
        const QSize before = dialog.size();
        NotebookUtil::establishSize(tabs);
        QCOMPARE(tabs->count(), 0);
        // -1 is the index of a tab widget without pages; the call must return with it unchanged,
        // with the dialog unshown and its size untouched.
        QCOMPARE(tabs->currentIndex(), -1);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.size(), before);
    }

    void establishSizeFitsTheLargestTab()
    {
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *tabs = new QTabWidget(&dialog);
        layout->addWidget(tabs);
        auto *small = new QLabel("small");
        auto *large = new QWidget();
        // The big page is the second one and not the current one, so a size taken from the visible
        // page alone would be too small.
        large->setMinimumSize(500, 400);
        tabs->addTab(small, "Small");
        tabs->addTab(large, "Large");
        tabs->setCurrentIndex(0);
        NotebookUtil::establishSize(tabs);
        // Measuring the pages must not leave another tab current or show the dialog.
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(!dialog.isVisible());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // A page that is not current has not been laid out at its final size. It is brought to the
        // front after the dialog is shown, and measured then.
        tabs->setCurrentIndex(1);
        QVERIFY(large->width() >= 500 && large->height() >= 400);
    }
};

// The class is declared in this source file, so the moc output is included after it, where the
// class is complete.
ORVO_TEST_MAIN(TestModernStyle)
#include "tst_modern_style.moc"
