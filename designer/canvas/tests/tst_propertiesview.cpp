// The product properties page: orientation, product change, continuous
// length, shown values and escaping.

#include "canvas/ProductPageServices.h"
#include "canvas/PropertiesLogic.h"
#include "canvas/PropertiesView.h"
#include "canvas/UndoRedoModel.h"
#include "model/Db.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/Settings.h"
#include "tests/support/TestMain.h"

#include <QPainter>

using namespace vestra;
using model::Distance;

namespace {

// Builds an A4 product with a single label of the given size in millimetres. Width against height
// is what the orientation tests vary; the brand "Test" and the markup in the description serve the
// escaping test.
model::Template rectTemplate(const QString &part, double wMm, double hMm)
{
    model::Template t("Test", part, "Test <b>label</b>", "A4", Distance::mm(210),
                      Distance::mm(297), Distance());
    model::FrameRect frame(Distance::mm(wMm), Distance::mm(hMm), Distance(), Distance(),
                           Distance(), "0");
    frame.addLayout(model::Layout(1, 1, Distance(), Distance(), Distance::mm(wMm),
                                  Distance::mm(hMm)));
    t.addFrame(frame);
    return t;
}

// Records what the page shows on its preview; answers the product chooser.
struct FakeServices
{
    // Templates handed out one per chooser call. When the list is empty the chooser returns a null
    // template, which the page takes as a cancel.
    QList<model::Template> answers;
    int chooserCalls = 0;
    model::Template shown;
    bool rotate = false;

    // Puts lambdas that capture this object into the shared service instance, so the object must
    // stay at its address and outlive any view that calls them.
    FakeServices()
    {
        auto &s = ProductPageServices::instance();
        s.chooseProduct = [this](QWidget *) {
            ++chooserCalls;
            return answers.isEmpty() ? model::Template() : answers.takeFirst();
        };
        s.showSheet = [this](QWidget *, const model::Template &t, bool, bool r) {
            shown = t;
            rotate = r;
        };
    }
    // Restores the default services; otherwise the shared instance would keep lambdas pointing at
    // a destroyed object.
    ~FakeServices() { ProductPageServices::instance() = ProductPageServices(); }
};

// Member order matters. The fake services come first, so they are in place before the view is
// built and are removed after it is gone; the model precedes the undo model, which takes its
// address.
struct Fixture
{
    FakeServices services;
    model::Model model;
    UndoRedoModel undo{&model};
    PropertiesView view;
    QList<QString> checkpoints;

    // The template is set and the modified flag cleared before anything is connected, so a test
    // starts with no checkpoints and an unmodified model.
    explicit Fixture(const model::Template &t)
    {
        model.setTmplate(t);
        model.clearModified();
        QObject::connect(&undo, &UndoRedoModel::changed,
                         [this] { checkpoints.append(undo.undoDescription()); });
        view.setModel(&model, &undo);
    }

    // setCurrentIndex alone does not emit activated, which Qt reserves for choices by the user, so
    // the signal is sent by hand.
    void chooseOrientation(int index)
    {
        view.ui().orientationCombo->setCurrentIndex(index);
        emit view.ui().orientationCombo->activated(index);
    }
};

} // namespace

