// Colour history, colour palette and button, field button and barcode style
// button.

#include "barcode/Backends.h"
#include "canvas/BarcodeMenu.h"
#include "canvas/ColorButton.h"
#include "canvas/ColorHistory.h"
#include "canvas/ColorPaletteDialog.h"
#include "canvas/FieldButton.h"
#include "merge/None.h"
#include "merge/TextCsvKeys.h"
#include "model/Variable.h"
#include "model/Variables.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest/QtTest>

using namespace vestra;

namespace {

// Writes the list straight to the settings key behind ColorHistory, so a test can seed entries
// that addColor would not produce, such as twelve at once or a malformed one. QSettings finds its
// store from the organization and application names, which main must set first.
void setStored(const QStringList &list)
{
    QSettings store;
    store.setValue(QStringLiteral("ColorHistory/colors"), list);
    // Pushes the value out at once instead of leaving it to a later flush.
    store.sync();
}

// Reads through a fresh QSettings, so tests compare what was really stored and not what
// ColorHistory returns. Entries have the form name:#rrggbb, oldest first; a missing key gives an
// empty list.
QStringList stored()
{
    QSettings store;
    return store.value(QStringLiteral("ColorHistory/colors")).toStringList();
}

// Looks a recent-colour cell up by object name. Indexes run from 0 to 8; for any other index
// findChild finds nothing and returns null, which the callers dereference unchecked.
ColorPaletteItem *historyCell(ColorPaletteDialog &dialog, int i)
{
    return dialog.findChild<ColorPaletteItem *>(QStringLiteral("historyItem%1").arg(i));
}

// Same lookup for the fixed colour table. The tests rely on index 13 being Sky Blue, 27 black and
// 35 white, so reordering the table breaks them.
ColorPaletteItem *paletteCell(ColorPaletteDialog &dialog, int i)
{
    return dialog.findChild<ColorPaletteItem *>(QStringLiteral("paletteItem%1").arg(i));
}

} // namespace

