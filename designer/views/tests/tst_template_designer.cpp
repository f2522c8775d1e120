// The product template designer driven through its real widgets: navigation,
// the pages' defaults and limits, copying, the layout proposals, the test
// sheet and saving into the user template folder.

#include "model/Db.h"
#include "model/FileUtil.h"
#include "model/FrameRect.h"
#include "model/Settings.h"
#include "model/XmlTemplateParser.h"
#include "services/UsersRoles.h"
#include "shell/MainWindow.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"
#include "views/SelectProductDialog.h"
#include "views/SimplePreview.h"
#include "views/TemplateDesigner.h"
#include "views/TemplateDesignerLogic.h"
#include "views/TemplatePicker.h"

#include <QAbstractButton>
#include <QCommandLinkButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace vestra;
using model::Db;
using model::Distance;
using model::Settings;
using model::Units;

namespace {

// Walks the wizard as a user would, by clicks, typed text and field values, then checks the page
// reached, the numbers proposed and the template built from them. Small helpers find a page by id,
// step forward and back, and bring a new design as far as the shape page. Modal dialogs go to a
// prompter that runs a reply queued beforehand, so a reply has to be queued before the click that
// opens its dialog. Settings, the product database and the user template folder outlive each case,
// and units and page family are therefore reset before every one.
template<typename Page>
Page *pageOf(TemplateDesigner &w, int id)
{
    return qobject_cast<Page *>(w.page(id));
}

// QVERIFY returns from this helper only. With Next disabled the test is marked as failed, but the
// caller carries on from the page it was on, so later page checks may fail as a consequence.
void next(TemplateDesigner &w)
{
    QVERIFY(w.button(QWizard::NextButton)->isEnabled());
    QTest::mouseClick(w.button(QWizard::NextButton), Qt::LeftButton);
}

void back(TemplateDesigner &w)
{
    QTest::mouseClick(w.button(QWizard::BackButton), Qt::LeftButton);
}

// Picks the named product in the selection dialog and confirms it.
std::function<int(QDialog *)> choose(const QString &name)
{
    // The name is captured by value because the reply runs later, inside the click that opens the
    // dialog, when the caller's argument may be gone. A dialog of another class or a name not in
    // the list yields Rejected.
    return [name](QDialog *dialog) {
        auto *d = qobject_cast<SelectProductDialog *>(dialog);
        if (!d)
            return int(QDialog::Rejected);
        auto *model = d->templatePicker->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString text = model->index(row, 0).data(Qt::DisplayRole).toString();
            // An entry counts as a match if its text is the plain name or rich text that opens
            // with the name in bold. The closing tag is part of the test, so "Avery 5160" does not
            // match a longer part number.
            if (text == name || text.startsWith("<b>" + name + "</b>")) {
                // The selection must be made before the click, since the button confirms the
                // current entry.
                d->templatePicker->setCurrentIndex(model->index(row, 0));
                d->selectButton->click();
                return int(QDialog::Accepted);
            }
        }
        return int(QDialog::Rejected);
    };
}

// New design up to the shape page with the given name and page size.
void startNew(TemplateDesigner &w, const QString &brand, const QString &part,
              const QString &pageSize)
{
    w.show();
    auto *intro = pageOf<TemplateDesignerIntroPage>(w, TD_INTRO);
    QTest::mouseClick(intro->newButton, Qt::LeftButton);
    QCOMPARE(w.currentId(), int(TD_NAME));
    auto *name = pageOf<TemplateDesignerNamePage>(w, TD_NAME);
    QTest::keyClicks(name->brandEntry, brand);
    QTest::keyClicks(name->partEntry, part);
    next(w);
    auto *size = pageOf<TemplateDesignerPageSizePage>(w, TD_PAGE_SIZE);
    size->pageSizeCombo->setCurrentText(pageSize);
    // In a combo box that is not editable, setCurrentText changes nothing when no entry matches.
    // The comparison catches a misspelt or missing size here instead of in a later layout check.
    QCOMPARE(size->pageSizeCombo->currentText(), pageSize);
    next(w);
    QCOMPARE(w.currentId(), int(TD_SHAPE));
}

// With a width of 300 mm the label is wider than the A4 page of 210 mm, which the copying test
// uses to show that copied values are not cut to the page. More than one layout adds a second
// block of 2 x 4 with its own origin.
model::Template rectProduct(const QString &brand, const QString &part, double wMm,
                            int layouts)
{
    model::Template t(brand, part, "copied", "A4", Distance::mm(210), Distance::mm(297),
                      Distance());
    model::FrameRect frame(Distance::mm(wMm), Distance::mm(30), Distance::mm(2),
                           Distance::mm(1), Distance::mm(1), "0");
    frame.addMarkup(model::MarkupMargin(Distance::mm(3), Distance::mm(4)));
    frame.addLayout(model::Layout(2, 5, Distance::mm(10), Distance::mm(10), Distance::mm(95),
                                  Distance::mm(55)));
    if (layouts > 1)
        frame.addLayout(model::Layout(2, 4, Distance::mm(15), Distance::mm(35),
                                      Distance::mm(95), Distance::mm(55)));
    t.addFrame(frame);
    return t;
}

