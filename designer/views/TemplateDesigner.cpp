/*
 * Runs a wizard that describes a label product step by step and saves it as a user template. The
 * pages share their data through QWizard fields with names such as "rect.w"; lengths in them are
 * bare numbers in the user's display unit. The wizard takes a snapshot of these fields to choose
 * the next page, to size the layouts and to build the template for preview, test print and saving.
 * Copying an existing product fills the same fields up front, and the pages then keep those values
 * instead of their defaults. Pages register fields in their constructors and derive limits in
 * initializePage, when the earlier answers are known.
 */
#include "views/TemplateDesigner.h"

#include "model/Db.h"
#include "model/FrameCd.h"
#include "model/FrameContinuous.h"
#include "model/FrameEllipse.h"
#include "model/FramePath.h"
#include "model/FrameRect.h"
#include "model/FrameRound.h"
#include "model/Markup.h"
#include "model/Model.h"
#include "model/Paper.h"
#include "model/Settings.h"
#include "render/PageRenderer.h"
#include "services/AccessKey.h"
#include "services/Prompter.h"
#include "views/SelectProductDialog.h"
#include "views/SimplePreview.h"
#include "views/TemplateDesignerLogic.h"

#include <QComboBox>
#include <QCommandLinkButton>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>

namespace vestra {

using model::Distance;
using model::Settings;
using model::Units;

namespace {

// Room for any copied length until a page sets its own maxima.
constexpr double kOpenMaximum = 1e6;

// Suffix, decimals and step of the display unit.
void applyUnit(QDoubleSpinBox *spin, const Units &units)
{
    // Decimals matter for more than display: a QDoubleSpinBox rounds its value and its range to
    // them. The unit is therefore applied before ranges and values are set.
    spin->setSuffix(QStringLiteral(" ") + units.toTrName());
    spin->setDecimals(units.resolutionDigits());
    spin->setSingleStep(units.resolution());
}

// A fresh QDoubleSpinBox stops at 99.99, which would cut off longer values, for example in
// millimetres or points. The open default maximum prevents that for values set before the page is
// first shown.
void prepareLength(QDoubleSpinBox *spin, const Units &units, double maximum = kOpenMaximum)
{
    applyUnit(spin, units);
    spin->setRange(0, maximum);
}

// The default lengths are kept in points, 72 to the inch, so 252 points give 3.5 when the display
// unit is inches.
double inUnits(double points, const Units &units)
{
    return Distance::pt(points).inUnits(units);
}

// A plain widget holding the form, laid out inside the page; its captions
// name the fields beside them.
template<typename Page>
void placeForm(Page *page)
{
    // setupUi installs its layout on this inner widget, which leaves the page free for a layout
    // with zero margins. The page class itself holds the form's members, so its code still reaches
    // the fields directly.
    auto *content = new QWidget(page);
    page->setupUi(content);
    captionGridFields(content);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

// Gives null when the page is not in a wizard yet or the wizard is of another type. Page code has
// to check the result before using it.
TemplateDesigner *designerOf(QWizard *wizard)
{
    return qobject_cast<TemplateDesigner *>(wizard);
}

// Default lengths of a new design, in points.
constexpr double kDefaultRectW = 252, kDefaultRectH = 144, kDefaultRectR = 0;
// 54 points are 0.75 inch.
constexpr double kDefaultRoundR = 54;
constexpr double kDefaultEllipseW = 252, kDefaultEllipseH = 144;
constexpr double kDefaultCdR1 = 166.5, kDefaultCdR2 = 58.5, kDefaultCdClip = 0;
// 9 points are an eighth of an inch.
constexpr double kDefaultWaste = 0, kDefaultMargin = 9;

// The text has to match a paper name in the combo box of the page size page, which searches for it
// and falls back to its first entry if it is not found.
QString defaultPageSize(Settings::PageSizeFamily family)
{
    return family == Settings::ISO ? QStringLiteral("A4") : QStringLiteral("US Letter");
}

} // namespace

// ================================================================ wizard

TemplateDesigner::TemplateDesigner(QWidget *parent) : QWizard(parent)
{
    setWindowTitle(tr("Product Template Designer"));
    setPixmap(QWizard::LogoPixmap, QPixmap(QStringLiteral(":/images/quillmark-logo-48.png")));
    setWizardStyle(QWizard::ModernStyle);
    // With dependent pages, QWizard calls initializePage whenever the user arrives with Next, not
    // just the first time. The size and layout pages rely on this, because their limits follow
    // from answers that may have changed in between.
    setOption(QWizard::IndependentPages, false);
    setOption(QWizard::NoBackButtonOnStartPage, true);

    // The wizard takes ownership of the pages, and the fields they registered in their
    // constructors become available through it now. Since the pages all exist from the start,
    // loadFromTemplate can fill in pages the user has not reached yet.
    setPage(TD_INTRO, new TemplateDesignerIntroPage);
    setPage(TD_NAME, new TemplateDesignerNamePage);
    setPage(TD_PAGE_SIZE, new TemplateDesignerPageSizePage);
    setPage(TD_SHAPE, new TemplateDesignerShapePage);
    setPage(TD_RECT, new TemplateDesignerRectPage);
    setPage(TD_ROUND, new TemplateDesignerRoundPage);
    setPage(TD_ELLIPSE, new TemplateDesignerEllipsePage);
    setPage(TD_CD, new TemplateDesignerCdPage);
    setPage(TD_PATH, new TemplateDesignerPathPage);
    setPage(TD_CONTINUOUS, new TemplateDesignerContinuousPage);
    setPage(TD_N_LAYOUTS, new TemplateDesignerNLayoutsPage);
    setPage(TD_ONE_LAYOUT, new TemplateDesignerOneLayoutPage);
    setPage(TD_TWO_LAYOUT, new TemplateDesignerTwoLayoutPage);
    setPage(TD_APPLY, new TemplateDesignerApplyPage);
}

// Replaces QWizard's default order by page number: the route depends on the answers so far and on
// whether the copied product is path-based. QWizard may ask at any time, for instance to update
// its buttons, so this must not change any state.
int TemplateDesigner::nextId() const
{
    return templateDesignerNextId(currentId(), fields(), mCopyIsPath);
}

// Copies the current values into a map, so that the functions taking it need no access to the
// wizard. The names come from templateDesignerFieldNames(): a field registered on a page but
// absent from that list does not reach them.
QVariantMap TemplateDesigner::fields() const
{
    QVariantMap map;
    for (const QString &name : templateDesignerFieldNames())
        map.insert(name, field(name));
    return map;
}

// These four take a new snapshot on each call, so the result follows the latest entries and
// nothing has to be kept in step.
double TemplateDesigner::itemWidth() const { return designerItemWidth(fields()); }
double TemplateDesigner::itemHeight() const { return designerItemHeight(fields()); }
double TemplateDesigner::itemXWaste() const { return designerItemXWaste(fields()); }
double TemplateDesigner::itemYWaste() const { return designerItemYWaste(fields()); }

void TemplateDesigner::addLayouts(model::Frame &frame) const
{
    addDesignerLayouts(frame, fields(), Settings::units());
}

// The fields carry no unit, so the display unit is passed along to give the numbers their meaning.
model::Template TemplateDesigner::buildTemplate() const
{
    return buildDesignerTemplate(fields(), Settings::units());
}

// Fills the fields of the pages from an existing product. It writes through setField, so the
// change signals of the widgets fire as if the user had typed, and the order of some steps
// matters.
void TemplateDesigner::loadFromTemplate(const model::Template &tmplate)
{
    const Units units = Settings::units();
    // Fields expect display units, so each length goes through this conversion.
    auto len = [&units](Distance d) { return d.inUnits(units); };

    // Tells the size and layout pages to keep the values loaded here instead of applying their
    // defaults.
    mIsBasedOnCopy = true;
    setField(QStringLiteral("name.brand"), tmplate.brand());
    // A part named 1234 becomes "1234 (Copy)", so the copy does not start with the same name as
    // its source.
    setField(QStringLiteral("name.part"),
             tmplate.part() + QStringLiteral(" (%1)").arg(tr("Copy")));
    setField(QStringLiteral("name.description"), tmplate.description());
    // The paper name has to come first. Changing it runs onComboChanged, which may overwrite
    // width, height and roll width; the lines after it then put the template's own sizes in.
    setField(QStringLiteral("pageSize.pageSize"),
             model::Db::lookupPaperNameFromId(tmplate.paperId()));
    setField(QStringLiteral("pageSize.w"), len(tmplate.pageWidth()));
    setField(QStringLiteral("pageSize.h"), len(tmplate.pageHeight()));
    setField(QStringLiteral("pageSize.rollW"), len(tmplate.rollWidth()));

    // Without a frame there is no shape, margin or layout to copy. Name and page size are already
    // filled in.
    const model::Frame *frame = tmplate.frame();
    if (!frame)
        return;

    // The type of the frame decides which shape is chosen and which page's fields are filled. Path
    // frames have no branch, because the intro page does not load them.
    if (auto *rect = dynamic_cast<const model::FrameRect *>(frame)) {
        setField(QStringLiteral("shape.rect"), true);
        setField(QStringLiteral("rect.w"), len(rect->w()));
        setField(QStringLiteral("rect.h"), len(rect->h()));
        setField(QStringLiteral("rect.r"), len(rect->r()));
        setField(QStringLiteral("rect.xWaste"), len(rect->xWaste()));
        setField(QStringLiteral("rect.yWaste"), len(rect->yWaste()));
    } else if (auto *round = dynamic_cast<const model::FrameRound *>(frame)) {
        setField(QStringLiteral("shape.round"), true);
        setField(QStringLiteral("round.r"), len(round->r()));
        setField(QStringLiteral("round.waste"), len(round->waste()));
    } else if (auto *ellipse = dynamic_cast<const model::FrameEllipse *>(frame)) {
        setField(QStringLiteral("shape.ellipse"), true);
        setField(QStringLiteral("ellipse.w"), len(ellipse->w()));
        setField(QStringLiteral("ellipse.h"), len(ellipse->h()));
        setField(QStringLiteral("ellipse.waste"), len(ellipse->waste()));
    } else if (auto *cd = dynamic_cast<const model::FrameCd *>(frame)) {
        setField(QStringLiteral("shape.cd"), true);
        setField(QStringLiteral("cd.r1"), len(cd->r1()));
        setField(QStringLiteral("cd.r2"), len(cd->r2()));
        setField(QStringLiteral("cd.xClip"), len(cd->w()));
        setField(QStringLiteral("cd.yClip"), len(cd->h()));
        setField(QStringLiteral("cd.waste"), len(cd->waste()));
    } else if (auto *tape = dynamic_cast<const model::FrameContinuous *>(frame)) {
        setField(QStringLiteral("shape.continuous"), true);
        setField(QStringLiteral("continuous.w"), len(tape->w()));
        // The roll width has a second field on the tape page, so the value is written to both.
        setField(QStringLiteral("continuous.rollW"), len(tmplate.rollWidth()));
        setField(QStringLiteral("continuous.hMin"), len(tape->hMin()));
        setField(QStringLiteral("continuous.hMax"), len(tape->hMax()));
        setField(QStringLiteral("continuous.hDefault"), len(tape->hDefault()));
    }

    // Margins are stored among the frame's markups and other kinds are passed over. If there are
    // several margins, the last one stays.
    for (const auto &markup : frame->markups()) {
        auto *margin = dynamic_cast<const model::MarkupMargin *>(markup.get());
        if (!margin)
            continue;
        const double x = len(margin->xSize());
        const double y = len(margin->ySize());
        // The margin goes to the fields of each shape that has one, without asking which shape was
        // chosen. The round, ellipse and CD pages have a single margin field and take the x value.
        setField(QStringLiteral("rect.xMargin"), x);
        setField(QStringLiteral("rect.yMargin"), y);
        setField(QStringLiteral("round.margin"), x);
        setField(QStringLiteral("ellipse.margin"), x);
        setField(QStringLiteral("cd.margin"), x);
        setField(QStringLiteral("continuous.xMargin"), x);
        setField(QStringLiteral("continuous.yMargin"), y);
    }

    // One layout goes to the single-layout page. With two or more, the first two are copied, since
    // the wizard has fields for no more. With none, the layout fields stay as they are.
    const auto &layouts = frame->layouts();
    if (layouts.size() == 1) {
        const model::Layout &l = layouts.front();
        setField(QStringLiteral("oneLayout.nx"), l.nx());
        setField(QStringLiteral("oneLayout.ny"), l.ny());
        setField(QStringLiteral("oneLayout.x0"), len(l.x0()));
        setField(QStringLiteral("oneLayout.y0"), len(l.y0()));
        setField(QStringLiteral("oneLayout.dx"), len(l.dx()));
        setField(QStringLiteral("oneLayout.dy"), len(l.dy()));
    } else if (layouts.size() >= 2) {
        auto it = layouts.begin();
        // The suffix completes the field name, so "twoLayout.x0" with "2" is "twoLayout.x02". The
        // iterator can advance twice because the size was checked above.
        for (const QString &suffix : {QStringLiteral("1"), QStringLiteral("2")}) {
            const model::Layout &l = *it++;
            setField(QStringLiteral("twoLayout.nx") + suffix, l.nx());
            setField(QStringLiteral("twoLayout.ny") + suffix, l.ny());
            setField(QStringLiteral("twoLayout.x0") + suffix, len(l.x0()));
            setField(QStringLiteral("twoLayout.y0") + suffix, len(l.y0()));
            setField(QStringLiteral("twoLayout.dx") + suffix, len(l.dx()));
            setField(QStringLiteral("twoLayout.dy") + suffix, len(l.dy()));
        }
    }
}

// Prints one sheet of the current design so that it can be compared with the real product. Nothing
// is saved, and the design stays open for changes.
void TemplateDesigner::printTestSheet()
{
    // The renderer gets a plain pointer, so the document has to outlive it. Being declared first,
    // it is destroyed after the renderer.
    auto document = std::make_unique<model::Model>();
    document->setTmplate(buildTemplate());

    model::PageRenderer renderer(document.get());
    const model::Frame *frame = document->tmplate().frame();
    // As many copies as the frame has labels fill a whole sheet, starting at the first position.
    // Without a frame nothing is requested.
    renderer.setNCopies(frame ? frame->nLabels() : 0);
    renderer.setStartItem(0);
    // The document has just a template and no content of its own, so the outlines are what makes
    // the label positions visible on paper.
    renderer.setPrintOutlines(true);

    QPrinter printer(QPrinter::HighResolution);
    // The dialog writes the user's choices into this printer, which is then used for printing.
    // Selection, page range and current page are switched off, as there is just the one sheet to
    // print.
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Cancelling the dialog prints nothing.
    if (prompter().exec(&dialog) == QDialog::Accepted)
        renderer.print(&printer);
}

// Blocks until the wizard is closed. No result is handed back because the last page saves the
// template itself.
void runTemplateDesigner(QWidget *parent)
{
    TemplateDesigner wizard(parent);
    prompter().exec(&wizard);
}

// ================================================================ intro

TemplateDesignerIntroPage::TemplateDesignerIntroPage(QWidget *parent) : QWizardPage(parent)
{
    // The form has to be placed first: it creates the buttons that are connected below.
    placeForm(this);
    setTitle(tr("Welcome"));
    setSubTitle(tr("Welcome to the Quillmark Product Template Designer."));
    setPixmap(QWizard::WatermarkPixmap,
              QPixmap(QStringLiteral(":images/TemplateDesigner/wizard-banner.png")));
    connect(copyButton, &QAbstractButton::clicked, this,
            &TemplateDesignerIntroPage::onCopyButtonClicked);
    connect(newButton, &QAbstractButton::clicked, this,
            &TemplateDesignerIntroPage::onNewButtonClicked);
}

// Lets the user pick a product and moves on with its data. Cancelling the dialog leaves the wizard
// on this page.
void TemplateDesignerIntroPage::onCopyButtonClicked()
{
    TemplateDesigner *td = designerOf(wizard());
    if (!td)
        return;
    SelectProductDialog dialog;
    // The result of exec is not needed, since tmplate() gives a null template unless the user left
    // with Select.
    prompter().exec(&dialog);
    const model::Template tmplate = dialog.tmplate();
    if (tmplate.isNull())
        return;
    // The wizard has no fields for a path outline, so such a product is not loaded. The flag is
    // set instead, and nextId() passes it on when the next page is chosen.
    if (dynamic_cast<const model::FramePath *>(tmplate.frame())) {
        td->setCopyIsPath(true);
    } else {
        // Clears the flag that an earlier choice of a path-based product may have left.
        td->setCopyIsPath(false);
        td->loadFromTemplate(tmplate);
    }
    td->next();
}

// Starts without loading a product. The path flag is cleared as well, or an earlier copy attempt
// would still steer the route.
void TemplateDesignerIntroPage::onNewButtonClicked()
{
    TemplateDesigner *td = designerOf(wizard());
    if (!td)
        return;
    td->setCopyIsPath(false);
    td->next();
}

// ================================================================ name

TemplateDesignerNamePage::TemplateDesignerNamePage(QWidget *parent) : QWizardPage(parent)
{
    placeForm(this);
    setTitle(tr("Name and Description"));
    setSubTitle(tr("Please enter the following identifying information about the product."));
    // Removes whatever text the form put there; onChanged fills the label after the first edit.
    warningLabel->setText(QString());
    // Line edits are registered without naming a property, as QWizard knows to use their text.
    registerField(QStringLiteral("name.brand"), brandEntry);
    registerField(QStringLiteral("name.part"), partEntry);
    registerField(QStringLiteral("name.description"), descriptionEntry);
    connect(brandEntry, &QLineEdit::textChanged, this, &TemplateDesignerNamePage::onChanged);
    connect(partEntry, &QLineEdit::textChanged, this, &TemplateDesignerNamePage::onChanged);
}

// Checks brand and part after each edit; the description has no influence. The result is stored
// before completeChanged is emitted, because the wizard reacts to that signal by asking the page
// again whether Next may be enabled.
void TemplateDesignerNamePage::onChanged()
{
    const NamePageState state = templateDesignerNameState(brandEntry->text(), partEntry->text());
    warningLabel->setText(state.warning);
    mCanContinue = state.complete;
    emit completeChanged();
}

// ================================================================ page size

TemplateDesignerPageSizePage::TemplateDesignerPageSizePage(QWidget *parent) : QWizardPage(parent)
{
    placeForm(this);
    setTitle(tr("Page Size"));
    setSubTitle(tr("Please select the product page size."));

    // The two special entries come before the paper names from the database. That puts "other" at
    // index 0, which is also the fallback when the default paper is not in the list.
    pageSizeCombo->addItem(templateDesignerOtherText());
    pageSizeCombo->addItem(templateDesignerRollText());
    pageSizeCombo->addItems(model::Db::paperNames());
    const int index =
        pageSizeCombo->findText(defaultPageSize(Settings::preferedPageSizeFamily()));
    pageSizeCombo->setCurrentIndex(index >= 0 ? index : 0);

    // Unit and maximum are set before the first values, which would otherwise be limited to the
    // spin boxes' built-in range.
    const Units units = Settings::units();
    const double maximum = maxPageSizeInUnits(units);
    for (QDoubleSpinBox *spin : {wSpin, hSpin, rollWSpin})
        prepareLength(spin, units, maximum);

    // The starting state is set by hand because onComboChanged is connected at the end of the
    // constructor and has not seen the selection made above.
    const QString entry = pageSizeCombo->currentText();
    const bool other = entry == templateDesignerOtherText();
    const bool roll = entry == templateDesignerRollText();
    wSpin->setEnabled(other || roll);
    hSpin->setEnabled(other || roll);
    rollWSpin->setEnabled(roll);
    if (!other && !roll) {
        const model::Paper paper = model::Db::lookupPaperFromName(entry);
        wSpin->setValue(paper.width().inUnits(units));
        hSpin->setValue(paper.height().inUnits(units));
    }

    // For a combo box QWizard would use the index by default. Registering the text lets other code
    // read and set the paper by name, whatever its position in the list.
    registerField(QStringLiteral("pageSize.pageSize"), pageSizeCombo, "currentText",
                  SIGNAL(currentTextChanged(QString)));
    // QWizard has no default property for QDoubleSpinBox, so both the property and its change
    // signal are named. The length fields of the other pages need the same.
    registerField(QStringLiteral("pageSize.w"), wSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("pageSize.h"), hSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("pageSize.rollW"), rollWSpin, "value",
                  SIGNAL(valueChanged(double)));
    connect(pageSizeCombo, &QComboBox::currentTextChanged, this,
            &TemplateDesignerPageSizePage::onComboChanged);
}

// Keeps the size fields in step with the chosen entry. A listed paper fills in its size and locks
// the fields. "Other" unlocks width and height and keeps their values, so after US Letter the user
// starts from 8.5 by 11 inches. "Roll" unlocks the roll width too.
void TemplateDesignerPageSizePage::onComboChanged()
{
    const QString entry = pageSizeCombo->currentText();
    const bool other = entry == templateDesignerOtherText();
    const bool roll = entry == templateDesignerRollText();
    if (!other && !roll) {
        const Units units = Settings::units();
        const model::Paper paper = model::Db::lookupPaperFromName(entry);
        wSpin->setValue(paper.width().inUnits(units));
        hSpin->setValue(paper.height().inUnits(units));
        rollWSpin->setValue(0);
    } else if (other) {
        // Other than for a roll, the roll width is reset, so a value typed earlier does not stay
        // behind in a locked field.
        rollWSpin->setValue(0);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{wSpin, hSpin, wLabel, hLabel})
        w->setEnabled(other || roll);
    rollWSpin->setEnabled(roll);
    rollWLabel->setEnabled(roll);
}

// ================================================================ shape

TemplateDesignerShapePage::TemplateDesignerShapePage(QWidget *parent) : QWizardPage(parent)
{
    placeForm(this);
    setTitle(tr("Product Shape"));
    setSubTitle(tr("Please select the basic product shape."));
    // Radio buttons are registered by their checked state, so each field is true or false. The
    // shape chosen here helps to decide which size page comes next.
    registerField(QStringLiteral("shape.rect"), rectRadio);
    registerField(QStringLiteral("shape.round"), roundRadio);
    registerField(QStringLiteral("shape.ellipse"), ellipseRadio);
    registerField(QStringLiteral("shape.cd"), cdRadio);
    registerField(QStringLiteral("shape.continuous"), continuousRadio);
}

// ================================================================ size pages

namespace {

// A free function has no tr(), so the translation context is named explicitly. The rectangle,
// round, ellipse and CD pages share the text.
QString sizeSubTitle()
{
    return QCoreApplication::translate("TemplateDesigner",
                                       "Please adjust the size parameters of a single product "
                                       "item.");
}

using LengthFields = std::initializer_list<std::pair<const char *, QDoubleSpinBox *>>;
using FieldRegistrar = std::function<void(const QString &, QDoubleSpinBox *)>;

// Prepares each length field for the display unit and registers it.
void registerLengths(const LengthFields &fields, const FieldRegistrar &registrar)
{
    // registerField is a protected member of QWizardPage and cannot be called from here, so each
    // page passes a small function that calls it on the page's behalf.
    const Units units = Settings::units();
    for (const auto &[name, spin] : fields) {
        prepareLength(spin, units);
        registrar(QString::fromLatin1(name), spin);
    }
}

// Page sides from the fields; m is the smaller one.
struct PageSides
{
    double W = 0, H = 0, m = 0;
};

// Reads the sides in display units. A page without a wizard gets zeros. For US Letter in inches
// the result is 8.5, 11 and a smaller side of 8.5.
PageSides pageSides(const QWizard *wizard)
{
    PageSides s;
    s.W = wizard ? wizard->field(QStringLiteral("pageSize.w")).toDouble() : 0;
    s.H = wizard ? wizard->field(QStringLiteral("pageSize.h")).toDouble() : 0;
    s.m = std::min(s.W, s.H);
    return s;
}

// Whether the page applies its defaults now: once per wizard, never on a copy.
bool takeDefaults(QWizard *wizard, bool *alreadyInitialized)
{
    // The flag is set just when the defaults are really due. A later visit then changes the limits
    // but not the values the user has entered.
    TemplateDesigner *td = designerOf(wizard);
    if (!td || td->isBasedOnCopy() || *alreadyInitialized)
        return false;
    *alreadyInitialized = true;
    return true;
}

} // namespace


TemplateDesignerRectPage::TemplateDesignerRectPage(QWidget *parent) : QWizardPage(parent)
{
    placeForm(this);
    setTitle(tr("Product Size"));
    setSubTitle(sizeSubTitle());
    // The fields start with the open maximum, so a product copied on the first page can store its
    // sizes here before this page knows the real limits.
    registerLengths({{"rect.w", wSpin}, {"rect.h", hSpin}, {"rect.r", rSpin},
                            {"rect.xWaste", xWasteSpin}, {"rect.yWaste", yWasteSpin},
                            {"rect.xMargin", xMarginSpin}, {"rect.yMargin", yMarginSpin}},
                    [this](const QString &name, QDoubleSpinBox *spin) {
                        registerField(name, spin, "value", SIGNAL(valueChanged(double)));
                    });
}

// Sets the limits on each visit, as the page size may have changed, and the default values once.
// On US Letter in inches, width goes up to 8.5, height to 11, the radius to 4.25, and waste and
// margins to 2.125.
void TemplateDesignerRectPage::initializePage()
{
    const PageSides s = pageSides(wizard());
    // Lowering a maximum also pulls a larger current value down to it, and that applies to copied
    // sizes too.
    wSpin->setMaximum(s.W);
    hSpin->setMaximum(s.H);
    rSpin->setMaximum(s.m / 2);
    for (QDoubleSpinBox *spin : {xWasteSpin, yWasteSpin, xMarginSpin, yMarginSpin})
        spin->setMaximum(s.m / 4);
    if (!takeDefaults(wizard(), &mAlreadyInitialized))
        return;
    const Units u = Settings::units();
    // Set after the limits, so a default that does not fit is cut to size: on a page 2 inches
    // wide, the default width of 3.5 inches becomes 2.
    wSpin->setValue(inUnits(kDefaultRectW, u));
    hSpin->setValue(inUnits(kDefaultRectH, u));
    rSpin->setValue(inUnits(kDefaultRectR, u));
    xWasteSpin->setValue(inUnits(kDefaultWaste, u));
    yWasteSpin->setValue(inUnits(kDefaultWaste, u));
    xMarginSpin->setValue(inUnits(kDefaultMargin, u));
    yMarginSpin->setValue(inUnits(kDefaultMargin, u));
}

TemplateDesignerRoundPage::TemplateDesignerRoundPage(QWidget *parent) : QWizardPage(parent)
{
    placeForm(this);
    setTitle(tr("Product Size"));
    setSubTitle(sizeSubTitle());
    registerLengths({{"round.r", rSpin}, {"round.waste", wasteSpin},
                            {"round.margin", marginSpin}},
                    [this](const QString &name, QDoubleSpinBox *spin) {
                        registerField(name, spin, "value", SIGNAL(valueChanged(double)));
                    });
}

// Works like the rectangle page, with the shorter page side as the measure: half of it for the
// radius, so that the circle fits the page, and a quarter for waste and margin.
void TemplateDesignerRoundPage::initializePage()
{
    const PageSides s = pageSides(wizard());
    rSpin->setMaximum(s.m / 2);
    wasteSpin->setMaximum(s.m / 4);
    marginSpin->setMaximum(s.m / 4);
    if (!takeDefaults(wizard(), &mAlreadyInitialized))
        return;
    const Units u = Settings::units();
    rSpin->setValue(inUnits(kDefaultRoundR, u));
    wasteSpin->setValue(inUnits(kDefaultWaste, u));
    marginSpin->setValue(inUnits(kDefaultMargin, u));
}

TemplateDesignerEllipsePage::TemplateDesignerEllipsePage(QWidget *parent) : QWizardPage(parent)
{
    placeForm(this);
    setTitle(tr("Product Size"));
    setSubTitle(sizeSubTitle());
    registerLengths({{"ellipse.w", wSpin}, {"ellipse.h", hSpin},
                            {"ellipse.waste", wasteSpin}, {"ellipse.margin", marginSpin}},
                    [this](const QString &name, QDoubleSpinBox *spin) {
                        registerField(name, spin, "value", SIGNAL(valueChanged(double)));
                    });
}

// Width and height are limited by their own page side, waste and margin by a quarter of the
// shorter one. The limits come first here too, so the defaults are held within them.
void TemplateDesignerEllipsePage::initializePage()
{
    const PageSides s = pageSides(wizard());
    wSpin->setMaximum(s.W);
    hSpin->setMaximum(s.H);
    wasteSpin->setMaximum(s.m / 4);
    marginSpin->setMaximum(s.m / 4);
    if (!takeDefaults(wizard(), &mAlreadyInitialized))
        return;
    const Units u = Settings::units();
    wSpin->setValue(inUnits(kDefaultEllipseW, u));
    hSpin->setValue(inUnits(kDefaultEllipseH, u));
    wasteSpin->setValue(inUnits(kDefaultWaste, u));
    marginSpin->setValue(inUnits(kDefaultMargin, u));
}

TemplateDesignerCdPage::TemplateDesignerCdPage(QWidget *parent) : QWizardPage(parent)
{
    placeForm(this);
    setTitle(tr("Product Size"));
    setSubTitle(sizeSubTitle());
    registerLengths({{"cd.r1", r1Spin}, {"cd.r2", r2Spin}, {"cd.xClip", xClipSpin},
                            {"cd.yClip", yClipSpin}, {"cd.waste", wasteSpin},
                            {"cd.margin", marginSpin}},
                    [this](const QString &name, QDoubleSpinBox *spin) {
                        registerField(name, spin, "value", SIGNAL(valueChanged(double)));
                    });
}

void TemplateDesignerCdPage::initializePage()
{
    const PageSides s = pageSides(wizard());
    r1Spin->setMaximum(s.m / 2);
    for (QDoubleSpinBox *spin : {r2Spin, xClipSpin, yClipSpin, wasteSpin, marginSpin})
        spin->setMaximum(s.m / 4);
    if (!takeDefaults(wizard(), &mAlreadyInitialized))
        return;
    const Units u = Settings::units();
    r1Spin->setValue(inUnits(kDefaultCdR1, u));
    r2Spin->setValue(inUnits(kDefaultCdR2, u));
    xClipSpin->setValue(inUnits(kDefaultCdClip, u));
    yClipSpin->setValue(inUnits(kDefaultCdClip, u));
    wasteSpin->setValue(inUnits(kDefaultWaste, u));
    marginSpin->setValue(inUnits(kDefaultMargin, u));
}

// ================================================================ path

TemplateDesignerPathPage::TemplateDesignerPathPage(QWidget *parent) : QWizardPage(parent)
{
    // Registers no fields, as the user has nothing to enter here.
    placeForm(this);
    setTitle(tr("Unsupported Product Style"));
    setSubTitle(tr("Path based product templates are not currently supported by the Product "
                   "Template Designer."));
}

// ================================================================ continuous tape

TemplateDesignerContinuousPage::TemplateDesignerContinuousPage(QWidget *parent)
    : QWizardPage(parent)
{
    // This form is set up directly on the page, without the inner widget that placeForm adds.
    setupUi(this);
    captionGridFields(this);
    setTitle(tr("Continuous Tape Dimensions"));
    setSubTitle(tr("Please enter the tape width, height range, and margins."));

    // A new design starts from these millimetre values in the display units;
    // the unit's decimals and step are applied first so the values read as
    // the fields will show them, and Back returns to them.
    applyUnits();
    const Units units = Settings::units();
    const std::pair<QDoubleSpinBox *, double> starts[] = {
        {contWSpin, 62}, {contRollWSpin, 62}, {contHMinSpin, 25}, {contHMaxSpin, 1000},
        {contHDefaultSpin, 100}, {contXMarginSpin, 1.5}, {contYMarginSpin, 3}};
    // The values are rounded to the unit's decimals as they are set. In inches, 62 mm is 2.4409
    // and reads 2.441 with three decimals.
    for (const auto &[spin, mm] : starts)
        spin->setValue(Distance::mm(mm).inUnits(units));

    // QWizard takes the value a field has when it is added as its initial one, so the fields are
    // registered after the starting values are in place.
    registerField(QStringLiteral("continuous.w"), contWSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("continuous.rollW"), contRollWSpin, "value",
                  SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("continuous.hMin"), contHMinSpin, "value",
                  SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("continuous.hMax"), contHMaxSpin, "value",
                  SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("continuous.hDefault"), contHDefaultSpin, "value",
                  SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("continuous.xMargin"), contXMarginSpin, "value",
                  SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("continuous.yMargin"), contYMarginSpin, "value",
                  SIGNAL(valueChanged(double)));
    // These four are the values isComplete() checks. Roll width and margins cannot change its
    // answer and are not connected.
    for (QDoubleSpinBox *spin : {contWSpin, contHMinSpin, contHMaxSpin, contHDefaultSpin})
        connect(spin, &QDoubleSpinBox::valueChanged, this,
                &TemplateDesignerContinuousPage::onFieldChanged);
}

// Sets unit, minimum and maximum but no values, so it can run again without discarding what was
// entered or copied. In the constructor it has to come before the starting values: a spin box's
// built-in maximum of 99.99 would cut the 1000 mm and 100 mm heights.
void TemplateDesignerContinuousPage::applyUnits()
{
    const Units units = Settings::units();
    const double step = units.resolution();
    for (QDoubleSpinBox *spin : {contWSpin, contRollWSpin, contHMinSpin, contHMaxSpin,
                                 contHDefaultSpin, contXMarginSpin, contYMarginSpin}) {
        applyUnit(spin, units);
        spin->setSuffix(QStringLiteral(" %1").arg(units.toTrName()));
    }
    // Width, roll width and heights keep at least one step of the unit.
    for (QDoubleSpinBox *spin : {contWSpin, contRollWSpin, contHMinSpin, contHMaxSpin,
                                 contHDefaultSpin})
        spin->setMinimum(step);
    // The limits are fixed numbers in whatever unit is shown and do not depend on the page size,
    // unlike on the other size pages. The margins keep the spin box's default minimum of 0.
    for (QDoubleSpinBox *spin : {contWSpin, contRollWSpin, contHMinSpin, contXMarginSpin,
                                 contYMarginSpin})
        spin->setMaximum(9999);
    // The maximum and default heights may be ten times larger than the other lengths, as a tape
    // can be long.
    contHMaxSpin->setMaximum(99999);
    contHDefaultSpin->setMaximum(99999);
}

void TemplateDesignerContinuousPage::initializePage()
{
    applyUnits();
}

// The wizard enables Next according to this answer. The values are compared in display units,
// which works because the four share one unit.
bool TemplateDesignerContinuousPage::isComplete() const
{
    return continuousTapeComplete(contWSpin->value(), contHMinSpin->value(),
                                  contHMaxSpin->value(), contHDefaultSpin->value());
}

// QWizard does not watch the fields itself; it asks isComplete() again when this signal arrives.
void TemplateDesignerContinuousPage::onFieldChanged()
{
    emit completeChanged();
}

// ================================================================ layouts

TemplateDesignerNLayoutsPage::TemplateDesignerNLayoutsPage(QWidget *parent) : QWizardPage(parent)
{
    placeForm(this);
    setTitle(tr("Number of Layouts"));
    setSubTitle(tr("Please select the number of layouts required."));
    // Two boolean fields, which are among the answers that choose the route.
    registerField(QStringLiteral("nLayouts.one"), oneLayoutRadio);
    registerField(QStringLiteral("nLayouts.two"), twoLayoutsRadio);
}

namespace {

// Collects what the layout limits and proposals are based on: the page size and the size and waste
// of one item, in display units. The caller has to pass a valid wizard.
LayoutQuantities quantitiesOf(const TemplateDesigner *td)
{
    return layoutQuantities(td->field(QStringLiteral("pageSize.w")).toDouble(),
                            td->field(QStringLiteral("pageSize.h")).toDouble(), td->itemWidth(),
                            td->itemHeight(), td->itemXWaste(), td->itemYWaste());
}

// Groups the six fields of one layout, so that the page for one layout and the page for two can
// use the same code. It does not own the widgets, and the initializers at the call sites have to
// follow the order of the members.
struct LayoutSpins
{
    QSpinBox *nx, *ny;
    QDoubleSpinBox *x0, *y0, *dx, *dy;