// The tests share one ColorHistory instance and one settings store, so each of them starts from
// the empty history that init() writes and seeds whatever else it needs.
class TestPickers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function. Without it, colours recorded by one test
    // would show up in the next one's exact list comparisons.
    void init() { setStored({}); }

    // History.

    void historyStoresNameAndLowerHex()
    {
        ColorHistory::instance()->addColor(QColor("#3465A4"), "Sky Blue");
        QCOMPARE(stored(), QStringList{"Sky Blue:#3465a4"});
        // Alpha is not stored.
        ColorHistory::instance()->addColor(QColor(255, 0, 0, 10), "Half red");
        // last() is the newest entry, because addColor appends at the end.
        QCOMPARE(stored().last(), QString("Half red:#ff0000"));
    }

    // Reading and adding both keep to nine entries. Of c0 to c11 a read returns the last nine, c3
    // to c11, which is mid(3). Adding one more then pushes out c3, so the store runs from c4 to
    // the new entry.
    void historyKeepsNewestNine()
    {
        QStringList twelve;
        for (int i = 0; i < 12; ++i)
            twelve << QString("c%1:#0000%2").arg(i).arg(i, 2, 10, QChar('0'));
        // Seeding past the limit shows that reading trims by itself, before any addColor has
        // rewritten the store.
        setStored(twelve);
        ColorHistory *h = ColorHistory::instance();
        QCOMPARE(h->readNameColorList(), twelve.mid(3));
        QCOMPARE(h->getNames().first(), QString("c3"));
        h->addColor(QColor("#abcdef"), "new");
        const QStringList now = stored();
        QCOMPARE(now.size(), 9);
        QCOMPARE(now.first(), QString("c4:#000004"));
        QCOMPARE(now.last(), QString("new:#abcdef"));
    }

    // An entry is identified by name and colour together. Adding b again moves it behind c and the
    // size stays 3; the same colour under the name "other" is a different entry, so the size
    // becomes 4.
    void historyRepeatMovesToEndAndSameColourTwoNames()
    {
        setStored({"a:#000001", "b:#000002", "c:#000003"});
        QSignalSpy spy(ColorHistory::instance(), &ColorHistory::changed);
        ColorHistory::instance()->addColor(QColor("#000002"), "b");
        QCOMPARE(stored(), (QStringList{"a:#000001", "c:#000003", "b:#000002"}));
        ColorHistory::instance()->addColor(QColor("#000002"), "other");
        QCOMPARE(stored().size(), 4);
        // Both calls signal, including the one that only reordered the list.
        QCOMPARE(spy.count(), 2);
    }

    // An entry without a colon is taken as a bare colour and gets a made-up name, "color #00ff00".
    // An entry with two colons is dropped. Both getters must drop the same entries, since callers
    // pair colours and names by index.
    void historyReadsBareColourAndSkipsColons()
    {
        setStored({"#00ff00", "a:b:#ff0000", "x:#0000ff"});
        ColorHistory *h = ColorHistory::instance();
        // ignoreMessage covers a single message, and each getter parses the store anew and warns
        // once, so it is needed before both calls. A warning that fails to arrive fails the test.
        QTest::ignoreMessage(QtWarningMsg, "Invalid color history.");
        const QList<QColor> colors = h->getColors();
        QTest::ignoreMessage(QtWarningMsg, "Invalid color history.");
        const QStringList names = h->getNames();
        QCOMPARE(colors, (QList<QColor>{QColor(0, 255, 0), QColor(0, 0, 255)}));
        QCOMPARE(names, (QStringList{"color #00ff00", "x"}));
    }

    // Starts this same executable with --dump-history, which makes main print the history and
    // return without running tests. The child sees only what has reached the settings store, so
    // this fails if addColor merely keeps entries in memory.
    void historyIsSeenByAnotherProcess()
    {
        ColorHistory::instance()->addColor(QColor("#3465a4"), "Sky Blue");
        ColorHistory::instance()->addColor(QColor("#cc0000"), "Scarlet Red");
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--dump-history"});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        // The child ends each line with a newline; trimmed() removes the last one. The order is
        // oldest first, as stored.
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(),
                 QString("Sky Blue=#3465a4\nScarlet Red=#cc0000"));
    }

    // Palette popup.

    void standardTableAndEmptyRecentRow()
    {
        // The arguments are the default button's label, the default colour, the current colour and
        // whether to offer a field button.
        ColorPaletteDialog dialog("No fill", QColor(0, 0, 0, 0), Qt::black, false);
        QCOMPARE(paletteCell(dialog, 13)->color(), QColor("#3465a4"));
        QCOMPARE(paletteCell(dialog, 13)->toolTip(), QString("Sky Blue"));
        QCOMPARE(paletteCell(dialog, 35)->color(), QColor("#ffffff"));
        for (int i = 0; i < 9; ++i)
            QVERIFY(!historyCell(dialog, i)->isEnabled());
        QVERIFY(!dialog.findChild<FieldButton *>());
        // Without a field button setKeys does nothing.
        merge::None none;
        model::Variables vars;
        dialog.setKeys(&none, vars);
        // The dialog already exists when the colour is added, so its cells must follow the history
        // without being reopened. One entry enables cell 0 and leaves cell 1 off.
        ColorHistory::instance()->addColor(QColor("#123456"), "one");
        QVERIFY(historyCell(dialog, 0)->isEnabled());
        QCOMPARE(historyCell(dialog, 0)->color(), QColor("#123456"));
        QVERIFY(!historyCell(dialog, 1)->isEnabled());
    }

    // A table cell is compared with the current colour first. An equal colour emits nothing,
    // records nothing and leaves the popup open; a different one does all three: emit, record and
    // accept.
    void standardPickEmitsClosesAndRecords()
    {
        ColorPaletteDialog dialog("Default", Qt::black, Qt::black, false);
        // The popup has to be shown, or the later isVisible() check would fail even when the click
        // is correctly ignored.
        dialog.show();
        QSignalSpy changed(&dialog, &ColorPaletteDialog::colorChanged);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        // The current colour (black, id 27) changes nothing.
        QTest::mouseClick(paletteCell(dialog, 27), Qt::LeftButton);
        QCOMPARE(changed.count(), 0);
        QVERIFY(dialog.isVisible());
        QVERIFY(stored().isEmpty());

        QTest::mouseClick(paletteCell(dialog, 13), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        // The signal carries the chosen node first and then a flag telling whether the default
        // button was used.
        const auto node = changed.at(0).at(0).value<model::ColorNode>();
        QCOMPARE(node.color(), QColor("#3465a4"));
        QVERIFY(!node.isField());
        QCOMPARE(changed.at(0).at(1).toBool(), false);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(stored(), QStringList{"Sky Blue:#3465a4"});
    }

    // The recent colour here equals the current one, which a table cell would ignore. A recent
    // cell still emits and closes the popup, and the stored list stays as it was.
    void recentPickEmitsWithoutComparingOrRecording()
    {
        setStored({"Sky Blue:#3465a4"});
        ColorPaletteDialog dialog("Default", Qt::black, QColor("#3465a4"), false);
        dialog.show();
        QSignalSpy changed(&dialog, &ColorPaletteDialog::colorChanged);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QTest::mouseClick(historyCell(dialog, 0), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(stored(), QStringList{"Sky Blue:#3465a4"});
    }

    // The history is read again when a recent cell is activated, so an index taken from the old
    // display may lie past the end. With one entry left, index 1 must emit nothing, keep the popup
    // open and refresh the cells.
    void recentCellBeyondFreshHistoryIsIgnored()
    {
        setStored({"a:#000001", "b:#000002"});
        ColorPaletteDialog dialog("Default", Qt::black, Qt::black, false);
        dialog.show();
        QVERIFY(historyCell(dialog, 1)->isEnabled());
        // Another process shortens the store behind the popup's back.
        setStored({"a:#000001"});
        QSignalSpy changed(&dialog, &ColorPaletteDialog::colorChanged);
        // Calls the slot directly with the outdated index instead of clicking the cell.
        dialog.onHistoryItemActivated(1);
        QCOMPARE(changed.count(), 0);
        QVERIFY(dialog.isVisible());
        QVERIFY(!historyCell(dialog, 1)->isEnabled());
    }

    // Follows a choice from popup to button: checking the button opens the popup, the default
    // button emits with the flag set, and closing the popup unchecks the button again.
    void defaultChoiceEmitsIsDefault()
    {
        ColorButton button;
        button.init("No fill", QColor(0, 0, 0, 0), Qt::black, false);
        QSignalSpy dialogChanged(button.paletteDialog(), &ColorPaletteDialog::colorChanged);
        QSignalSpy changed(&button, &ColorButton::colorChanged);
        button.setChecked(true);
        QVERIFY(button.paletteDialog()->isVisible());
        QTest::mouseClick(button.paletteDialog()->findChild<QPushButton *>("defaultButton"),
                          Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(dialogChanged.at(0).at(1).toBool(), true);
        QCOMPARE(button.colorNode().color(), QColor(0, 0, 0, 0));
        // The node keeps its zero alpha, but the tooltip shows only red, green and blue, so a
        // transparent default reads as #000000.
        QCOMPARE(button.toolTip(), QString("#000000"));
        QVERIFY(!button.isChecked());
        QVERIFY(!button.paletteDialog()->isVisible());
    }

    // The prompter is never passed to the dialog; it only has to exist before the click that asks
    // for a colour. A click with no queued answer counts as a cancel.
    void customColourGoesThroughPrompter()
    {
        RecordingPrompter p;
        ColorPaletteDialog dialog("Default", Qt::black, Qt::black, false);
        dialog.show();
        QSignalSpy changed(&dialog, &ColorPaletteDialog::colorChanged);
        // Cancel, then the current colour: nothing changes.
        QTest::mouseClick(dialog.findChild<QPushButton *>("customColorButton"), Qt::LeftButton);
        p.answerColor(Qt::black);
        QTest::mouseClick(dialog.findChild<QPushButton *>("customColorButton"), Qt::LeftButton);
        QCOMPARE(changed.count(), 0);
        QVERIFY(dialog.isVisible());
        p.answerColor(QColor("#A1B2C3"));
        QTest::mouseClick(dialog.findChild<QPushButton *>("customColorButton"), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        // The history name is built from the colour itself, in lower case, so two different custom
        // colours never share a name.
        QCOMPARE(stored(), QStringList{"Custom Color #a1b2c3:#a1b2c3"});
        QCOMPARE(p.callsOf("color").at(0).title, QString("Custom Color"));
    }

    // The prompts come in a fixed order: name, alternate colour, tint. The name is trimmed, and
    // its beginning decides the library regardless of case: "pantone 185 c" gives Pantone, while
    // "Brand Red" gives User.
    void spotColourFromThreeInputs()
    {
        RecordingPrompter p;
        ColorPaletteDialog dialog("Default", Qt::black, Qt::black, false);
        dialog.show();
        QSignalSpy changed(&dialog, &ColorPaletteDialog::colorChanged);
        p.answerText("  pantone 185 c  ");
        p.answerColor(QColor("#e4002b"));
        p.answerNumber(80);
        QTest::mouseClick(dialog.findChild<QPushButton *>("spotColorButton"), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        const auto node = changed.at(0).at(0).value<model::ColorNode>();
        QVERIFY(node.hasSpotColor());
        QCOMPARE(node.spotColor().name, QString("pantone 185 c"));
        QCOMPARE(node.spotColor().library, QString("Pantone"));
        QCOMPARE(node.spotColor().tintPercent, 80.0);
        QVERIFY(node.spotColor().overprint);
        // The node's colour is the alternate colour as entered; the 80 percent tint is kept beside
        // it and not mixed in.
        QCOMPARE(node.color(), QColor("#e4002b"));
        QCOMPARE(stored(), QStringList{"pantone 185 c:#e4002b"});
        // With no spot colour current, the name prompt starts with this prefix already filled in.
        QCOMPARE(p.callsOf("text").at(0).detail, QString("PANTONE "));
        QCOMPARE(p.callsOf("text").at(0).text, QString("Spot color name:"));
        QCOMPARE(p.callsOf("color").at(0).title, QString("Spot alternate color"));

        // The same spot again: the inputs start from it, nothing changes.
        dialog.show();
        p.answerText("pantone 185 c");
        p.answerColor(QColor("#e4002b"));
        p.answerNumber(80);
        QTest::mouseClick(dialog.findChild<QPushButton *>("spotColorButton"), Qt::LeftButton);
        // The dialog took the first pick as its current colour. Equal name, colour and tint
        // therefore count as no change, and the popup stays open.
        QCOMPARE(changed.count(), 1);
        QVERIFY(dialog.isVisible());
        QCOMPARE(p.callsOf("text").at(1).detail, QString("pantone 185 c"));
        QCOMPARE(p.callsOf("decimal").at(1).detail, QString("80"));

        // A cancelled step ends the choice.
        p.answerText("Brand Red");
        // Only the name has an answer queued, so the colour prompt is the step that gets
        // cancelled.
        QTest::mouseClick(dialog.findChild<QPushButton *>("spotColorButton"), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(spotColorNode("Brand Red", Qt::red, 100).spotColor().library, QString("User"));
    }

    void fieldChoiceShowsKey()
    {
        merge::TextCsvKeys csv;
        model::Variables vars;
        ColorButton button;
        button.init("Default", Qt::black, Qt::black, true);
        button.setColor(QColor("#ff0000"));
        QCOMPARE(button.toolTip(), QString("#FF0000"));
        button.setChecked(true);
        auto *fieldButton = button.paletteDialog()->findChild<FieldButton *>();
        QVERIFY(fieldButton);
        QCOMPARE(fieldButton->text(), QString("Use substitution field"));
        // Emits the field button's signal by hand in place of a menu choice; the dialog must pass
        // it on and close, which unchecks the colour button.
        emit fieldButton->keySelected("tint");
        QCOMPARE(button.text(), QString("${tint}"));
        QVERIFY(button.icon().isNull());
        QCOMPARE(button.toolTip(), QString("#FF0000"));
        QVERIFY(button.colorNode().isField());
        QCOMPARE(button.colorNode().color(), QColor("#eeeeec"));
        QVERIFY(!button.isChecked());
    }

    // Button text is drawn literally, but Qt tooltips switch to rich text when a string looks like
    // markup. Names must therefore be escaped in tooltips and left alone in the button text.
    void spotNamesShowAsPlainText()
    {
        ColorButton button;
        button.init("Default", Qt::black, Qt::black, false);
        button.setColorNode(spotColorNode("<b>Ink</b>", Qt::red, 100));
        QCOMPARE(button.text(), QString("<b>Ink</b>"));
        QVERIFY(!button.toolTip().contains("<b>"));
        QVERIFY(button.toolTip().contains("&lt;b&gt;Ink"));
        setStored({"<i>x</i>:#ff0000"});
        ColorPaletteDialog dialog("Default", Qt::black, Qt::black, false);
        QVERIFY(historyCell(dialog, 0)->toolTip().contains("&lt;i&gt;"));
    }

    // Field button.

    void fieldMenuWithoutKeys()
    {
        FieldButton button;
        merge::None none;
        model::Variables vars;
        button.setKeys(&none, vars);
        QStringList texts;
        // Section titles are separators with text and are written in brackets; disabled entries
        // get "(off)". An empty section still shows a disabled None.
        for (QAction *a : button.menu()->actions())
            texts << (a->isSeparator() ? "[" + a->text() + "]" : a->text())
                         + (a->isEnabled() ? "" : "(off)");
        QCOMPARE(texts, (QStringList{"[Merge fields]", "None(off)", "[Variables]", "None(off)"}));
        QVERIFY(!button.isEnabled());
    }

    // Merge keys keep the order of the CSV header, zip before city, while variables are sorted by
    // name: b is added first but a is listed first.
    void fieldMenuListsKeysAndSortedVariables()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("d.csv"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("zip,city\n1,Paris\n");
        // Closing flushes the text to disk before the key reader opens the file.
        f.close();
        merge::TextCsvKeys csv;
        csv.setSource(f.fileName());
        model::Variables vars;
        vars.addVariable(model::Variable(model::Variable::String, "b", "1"));
        vars.addVariable(model::Variable(model::Variable::String, "a", "1"));
        FieldButton button;
        button.setKeys(&csv, vars);
        QStringList texts;
        for (QAction *a : button.menu()->actions())
            if (!a->isSeparator())
                texts << a->text();
        QCOMPARE(texts, (QStringList{"${zip}", "${city}", "${a}", "${b}"}));
        QVERIFY(button.isEnabled());
        QSignalSpy spy(&button, &FieldButton::keySelected);
        // Index 2 is city because the section title takes index 0 and zip index 1. The signal
        // carries the bare key, without the ${} shown in the menu.
        button.menu()->actions().at(2)->trigger();
        QCOMPARE(spy.at(0).at(0).toString(), QString("city"));
    }

    // Barcode style button.

    void styleButtonMenuAndSignals()
    {
        BarcodeMenuButton button;
        QCOMPARE(button.text(), QString("Code 39"));
        QStringList names;
        for (QAction *a : button.menu()->actions()) {
            // The menu must stay flat: a style with a submenu would not be a direct choice.
            QVERIFY(!a->menu());
            names << a->text();
        }
        QStringList expected;
        for (const auto &s : barcode::Backends::styleList())
            expected << s.name();
        QCOMPARE(names.size(), 11);
        QCOMPARE(names, expected);

        QSignalSpy spy(&button, &BarcodeMenuButton::selectionChanged);
        // Setting the style from code updates the text but does not signal, so a caller that loads
        // a value gets no change reported back. A menu choice signals, even for the style already
        // shown.
        button.setBcStyle(barcode::Backends::style("", "ean-13"));
        QCOMPARE(button.text(), QString("EAN-13"));
        QCOMPARE(spy.count(), 0);
        for (QAction *a : button.menu()->actions())
            if (a->text() == "EAN-13")
                a->trigger();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(button.bcStyle().id(), QString("ean-13"));
    }

    // The popup has no parent, so Qt's parent ownership will not delete it and the button has to.
    // QPointer turns null once the dialog is destroyed.
    void buttonDeletesItsPopup()
    {
        QPointer<ColorPaletteDialog> popup;
        {
            ColorButton button;
            button.init("Default", Qt::black, Qt::black, false);
            popup = button.paletteDialog();
            QVERIFY(popup);
            QVERIFY(!popup->parent());
        }
        QVERIFY(popup.isNull());
    }

    void popupScreenshot()
    {
        setStored({"Sky Blue:#3465a4", "Plum:#75507b", "Custom Color #a1b2c3:#a1b2c3"});
        ColorButton button;
        button.init("No fill", QColor(0, 0, 0, 0), Qt::black, true);
        // The popup is never shown here, so it needs its natural size set before grab() renders
        // it.
        button.paletteDialog()->adjustSize();
        const QString path = QStringLiteral(ORVO_BINARY_DIR) + "/screenshots/colorpopup.png";
        // save() does not create directories and would return false without this.
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(button.paletteDialog()->grab().save(path));
    }
};

// Runs either as the test program or, with --dump-history, as the child process of
// historyIsSeenByAnotherProcess. Both branches must set the same organization and application
// names, or QSettings would open different stores.
int main(int argc, char *argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--dump-history") {
        // A second process reading the same settings file.
        QCoreApplication app(argc, argv);
        app.setOrganizationName("ORVO");
        app.setApplicationName("orvo-quillmark");
        const QList<QColor> colors = ColorHistory::instance()->getColors();
        const QStringList names = ColorHistory::instance()->getNames();
        QTextStream out(stdout);
        for (int i = 0; i < colors.size(); ++i)
            out << names.at(i) << "=" << colors.at(i).name() << "\n";
        return 0;
    }
    orvo::test::TestEnvironment environment;
    QApplication app(argc, argv);
    app.setOrganizationName("ORVO");
    app.setApplicationName("orvo-quillmark");
    // The barcode style button takes its menu entries from these styles, so they must be
    // registered before the tests run.
    barcode::Backends::init();
    TestPickers tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_pickers.moc"
