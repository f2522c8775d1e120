// Template picker: the two filters, selection through filtering, view modes
// and their stored setting, and the item texts.

#include "model/Db.h"
#include "model/FrameRect.h"
#include "model/Settings.h"
#include "model/Template.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/TestMain.h"
#include "views/TemplatePicker.h"

#include <QSignalSpy>
#include <QStandardItemModel>

using namespace vestra;
using model::Distance;

namespace {

// Builds one catalogue entry for the tests. The page and frame measurements are the same for each
// product, so a size filter can tell the fixtures apart by the paper id alone and not by width or
// height.
model::Template product(const QString &brand, const QString &part, const QString &description,
                        const QString &paper, const QStringList &categories)
{
    model::Template t(brand, part, description, paper, Distance::mm(210), Distance::mm(297),
                      Distance());
    model::FrameRect frame(Distance::mm(50), Distance::mm(25), Distance(), Distance(), Distance(),
                           QStringLiteral("0"));
    // The 2 and 4 given here are what itemTexts expects to read back as "2 x 4 (8 per sheet)", and
    // the 50 by 25 frame above as "50 x 25 mm".
    frame.addLayout(model::Layout(2, 4, Distance::mm(10), Distance::mm(10), Distance::mm(60),
                                  Distance::mm(30)));
    t.addFrame(frame);
    for (const QString &c : categories)
        t.addCategory(c);
    return t;
}

// The order matters: expected lists such as {true, false, true} are matched to these rows by
// position. Row 0 has an A4 paper id, row 1 US-Letter and row 2 neither. The angle brackets in row
// 1 exercise the escaping in itemTexts, and the second category in row 2 shows that one match
// among several is enough.
QList<model::Template> fixture()
{
    return {product("Acme", "A4-100", "Address labels", "A4", {"address-label"}),
            product("Acme", "LTR-200", "Shipping <labels>", "US-Letter", {"shipping-label"}),
            product("Other", "X-300", "Odd sheet", "roll", {"label", "address-label"})};
}

// Filtering hides rows and leaves the model whole, so the result has one entry per template, in
// fixture order, whatever the filter.
QList<bool> shownRows(const TemplatePicker &picker)
{
    QList<bool> out;
    for (int row = 0; row < picker.model()->rowCount(); ++row)
        out << !picker.isRowHidden(row);
    return out;
}

// Writes the setting behind the picker's back, under the group and key that the picker itself
// uses. The group is closed again because the settings instance is shared: left open, it would
// prefix the keys of later calls.
void storeMode(const QString &text)
{
    auto *s = model::Settings::instance();
    s->beginGroup(QStringLiteral("TemplatePicker"));
    s->setValue(QStringLiteral("viewMode"), text);
    s->endGroup();
}

// Reads the setting straight from the store, so a test sees what was saved and not what the widget
// remembers. A missing key comes back as an empty string, which matches neither "icon" nor "list".
QString storedMode()
{
    auto *s = model::Settings::instance();
    s->beginGroup(QStringLiteral("TemplatePicker"));
    const QString out = s->value(QStringLiteral("viewMode")).toString();
    s->endGroup();
    return out;
}

} // namespace