// A file that cannot be opened gives the same empty result as an empty file, so callers check
// separately that the file exists.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QFile::ReadOnly) ? f.readAll() : QByteArray();
}

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // False also when the program could not be started, so a missing tool gives an empty string
    // after no wait, and a hanging one after 30 seconds.
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// Qt Test runs the slots in the order they are declared. A product saved or registered by one case
// is still known to those after it, so each case uses its own brand and part names.
class TestTemplateDesigner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt builds its default settings and data locations from these two names, so they are set
        // before anything is loaded.
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        Settings::init();
        Db::init();
        // The path copy case depends on this built-in product; checking it here separates a
        // missing product from a fault in the wizard.
        QVERIFY(Db::isSystemTemplateKnown("ORVO", "HEX-50"));
        // Both products exist just in the database, for the copying case: one wider than its page,
        // one with two layouts.
        QVERIFY(Db::registerUserTemplate(rectProduct("Wide", "300", 300, 1)));
        QVERIFY(Db::registerUserTemplate(rectProduct("Twin", "2L", 80, 2)));
    }

    // Runs before every case. Several cases switch to millimetres or to ISO sizes, and the point
    // values expected elsewhere, such as 612 x 792, hold only with these two settings.
    void init()
    {
        Settings::setUnits(Units::pt());
        Settings::setPreferedPageSizeFamily(Settings::US);
    }

    void pictures()
    {
        for (const char *path : {":/images/TemplateDesigner/ex-rect-size.png",
                                 ":/images/TemplateDesigner/ex-round-size.png",
                                 ":/images/TemplateDesigner/ex-ellipse-size.png",
                                 ":/images/TemplateDesigner/ex-cd-size.png",
                                 ":/images/TemplateDesigner/ex-1layout.png",
                                 ":/images/TemplateDesigner/ex-2layouts.png",
                                 ":images/TemplateDesigner/wizard-banner.png",
                                 ":/images/quillmark-logo-48.png"})
            QVERIFY2(!QPixmap(QString::fromLatin1(path)).isNull(), path);
    }

    // Sets up the forms on plain widgets, without the wizard, so the values seen are those of the
    // forms themselves before any page code adjusts limits, units or defaults.
    void forms()
    {
        QWidget cont;
        Ui_TemplateDesignerContinuousPage tape;
        tape.setupUi(&cont);
        QCOMPARE(cont.objectName(), QString("TemplateDesignerContinuousPage"));
        const QList<QDoubleSpinBox *> spins = {tape.contWSpin, tape.contRollWSpin,
                                               tape.contHMinSpin, tape.contHMaxSpin,
                                               tape.contHDefaultSpin, tape.contXMarginSpin,
                                               tape.contYMarginSpin};
        QStringList shown;
        // The text is compared rather than the value because it also shows the two decimals.
        for (QDoubleSpinBox *s : spins)
            shown << s->text();
        QCOMPARE(shown, QStringList({"62.00", "62.00", "25.00", "1000.00", "100.00", "1.50",
                                     "3.00"}));
        // Spin boxes clamp what is set from code as well: 0 becomes the minimum of 1.00, and 1.234
        // is rounded to the two decimals shown, 1.23.
        tape.contWSpin->setValue(0);
        QCOMPARE(tape.contWSpin->text(), QString("1.00"));
        tape.contWSpin->setValue(1.234);
        QCOMPARE(tape.contWSpin->value(), 1.23);
        // The two height fields have different ceilings: the same 123456 ends at 9999 here and at
        // 99999 in the maximum height.
        tape.contHMinSpin->setValue(123456);
        QCOMPARE(tape.contHMinSpin->value(), 9999.0);
        tape.contHMaxSpin->setValue(123456);
        QCOMPARE(tape.contHMaxSpin->value(), 99999.0);

        QWidget one, two, count, rect;
        Ui_TemplateDesignerOneLayoutPage oneForm;
        oneForm.setupUi(&one);
        oneForm.nxSpin->setValue(0);
        QCOMPARE(oneForm.nxSpin->value(), 1);
        QCOMPARE(oneForm.nxSpin->maximum(), 99);
        QCOMPARE(oneForm.x0Spin->suffix(), QString("in"));
        QVERIFY(!oneForm.preview->isInteractive());
        Ui_TemplateDesignerTwoLayoutPage twoForm;
        twoForm.setupUi(&two);
        // The second block may have zero rows, unlike the column count of the single layout above,
        // which is raised to 1.
        twoForm.nySpin2->setValue(0);
        QCOMPARE(twoForm.nySpin2->value(), 0);
        QCOMPARE(twoForm.preview->parentWidget(), &two);
        QCOMPARE(two.minimumSize(), QSize(640, 400));

        // Pictures survive a second translation pass.
        Ui_TemplateDesignerNLayoutsPage countForm;
        countForm.setupUi(&count);
        QVERIFY(countForm.oneLayoutRadio->isChecked());
        // Setting a text on a QLabel removes its pixmap. If the translation pass gave the picture
        // labels a text, the pictures would vanish on a language change.
        countForm.retranslateUi(&count);
        QVERIFY(!countForm.label_2->pixmap().isNull());
        QVERIFY(!countForm.label_3->pixmap().isNull());
        Ui_TemplateDesignerRectPage rectForm;
        rectForm.setupUi(&rect);
        rectForm.retranslateUi(&rect);
        QVERIFY(!rectForm.label->pixmap().isNull());
        QCOMPARE(rectForm.label_4->text(), QString("3. Corner radius"));
    }


    // Pictures of the pages for a look by eye, next to the test program.
    void screenshots()
    {
        const QDir out(QCoreApplication::applicationDirPath());
        TemplateDesigner w;
        w.show();
        QVERIFY(w.grab().save(out.filePath("template-designer-intro.png")));
        QTest::mouseClick(pageOf<TemplateDesignerIntroPage>(w, TD_INTRO)->newButton,
                          Qt::LeftButton);
        auto *name = pageOf<TemplateDesignerNamePage>(w, TD_NAME);
        QTest::keyClicks(name->brandEntry, "Avery");
        QTest::keyClicks(name->partEntry, "5160");
        QVERIFY(w.grab().save(out.filePath("template-designer-name.png")));
        // "Avery 5160" is a built-in product and keeps Next disabled. The extra digit makes it
        // 51600, which is free, after the warning has been captured in the picture.
        QTest::keyClick(name->partEntry, Qt::Key_0);
        // Name, page size and shape are left with their defaults. This works because the preferred
        // family gives a real page size without a choice.
        next(w);
        next(w);
        next(w);
        QCOMPARE(w.currentId(), int(TD_RECT));
        QVERIFY(w.grab().save(out.filePath("template-designer-rect.png")));
        next(w);
        QVERIFY(w.grab().save(out.filePath("template-designer-layouts.png")));
        // Two steps back lead from the layout count over the rectangle page to the shape page,
        // where another branch of the wizard can be chosen.
        back(w);
        back(w);
        pageOf<TemplateDesignerShapePage>(w, TD_SHAPE)->cdRadio->setChecked(true);
        next(w);
        QVERIFY(w.grab().save(out.filePath("template-designer-cd.png")));
    }

    void introAndNavigation()
    {
        RecordingPrompter prompter;
        TemplateDesigner w;
        w.show();
        QCOMPARE(w.currentId(), int(TD_INTRO));
        QVERIFY(!w.button(QWizard::BackButton)->isVisible());
        // The intro page is left through its own New and Copy buttons, so Next has nothing to do
        // there.
        QVERIFY(!w.button(QWizard::NextButton)->isEnabled());
        QCOMPARE(w.windowTitle(), QString("Product Template Designer"));

        // Copy/Edit moves on by itself.
        prompter.answerDialog(choose("Avery 5160"));
        QTest::mouseClick(pageOf<TemplateDesignerIntroPage>(w, TD_INTRO)->copyButton,
                          Qt::LeftButton);
        QCOMPARE(w.currentId(), int(TD_NAME));
        QCOMPARE(prompter.callsOf("exec").size(), 1);
        QCOMPARE(prompter.callsOf("exec").first().dialogClass,
                 QString("vestra::SelectProductDialog"));
        QVERIFY(w.isBasedOnCopy());
        QCOMPARE(w.field("name.part").toString(), QString("5160 (Copy)"));
        QVERIFY(w.button(QWizard::NextButton)->isEnabled());

        // Back and New: name fields emptied, the rest kept, still a copy.
        const double copiedW = w.field("rect.w").toDouble();
        // Guards the comparison below: if the copy had left the width at 0, an emptied field would
        // pass as a kept one.
        QVERIFY(copiedW > 0);
        back(w);
        QTest::mouseClick(pageOf<TemplateDesignerIntroPage>(w, TD_INTRO)->newButton,
                          Qt::LeftButton);
        QCOMPARE(w.currentId(), int(TD_NAME));
        QVERIFY(w.field("name.brand").toString().isEmpty());
        QVERIFY(w.field("name.part").toString().isEmpty());
        QVERIFY(w.field("name.description").toString().isEmpty());
        QCOMPARE(w.field("rect.w").toDouble(), copiedW);
        QVERIFY(w.isBasedOnCopy());

        // A cancelled selection changes nothing.
        back(w);
        // No reply is queued this time, and the dialog then counts as cancelled.
        QTest::mouseClick(pageOf<TemplateDesignerIntroPage>(w, TD_INTRO)->copyButton,
                          Qt::LeftButton);
        QCOMPARE(w.currentId(), int(TD_INTRO));
    }

    // A product with a path outline cannot be edited by the wizard. Copying one leads to a page
    // with no way forward, and the case checks that the user can still go back and start a new
    // design or copy another product.
    void pathCopy()
    {
        RecordingPrompter prompter;
        TemplateDesigner w;
        w.show();
        auto *intro = pageOf<TemplateDesignerIntroPage>(w, TD_INTRO);
        prompter.answerDialog(choose("ORVO HEX-50"));
        QTest::mouseClick(intro->copyButton, Qt::LeftButton);
        QCOMPARE(w.currentId(), int(TD_PATH));
        QVERIFY(w.button(QWizard::NextButton)->isVisible());
        // Next is visible but disabled and Finish is hidden, so Back is the way out. The wizard
        // does not count as based on a copy, since no values were taken over.
        QVERIFY(!w.button(QWizard::NextButton)->isEnabled());
        QVERIFY(!w.button(QWizard::FinishButton)->isVisible());
        QVERIFY(!w.isBasedOnCopy());

        back(w);
        QTest::mouseClick(intro->newButton, Qt::LeftButton);
        QCOMPARE(w.currentId(), int(TD_NAME));

        back(w);
        prompter.answerDialog(choose("ORVO HEX-50"));
        QTest::mouseClick(intro->copyButton, Qt::LeftButton);
        QCOMPARE(w.currentId(), int(TD_PATH));
        back(w);
        // The second copy after the dead end must behave like a first one: the rectangle product
        // fills its fields and moves on to the name page.
        prompter.answerDialog(choose("Avery 5160"));
        QTest::mouseClick(intro->copyButton, Qt::LeftButton);
        QCOMPARE(w.currentId(), int(TD_NAME));
        QCOMPARE(w.field("name.brand").toString(), QString("Avery"));
        QVERIFY(w.field("shape.rect").toBool());
    }

    void namePage()
    {
        TemplateDesigner w;
        w.show();
        QTest::mouseClick(pageOf<TemplateDesignerIntroPage>(w, TD_INTRO)->newButton,
                          Qt::LeftButton);
        auto *page = pageOf<TemplateDesignerNamePage>(w, TD_NAME);
        QVERIFY(page->warningLabel->text().isEmpty());
        QVERIFY(!w.button(QWizard::NextButton)->isEnabled());
        QTest::keyClicks(page->brandEntry, "Avery");
        // Both names are needed. A brand alone keeps Next disabled but gives no warning, because
        // nothing has been entered wrongly yet.
        QVERIFY(!w.button(QWizard::NextButton)->isEnabled());
        QVERIFY(page->warningLabel->text().isEmpty());
        QTest::keyClicks(page->partEntry, "5160");
        QVERIFY(page->warningLabel->text().contains(
            "Brand and part number match an existing built-in product template!"));
        QVERIFY(page->warningLabel->text().contains("color:red"));
        QVERIFY(!w.button(QWizard::NextButton)->isEnabled());
        // Removing one digit leaves 516, which matches no built-in product, so the warning goes
        // and Next is enabled at once, without leaving the page.
        QTest::keyClick(page->partEntry, Qt::Key_Backspace);
        QVERIFY(page->warningLabel->text().isEmpty());
        QVERIFY(w.button(QWizard::NextButton)->isEnabled());
        // Going back empties the page again.
        back(w);
        QTest::mouseClick(pageOf<TemplateDesignerIntroPage>(w, TD_INTRO)->newButton,
                          Qt::LeftButton);
        QVERIFY(page->brandEntry->text().isEmpty());
        QVERIFY(!w.button(QWizard::NextButton)->isEnabled());
    }

    void pageSize()
    {
        // Must be set before the wizard is built, because the default page size is already there
        // without the page having been entered. The inner block ends the first wizard before the
        // family changes again.
        Settings::setPreferedPageSizeFamily(Settings::ISO);
        {
            TemplateDesigner w;
            auto *page = pageOf<TemplateDesignerPageSizePage>(w, TD_PAGE_SIZE);
            QCOMPARE(page->pageSizeCombo->currentText(), QString("A4"));
            QCOMPARE(page->pageSizeCombo->itemText(0), QString("Other"));
            QCOMPARE(page->pageSizeCombo->itemText(1), QString("Roll"));
            // A named size fixes width and height, so the fields show them but cannot be edited;
            // they open with "Other" further down.
            QVERIFY(!page->wSpin->isEnabled());
            QCOMPARE(page->wSpin->maximum(), 5000.0);
            QCOMPARE(page->wSpin->suffix(), QString(" points"));
        }
        Settings::setPreferedPageSizeFamily(Settings::US);
        TemplateDesigner w;
        auto *page = pageOf<TemplateDesignerPageSizePage>(w, TD_PAGE_SIZE);
        QCOMPARE(page->pageSizeCombo->currentText(), QString("US Letter"));
        QCOMPARE(page->wSpin->value(), 612.0);
        QCOMPARE(page->hSpin->value(), 792.0);
        // Sets a roll width while a sheet size is chosen, to show that "Other" returns it to 0
        // while the page keeps the 612 points of the former size.
        page->rollWSpin->setValue(40);
        page->pageSizeCombo->setCurrentText("Other");
        QCOMPARE(page->wSpin->value(), 612.0);
        QCOMPARE(page->rollWSpin->value(), 0.0);
        QVERIFY(page->wSpin->isEnabled());
        QVERIFY(!page->rollWSpin->isEnabled());
        // A width typed under "Other" survives the change to "Roll", which opens the roll width as
        // well.
        page->wSpin->setValue(300);
        page->pageSizeCombo->setCurrentText("Roll");
        QCOMPARE(page->wSpin->value(), 300.0);
        QVERIFY(page->rollWSpin->isEnabled());
        QVERIFY(page->rollWLabel->isEnabled());
    }

    // On a page of 100 x 50 mm the limits follow the page: the corner radius may reach half of the
    // shorter side, 50 / 2 = 25, waste and margin a quarter, 50 / 4 = 12.5, and the label width
    // the full 100.
    void sizeLimits()
    {
        Settings::setUnits(Units::mm());
        TemplateDesigner w;
        startNew(w, "Acme", "S1", "Other");
        auto *size = pageOf<TemplateDesignerPageSizePage>(w, TD_PAGE_SIZE);
        // The helper ends on the shape page, so one step back is needed to enter the custom size,
        // and two steps forward to reach the rectangle page with the new limits.
        back(w);
        size->wSpin->setValue(100);
        size->hSpin->setValue(50);
        next(w);
        next(w);
        auto *rect = pageOf<TemplateDesignerRectPage>(w, TD_RECT);
        QCOMPARE(rect->rSpin->maximum(), 25.0);
        QCOMPARE(rect->xWasteSpin->maximum(), 12.5);
        QCOMPARE(rect->yMarginSpin->maximum(), 12.5);
        QCOMPARE(rect->wSpin->maximum(), 100.0);
        // 252 / 72 * 25.4 = 88.9 mm fits the page. The default height, 144 points or 50.8 mm, does
        // not, and is cut to 50 in the next check.
        QCOMPARE(rect->wSpin->value(), 88.9); // 252 pt
        QCOMPARE(rect->hSpin->value(), 50.0);  // 144 pt cut to the page
        QCOMPARE(rect->wSpin->suffix(), QString(" mm"));
        rect->wSpin->setValue(70);
        back(w);
        pageOf<TemplateDesignerShapePage>(w, TD_SHAPE)->roundRadio->setChecked(true);
        next(w);
        QCOMPARE(w.currentId(), int(TD_ROUND));
        QCOMPARE(pageOf<TemplateDesignerRoundPage>(w, TD_ROUND)->rSpin->maximum(), 25.0);
        // The default radius is 54 points: 54 / 72 * 25.4 = 19.05 mm, under the limit of 25.
        QCOMPARE(pageOf<TemplateDesignerRoundPage>(w, TD_ROUND)->rSpin->value(), 19.05);
        back(w);
        pageOf<TemplateDesignerShapePage>(w, TD_SHAPE)->rectRadio->setChecked(true);
        next(w);
        // A value the user has entered must survive going back and trying another shape; the
        // defaults apply on the first entry only.
        QCOMPARE(rect->wSpin->value(), 70.0); // kept
    }

    void narrowPageAndNewWizard()
    {
        {
            TemplateDesigner w;
            startNew(w, "Acme", "N1", "Other");
            back(w);
            pageOf<TemplateDesignerPageSizePage>(w, TD_PAGE_SIZE)->wSpin->setValue(200);
            next(w);
            next(w);
            // The default of 252 points is cut to the 200 points of this page.
            QCOMPARE(pageOf<TemplateDesignerRectPage>(w, TD_RECT)->wSpin->value(), 200.0);
        }
        // A second wizard after the first one is gone: the cut width of 200 must not carry over,
        // and the default of 252 is back.
        TemplateDesigner w;
        startNew(w, "Acme", "N2", "US Letter");
        next(w);
        QCOMPARE(pageOf<TemplateDesignerRectPage>(w, TD_RECT)->wSpin->value(), 252.0);
        QCOMPARE(pageOf<TemplateDesignerRectPage>(w, TD_RECT)->xMarginSpin->value(), 9.0);
    }

    void oneAndTwoLayouts()
    {
        TemplateDesigner w;
        startNew(w, "Acme", "L1", "US Letter");
        next(w);
        next(w);
        QCOMPARE(w.currentId(), int(TD_N_LAYOUTS));
        next(w);
        QCOMPARE(w.currentId(), int(TD_ONE_LAYOUT));
        auto *one = pageOf<TemplateDesignerOneLayoutPage>(w, TD_ONE_LAYOUT);
        // The proposal is as many whole labels as fit, centred. 612 / 252 gives 2 columns and 792
        // / 144 gives 5 rows; the rest is halved, (612 - 504) / 2 = 54 and (792 - 720) / 2 = 36.
        QCOMPARE(one->nxSpin->value(), 2);
        QCOMPARE(one->nySpin->value(), 5);
        QCOMPARE(one->x0Spin->value(), 54.0);
        QCOMPARE(one->y0Spin->value(), 36.0);
        QCOMPARE(one->dxSpin->value(), 252.0);
        QCOMPARE(one->dySpin->value(), 144.0);
        // The count is limited to what fits on the page, so a third column cannot be entered.
        QCOMPARE(one->nxSpin->maximum(), 2);
        QCOMPARE(one->preview->tmplate().frame()->nLabels(), 10);

        const QString shot = QDir(QCoreApplication::applicationDirPath())
                                 .filePath("template-designer-one-layout.png");
        QVERIFY(w.grab().save(shot));

        // The preview follows every change.
        one->nySpin->setValue(4);
        QCOMPARE(one->preview->tmplate().frame()->nLabels(), 8);
        back(w);
        next(w);
        QCOMPARE(one->nySpin->value(), 4); // a second entry keeps the user's values

        back(w);
        pageOf<TemplateDesignerNLayoutsPage>(w, TD_N_LAYOUTS)->twoLayoutsRadio->setChecked(true);
        next(w);
        QCOMPARE(w.currentId(), int(TD_TWO_LAYOUT));
        auto *two = pageOf<TemplateDesignerTwoLayoutPage>(w, TD_TWO_LAYOUT);
        // The same grid is shared out by alternate rows. Rows 1, 3 and 5 go to the first block and
        // rows 2 and 4 to the second, which starts one row lower at 36 + 144 = 180; both step by 2
        // * 144 = 288.
        QCOMPARE(two->nxSpin1->value(), 2);
        QCOMPARE(two->nySpin1->value(), 3);
        QCOMPARE(two->y0Spin1->value(), 36.0);
        QCOMPARE(two->dySpin1->value(), 288.0);
        QCOMPARE(two->nySpin2->value(), 2);
        QCOMPARE(two->y0Spin2->value(), 180.0);
        QCOMPARE(two->dySpin2->value(), 288.0);
        QVERIFY(w.grab().save(QDir(QCoreApplication::applicationDirPath())
                                  .filePath("template-designer-two-layouts.png")));
        next(w);
        QCOMPARE(w.currentId(), int(TD_APPLY));
        QCOMPARE(w.buildTemplate().frame()->layouts().size(), size_t(2));
    }

    void tooWideAndEmptyItems()
    {
        TemplateDesigner w;
        startNew(w, "Acme", "W1", "US Letter");
        next(w);
        auto *rect = pageOf<TemplateDesignerRectPage>(w, TD_RECT);
        rect->xWasteSpin->setValue(3);
        // Wider than the page: the field limit is the page width; the
        // layout page still bounds its own arithmetic.
        rect->wSpin->setValue(612);
        next(w);
        pageOf<TemplateDesignerNLayoutsPage>(w, TD_N_LAYOUTS)->twoLayoutsRadio->setChecked(true);
        next(w);
        auto *two = pageOf<TemplateDesignerTwoLayoutPage>(w, TD_TWO_LAYOUT);
        // With 3 points of waste on each side the label takes 612 + 6 = 618 points of a 612-point
        // page, so no whole column fits. One column is still offered, and x0 stays at the waste of
        // 3 with a range that is not reversed.
        QCOMPARE(two->nxSpin1->maximum(), 1);
        QCOMPARE(two->x0Spin1->value(), 3.0);
        QCOMPARE(two->x0Spin1->maximum(), 3.0);

        TemplateDesigner z;
        startNew(z, "Acme", "W2", "US Letter");
        next(z);
        // A width of 0 would be a divisor in the column count; the page must answer with one
        // column. The height of 700 leaves room for a single row.
        pageOf<TemplateDesignerRectPage>(z, TD_RECT)->wSpin->setValue(0);
        pageOf<TemplateDesignerRectPage>(z, TD_RECT)->hSpin->setValue(700);
        next(z);
        pageOf<TemplateDesignerNLayoutsPage>(z, TD_N_LAYOUTS)->twoLayoutsRadio->setChecked(true);
        next(z);
        auto *two2 = pageOf<TemplateDesignerTwoLayoutPage>(z, TD_TWO_LAYOUT);
        QCOMPARE(two2->nxSpin1->value(), 1);
        QCOMPARE(two2->nxSpin1->maximum(), 1);
        QCOMPARE(two2->nySpin1->value(), 1);
        // Half of a single row would round down to 0 for the second block, but the proposal keeps
        // at least one row in each.
        QCOMPARE(two2->nySpin2->value(), 1);
    }

    void rollAndContinuous()
    {
        TemplateDesigner w;
        startNew(w, "Acme", "R1", "Roll");
        // Shape and rectangle pages are passed with defaults; after them comes the single layout
        // page at once.
        next(w);
        next(w);
        QCOMPARE(w.currentId(), int(TD_ONE_LAYOUT)); // no layout count on a roll

        TemplateDesigner c;
        startNew(c, "Acme", "C1", "US Letter");
        pageOf<TemplateDesignerShapePage>(c, TD_SHAPE)->continuousRadio->setChecked(true);
        next(c);
        QCOMPARE(c.currentId(), int(TD_CONTINUOUS));
        auto *tape = pageOf<TemplateDesignerContinuousPage>(c, TD_CONTINUOUS);
        // The form's millimetre defaults are converted and rounded to two decimals: 62 * 72 / 25.4
        // = 175.748, and 1000 mm gives 2834.65.
        QCOMPARE(tape->contWSpin->value(), 175.75); // 62 mm in points
        QCOMPARE(tape->contHMaxSpin->value(), 2834.65);
        QCOMPARE(tape->contWSpin->suffix(), QString(" points"));
        QVERIFY(c.button(QWizard::NextButton)->isEnabled());
        // The default height is 100 mm, about 283.46 points, so a minimum of 300 leaves the three
        // heights out of order and blocks Next.
        tape->contHMinSpin->setValue(300); // above the default height
        QVERIFY(!c.button(QWizard::NextButton)->isEnabled());
        tape->contHMinSpin->setValue(20);
        tape->contHDefaultSpin->setValue(5000); // above the maximum still completes
        QVERIFY(c.button(QWizard::NextButton)->isEnabled());
        // Zero is refused by the field itself, which moves to its minimum, so a tape without width
        // cannot reach the template.
        tape->contWSpin->setValue(0);
        QVERIFY(tape->contWSpin->value() > 0);
        // Back returns the tape fields to their starting values.
        back(c);
        next(c);
        // 283.46 is again the converted 100 mm, not the 5000 entered before. Rectangle fields
        // behave differently and keep the user's value on the way back.
        QCOMPARE(tape->contHDefaultSpin->value(), 283.46);
        next(c);
        QCOMPARE(c.currentId(), int(TD_APPLY));
        QCOMPARE(c.button(QWizard::FinishButton)->text(), QString("Save"));
        QVERIFY(c.button(QWizard::FinishButton)->isVisible());
        const model::Template t = c.buildTemplate();
        // The template is on roll paper although US Letter was chosen on the page size page: the
        // continuous shape decides.
        QCOMPARE(t.paperId(), QString("roll"));
    }

    void copying()
    {
        RecordingPrompter prompter;
        // Matches the units of the two products registered at the start, so copied values can be
        // compared without conversion.
        Settings::setUnits(Units::mm());
        TemplateDesigner w;
        w.show();
        prompter.answerDialog(choose("Wide 300"));
        QTest::mouseClick(pageOf<TemplateDesignerIntroPage>(w, TD_INTRO)->copyButton,
                          Qt::LeftButton);
        QCOMPARE(w.field("name.part").toString(), QString("300 (Copy)"));
        // The field and the spin box must both hold 300 although the A4 page is 210 wide. A limit
        // set from the page before the value would silently cut it to 210.
        QCOMPARE(w.field("rect.w").toDouble(), 300.0);
        QCOMPARE(pageOf<TemplateDesignerRectPage>(w, TD_RECT)->wSpin->value(), 300.0);
        QCOMPARE(w.field("rect.yMargin").toDouble(), 4.0);
        QCOMPARE(w.field("oneLayout.nx").toInt(), 2);
        QCOMPARE(w.field("oneLayout.dx").toDouble(), 95.0);

        back(w);
        prompter.answerDialog(choose("Twin 2L"));
        QTest::mouseClick(pageOf<TemplateDesignerIntroPage>(w, TD_INTRO)->copyButton,
                          Qt::LeftButton);
        // Rows and origin of the second block come from the product's second layout, 2 x 4 at (15,
        // 35). The choice of one layout stays selected, so the walk below passes through the
        // single layout page.
        QCOMPARE(w.field("twoLayout.ny2").toInt(), 4);
        QCOMPARE(w.field("twoLayout.y02").toDouble(), 35.0);
        QVERIFY(w.field("nLayouts.one").toBool());

        // Round after a rectangle copy: no defaults, the margin copied.
        next(w);
        // From the name page over the page size to the shape page, with the copied values
        // untouched.
        next(w);
        pageOf<TemplateDesignerShapePage>(w, TD_SHAPE)->roundRadio->setChecked(true);
        next(w);
        auto *round = pageOf<TemplateDesignerRoundPage>(w, TD_ROUND);
        // In a wizard based on a copy the page defaults are not filled in, so radius and waste are
        // 0 rather than the usual start values. The margin of 3 is the copied horizontal one; the
        // vertical one is 4.
        QCOMPARE(round->rSpin->value(), 0.0);
        QCOMPARE(round->wasteSpin->value(), 0.0);
        QCOMPARE(round->marginSpin->value(), 3.0);

        // The copied layout stands; no grid is proposed.
        back(w);
        pageOf<TemplateDesignerShapePage>(w, TD_SHAPE)->rectRadio->setChecked(true);
        next(w);
        next(w);
        next(w);
        auto *one = pageOf<TemplateDesignerOneLayoutPage>(w, TD_ONE_LAYOUT);
        // A proposal for labels 30 mm high on A4 would give 297 / 32 = 9 rows with the waste
        // counted, so 5 can only come from the copied product.
        QCOMPARE(one->nySpin->value(), 5);
        QCOMPARE(one->x0Spin->value(), 10.0);
    }

    void saving()
    {
        RecordingPrompter prompter;
        const QString file = Db::userTemplateFileName("Acme", "SAVE-1");
        // An earlier run may have left this file. It would bring up the question about replacing
        // and break the check that no dialog appears.
        QFile::remove(file);
        {
            TemplateDesigner w;
            startNew(w, "Acme", "SAVE-1", "US Letter");
            // Shape, rectangle, layout count and single layout are all passed with their defaults,
            // which gives the 2 x 5 grid expected in the file.
            next(w);
            next(w);
            next(w);
            next(w);
            QCOMPARE(w.currentId(), int(TD_APPLY));
            QTest::mouseClick(w.button(QWizard::FinishButton), Qt::LeftButton);
            QCOMPARE(w.result(), int(QDialog::Accepted));
            QVERIFY(prompter.calls.isEmpty());
        }
        QVERIFY(QFile::exists(file));
        QCOMPARE(QFileInfo(file).absolutePath(), model::FileUtil::userTemplatesDir().absolutePath());
        // Read with an outside XML tool first, so the written form is checked without the
        // program's own parser, which could hide a mistake made the same way in writing and
        // reading.
        QCOMPARE(run("xmllint", {"--xpath", "name(/*)", file}).trimmed(),
                 QString("Vestra-templates"));
        QCOMPARE(run("xmllint", {"--xpath", "string(//Template/@brand)", file}).trimmed(),
                 QString("Acme"));
        QCOMPARE(run("xmllint", {"--xpath", "concat(//Layout/@nx,' ',//Layout/@ny,' ',"
                                            "//Layout/@x0,' ',//Layout/@y0,' ',//Layout/@dx,"
                                            "' ',//Layout/@dy)", file})
                     .trimmed(),
                 QString("2 5 54pt 36pt 252pt 144pt"));
        // Then the round trip: the program's parser must find the one product again with all 2 x 5
        // labels.
        const QList<model::Template> read = model::XmlTemplateParser().readFile(file);
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().frame()->nLabels(), 10);
        QVERIFY(Db::isUserTemplateKnown("Acme", "SAVE-1"));
        const QByteArray saved = contents(file);

        // Again: the question, No keeps everything.
        TemplateDesigner w;
        // A user product of the same name does not block the name page, as a built-in one does;
        // the question comes on saving. A4 instead of US Letter makes the new content differ, so a
        // replaced file can be told from a kept one.
        startNew(w, "Acme", "SAVE-1", "A4");
        next(w);
        next(w);
        next(w);
        next(w);
        // No reply is queued, so the question is not answered with Yes: the wizard must stay open
        // on its last page and the file must be byte for byte the same.
        QTest::mouseClick(w.button(QWizard::FinishButton), Qt::LeftButton);
        QCOMPARE(w.currentId(), int(TD_APPLY));
        QVERIFY(w.isVisible());
        QCOMPARE(prompter.callsOf("exec").size(), 1);
        QCOMPARE(contents(file), saved);

        // Yes replaces.
        QString text, informative, title;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        // The reply only records what the box shows. QCOMPARE returns without a value and cannot
        // stand in a function that returns int, so the checks follow the click. The captured
        // locals live until then.
        prompter.answerDialog([&](QDialog *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            title = box->windowTitle();
            text = box->text();
            informative = box->informativeText();
            defaultButton = box->standardButton(box->defaultButton());
            return int(QMessageBox::Yes);
        });
        QTest::mouseClick(w.button(QWizard::FinishButton), Qt::LeftButton);
        QCOMPARE(title, QString("Save Product Template"));
        QCOMPARE(text, QString("User product template (Acme SAVE-1) already exists."));
        QCOMPARE(informative, QString("Do you want to replace it?"));
        // No is the default button, so pressing Enter by reflex does not replace the file.
        QCOMPARE(defaultButton, QMessageBox::No);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(contents(file) != saved);
        // The product held in memory must be replaced along with the file, or a lookup would still
        // give the US Letter version until the next start.
        QCOMPARE(Db::lookupUserTemplateFromBrandPart("Acme", "SAVE-1").paperId(),
                 Db::lookupPaperIdFromName("A4"));
    }

    void savingRefusedAndOddNames()
    {
        RecordingPrompter prompter;
        // A user product of that name read from another file.
        QFile other(model::FileUtil::userTemplatesDir().filePath("other-templates.xml"));
        QVERIFY(other.open(QFile::WriteOnly));
        other.write("<Vestra-templates><Template brand=\"Hand\" part=\"9\" size=\"A4\">"
                    "<Label-rectangle width=\"100\" height=\"50\">"
                    "<Layout nx=\"1\" ny=\"1\" x0=\"0\" y0=\"0\" dx=\"0\" dy=\"0\"/>"
                    "</Label-rectangle></Template></Vestra-templates>\n");
        other.close();
        {
            orvo::test::MessageCatcher catcher;
            // Loads the new file into the database that is already running; without this the
            // product would be unknown to the designer and the save would go through.
            Db::readUserTemplatesFromDir(model::FileUtil::userTemplatesDir());
        }
        QVERIFY(Db::isUserTemplateKnown("Hand", "9"));

        TemplateDesigner w;
        startNew(w, "Hand", "9", "US Letter");
        next(w);
        next(w);
        next(w);
        next(w);
        QString text, informative;
        prompter.answerDialog([&](QDialog *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            text = box->text();
            informative = box->informativeText();
            return int(QMessageBox::Ok);
        });
        orvo::test::MessageCatcher catcher;
        QTest::mouseClick(w.button(QWizard::FinishButton), Qt::LeftButton);
        QCOMPARE(text, QString("The product template could not be saved."));
        // The user must be told which product is meant, and the wizard stays open so that the name
        // can still be changed.
        QVERIFY(informative.contains("Hand 9"));
        QCOMPARE(w.currentId(), int(TD_APPLY));
        QVERIFY(w.isVisible());
        // The refusal has to come before anything is written.
        QVERIFY(!QFile::exists(Db::userTemplateFileName("Hand", "9")));

        // A brand that looks like a path stays in the user folder.
        TemplateDesigner p;
        startNew(p, "../x", "<b>1</b>", "US Letter");
        next(p);
        next(p);
        next(p);
        next(p);
        QTest::mouseClick(p.button(QWizard::FinishButton), Qt::LeftButton);
        QCOMPARE(p.result(), int(QDialog::Accepted));
        const QString file = Db::userTemplateFileName("../x", "<b>1</b>");
        QVERIFY(QFile::exists(file));
        // absolutePath() drops the last component, so the two are equal only if the "../" of the
        // brand and the "/" of the part did not become folder steps.
        QCOMPARE(QFileInfo(file).absolutePath(), model::FileUtil::userTemplatesDir().absolutePath());
    }

    void testSheet()
    {
        RecordingPrompter prompter;
        QTemporaryDir dir;
        TemplateDesigner w;
        startNew(w, "Acme", "T1", "US Letter");
        next(w);
        auto *rect = pageOf<TemplateDesignerRectPage>(w, TD_RECT);
        // Small labels, 120 x 72 points, leave room for two blocks next to each other; the default
        // width of 252 would fill the page with two columns.
        rect->wSpin->setValue(120);
        rect->hSpin->setValue(72);
        next(w);
        pageOf<TemplateDesignerNLayoutsPage>(w, TD_N_LAYOUTS)->twoLayoutsRadio->setChecked(true);
        next(w);
        auto *two = pageOf<TemplateDesignerTwoLayoutPage>(w, TD_TWO_LAYOUT);
        // Two blocks side by side: 2 x 5 on the left, 2 x 4 on the right.
        const struct { QSpinBox *nx, *ny; QDoubleSpinBox *x0, *y0, *dx, *dy; int cols, rows;
                       double left; } blocks[] = {
            {two->nxSpin1, two->nySpin1, two->x0Spin1, two->y0Spin1, two->dxSpin1, two->dySpin1,
             2, 5, 36},
            {two->nxSpin2, two->nySpin2, two->x0Spin2, two->y0Spin2, two->dxSpin2, two->dySpin2,
             2, 4, 330}};
        for (const auto &b : blocks) {
            b.nx->setValue(b.cols);
            b.ny->setValue(b.rows);
            b.x0->setValue(b.left);
            b.y0->setValue(36);
            b.dx->setValue(126);
            b.dy->setValue(90);
        }
        // 2 x 5 and 2 x 4 labels, 10 + 8 = 18, so both blocks reach the template.
        QCOMPARE(w.buildTemplate().frame()->nLabels(), 18);

        // Cancelled: nothing printed, the name is in the recent list all the same.
        QTest::mouseClick(two->printButton, Qt::LeftButton);
        QCOMPARE(prompter.callsOf("exec").size(), 1);
        QCOMPARE(prompter.callsOf("exec").first().dialogClass, QString("QPrintDialog"));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        QCOMPARE(Settings::recentTemplateList().first(), QString("Acme T1"));

        const QString pdf = dir.filePath("sheet.pdf");
        QWidget *parent = nullptr;
        // printer() is the printer the dialog works on. Turning it to PDF output here, before the
        // dialog counts as accepted, sends the real print path into a file without a printer being
        // needed.
        prompter.answerDialog([&](QDialog *dialog) {
            auto *print = qobject_cast<QPrintDialog *>(dialog);
            parent = dialog->parentWidget();
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(two->printButton, Qt::LeftButton);
        // The dialog must belong to the wizard window, or it could open behind it while blocking
        // it.
        QCOMPARE(parent, &w);
        QCOMPARE(w.currentId(), int(TD_TWO_LAYOUT));
        QVERIFY(QFile::exists(pdf));
        // Both blocks belong on the same sheet; a page for each layout would show up here as 2.
        QVERIFY(run("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
        // Leaves a picture of the sheet for a look by eye. With an output file given, pdftoppm
        // writes nothing to standard output.
        QVERIFY(run("pdftoppm", {"-png", "-r", "40", "-singlefile", pdf,
                                 QDir(QCoreApplication::applicationDirPath())
                                     .filePath("template-designer-test-sheet")})
                    .isEmpty());
    }

    // The File command asks for "design" and then runs the wizard.
    void fileCommand()
    {
        // Starts with no user store at all. In that state the command needs no permission and the
        // wizard opens without a message. It also clears what a run that stopped halfway may have
        // left.
        QDir(usersRolesDirectoryPath()).removeRecursively();
        {
            RecordingPrompter prompter;
            MainWindow window;
            window.fileTemplateDesigner();
            QCOMPARE(prompter.callsOf("message").size(), 0);
            QCOMPARE(prompter.callsOf("exec").size(), 1);
            QCOMPARE(prompter.callsOf("exec").first().dialogClass,
                     QString("vestra::TemplateDesigner"));
        }
        QVERIFY(QDir().mkpath(usersRolesDirectoryPath()));
        QFile store(usersRolesStorePath());
        QVERIFY(store.open(QFile::WriteOnly));
        // The active user is enabled but holds just the "print" permission, so the missing
        // "design" is the reason for the refusal. The active name is written in another case than
        // the listed one.
        store.write(R"({"activeOperator":"dana","users":[{"name":"Dana","role":"operator",
            "enabled":true,"permissions":["print"]}]})");
        store.close();
        RecordingPrompter prompter;
        QString refusal;
        prompter.answerDialog([&refusal](QDialog *dialog) {
            refusal = qobject_cast<QMessageBox *>(dialog)->text();
            return int(QMessageBox::Ok);
        });
        // The window is created after the store is written, so it starts with these users in
        // place.
        MainWindow window;
        window.fileTemplateDesigner();
        QVERIFY(refusal.contains("Template Designer"));
        // Only the refusal box, no wizard.
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls.first().dialogClass, QString("QMessageBox"));
        QCOMPARE(prompter.calls.first().text, QString("Permission required"));
        // Without this the store would stay behind and restrict whatever uses the same folder
        // next.
        QDir(usersRolesDirectoryPath()).removeRecursively();
    }
};

ORVO_TEST_MAIN(TestTemplateDesigner)
#include "tst_template_designer.moc"
