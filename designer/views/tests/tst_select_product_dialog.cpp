// Product selection dialog: the form, the filters and their settings, the
// recent tab, the view-mode button, the product pane and the result.

#include "model/Db.h"
#include "model/Settings.h"
#include "tests/support/TestMain.h"
#include "views/SelectProductDialog.h"
#include "views/SimplePreview.h"
#include "views/TemplatePicker.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace vestra;
using model::Settings;

// Counts the slot calls that the form alone would make.
class FormProbe : public QDialog, public Ui_SelectProductDialog
{
    Q_OBJECT
public:
    // Slot names in the order they fire. formAlone compares the whole list, so a repeated, missing
    // or reordered call fails the test.
    QStringList calls;
public slots:
    // Nothing here calls connect: setupUi makes the connections to these slots, so their names
    // have to stay in step with what the form expects of its dialog class.
    void onPageSizeCheckClicked() { calls << "pageSize"; }
    void onTemplatePickerSelectionChanged() { calls << "selection"; }
    void onCancelButtonClicked() { calls << "cancel"; }
    void onSearchEntryTextChanged() { calls << "search"; }
    void onCategoryRadioClicked() { calls << "radio"; }
    void onCategoryCheckClicked() { calls << "check"; }
    void onModeTabChanged() { calls << "tab"; }
    void onSelectButtonClicked() { calls << "select"; }
    void onViewModeButtonClicked() { calls << "view"; }
};

namespace {

// Puts the stored settings into a known state. The groups are emptied first and the three paper
// size flags then written as true, so a dialog built next starts with all size boxes on.
void resetSettings()
{
    auto *s = Settings::instance();
    for (const char *group : {"Search", "Recent", "TemplatePicker"}) {
        s->beginGroup(QLatin1String(group));
        // An empty key removes every entry of the group that is currently open, not the whole
        // store, so this has to stay between beginGroup and endGroup.
        s->remove(QString());
        s->endGroup();
    }
    Settings::setSearchIsoPaperSizes(true);
    Settings::setSearchUsPaperSizes(true);
    Settings::setSearchOtherPaperSizes(true);
}

// Names of the rows the picker currently shows, in model order. Filtering hides rows in the view
// and leaves them in the model, so the row count alone says nothing about what passed the filters.
QStringList shownNames(SelectProductDialog &d)
{
    QStringList out;
    auto *model = d.templatePicker->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (!d.templatePicker->isRowHidden(row))
            out << model->index(row, 0).data(Qt::DisplayRole).toString();
    return out;
}

// Finds a product in the model whether or not its row is hidden, and gives -1 if there is none.
int rowOf(SelectProductDialog &d, const QString &name)
{
    auto *model = d.templatePicker->model();
    for (int row = 0; row < model->rowCount(); ++row)
    {
        const QString text = model->index(row, 0).data(Qt::DisplayRole).toString();
        // The display text is either the bare name or the name in bold with more text after it.
        // Matching up to the closing tag keeps "Avery 516" from finding "Avery 5160".
        if (text == name || text.startsWith(QStringLiteral("<b>") + name + QStringLiteral("</b>")))
            return row;
    }
    return -1;
}

void selectName(SelectProductDialog &d, const QString &name)
{
    const int row = rowOf(d, name);
    // QVERIFY returns from this helper only. An unknown name marks the test as failed, but the
    // caller carries on with its next line.
    QVERIFY(row >= 0);
    d.templatePicker->setCurrentIndex(d.templatePicker->model()->index(row, 0));
}

// Reads the raw stored value, past the typed accessors, so a test sees what the dialog really
// wrote. A key that is absent gives an invalid QVariant, which reads as false or as an empty list.
QVariant stored(const char *group, const char *key)
{
    auto *s = Settings::instance();
    s->beginGroup(QLatin1String(group));
    const QVariant v = s->value(QLatin1String(key));
    s->endGroup();
    return v;
}

} // namespace