    // A value outside the new range is moved to its nearest end, so this can also change copied
    // values.
    void setRanges(const LayoutRanges &r) const
    {
        nx->setRange(r.nxMin, r.nxMax);
        ny->setRange(r.nyMin, r.nyMax);
        x0->setRange(r.x0Min, r.x0Max);
        y0->setRange(r.y0Min, r.y0Max);
        dx->setRange(r.dxMin, r.dxMax);
        dy->setRange(r.dyMin, r.dyMax);
    }
    // Has to follow setRanges: a value outside the old range would be cut off. Values that really
    // change emit valueChanged, which redraws the preview by way of onChanged.
    void setValues(const LayoutValues &v) const
    {
        nx->setValue(v.nx);
        ny->setValue(v.ny);
        x0->setValue(v.x0);
        y0->setValue(v.y0);
        dx->setValue(v.dx);
        dy->setValue(v.dy);
    }
};

} // namespace

TemplateDesignerOneLayoutPage::TemplateDesignerOneLayoutPage(QWidget *parent)
    : QWizardPage(parent)
{
    placeForm(this);
    setTitle(tr("Layout"));
    setSubTitle(tr("Please enter parameters for your single layout."));
    const Units units = Settings::units();
    for (QDoubleSpinBox *spin : {x0Spin, y0Spin, dxSpin, dySpin}) {
        prepareLength(spin, units);
        connect(spin, &QDoubleSpinBox::valueChanged, this, &TemplateDesignerOneLayoutPage::onChanged);
    }
    for (QSpinBox *spin : {nxSpin, nySpin})
        connect(spin, &QSpinBox::valueChanged, this, &TemplateDesignerOneLayoutPage::onChanged);
    // QWizard knows the value property of QSpinBox, so the counts need no extra arguments, unlike
    // the lengths below.
    registerField(QStringLiteral("oneLayout.nx"), nxSpin);
    registerField(QStringLiteral("oneLayout.ny"), nySpin);
    const std::pair<const char *, QDoubleSpinBox *> lengths[] = {
        {"oneLayout.x0", x0Spin}, {"oneLayout.y0", y0Spin},
        {"oneLayout.dx", dxSpin}, {"oneLayout.dy", dySpin}};
    for (const auto &[name, spin] : lengths)
        registerField(QString::fromLatin1(name), spin, "value", SIGNAL(valueChanged(double)));
    connect(printButton, &QPushButton::clicked, this,
            &TemplateDesignerOneLayoutPage::onPrintButtonClicked);
}

// The limits are renewed on each visit because page or item size may have changed. A proposed
// layout is filled in once, and not for a copied product, which brings its own.
void TemplateDesignerOneLayoutPage::initializePage()
{
    TemplateDesigner *td = designerOf(wizard());
    if (!td)
        return;
    const LayoutQuantities q = quantitiesOf(td);
    const LayoutSpins spins{nxSpin, nySpin, x0Spin, y0Spin, dxSpin, dySpin};
    spins.setRanges(layoutRanges(q));
    if (!td->isBasedOnCopy() && !mAlreadyInitialized) {
        mAlreadyInitialized = true;
        spins.setValues(proposedOneLayout(q));
    }
    // Drawn here even if no field changed, because the page size or shape may differ from the last
    // visit.
    preview->setTemplate(td->buildTemplate());
}

// Rebuilds the whole template from the fields after each edit, so the preview shows what would be
// saved. A change that arrives before the page is in the wizard is ignored.
void TemplateDesignerOneLayoutPage::onChanged()
{
    if (TemplateDesigner *td = designerOf(wizard()))
        preview->setTemplate(td->buildTemplate());
}

void TemplateDesignerOneLayoutPage::onPrintButtonClicked()
{
    if (TemplateDesigner *td = designerOf(wizard()))
        td->printTestSheet();
}

TemplateDesignerTwoLayoutPage::TemplateDesignerTwoLayoutPage(QWidget *parent)
    : QWizardPage(parent)
{
    placeForm(this);
    setTitle(tr("Layouts"));
    setSubTitle(tr("Please enter parameters for your two layouts."));
    const Units units = Settings::units();
    for (QDoubleSpinBox *spin : {x0Spin1, y0Spin1, dxSpin1, dySpin1, x0Spin2, y0Spin2, dxSpin2,
                                 dySpin2}) {
        prepareLength(spin, units);
        connect(spin, &QDoubleSpinBox::valueChanged, this, &TemplateDesignerTwoLayoutPage::onChanged);
    }
    for (QSpinBox *spin : {nxSpin1, nySpin1, nxSpin2, nySpin2})
        connect(spin, &QSpinBox::valueChanged, this, &TemplateDesignerTwoLayoutPage::onChanged);
    // The number at the end of a name is the layout it belongs to, as loadFromTemplate expects:
    // "twoLayout.nx2" is nx of the second layout.
    const std::pair<const char *, QSpinBox *> counts[] = {
        {"twoLayout.nx1", nxSpin1}, {"twoLayout.ny1", nySpin1},
        {"twoLayout.nx2", nxSpin2}, {"twoLayout.ny2", nySpin2}};
    for (const auto &[name, spin] : counts)
        registerField(QString::fromLatin1(name), spin);
    const std::pair<const char *, QDoubleSpinBox *> lengths[] = {
        {"twoLayout.x01", x0Spin1}, {"twoLayout.y01", y0Spin1}, {"twoLayout.dx1", dxSpin1},
        {"twoLayout.dy1", dySpin1}, {"twoLayout.x02", x0Spin2}, {"twoLayout.y02", y0Spin2},
        {"twoLayout.dx2", dxSpin2}, {"twoLayout.dy2", dySpin2}};
    for (const auto &[name, spin] : lengths)
        registerField(QString::fromLatin1(name), spin, "value", SIGNAL(valueChanged(double)));
    connect(printButton, &QPushButton::clicked, this,
            &TemplateDesignerTwoLayoutPage::onPrintButtonClicked);
    // A row's caption stands for both layouts' fields: each says its layout.
    const std::tuple<QLabel *, QWidget *, QWidget *> rows[] = {
        {label, nxSpin1, nxSpin2},   {label_2, nySpin1, nySpin2}, {label_3, x0Spin1, x0Spin2},
        {label_4, y0Spin1, y0Spin2}, {label_5, dxSpin1, dxSpin2}, {label_6, dySpin1, dySpin2}};
    // Accepts the ordinary colon and the full-width one (U+FF1A), which some translations use,
    // together with spaces around it. A caption "Width:" would become "Width" and give "Layout 1:
    // Width".
    static const QRegularExpression closingColon(QStringLiteral("\\s*[:\\x{FF1A}]\\s*$"));
    for (const auto &[caption, first, second] : rows) {
        const QString text = withoutAccessKey(caption->text()).remove(closingColon);
        first->setAccessibleName(tr("Layout %1: %2").arg(QStringLiteral("1"), text));
        second->setAccessibleName(tr("Layout %1: %2").arg(QStringLiteral("2"), text));
    }
}

// Both layouts get the same limits, as they share one page and one item size. The proposal fills
// the two together, once, and is skipped for a copied product.
void TemplateDesignerTwoLayoutPage::initializePage()
{
    TemplateDesigner *td = designerOf(wizard());
    if (!td)
        return;
    const LayoutQuantities q = quantitiesOf(td);
    const LayoutRanges r = layoutRanges(q);
    const LayoutSpins first{nxSpin1, nySpin1, x0Spin1, y0Spin1, dxSpin1, dySpin1};
    const LayoutSpins second{nxSpin2, nySpin2, x0Spin2, y0Spin2, dxSpin2, dySpin2};
    // Both ranges are set before either layout gets its proposed values, so that none of those is
    // cut to an old limit.
    first.setRanges(r);
    second.setRanges(r);
    if (!td->isBasedOnCopy() && !mAlreadyInitialized) {
        mAlreadyInitialized = true;
        LayoutValues a, b;
        proposedTwoLayouts(q, &a, &b);
        first.setValues(a);
        second.setValues(b);
    }
    // Setting the values may already have redrawn the preview with half-filled fields; this last
    // call shows the finished state.
    preview->setTemplate(td->buildTemplate());
}

void TemplateDesignerTwoLayoutPage::onChanged()
{
    if (TemplateDesigner *td = designerOf(wizard()))
        preview->setTemplate(td->buildTemplate());
}

void TemplateDesignerTwoLayoutPage::onPrintButtonClicked()
{
    if (TemplateDesigner *td = designerOf(wizard()))
        td->printTestSheet();
}

// ================================================================ apply

TemplateDesignerApplyPage::TemplateDesignerApplyPage(QWidget *parent) : QWizardPage(parent)
{
    placeForm(this);
    setTitle(tr("Save Product Template"));
    setSubTitle(tr("Click \"Save\" to save your custom product template!"));
    // Makes this a page on which the wizard offers Finish, which the next line labels "Save".
    setFinalPage(true);
    setButtonText(QWizard::FinishButton, QStringLiteral("Save"));
}

// QWizard calls this when the user presses Save, and the template is stored here. Returning false
// keeps the wizard open with its entries, so the user can go back, change something and try again.
bool TemplateDesignerApplyPage::validatePage()
{
    TemplateDesigner *td = designerOf(wizard());
    if (!td)
        return false;
    const QString brand = field(QStringLiteral("name.brand")).toString();
    const QString part = field(QStringLiteral("name.part")).toString();
    // The file name follows from brand and part, so two designs with the same brand and part share
    // one file.
    const QString fileName = model::Db::userTemplateFileName(brand, part);

    // Remembered because it decides twice: whether the user is asked, and which database call does
    // the saving.
    const bool replace = QFile::exists(fileName);
    if (replace) {
        QMessageBox box(QMessageBox::Warning, tr("Save Product Template"),
                        tr("User product template (%1 %2) already exists.").arg(brand, part),
                        QMessageBox::Yes | QMessageBox::No, td);
        // Brand and part come from the user: never read them as markup.
        box.setTextFormat(Qt::PlainText);
        box.setInformativeText(tr("Do you want to replace it?"));
        // No is the default, so pressing Enter by habit does not overwrite a template.
        box.setDefaultButton(QMessageBox::No);
        // Any answer but Yes counts as no, including closing the box.
        if (prompter().exec(&box) != QMessageBox::Yes)
            return false;
    }

    const model::Template tmplate = td->buildTemplate();
    // The database call receives this string to report why saving failed, and the text is shown
    // below.
    QString error;
    const bool saved = replace ? model::Db::replaceUserTemplate(tmplate, &error)
                               : model::Db::registerUserTemplate(tmplate, &error);
    // Lets the wizard accept and close.
    if (saved)
        return true;

    QMessageBox box(QMessageBox::Warning, tr("Save Product Template"),
                    tr("The product template could not be saved."), QMessageBox::Ok, td);
    box.setTextFormat(Qt::PlainText);
    // QMessageBox creates the label for this text when the text is set, so the search for the
    // label has to come after this call.
    box.setInformativeText(error);
    // The reason names the user's brand and part: keep it plain text too.
    if (auto *info = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        info->setTextFormat(Qt::PlainText);
    prompter().exec(&box);
    // The user has seen the reason and stays on this page.
    return false;
}

} // namespace vestra