class TestPropertiesView : public QObject
{
    Q_OBJECT

private slots:
    // The names come first because settings are located by them. Db supplies the shipped products
    // that two of the tests look up.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        model::Settings::init();
        model::Db::init();
    }

    // Resets the unit before each test, because continuousLength leaves it at inches.
    void init() { model::Settings::setUnits(model::Units::mm()); }

    // Index 0 is horizontal and 1 vertical, as seen after rotation: 100 x 50 gives 0, or 1 when
    // rotated. rotationForOrientation goes the other way, so 50 x 100 needs rotation to reach 0. A
    // square is always 0 and never rotates.
    void orientationRules()
    {
        const Distance a = Distance::mm(100), b = Distance::mm(50);
        QCOMPARE(orientationIndex(a, b, false), 0);
        QCOMPARE(orientationIndex(a, b, true), 1);
        QCOMPARE(orientationIndex(b, a, false), 1);
        QCOMPARE(orientationIndex(b, a, true), 0);
        QCOMPARE(orientationIndex(a, a, true), 0);
        QCOMPARE(rotationForOrientation(a, b, 1), true);
        QCOMPARE(rotationForOrientation(b, a, 0), true);
        QCOMPARE(rotationForOrientation(a, a, 1), false);
    }

    void wideLabelRotates()
    {
        Fixture f(rectTemplate("W", 100, 50));
        QCOMPARE(f.view.ui().orientationCombo->currentText(), QString("Horizontal orientation"));
        QVERIFY(f.view.ui().orientationCombo->isEnabled());
        f.chooseOrientation(1);
        QCOMPARE(f.checkpoints, QList<QString>{"Product Rotate"});
        QVERIFY(f.model.rotate());
        QVERIFY(f.services.rotate);
        // Choosing the orientation already in force must not add a second undo step.
        f.chooseOrientation(1);
        QCOMPARE(f.checkpoints.size(), 1);
    }

    // The unrotated state of a tall label is index 1, so here index 0 is the choice that rotates,
    // the reverse of the wide label.
    void tallLabelRotatesToHorizontal()
    {
        Fixture f(rectTemplate("T", 50, 100));
        QCOMPARE(f.view.ui().orientationCombo->currentText(), QString("Vertical orientation"));
        f.chooseOrientation(0);
        QVERIFY(f.model.rotate());
    }

    void changeProduct()
    {
        Fixture f(rectTemplate("W", 100, 50));
        f.chooseOrientation(1);
        // Drops the "Product Rotate" entry and the modified flag left by the setup, so the checks
        // below see only the product change.
        f.checkpoints.clear();
        f.model.clearModified();

        // Cancelled: nothing changes.
        f.view.ui().changeProductButton->click();
        QCOMPARE(f.services.chooserCalls, 1);
        QVERIFY(f.checkpoints.isEmpty());
        QVERIFY(!f.model.isModified());
        QCOMPARE(f.model.tmplate().part(), QString("W"));

        // Another oblong product keeps the rotation.
        f.services.answers << rectTemplate("W2", 80, 40);
        f.view.ui().changeProductButton->click();
        QCOMPARE(f.checkpoints, QList<QString>{"Change Product"});
        QCOMPARE(f.model.tmplate().part(), QString("W2"));
        QVERIFY(f.model.rotate());

        // A square one clears it and disables the list.
        f.services.answers << rectTemplate("S", 40, 40);
        f.view.ui().changeProductButton->click();
        // Rotation means nothing for 40 x 40, so a leftover flag must not survive the change.
        QVERIFY(!f.model.rotate());
        QVERIFY(!f.view.ui().orientationCombo->isEnabled());
        QCOMPARE(f.view.ui().orientationCombo->currentIndex(), 0);
    }

    void continuousLength()
    {
        const model::Template tape = model::Db::lookupTemplateFromName("Brother DK-22205");
        QVERIFY(!tape.isNull());
        Fixture f(tape);
        // The view is never shown, so isVisible() would be false for every child; isVisibleTo asks
        // whether it would appear along with the view.
        QVERIFY(f.view.ui().parametersGroupBox->isVisibleTo(&f.view));
        QDoubleSpinBox *spin = f.view.ui().lengthSpin;
        QCOMPARE(spin->decimals(), 2);
        QCOMPARE(spin->singleStep(), 0.01);
        QCOMPARE(spin->minimum(), 12.7);
        QCOMPARE(spin->maximum(), 1000.0);
        QCOMPARE(spin->value(), 100.0);
        QSignalSpy sizeSpy(&f.model, &model::Model::sizeChanged);
        // Editing the length changes the model's height at once with one size signal, but records
        // no checkpoint.
        spin->setValue(150);
        QVERIFY(qAbs(f.model.h().mm() - 150) < 1e-9);
        QCOMPARE(sizeSpy.count(), 1);
        QVERIFY(f.checkpoints.isEmpty());

        // A change of unit redisplays the length.
        model::Settings::setUnits(model::Units::in());
        QCOMPARE(spin->decimals(), 3);
        // 150 mm is 5.9055 in, which three decimals show as 5.906; the tolerance allows for that
        // rounding.
        QVERIFY(qAbs(spin->value() - 150 / 25.4) < 0.001);
        QVERIFY(f.view.ui().labelSizeLabel->text().contains("in"));
    }

    void shippedProductValues()
    {
        const model::Template avery = model::Db::lookupTemplateFromName("Avery 5160");
        QVERIFY(!avery.isNull());
        Fixture f(avery);
        QCOMPARE(f.view.ui().vendorLabel->text(),
                 QString("<a href='https://www.avery.com/'>Avery</a>"));
        QVERIFY(f.view.ui().similarProductsGroupBox->isVisibleTo(&f.view));
        QVERIFY(f.view.ui().similarBrowser->toPlainText().contains("Avery 8160"));
        QVERIFY(f.view.ui().labelSizeLabel->text().contains("mm"));
        QCOMPARE(f.services.shown.name(), avery.name());
        f.view.resize(886, 742);
        const QString dir = QStringLiteral(ORVO_BINARY_DIR) + "/screenshots";
        QDir().mkpath(dir);
        QVERIFY(f.view.grab().save(dir + "/propertiesview.png"));
    }

    // Text from a template goes into labels that can show rich text, so markup must appear as
    // typed. The javascript address gives plain text instead of a link. In a real link the address
    // is escaped too, since a bare quote would end the single-quoted href.
    void valuesFromFilesAreEscaped()
    {
        model::Template t = rectTemplate("<i>P1</i>", 100, 50);
        t.setProductUrl("javascript:alert(1)");
        Fixture f(t);
        // Not a known vendor: the plain brand; the part is no link.
        QCOMPARE(f.view.ui().vendorLabel->text(), QString("Test"));
        QCOMPARE(f.view.ui().partLabel->text(), QString("&lt;i&gt;P1&lt;/i&gt;"));
        QCOMPARE(f.view.ui().descriptionLabel->textFormat(), Qt::PlainText);
        QCOMPARE(linkOrText("https://x.example/a?b=1&c='2'", "<b>"),
                 QString("<a href='https://x.example/a?b=1&amp;c=&#39;2&#39;'>&lt;b&gt;</a>"));
        QCOMPARE(linkOrText("", "P"), QString("P"));
        QVERIFY(f.view.ui().similarProductsNullBox->isVisibleTo(&f.view));
    }

    // A model without an undo model leaves the page disabled and blank, and the preview service is
    // never called, so the recorded template stays null.
    void withoutUndoModelPageIsEmpty()
    {
        FakeServices services;
        model::Model model;
        model.setTmplate(rectTemplate("W", 100, 50));
        PropertiesView view;
        view.setModel(&model, nullptr);
        QVERIFY(!view.isEnabled());
        QVERIFY(view.ui().vendorLabel->text().isEmpty());
        QVERIFY(!view.ui().parametersGroupBox->isVisibleTo(&view));
        QVERIFY(!view.ui().orientationCombo->isEnabled());
        QVERIFY(services.shown.isNull());
    }
};

ORVO_TEST_MAIN(TestPropertiesView)

#include "tst_propertiesview.moc"