// Qt Test runs each private slot as a test, apart from initTestCase, which runs once at the start,
// init, and the _data functions, which supply rows.
class TestSelectProductDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Settings::init();
        model::Db::init();
        // Guards the later comparisons with templates().size(): with an empty database they would
        // pass as 0 == 0.
        QVERIFY(model::Db::templates().size() > 20);
    }

    // Runs before every test function and every data row, so a filter, mode or recent product
    // stored by one dialog doesn't reach the next test.
    void init() { resetSettings(); }

    void formAlone()
    {
        FormProbe probe;
        probe.setupUi(&probe);
        QCOMPARE(probe.objectName(), QStringLiteral("SelectProductDialog"));
        QCOMPARE(probe.windowTitle(), QStringLiteral("Quillmark - Select Product"));
        QVERIFY(!probe.selectButton->isEnabled());
        QCOMPARE(probe.modeNotebook->currentIndex(), 0);
        // Building the form must not reach a slot, for instance through the tab widget's signals
        // while pages are being added.
        QVERIFY(probe.calls.isEmpty());
        QVERIFY(probe.viewModeButton->text().isEmpty());
        QCOMPARE(probe.templatePicker->minimumWidth(), 500);
        QCOMPARE(probe.productGroupBox->minimumWidth(), 300);
        QCOMPARE(probe.horizontalLayout_2->stretch(1), 1);
        QCOMPARE(probe.verticalLayout_3->stretch(1), 1);
        QCOMPARE(probe.templatePicker->showDropIndicator(), false);

        // setChecked emits toggled but not clicked, and the radio slot hangs on the click.
        probe.selectedCategoriesRadio->setChecked(true); // from code: no slot
        QVERIFY(probe.calls.isEmpty());
        probe.allCategoriesRadio->click();
        probe.selectedCategoriesRadio->click();
        probe.pageSizeIsoCheck->click();
        probe.pageSizeUsCheck->click();
        probe.pageSizeOtherCheck->click();
        probe.searchEntry->setText(QStringLiteral("x"));
        probe.modeNotebook->setCurrentIndex(1);
        probe.viewModeButton->click();
        probe.cancelButton->click();
        // Nine calls in the order of the actions above. The two radios share one slot and so do
        // the three size boxes. "select" and "selection" are missing because nothing was picked
        // and the select button stayed disabled.
        QCOMPARE(probe.calls, (QStringList{"radio", "radio", "pageSize", "pageSize", "pageSize",
                                           "search", "tab", "view", "cancel"}));
    }

    void selectReturnsTheProduct()
    {
        SelectProductDialog d;
        QVERIFY(!d.selectButton->isEnabled());
        QVERIFY(d.productInfoWidget->isHidden());
        selectName(d, QStringLiteral("Avery 5160"));
        QVERIFY(d.selectButton->isEnabled());
        QVERIFY(!d.productInfoWidget->isHidden());
        QVERIFY(d.tmplate().isNull()); // not yet confirmed
        d.selectButton->click();
        QCOMPARE(d.tmplate().name(), QStringLiteral("Avery 5160"));
        // Confirming leaves result() at Rejected, so a caller has to test tmplate().isNull() to
        // learn whether a product was chosen.
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    void otherWaysOutGiveNothing_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("cancel") << 0;
        QTest::newRow("close") << 1;
        QTest::newRow("escape") << 2;
    }

    void otherWaysOutGiveNothing()
    {
        QFETCH(int, how);
        SelectProductDialog d;
        // The dialog has to be on screen first, or the isVisible check below would hold without
        // anything having closed it.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Picks a product before leaving, so that there is a selection that could wrongly be
        // returned.
        selectName(d, QStringLiteral("Avery 5160"));
        QVERIFY(d.selectButton->isEnabled());
        if (how == 0)
            d.cancelButton->click();
        else if (how == 1)
            d.close();
        else
            QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QVERIFY(d.tmplate().isNull());
    }

    void recentTab()
    {
        {
            // With an empty recent list the dialog opens on the first tab. The inner scope
            // destroys it before the list changes.
            SelectProductDialog d;
            QCOMPARE(d.modeNotebook->currentIndex(), 0);
            QCOMPARE(shownNames(d).size(), model::Db::templates().size());
        }
        Settings::addToRecentTemplateList(QStringLiteral("Avery 5163"));
        // No template has this name. It stays in the recent list but adds no row, so only one
        // product is shown below.
        Settings::addToRecentTemplateList(QStringLiteral("Nobody 1"));
        SelectProductDialog d;
        QCOMPARE(d.modeNotebook->currentIndex(), 1);
        QCOMPARE(shownNames(d), QStringList{QStringLiteral("Avery 5163")});
        d.modeNotebook->setCurrentIndex(0);
        QCOMPARE(shownNames(d).size(), model::Db::templates().size());
    }

    void sizeBoxes()
    {
        SelectProductDialog d;
        selectName(d, QStringLiteral("Avery 5160"));
        // resetSettings left all three sizes on, so one click each turns them off.
        for (QCheckBox *box : {d.pageSizeIsoCheck, d.pageSizeUsCheck, d.pageSizeOtherCheck})
            box->click();
        QVERIFY(shownNames(d).isEmpty());
        QVERIFY(d.tmplate().isNull());
        // Hiding the selected row also drops the selection: the button is disabled again and the
        // product pane disappears.
        QVERIFY(!d.selectButton->isEnabled());
        QVERIFY(d.productInfoWidget->isHidden());
        // The dialog is still open here, so the boxes are stored on the click and not when it
        // closes.
        QCOMPARE(stored("Search", "isoPaperSizes").toBool(), false);
        QCOMPARE(stored("Search", "usPaperSizes").toBool(), false);
        QCOMPARE(stored("Search", "otherPaperSizes").toBool(), false);

        d.pageSizeUsCheck->click();
        const QStringList us = shownNames(d);
        QVERIFY(us.contains(QStringLiteral("Avery 5160")));
        QVERIFY(!us.contains(QStringLiteral("Brother DK-11201")));
        QCOMPARE(stored("Search", "usPaperSizes").toBool(), true);

        SelectProductDialog again; // read back at construction
        QVERIFY(!again.pageSizeIsoCheck->isChecked());
        QVERIFY(again.pageSizeUsCheck->isChecked());
        QVERIFY(!again.pageSizeOtherCheck->isChecked());
    }

    void searchText()
    {
        SelectProductDialog d;
        // Lower case on purpose: the search ignores case, so "dk-112" has to find "DK-112" names.
        d.searchEntry->setText(QStringLiteral("dk-112"));
        const QStringList shown = shownNames(d);
        // Without this check an empty result would pass, as the loop below would have nothing to
        // test.
        QVERIFY(!shown.isEmpty());
        for (const QString &name : shown)
            QVERIFY2(name.contains(QStringLiteral("DK-112")), qPrintable(name));
        d.searchEntry->clear();
        QCOMPARE(shownNames(d).size(), model::Db::templates().size());
    }

    void hiddenMatchesAreNamed_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("us");
        QTest::addColumn<QString>("category"); // empty: all categories
        QTest::addColumn<QString>("note");     // empty: none shown
        QTest::newRow("US sizes off") << "5160" << false << ""
                                      << "Products that match \"5160\" are hidden by the paper size filter.";
        QTest::newRow("other category")
            << "5160" << true << "roll-label"
            << "Products that match \"5160\" are hidden by the category filter.";
        QTest::newRow("both") << "5160" << false << "roll-label"
                              << "Products that match \"5160\" are hidden by the paper size and category filters.";
        QTest::newRow("shown") << "5160" << true << "" << "";
        // The grid is empty here too, but no filter is to blame, so no note is due.
        QTest::newRow("no match anywhere") << "no such product" << false << "" << "";
        // Both filters are active, yet with no search text there are no matches to report as
        // hidden.
        QTest::newRow("empty search") << "" << false << "roll-label" << "";
    }

    // A search whose matches the filters all hide says so instead of showing
    // an empty grid without a word.
    void hiddenMatchesAreNamed()
    {
        QFETCH(QString, search);
        QFETCH(bool, us);
        QFETCH(QString, category);
        QFETCH(QString, note);
        SelectProductDialog d;
        // isVisible is false for any child of a window that isn't shown, so the label checks need
        // the dialog on screen.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *label = d.findChild<QLabel *>(QStringLiteral("filterNoteLabel"));
        QVERIFY(label);
        QVERIFY(!label->isVisible());
        if (!us)
            d.pageSizeUsCheck->click();
        if (!category.isEmpty()) {
            // The radio comes first: it enables the category boxes, and click() does nothing on a
            // disabled box.
            d.selectedCategoriesRadio->click();
            // categoryChecks and categoryIds run in the same order, so an id's index picks its
            // box. The id must exist, because at() may not be given -1.
            d.categoryChecks().at(model::Db::categoryIds().indexOf(category))->click();
        }
        d.searchEntry->setText(search);
        QCOMPARE(label->isVisible(), !note.isEmpty());
        if (!note.isEmpty()) {
            QVERIFY(shownNames(d).isEmpty());
            QCOMPARE(label->text(), note);
            // The note repeats what the user typed, so plain text keeps any markup in it from
            // being rendered.
            QCOMPARE(label->textFormat(), Qt::PlainText);
            d.searchEntry->clear(); // the note goes with the search
            QVERIFY(!label->isVisible());
        }
    }

    void categories()
    {
        SelectProductDialog d;
        QCOMPARE(d.categoryChecks().size(), model::Db::categories().size());
        QVERIFY(d.allCategoriesRadio->isChecked());
        QVERIFY(!d.categoriesCheckContainer->isEnabled());

        d.selectedCategoriesRadio->click();
        QVERIFY(d.categoriesCheckContainer->isEnabled());
        // Selected categories with none selected means no products, not all of them.
        QVERIFY(shownNames(d).isEmpty()); // no box checked
        QCOMPARE(stored("Search", "allCategories").toBool(), false);

        const int rollIndex = model::Db::categoryIds().indexOf(QStringLiteral("roll-label"));
        QVERIFY(rollIndex >= 0);
        d.categoryChecks().at(rollIndex)->click();
        const QStringList shown = shownNames(d);
        QVERIFY(shown.contains(QStringLiteral("Brother DK-11201")));
        QVERIFY(!shown.contains(QStringLiteral("Avery 5160")));
        QCOMPARE(stored("Search", "categoryList").toStringList(),
                 QStringList{QStringLiteral("roll-label")});

        d.allCategoriesRadio->click();
        QVERIFY(!d.categoriesCheckContainer->isEnabled());
        QCOMPARE(shownNames(d).size(), model::Db::templates().size());
    }

    // A stored id that no category has survives loading, but is dropped as soon as a box is
    // clicked, because the list is then built from the boxes. Here two ids are loaded, and
    // unchecking "roll-label" leaves none.
    void unknownStoredCategory()
    {
        Settings::setSearchAllCategories(false);
        Settings::setSearchCategoryList({QStringLiteral("no-such-id"), QStringLiteral("roll-label")});
        SelectProductDialog d;
        QVERIFY(d.selectedCategoriesRadio->isChecked());
        QVERIFY(d.categoriesCheckContainer->isEnabled());
        QCOMPARE(d.selectedCategoryIds(),
                 (QStringList{QStringLiteral("no-such-id"), QStringLiteral("roll-label")}));
        const int rollIndex = model::Db::categoryIds().indexOf(QStringLiteral("roll-label"));
        QVERIFY(d.categoryChecks().at(rollIndex)->isChecked());

        d.categoryChecks().at(rollIndex)->click(); // unchecks
        QVERIFY(d.selectedCategoryIds().isEmpty());
        QVERIFY(shownNames(d).isEmpty());
        QVERIFY(stored("Search", "categoryList").toStringList().isEmpty());
    }

    // A new dialog's tooltip names the mode it is not in. After a click it names the mode just
    // entered: the first click gives list mode and "List View", the second icon mode and "Grid
    // View".
    void viewModeButton()
    {
        SelectProductDialog d;
        QCOMPARE(d.templatePicker->mode(), QListView::IconMode);
        QCOMPARE(d.viewModeButton->toolTip(), QStringLiteral("List View"));
        d.viewModeButton->click();
        QCOMPARE(d.templatePicker->mode(), QListView::ListMode);
        QCOMPARE(d.viewModeButton->toolTip(), QStringLiteral("List View"));
        d.viewModeButton->click();
        QCOMPARE(d.templatePicker->mode(), QListView::IconMode);
        QCOMPARE(d.viewModeButton->toolTip(), QStringLiteral("Grid View"));
        QVERIFY(d.viewModeButton->text().isEmpty());
        // An icon-only button: screen readers read its name.
        QCOMPARE(QAccessible::queryAccessibleInterface(d.viewModeButton)->text(QAccessible::Name),
                 QStringLiteral("Grid View"));

        // The third click leaves list mode stored, which the next dialog reads when it is built.
        d.viewModeButton->click();
        SelectProductDialog listed; // starts in list mode: offers the grid
        QCOMPARE(listed.viewModeButton->toolTip(), QStringLiteral("Grid View"));
    }

    void productPane()
    {
        SelectProductDialog d;
        selectName(d, QStringLiteral("Avery 5160"));
        // A vendor with a known address is shown as a link, one without as its bare name, as the
        // second product shows.
        QCOMPARE(d.vendorLabel->text(),
                 QStringLiteral("<a href='https://www.avery.com/'>Avery</a>"));
        QCOMPARE(d.partLabel->text(), QStringLiteral("5160"));
        QVERIFY(!d.preview->tmplate().isNull());
        QCOMPARE(d.preview->tmplate().name(), QStringLiteral("Avery 5160"));
        QVERIFY(!d.layoutLabel->text().isEmpty());
        QVERIFY(!d.labelSizeLabel->text().isEmpty());
        QVERIFY(!d.pageSizeLabel->text().isEmpty());

        // Selecting again on the same dialog also checks that the pane is refilled and no link is
        // left over from the first vendor.
        selectName(d, QStringLiteral("ORVO HEX-50"));
        QCOMPARE(d.vendorLabel->text(), QStringLiteral("ORVO")); // known, without URL
        QCOMPARE(d.descriptionLabel->textFormat(), Qt::PlainText);
    }

    void screenshot()
    {
        // Set before the dialog is built, since it takes its starting mode from the settings.
        Settings::setTemplatePickerMode(QListView::ListMode);
        SelectProductDialog d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        selectName(d, QStringLiteral("Avery 5163"));
        // Keeps the event loop running for 50 ms so that pending layout and painting can finish
        // before the grab.
        QTest::qWait(50);
        // save gives false if the image can't be written, so an unwritable build directory fails
        // the test.
        QVERIFY(d.grab().save(QStringLiteral(ORVO_BINARY_DIR "/select-product-dialog.png")));
    }
};

// Both Q_OBJECT classes are defined in this .cpp and not in a header, so their moc output has to
// be included after them, at the end.
ORVO_TEST_MAIN(TestSelectProductDialog)
#include "tst_select_product_dialog.moc"