// Qt Test runs the private slots as tests, pairing each one with the slot of the same name plus
// _data, if there is one. The filter tests compare shownRows with lists in fixture order; the mode
// tests go through storeMode and storedMode, which share one persistent setting with the picker.
class TestTemplatePicker : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the other slots. The unit is fixed to millimetres because itemTexts
    // compares a size written out as "50 x 25 mm".
    void initTestCase()
    {
        model::Settings::init();
        model::Db::init();
        model::Settings::setUnits(model::Units(model::Units::MM));
    }

    // Runs before each test and each data row. A picker takes its mode from the store when it is
    // constructed, so without this reset the "list" left behind by one test would change the start
    // of the next.
    void init() { storeMode(QStringLiteral("icon")); }

    void searchFilter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("iso");
        QTest::addColumn<bool>("us");
        QTest::addColumn<bool>("other");
        QTest::addColumn<bool>("all");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QList<bool>>("shown");
        const QStringList none;
        // An empty text matches everything, so the rows with "" test the size and category
        // conditions alone.
        QTest::newRow("everything") << "" << true << true << true << true << none
                                    << QList<bool>{true, true, true};
        QTest::newRow("no size family") << "" << false << false << false << true << none
                                        << QList<bool>{false, false, false};
        // "acme" would match rows 0 and 1, yet nothing shows: the text and the size family must
        // both pass.
        QTest::newRow("no size family, text") << "acme" << false << false << false << true << none
                                              << QList<bool>{false, false, false};
        QTest::newRow("iso only") << "" << true << false << false << true << none
                                  << QList<bool>{true, false, false};
        QTest::newRow("us only") << "" << false << true << false << true << none
                                 << QList<bool>{false, true, false};
        QTest::newRow("other only") << "" << false << false << true << true << none
                                    << QList<bool>{false, false, true};
        QTest::newRow("description, any case") << "SHIPPING" << true << true << true << true
                                               << none << QList<bool>{false, true, false};
        // "ltr-2" occurs in "Acme LTR-200" but not in the description, so the name is searched
        // too, again without regard to case.
        QTest::newRow("part through the name") << "ltr-2" << true << true << true << true << none
                                               << QList<bool>{false, true, false};
        // The text spans the space between brand and part, so it can match just because the two
        // are searched as the joined name "Acme A4-100".
        QTest::newRow("brand and part joined") << "acme a4" << true << true << true << true
                                               << none << QList<bool>{true, false, false};
        QTest::newRow("category") << "" << true << true << true << false
                                  << QStringList{"address-label"}
                                  << QList<bool>{true, false, true};
        // Unlike the text, category ids are compared exactly: "Address-Label" does not find
        // "address-label".
        QTest::newRow("category case counts") << "" << true << true << true << false
                                              << QStringList{"Address-Label"}
                                              << QList<bool>{false, false, false};
        // With "all" off, an empty list means that no category is wanted, not that the category is
        // ignored.
        QTest::newRow("no category listed") << "" << true << true << true << false << none
                                            << QList<bool>{false, false, false};
        QTest::newRow("all ignores the list") << "" << true << true << true << true
                                              << QStringList{"shipping-label"}
                                              << QList<bool>{true, true, true};
    }

    void searchFilter()
    {
        QFETCH(QString, text);
        QFETCH(bool, iso);
        QFETCH(bool, us);
        QFETCH(bool, other);
        QFETCH(bool, all);
        QFETCH(QStringList, ids);
        QFETCH(QList<bool>, shown);

        // The same case is checked twice, first on the static predicate and then through the
        // widget. If the first comparison passes and the second fails, the rule is right and the
        // hiding of rows is at fault.
        QList<bool> plain;
        for (const model::Template &t : fixture())
            plain << TemplatePicker::passesSearchFilter(t, text, iso, us, other, all, ids);
        QCOMPARE(plain, shown);

        TemplatePicker picker;
        picker.setTemplates(fixture());
        picker.applyFilter(text, iso, us, other, all, ids);
        QCOMPARE(shownRows(picker), shown);
    }

    void nameFilter()
    {
        TemplatePicker picker;
        picker.setTemplates(fixture());
        // Names are matched whole and with case: "Other X-300" finds row 2, "acme A4-100" misses
        // row 0 by its small a, and "Nobody 1" matches nothing and does no harm.
        picker.applyFilter(QStringList{"Other X-300", "Nobody 1", "acme A4-100"});
        QCOMPARE(shownRows(picker), (QList<bool>{false, false, true}));
        // An empty name list hides all rows; it does not reset the filter.
        picker.applyFilter(QStringList());
        QCOMPARE(shownRows(picker), (QList<bool>{false, false, false}));
        // Each call stands alone.
        picker.applyFilter(QString(), true, true, true, true, QStringList());
        QCOMPARE(shownRows(picker), (QList<bool>{true, true, true}));
    }

    void hiddenSelectionIsDropped()
    {
        TemplatePicker picker;
        picker.setTemplates(fixture());
        QVERIFY(picker.selectedTemplate().isNull());
        // The spy starts after setTemplates, so its count covers just the selection made below and
        // the later loss of it.
        QSignalSpy spy(&picker, &TemplatePicker::selectionChanged);
        picker.setCurrentIndex(picker.model()->index(1, 0));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(picker.selectedTemplate().part(), QStringLiteral("LTR-200"));

        // Row 1 is "Acme LTR-200" and stays visible, so the selection survives. The total of 2
        // further down also shows that this call sent no signal.
        picker.applyFilter(QStringLiteral("acme"), true, true, true, true, QStringList());
        QCOMPARE(picker.selectedTemplate().part(), QStringLiteral("LTR-200"));
        // "address" is in neither the name nor the description of row 1. The row gets hidden, and
        // its selection goes with it, announced by one more signal.
        picker.applyFilter(QStringLiteral("address"), true, true, true, true, QStringList());
        QCOMPARE(spy.count(), 2);
        QVERIFY(picker.selectedTemplate().isNull());
    }

    void itemTexts()
    {
        // Copied out, because the list that fixture() returns is gone at the end of the statement.
        const model::Template t = fixture().at(1);
        QCOMPARE(TemplatePickerItem::displayText(t, QListView::IconMode),
                 QStringLiteral("Acme LTR-200"));
        // List mode yields rich text, so the description has to be escaped: left as it is,
        // "<labels>" would be taken for a tag and vanish from the display. The count is 2 x 4 = 8.
        QCOMPARE(TemplatePickerItem::displayText(t, QListView::ListMode),
                 QStringLiteral("<b>Acme LTR-200</b><br/>Shipping &lt;labels&gt;<br/>"
                                "50 x 25 mm<br/>2 x 4 (8 per sheet)"));
        const QIcon icon = TemplatePickerItem(t, QListView::IconMode).icon();
        // value(0) gives an invalid size for an icon without pixmaps, so a missing preview fails
        // the comparison instead of reading past the list.
        QCOMPARE(icon.availableSizes().value(0), QSize(80, 80));
        QCOMPARE(TemplatePickerItem(t, QListView::IconMode).flags(),
                 Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }

    void modeSwitch()
    {
        TemplatePicker picker;
        picker.setTemplates(fixture());
        QCOMPARE(picker.viewMode(), QListView::IconMode);
        // Selected before the first switch, so that both switches can be shown to keep the
        // selection.
        picker.setCurrentIndex(picker.model()->index(2, 0));
        picker.setMode(QListView::ListMode);
        QCOMPARE(::storedMode(), QStringLiteral("list"));
        QCOMPARE(picker.mode(), QListView::ListMode);
        QCOMPARE(picker.viewMode(), QListView::ListMode);
        QCOMPARE(picker.spacing(), 8);
        QCOMPARE(picker.selectedTemplate().part(), QStringLiteral("X-300"));
        // The cast is unchecked and relies on the picker using a QStandardItemModel. The pointer
        // is used again after the switch back, so the picker must also keep the same model object
        // across modes.
        const auto *model = static_cast<QStandardItemModel *>(picker.model());
        for (int row = 0; row < 3; ++row)
            QVERIFY(model->item(row)->text().startsWith(QStringLiteral("<b>")));
        // A subclass without Q_OBJECT reports the class name of its base, which is why this name
        // fits the rich-text delegate too.
        QVERIFY(QString::fromLatin1(picker.itemDelegate()->metaObject()->className())
                == QLatin1String("QStyledItemDelegate")); // the rich-text one derives from it
        // The rich-text delegate measures the four lines.
        QStyleOptionViewItem option;
        // Takes font and palette from the picker, so that the hint below can be compared with the
        // picker's own font metrics.
        option.initFrom(&picker);
        option.rect = QRect(0, 0, 400, 100);
        const QSize hint = picker.itemDelegate()->sizeHint(option, model->index(0, 0));
        QVERIFY2(hint.height() >= 4 * picker.fontMetrics().height(),
                 qPrintable(QString::number(hint.height())));

        picker.setMode(QListView::IconMode);
        QCOMPARE(::storedMode(), QStringLiteral("icon"));
        QCOMPARE(picker.spacing(), 24);
        QCOMPARE(model->item(0)->text(), QStringLiteral("Acme A4-100"));
        QCOMPARE(picker.selectedTemplate().part(), QStringLiteral("X-300"));
    }

    // In the grid a long vendor name and a part number each get a whole
    // line, so that products of one vendor can be told apart; the tool tip
    // names the product and its description.
    void gridCellsHoldVendorAndPart()
    {
        TemplatePicker picker;
        picker.resize(600, 400);
        picker.setTemplates({product("Avery Zweckform", "L7160-100", "Address labels", "A4", {}),
                             product("Avery Zweckform", "J8160", "Inkjet address labels", "A4", {})});
        picker.show();
        // The grid is measured in a window that is really on screen, since visualRect depends on
        // the finished layout.
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        const QFontMetrics metrics = picker.fontMetrics();
        for (int row = 0; row < 2; ++row) {
            const QModelIndex index = picker.model()->index(row, 0);
            const QRect cell = picker.visualRect(index);
            QVERIFY2(cell.width() > metrics.horizontalAdvance(QStringLiteral("Avery Zweckform")),
                     qPrintable(QString::number(cell.width())));
            QVERIFY(cell.width() > metrics.horizontalAdvance(QStringLiteral("L7160-100")));
            // Room for the 80 pixel icon plus two lines of text, one for the vendor and one for
            // the part.
            QVERIFY(cell.height() >= 80 + 2 * metrics.lineSpacing());
        }
        QCOMPARE(picker.model()->index(1, 0).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Avery Zweckform J8160\nInkjet address labels"));
        picker.setMode(QListView::ListMode);
        QVERIFY(!picker.gridSize().isValid());
    }

    void storedMode_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QListView::ViewMode>("mode");
        QTest::addColumn<QString>("rewritten");
        QTest::newRow("icon") << "icon" << QListView::IconMode << "icon";
        // The stored word is matched exactly. Anything but "icon" falls back to list mode, and the
        // store is then corrected to "list".
        QTest::newRow("Icon") << "Icon" << QListView::ListMode << "list";
        QTest::newRow("other word") << "tiles" << QListView::ListMode << "list";
    }

    void storedMode()
    {
        QFETCH(QString, stored);
        QFETCH(QListView::ViewMode, mode);
        QFETCH(QString, rewritten);
        // The store has to be filled before the picker exists, because the constructor is what
        // reads it. No setMode call follows, so the rewritten value comes from construction alone.
        storeMode(stored);
        TemplatePicker picker;
        QCOMPARE(picker.viewMode(), mode);
        // The leading :: reaches the helper at file scope; inside the class the plain name means
        // this test slot.
        QCOMPARE(::storedMode(), rewritten);
    }

    void emptyPicker()
    {
        // With no rows at all, filtering and asking for the selection must still work, and the
        // answer is a null template.
        TemplatePicker picker;
        picker.setTemplates({});
        picker.applyFilter(QString(), true, true, true, true, QStringList());
        QVERIFY(picker.selectedTemplate().isNull());
    }
};

// The moc output is included after this line because the Q_OBJECT class is defined in this source
// file and not in a header.
ORVO_TEST_MAIN(TestTemplatePicker)
#include "tst_template_picker.moc"
