/*
 * Fills and reads the property panel for the single selected object of a label. A selection change
 * picks the notebook tabs by the kind of object, loads their controls and then follows the
 * object's signals; a later change or move of the object reloads the controls. In the other
 * direction, an edit slot takes an undo checkpoint, writes its whole page to the object and ends
 * in finishEdit(), which shows the geometry the object really took. mChangeGuard separates the two
 * directions: it is set while controls are filled or an edit is written, so that neither starts
 * the other. Lengths are shown and read in mUnits, so a change of unit reloads the panel.
 */
#include "canvas/ObjectEditor.h"

#include "canvas/BarcodeCheck.h"
#include "canvas/ObjectEditorLogic.h"
#include "canvas/UndoRedoModel.h"
#include "merge/Merge.h"
#include "model/FileUtil.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/Settings.h"
#include "services/PictureWarnings.h"
#include "services/Prompter.h"
#include "services/WrappedCaption.h"

#include <QCheckBox>
#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QTabBar>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

namespace vestra {

namespace {
// The summary changes on every move of the object, and the panel's layouts then
// ask its height for a dozen widths: each answer is kept until the text, font
// or style changes instead of laying the text out again.
class SummaryLabel : public QLabel
{
public:
    using QLabel::QLabel;

    int heightForWidth(int width) const override
    {
        // setText() is not virtual, so a new text cannot clear the cache when it is set. It is
        // noticed here instead, by comparing with the text the stored heights belong to.
        if (mHeightsText != text()) {
            mHeights.clear();
            mHeightsText = text();
        }
        const auto it = mHeights.constFind(width);
        if (it != mHeights.constEnd())
            return *it;
        const int height = QLabel::heightForWidth(width);
        mHeights.insert(width, height);
        return height;
    }

protected:
    // Font and style changes alter the height without altering the text, so the comparison in
    // heightForWidth() would miss them. The cache is dropped before the base class reacts, since
    // its reaction may ask for the height again.
    void changeEvent(QEvent *event) override
    {
        mHeights.clear();
        QLabel::changeEvent(event);
    }

private:
    // Mutable because heightForWidth() is const and still has to remember its answers. The heights
    // are keyed by width and hold only for mHeightsText.
    mutable QString mHeightsText;
    mutable QHash<int, int> mHeights;
};


// Widens a spin box's range so that a stored value is shown unclipped.
void setValueWidening(QDoubleSpinBox *spin, double value)
{
    // A spin box clamps what setValue() is given, so the range has to grow first. With a range of
    // 0 to 100 and a value of 120, the maximum becomes 120 and 120 is shown. The wider range stays
    // until a caller sets the range again.
    if (value < spin->minimum())
        spin->setMinimum(value);
    if (value > spin->maximum())
        spin->setMaximum(value);
    spin->setValue(value);
}

// The same for whole numbers, used for the barcode's digit count and the white ink density.
void setValueWidening(QSpinBox *spin, int value)
{
    if (value < spin->minimum())
        spin->setMinimum(value);
    if (value > spin->maximum())
        spin->setMaximum(value);
    spin->setValue(value);
}

// Checks the toggle of an exclusive group whose id is the value, or none.
void checkGroupButton(QButtonGroup *group, int id)
{
    // The group ids are the Qt alignment flags themselves, so the object's alignment finds its
    // toggle directly. In an exclusive group, checking one toggle unchecks the others.
    if (QAbstractButton *button = group->button(id)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // toggles are cleared and restored afterwards. checkedId() then gives -1, which
    // onTextControlsChanged() takes as no choice.
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons()) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    group->setExclusive(true);
}

QPixmap themePixmap(const QString &name)
{
    // A name the icon theme does not have gives an empty pixmap, and the title then stands without
    // an icon.
    return QIcon::fromTheme(name).pixmap(24, 24);
}

// Upper bounds of the spins whose form gives them no range, in points.
constexpr double MAX_FONT_SIZE = 1000.0;
constexpr double MAX_LINE_WIDTH = 1000.0;
constexpr double MAX_LINE_LENGTH_PT = 10000.0;
constexpr double MAX_SHADOW_OFFSET_PT = 10000.0;
// In millimetres, unlike the bounds above. loadWhiteInkPage() converts it to the shown unit.
constexpr double MAX_WHITE_OFFSET_MM = 25.0;

} // namespace

ObjectEditor::ObjectEditor(QWidget *) : QWidget(nullptr), mUi(new Ui_ObjectEditor)
{
    // The image dialog starts in the working directory until a file has been picked;
    // onImageFileButtonClicked() then remembers that file's directory.
    mImageDir = QStringLiteral(".");
    mUi->setupUi(this);
    // The panel keeps its width in every language: long captions take a
    // second line instead.
    for (QCheckBox *check : findChildren<QCheckBox *>())
        wrapCaptionToWidth(check);

    // Ranges wide enough that a load never clips what the document holds.
    mUi->textFontSizeSpin->setMaximum(MAX_FONT_SIZE);
    mUi->lineWidthSpin->setRange(0.0, MAX_LINE_WIDTH);
    mUi->shadowOpacitySpin->setRange(0, 100);

    // Each toggle's id is its alignment flag. Loading looks the toggle up by the object's flag,
    // and an edit casts checkedId() back to Qt::Alignment, so a new toggle needs its flag as id
    // too.
    textHAlignGroup = new QButtonGroup(this);
    textHAlignGroup->addButton(mUi->textHAlignLeftToggle, Qt::AlignLeft);
    textHAlignGroup->addButton(mUi->textHAlignCenterToggle, Qt::AlignHCenter);
    textHAlignGroup->addButton(mUi->textHAlignRightToggle, Qt::AlignRight);
    textVAlignGroup = new QButtonGroup(this);
    textVAlignGroup->addButton(mUi->textVAlignTopToggle, Qt::AlignTop);
    textVAlignGroup->addButton(mUi->textVAlignMiddleToggle, Qt::AlignVCenter);
    textVAlignGroup->addButton(mUi->textVAlignBottomToggle, Qt::AlignBottom);

    const QColor transparent(0, 0, 0, 0);
    const QColor black(0, 0, 0);
    mUi->lineColorButton->init(tr("No line"), transparent, black, true);
    mUi->fillColorButton->init(tr("No fill"), transparent, black, true);
    mUi->textColorButton->init(tr("Default"), black, black, true);
    mUi->barcodeColorButton->init(tr("Default"), black, black, true);
    mUi->shadowColorButton->init(tr("Default"), black, black, true);
    mUi->lineColorButton->setAccessibleName(tr("Line color"));
    mUi->fillColorButton->setAccessibleName(tr("Fill color"));
    mUi->textColorButton->setAccessibleName(tr("Text color"));
    mUi->barcodeColorButton->setAccessibleName(tr("Barcode color"));
    mUi->shadowColorButton->setAccessibleName(tr("Shadow color"));
    nameControls();

    mUi->textInsertFieldButton->setText(tr("Insert substitution field"));
    mUi->barcodeInsertFieldButton->setText(tr("Insert substitution field"));
    mUi->imageFieldButton->setText(tr("Use substitution field"));

    // A field the user types into keeps the text until the typing ends, then
    // shows what the object took.
    for (QDoubleSpinBox *spin : {mUi->posXSpin, mUi->posYSpin, mUi->sizeWSpin, mUi->sizeHSpin,
                                 mUi->sizeLineLengthSpin, mUi->sizeLineAngleSpin}) {
        // The filter notes which spin box is being typed into, and editingFinished ends that
        // state. The mark is removed first; showGeometry(false) then replaces the typed text with
        // the object's own value, such as a width the object has adjusted.
        spin->installEventFilter(this);
        connect(spin, &QAbstractSpinBox::editingFinished, this, [this, spin] {
            mTypedSpins.remove(spin);
            if (!mChangeGuard)
                showGeometry(false);
        });
    }

    // Both have to exist before hidePages(), which looks for whiteInkPage among the tabs. Creating
    // the summary also moves the notebook down one row in the grid.
    createSelectionSummary();
    createWhiteInkPage();

    setEnabled(false);
    hidePages();

    connect(model::Settings::instance(), &model::Settings::changed, this,
            &ObjectEditor::onSettingsChanged);
    // Called by hand because the signal reports only later changes. With no model set yet, this
    // takes over the units and the two handlers it calls return at once.
    onSettingsChanged();
}

// Marks a spin box as typed into when a key is pressed that may alter its text. The filter sees
// the key before the spin box does, so the mark is already there when the resulting value change
// reaches an edit slot and finishEdit() decides whether to overwrite the field.
bool ObjectEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        // Keys that step the value, finish the entry or leave the field do not count as typing.
        // After a step with the Up key, for example, the field may show at once what the object
        // took.
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
            break;
        default:
            mTypedSpins.insert(watched);
            break;
        }
    }
    // The base class returns false, so the spin box still receives the key.
    return QWidget::eventFilter(watched, event);
}

bool ObjectEditor::isBeingTyped(const QDoubleSpinBox *spin) const
{
    // The mark alone is not enough: a field without the focus may be overwritten even if its mark
    // is still set.
    return spin->hasFocus() && mTypedSpins.contains(spin);
}

// Shows a value unless that would replace text under the user's cursor. While someone types 125,
// the value 1 may already have reached the object; writing back the corrected value at that moment
// would spoil the rest of the entry.
void ObjectEditor::showLength(QDoubleSpinBox *spin, double value, bool keepTyped)
{
    if (keepTyped && isBeingTyped(spin))
        return;
    setValueWidening(spin, value);
}

ObjectEditor::~ObjectEditor()
{
    // Qt would drop the connections only in the base class destructor, when mUi is already
    // deleted. Unfollowing first keeps a late signal of the object from reaching a slot that uses
    // mUi.
    unfollowObject();
    delete mUi;
}

void ObjectEditor::setModel(model::Model *model, UndoRedoModel *undoRedoModel)
{
    // Only the connections to the old model are cut here. Those to the followed object are cut by
    // unfollowObject(), which has to run while mObject still belongs to the old model's selection.
    if (mModel) {
        disconnect(mModel, &model::Model::sizeChanged, this, nullptr);
        disconnect(mModel, &model::Model::selectionChanged, this, nullptr);
        disconnect(mModel, &model::Model::mergeSourceChanged, this, nullptr);
        disconnect(mModel, &model::Model::variablesChanged, this, nullptr);
    }
    unfollowObject();

    mModel = model;
    mUndoRedoModel = undoRedoModel;

    if (mModel) {
        connect(mModel, &model::Model::sizeChanged, this, &ObjectEditor::onLabelSizeChanged);
        connect(mModel, &model::Model::selectionChanged, this, &ObjectEditor::onSelectionChanged);
        connect(mModel, &model::Model::mergeSourceChanged, this,
                &ObjectEditor::onFieldsAvailableChanged);
        connect(mModel, &model::Model::variablesChanged, this,
                &ObjectEditor::onFieldsAvailableChanged);
        // The signals report later changes only, so the present state is fetched once by hand. The
        // ranges come before the selection, whose loaders then widen them where a value of the
        // object lies outside.
        onLabelSizeChanged();
        onSelectionChanged();
        onFieldsAvailableChanged();
    } else {
        hidePages();
        mUi->titleImageLabel->setPixmap(themePixmap(QStringLiteral("vestra-object-properties")));
        mUi->titleLabel->setText(tr("Object properties"));
        setEnabled(false);
        updateSelectionSummary();
    }
}

void ObjectEditor::onSettingsChanged()
{
    // The units come first because both calls below convert with them. onSelectionChanged() then
    // reloads the pages, which also renews the decimals, steps and suffixes of the length fields.
    mUnits = model::Settings::units();
    mSpinDigits = mUnits.resolutionDigits();
    mSpinStep = mUnits.resolution();
    onLabelSizeChanged();
    onSelectionChanged();
}

void ObjectEditor::onLabelSizeChanged()
{
    if (!mModel)
        return;
    // Changing a range can change the value of a spin box and emit valueChanged. Without the guard
    // this could be written to the object as an edit.
    mChangeGuard = true;
    // The longer side of the label sets all four ranges. A label of 100 x 50 mm gives d = 100:
    // positions run from -100 to 200 and sizes from 0 to 200. An object followed at x = 250 raises
    // the upper bound of its position to 250.
    const double d = std::max(mModel->w(), mModel->h()).inUnits(mUnits);
    // The shown value of a followed object stays inside, so that a later edit
    // of a neighbour does not write back a clipped value.
    auto setRange = [this](QDoubleSpinBox *spin, double lo, double hi) {
        if (mObject) {
            lo = std::min(lo, spin->value());
            hi = std::max(hi, spin->value());
        }
        spin->setRange(lo, hi);
    };
    setRange(mUi->posXSpin, -d, 2 * d);
    setRange(mUi->posYSpin, -d, 2 * d);
    setRange(mUi->sizeWSpin, 0, 2 * d);
    setRange(mUi->sizeHSpin, 0, 2 * d);
    mChangeGuard = false;
}

void ObjectEditor::onFieldsAvailableChanged()
{
    // Merge fields and variables come from the model, so without one the buttons keep the keys
    // they have.
    if (mChangeGuard || !mModel)
        return;
    const merge::Merge *merge = mModel->merge();
    const model::Variables &variables = *mModel->constVariables();
    for (ColorButton *b : {mUi->lineColorButton, mUi->fillColorButton, mUi->textColorButton,
                           mUi->barcodeColorButton, mUi->shadowColorButton})
        b->setKeys(merge, variables);
    for (FieldButton *b :
         {mUi->textInsertFieldButton, mUi->barcodeInsertFieldButton, mUi->imageFieldButton})
        b->setKeys(merge, variables);
}

void ObjectEditor::hidePages()
{
    for (QWidget *page : {mUi->textPage, mUi->barcodePage, mUi->imagePage, mUi->lineFillPage,
                          mUi->posSizePage, mUi->shadowPage, whiteInkPage}) {
        // A page that is not a tab at present has index -1 and is skipped. removeTab() does not
        // delete the page, so onSelectionChanged() can add the same widget again.
        const int index = mUi->notebook->indexOf(page);
        if (index >= 0)
            mUi->notebook->removeTab(index);
    }
}

void ObjectEditor::followObject(model::ModelObject *object)
{
    // Has to be paired with unfollowObject() before another object is followed. Otherwise the
    // former object would go on reloading the panel, and following the same object twice would run
    // the slots twice for each signal.
    mObject = object;
    connect(mObject, &model::ModelObject::changed, this, &ObjectEditor::onObjectChanged);
    connect(mObject, &model::ModelObject::moved, this, &ObjectEditor::onObjectMoved);
    connect(mObject, &QObject::destroyed, this, &ObjectEditor::onObjectDestroyed);
}

void ObjectEditor::unfollowObject()
{
    // Cuts whatever connections run from the object to this panel, so a signal added to
    // followObject() needs no line here.
    if (mObject)
        disconnect(mObject, nullptr, this, nullptr);
    mObject = nullptr;
}

void ObjectEditor::onSelectionChanged()
{
    if (!mModel)
        return;
    // The old object is let go and the tabs are emptied first, so that the pages can be added in
    // the order of the new kind and no page of the former object stays behind.
    unfollowObject();
    hidePages();

    if (mModel->isSelectionAtomic()) {
        // Set ahead of followObject() because the loaders below read mObject. The signals are
        // connected only after loading, so nothing the loaders write to the object comes back as a
        // change.
        mObject = mModel->getFirstSelectedObject();
        const ObjectKind kind = objectKind(mObject);
        QString icon;
        QString title;
        switch (kind) {
        case ObjectKind::Box:
            icon = QStringLiteral("vestra-box");
            title = tr("Box object properties");
            break;
        case ObjectKind::Ellipse:
            icon = QStringLiteral("vestra-ellipse");
            title = tr("Ellipse object properties");
            break;
        case ObjectKind::Image:
            icon = QStringLiteral("vestra-image");
            title = tr("Image object properties");
            break;
        case ObjectKind::Line:
            icon = QStringLiteral("vestra-line");
            title = tr("Line object properties");
            break;
        case ObjectKind::Text:
            icon = QStringLiteral("vestra-text");
            title = tr("Text object properties");
            break;
        case ObjectKind::Barcode:
            icon = QStringLiteral("vestra-barcode");
            title = tr("Barcode object properties");
            break;
        case ObjectKind::Other:
            icon = QStringLiteral("vestra-object-properties");
            title = tr("Object properties");
            break;
        }
        mUi->titleImageLabel->setPixmap(themePixmap(icon));
        mUi->titleLabel->setText(title);

        QTabWidget *nb = mUi->notebook;
        switch (kind) {
        case ObjectKind::Box:
        case ObjectKind::Ellipse:
        case ObjectKind::Line:
            nb->addTab(mUi->lineFillPage, tr("line/fill"));
            nb->addTab(mUi->posSizePage, tr("position/size"));
            nb->addTab(mUi->shadowPage, tr("shadow"));
            break;
        case ObjectKind::Image:
            nb->addTab(mUi->imagePage, tr("image"));
            nb->addTab(mUi->posSizePage, tr("position/size"));
            nb->addTab(mUi->shadowPage, tr("shadow"));
            break;
        case ObjectKind::Text:
            nb->addTab(mUi->textPage, tr("text"));
            nb->addTab(mUi->posSizePage, tr("position/size"));
            nb->addTab(mUi->shadowPage, tr("shadow"));
            break;
        case ObjectKind::Barcode:
            nb->addTab(mUi->barcodePage, tr("barcode"));
            nb->addTab(mUi->posSizePage, tr("position/size"));
            break;
        case ObjectKind::Other:
            break;
        }
        // Added after the pages of the kind, so it is the last tab. It is also the only tab for an
        // object of kind Other.
        addWhiteInkPage();

        const bool isLine = kind == ObjectKind::Line;
        // Box, ellipse and line share one page, and a line has no use for the fill part. The
        // remaining kinds do not show this page, so its state is left alone for them.
        if (kind == ObjectKind::Box || kind == ObjectKind::Ellipse)
            mUi->fillFrame->setVisible(true);
        else if (isLine)
            mUi->fillFrame->setVisible(false);
        // The position/size page is shared as well: a line is given by length and angle, the
        // others by width and height, and only an image offers its original size.
        mUi->sizeRectFrame->setVisible(!isLine);
        mUi->sizeOriginalSizeGroup->setVisible(kind == ObjectKind::Image);
        mUi->sizeLineFrame->setVisible(isLine);

        switch (kind) {
        case ObjectKind::Box:
        case ObjectKind::Ellipse:
            loadLineFillPage();
            loadPositionPage();
            loadRectSizePage();
            loadShadowPage();
            break;
        case ObjectKind::Image:
            loadImagePage();
            loadPositionPage();
            loadRectSizePage();
            loadShadowPage();
            break;
        case ObjectKind::Line:
            loadLineFillPage();
            loadPositionPage();
            loadLineSizePage();
            loadShadowPage();
            break;
        case ObjectKind::Text:
            loadTextPage();
            loadPositionPage();
            loadRectSizePage();
            loadShadowPage();
            break;
        case ObjectKind::Barcode:
            loadBarcodePage();
            loadPositionPage();
            loadRectSizePage();
            break;
        case ObjectKind::Other:
            break;
        }
        setEnabled(true);
        followObject(mObject);
    } else {
        mObject = nullptr;
        mUi->titleImageLabel->setPixmap(themePixmap(QStringLiteral("vestra-object-properties")));
        mUi->titleLabel->setText(tr("Object properties"));
        setEnabled(false);
    }

    // Runs in both cases, so that the notebook and the summary also follow a selection that is
    // empty or holds several objects.
    updateLockedState();
    updateSelectionSummary();
}

void ObjectEditor::onObjectChanged()
{
    if (mChangeGuard || !mObject)
        return;
    // Reloads these pages whatever the kind is, including ones that are not tabs just now. The
    // text and barcode pages are loaded on a selection change only. An edit made in this panel
    // does not get here, since its slot holds mChangeGuard.
    loadLineFillPage();
    loadRectSizePage();
    loadLineSizePage();
    loadImagePage();
    loadShadowPage();
    loadWhiteInkPage();
    updateLockedState();
    updateSelectionSummary();
}

void ObjectEditor::onObjectMoved()
{
    if (mChangeGuard || !mObject)
        return;
    // A move leaves the size and the other properties as they are, so only the position and the
    // summary, which follow every move, are renewed.
    loadPositionPage();
    updateSelectionSummary();
}

void ObjectEditor::onObjectDestroyed()
{
    // Has to come first: it clears mObject, so that the two updates below see no object instead of
    // one that is being destroyed.
    unfollowObject();
    updateLockedState();
    updateSelectionSummary();
}

void ObjectEditor::prepareLengthSpin(QDoubleSpinBox *spin)
{
    // A spin box rounds its value and range to its decimals, so this has to run before a value is
    // shown or a range is set. Otherwise a value could be rounded to the digits of the former
    // unit.
    spin->setDecimals(mSpinDigits);
    spin->setSingleStep(mSpinStep);
    spin->setSuffix(QLatin1Char(' ') + mUnits.toIdString());
}

void ObjectEditor::loadLineFillPage()
{
    if (!mObject)
        return;
    // Filling a control emits the same signals as an edit by the user, and the guard makes the
    // edit slots ignore them. Each loader ends by clearing the guard unconditionally, so a loader
    // must not be called in the middle of an edit: the rest of that edit would run unguarded.
    mChangeGuard = true;
    setValueWidening(mUi->lineWidthSpin, mObject->lineWidth().pt());
    mUi->lineColorButton->setColorNode(mObject->lineColorNode());
    mUi->fillColorButton->setColorNode(mObject->fillColorNode());
    mChangeGuard = false;
}

void ObjectEditor::loadImagePage()
{
    if (!mObject)
        return;
    mChangeGuard = true;
    const model::TextNode node = mObject->filenameNode();
    // A merge field is shown as a placeholder, so the key photo appears as ${photo}. A plain file
    // name is given relative to the label's directory where makeRelativeIfInDir() allows it, or
    // measured against the current directory when there is no model.
    if (node.isField()) {
        mUi->imageFilenameLineEdit->setText(QStringLiteral("${%1}").arg(node.data()));
    } else {
        const QDir dir = mModel ? mModel->dir() : QDir::current();
        mUi->imageFilenameLineEdit->setText(model::FileUtil::makeRelativeIfInDir(dir, node.data()));
    }
    mChangeGuard = false;
}

void ObjectEditor::loadTextPage()
{
    if (!mObject)
        return;
    mChangeGuard = true;
    // By its text, so that a family missing on this system is kept.
    mUi->textFontFamilyCombo->setCurrentText(mObject->fontFamily());
    setValueWidening(mUi->textFontSizeSpin, mObject->fontSize());
    // Only the exact weight Bold checks the toggle. An edit of this page writes either Bold or
    // Normal.
    mUi->textFontBoldToggle->setChecked(mObject->fontWeight() == QFont::Bold);
    mUi->textFontItalicToggle->setChecked(mObject->fontItalicFlag());
    mUi->textFontUnderlineToggle->setChecked(mObject->fontUnderlineFlag());
    mUi->textColorButton->setColorNode(mObject->textColorNode());
    checkGroupButton(textHAlignGroup, int(mObject->textHAlign()));
    checkGroupButton(textVAlignGroup, int(mObject->textVAlign()));
    mUi->textWrapModeCombo->setCurrentIndex(wrapModeIndex(mObject->textWrapMode()));
    setValueWidening(mUi->textLineSpacingSpin, mObject->textLineSpacing());
    mUi->textAutoShrinkCheck->setChecked(mObject->textAutoShrink());
    mUi->textEdit->setPlainText(mObject->text());
    mChangeGuard = false;
}

void ObjectEditor::loadBarcodePage()
{
    if (!mObject)
        return;
    mChangeGuard = true;
    const barcode::Style style = mObject->bcStyle();
    mUi->barcodeShowTextCheck->setEnabled(style.textOptional());
    mUi->barcodeChecksumCheck->setEnabled(style.checksumOptional());
    // A style may force or forbid the text and the checksum, so the wishes stored in the object
    // are first adjusted to the style. The result goes back to the object as well, so that it
    // agrees with the checkboxes. This takes no undo checkpoint, and the guard keeps it from
    // reloading the panel.
    const BarcodeFlags flags =
        effectiveBarcodeFlags(style, mObject->bcTextFlag(), mObject->bcChecksumFlag());
    mObject->setBcTextFlag(flags.text);
    mObject->setBcChecksumFlag(flags.checksum);
    mUi->barcodeStyleButton->setBcStyle(style);
    mUi->barcodeShowTextCheck->setChecked(flags.text);
    mUi->barcodeChecksumCheck->setChecked(flags.checksum);
    mUi->barcodeQuietZoneCheck->setChecked(mObject->bcQuietZoneFlag());
    mUi->barcodeColorButton->setColorNode(mObject->bcColorNode());
    mUi->barcodeDataEdit->setPlainText(mObject->bcData());
    // The digit count matters only to styles with a preferred length. For the others the field is
    // hidden and its value is neither loaded nor written.
    const bool digits = style.preferedN() > 0;
    mUi->bcFormatDigitsLabel->setVisible(digits);
    mUi->bcFormatDigitsSpin->setVisible(digits);
    if (digits)
        setValueWidening(mUi->bcFormatDigitsSpin, mObject->bcFormatDigits());
    // Reads the controls and not the object, so it has to follow the lines that fill them.
    updateBarcodeValidation();
    mChangeGuard = false;
}

void ObjectEditor::loadPositionPage(bool keepTyped)
{
    if (!mObject)
        return;
    mChangeGuard = true;
    prepareLengthSpin(mUi->posXSpin);
    prepareLengthSpin(mUi->posYSpin);
    // With keepTyped, a field the user is typing in is left as it is while the other one is still
    // refreshed.
    showLength(mUi->posXSpin, mObject->x0().inUnits(mUnits), keepTyped);
    showLength(mUi->posYSpin, mObject->y0().inUnits(mUnits), keepTyped);
    mChangeGuard = false;
}

void ObjectEditor::loadRectSizePage(bool keepTyped)
{
    if (!mObject)
        return;
    mChangeGuard = true;
    prepareLengthSpin(mUi->sizeWSpin);
    prepareLengthSpin(mUi->sizeHSpin);
    showLength(mUi->sizeWSpin, mObject->w().inUnits(mUnits), keepTyped);
    showLength(mUi->sizeHSpin, mObject->h().inUnits(mUnits), keepTyped);
    mUi->sizeAspectCheck->setChecked(mObject->lockAspectRatio());
    const model::Size natural = mObject->naturalSize();
    mUi->sizeOriginalSizeLabel->setText(
        QStringLiteral("%1:  %2 x %3 %4")
            .arg(tr("Original size"),
                 QString::number(natural.w().inUnits(mUnits), 'f', mSpinDigits),
                 QString::number(natural.h().inUnits(mUnits), 'f', mSpinDigits),
                 mUnits.toIdString()));
    mChangeGuard = false;
}

void ObjectEditor::loadLineSizePage(bool keepTyped)
{
    if (!mObject)
        return;
    mChangeGuard = true;
    prepareLengthSpin(mUi->sizeLineLengthSpin);
    // The maximum is fixed in points and has to be converted anew for the shown unit: at 72 points
    // to the inch, 10000 pt is about 3528 mm. showLength() widens the range again for a longer
    // line.
    mUi->sizeLineLengthSpin->setRange(0.0,
                                      model::Distance::pt(MAX_LINE_LENGTH_PT).inUnits(mUnits));
    const double w = mObject->w().inUnits(mUnits);
    const double h = mObject->h().inUnits(mUnits);
    showLength(mUi->sizeLineLengthSpin, lineLength(w, h), keepTyped);
    // After an edit, a line of no length keeps the angle given: it has none.
    const bool keepAngle = keepTyped && (isBeingTyped(mUi->sizeLineAngleSpin) || (w == 0 && h == 0));
    if (!keepAngle)
        mUi->sizeLineAngleSpin->setValue(lineAngle(w, h));
    mChangeGuard = false;
}

void ObjectEditor::showGeometry(bool keepTyped)
{
    // Shows the position and the size fields that suit the object, then the summary. With
    // keepTyped true it corrects the fields around the one being typed in; with false it corrects
    // that one too.
    if (!mObject)
        return;
    loadPositionPage(keepTyped);
    if (objectKind(mObject) == ObjectKind::Line)
        loadLineSizePage(keepTyped);
    else
        loadRectSizePage(keepTyped);
    updateSelectionSummary();
}

void ObjectEditor::finishEdit()
{
    // Ends an edit slot, which has set the guard. The object's signals were ignored during the
    // edit, so the geometry is fetched here explicitly. The guard is released first because the
    // loaders set and clear it themselves.
    mChangeGuard = false;
    // The object may not take the values as given: a barcode keeps the width
    // its bars need, and its data and style set its height.
    showGeometry(true);
}

void ObjectEditor::loadShadowPage()
{
    if (!mObject)
        return;
    mChangeGuard = true;
    // The bounds are set again on each load because they depend on the unit. The values follow
    // afterwards, so that an offset outside the bounds widens them instead of being clipped.
    const double maxOffset = model::Distance::pt(MAX_SHADOW_OFFSET_PT).inUnits(mUnits);
    for (QDoubleSpinBox *spin : {mUi->shadowXSpin, mUi->shadowYSpin}) {
        prepareLengthSpin(spin);
        spin->setRange(-maxOffset, maxOffset);
    }
    mUi->shadowEnableCheck->setChecked(mObject->shadow());
    setValueWidening(mUi->shadowXSpin, mObject->shadowX().inUnits(mUnits));
    setValueWidening(mUi->shadowYSpin, mObject->shadowY().inUnits(mUnits));
    mUi->shadowColorButton->setColorNode(mObject->shadowColorNode());
    mUi->shadowOpacitySpin->setValue(int(mObject->shadowOpacity() * 100.0));
    mChangeGuard = false;
}

// Edits.

void ObjectEditor::onLineControlsChanged()
{
    if (mChangeGuard || !mObject || !mUndoRedoModel)
        return;
    mChangeGuard = true;
    // The checkpoint comes before the first setter, so that undo leads back to the state before
    // the edit. The other edit slots keep the same order.
    mUndoRedoModel->checkpoint(tr("Line"));
    mObject->setLineWidth(model::Distance::pt(mUi->lineWidthSpin->value()));
    mObject->setLineColorNode(mUi->lineColorButton->colorNode());
    finishEdit();
}

void ObjectEditor::onFillControlsChanged()
{
    if (mChangeGuard || !mObject || !mUndoRedoModel)
        return;
    mChangeGuard = true;
    mUndoRedoModel->checkpoint(tr("Fill"));
    mObject->setFillColorNode(mUi->fillColorButton->colorNode());
    finishEdit();
}

void ObjectEditor::onTextControlsChanged()
{
    if (mChangeGuard || !mObject || !mUndoRedoModel)
        return;
    mChangeGuard = true;
    mUndoRedoModel->checkpoint(tr("Text"));
    // Writes all text properties whichever control has changed. The controls must therefore hold
    // the object's values beforehand, which loadTextPage() sees to; a control that is not loaded
    // there would overwrite the object with a stale value.
    mObject->setFontFamily(mUi->textFontFamilyCombo->currentText());
    mObject->setFontSize(mUi->textFontSizeSpin->value());
    mObject->setFontWeight(mUi->textFontBoldToggle->isChecked() ? QFont::Bold : QFont::Normal);
    mObject->setFontItalicFlag(mUi->textFontItalicToggle->isChecked());
    mObject->setFontUnderlineFlag(mUi->textFontUnderlineToggle->isChecked());
    mObject->setTextColorNode(mUi->textColorButton->colorNode());
    // A row without a checked toggle writes the default alignment.
    const int hAlign = textHAlignGroup->checkedId();
    const int vAlign = textVAlignGroup->checkedId();
    // checkedId() is -1 when no toggle is checked, so a test for a positive id is enough: the
    // alignment flags used as ids are all greater than 0.
    mObject->setTextHAlign(Qt::Alignment(hAlign > 0 ? hAlign : int(Qt::AlignLeft)));
    mObject->setTextVAlign(Qt::Alignment(vAlign > 0 ? vAlign : int(Qt::AlignTop)));
    mObject->setTextWrapMode(wrapModeFromIndex(mUi->textWrapModeCombo->currentIndex()));
    mObject->setTextLineSpacing(mUi->textLineSpacingSpin->value());
    mObject->setTextAutoShrink(mUi->textAutoShrinkCheck->isChecked());
    mObject->setText(mUi->textEdit->toPlainText());
    finishEdit();
}

void ObjectEditor::onBarcodeControlsChanged()
{
    if (mChangeGuard || !mObject || !mUndoRedoModel)
        return;
    mChangeGuard = true;
    mUndoRedoModel->checkpoint(tr("Barcode"));
    const barcode::Style style = mUi->barcodeStyleButton->bcStyle();
    mUi->barcodeShowTextCheck->setEnabled(style.textOptional());
    mUi->barcodeChecksumCheck->setEnabled(style.checksumOptional());
    // The new style may not allow what the checkboxes say, so they are corrected before the object
    // is written. Setting them emits signals again, which the guard keeps from starting a second
    // edit and a second checkpoint.
    const BarcodeFlags flags = effectiveBarcodeFlags(
        style, mUi->barcodeShowTextCheck->isChecked(), mUi->barcodeChecksumCheck->isChecked());
    mUi->barcodeShowTextCheck->setChecked(flags.text);
    mUi->barcodeChecksumCheck->setChecked(flags.checksum);
    mObject->setBcStyle(style);
    mObject->setBcTextFlag(flags.text);
    mObject->setBcChecksumFlag(flags.checksum);
    mObject->setBcQuietZoneFlag(mUi->barcodeQuietZoneCheck->isChecked());
    mObject->setBcColorNode(mUi->barcodeColorButton->colorNode());
    mObject->setBcData(mUi->barcodeDataEdit->toPlainText());
    const bool digits = style.preferedN() > 0;
    mUi->bcFormatDigitsLabel->setVisible(digits);
    mUi->bcFormatDigitsSpin->setVisible(digits);
    if (digits)
        mObject->setBcFormatDigits(mUi->bcFormatDigitsSpin->value());
    // The check line reads the controls, which are in their final state only after the corrections
    // above.
    updateBarcodeValidation();
    finishEdit();
}

void ObjectEditor::onPositionControlsChanged()
{
    if (mChangeGuard || !mObject || !mUndoRedoModel)
        return;
    mChangeGuard = true;
    mUndoRedoModel->checkpoint(tr("Position"));
    // The number in the field has a meaning only together with mUnits. Both coordinates are
    // written in one call, so a change of x passes y on as it is shown.
    mObject->setPosition(model::Distance(mUi->posXSpin->value(), mUnits),
                         model::Distance(mUi->posYSpin->value(), mUnits));
    finishEdit();
}

void ObjectEditor::onRectSizeControlsChanged()
{
    if (mChangeGuard || !mObject || !mUndoRedoModel)
        return;
    mChangeGuard = true;
    mUndoRedoModel->checkpoint(tr("Size"));
    const model::Distance w(mUi->sizeWSpin->value(), mUnits);
    const model::Distance h(mUi->sizeHSpin->value(), mUnits);
    if (mUi->sizeAspectCheck->isChecked()) {
        mObject->setLockAspectRatio(true);
        // The object's present size, not the fields, decides whether there is a ratio to keep.
        if (mObject->w().pt() == 0.0 || mObject->h().pt() == 0.0) {
            // No ratio to keep: the aspect setters would divide by zero.
            mObject->setSize(w, h);
        } else if (std::fabs((w - mObject->w()).pt()) > std::fabs((h - mObject->h()).pt())) {
            mObject->setWHonorAspect(w);
        } else {
            // Also taken when both differences are equal, as when only the checkbox was toggled.
            // The height is then set to the value shown, which leaves the size as it was except
            // for rounding.
            mObject->setHHonorAspect(h);
        }
    } else {
        mObject->setLockAspectRatio(false);
        mObject->setSize(w, h);
    }
    finishEdit();
}

void ObjectEditor::onLineSizeControlsChanged()
{
    if (mChangeGuard || !mObject || !mUndoRedoModel)
        return;
    mChangeGuard = true;
    mUndoRedoModel->checkpoint(tr("Size"));
    const double length = mUi->sizeLineLengthSpin->value();
    // The factor turns degrees into radians, which std::cos and std::sin expect. A length of 10 at
    // 30 degrees gives a width of 8.66 and a height of 5. Beyond 90 degrees the width turns
    // negative, and so the direction is kept in the signs of the size.
    const double angle = mUi->sizeLineAngleSpin->value() * 0.017453292519943295;
    mObject->setSize(model::Distance(length * std::cos(angle), mUnits),
                     model::Distance(length * std::sin(angle), mUnits));
    finishEdit();
}

void ObjectEditor::onShadowControlsChanged()
{
    if (mChangeGuard || !mObject || !mUndoRedoModel)
        return;
    mChangeGuard = true;
    mUndoRedoModel->checkpoint(tr("Shadow"));
    mObject->setShadow(mUi->shadowEnableCheck->isChecked());
    mObject->setShadowX(model::Distance(mUi->shadowXSpin->value(), mUnits));
    mObject->setShadowY(model::Distance(mUi->shadowYSpin->value(), mUnits));
    mObject->setShadowColorNode(mUi->shadowColorButton->colorNode());
    // The field holds percent and the object a fraction, so 50 is stored as 0.5.
    mObject->setShadowOpacity(mUi->shadowOpacitySpin->value() / 100.0);
    finishEdit();
}

static QString imageFileFilters()
{
    // Joined with two semicolons, the separator Qt's file dialogs use between filters. The
    // function stands outside the class, so it calls ObjectEditor::tr() to find its texts in the
    // translation context of the class.
    return QStringList{
        ObjectEditor::tr("Image files (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm "
                         "*.xpm *.svg)"),
        ObjectEditor::tr("All files (*)"),
        ObjectEditor::tr("PNG - Portable Network Graphics (*.png)"),
        ObjectEditor::tr("BMP - Windows Bitmap (*.bmp)"),
        ObjectEditor::tr("GIF - Graphics Interchange Format (*.gif)"),
        ObjectEditor::tr("JPEG - Joint Photographic Experts Group (*.jpg *.jpeg)"),
        ObjectEditor::tr("PBM - Portable Bitmap (*.pbm)"),
        ObjectEditor::tr("PGM - Portable Graymap (*.pgm)"),
        ObjectEditor::tr("PPM - Portable Pixmap (*.ppm)"),
        ObjectEditor::tr("SVG - Scalable Vector Graphics (*.svg)"),
        ObjectEditor::tr("XBM - X11 Bitmap (*.xbm)"),
        ObjectEditor::tr("XPM - X11 Pixmap (*.xpm)")}
        .join(QStringLiteral(";;"));
}

void ObjectEditor::onImageFileButtonClicked()
{
    if (!mObject || !mUndoRedoModel)
        return;
    // The dialog opens at the object's present picture if that is an existing file, and otherwise
    // in the directory used last. A merge field has no file of its own to start from.
    QString start = mImageDir;
    const model::TextNode node = mObject->filenameNode();
    if (!node.isField() && !node.data().isEmpty() && QFileInfo(node.data()).isFile())
        start = node.data();
    const QStringList filters = imageFileFilters().split(QStringLiteral(";;"));
    QString selected = filters.first();
    const QString fileName = prompter().openFileName(
        window(), tr("Quillmark - Select image file"), start, imageFileFilters(), &selected);
    // A cancelled dialog gives an empty name. Returning before the checkpoint keeps it from
    // leaving an undo step that changes nothing.
    if (fileName.isEmpty())
        return;
    mUndoRedoModel->checkpoint(tr("Set image"));
    // The guard is not set here, so a change signal from the object can pass through
    // onObjectChanged() and refresh the file name and the size shown.
    mObject->setFilenameNode(model::TextNode(false, fileName));
    mImageDir = QFileInfo(fileName).absolutePath();
    PictureWarnings::warnTooLarge(window(), mModel, tr("Set image"));
}

void ObjectEditor::onImageKeySelected(QString key)
{
    if (!mObject || !mUndoRedoModel)
        return;
    mUndoRedoModel->checkpoint(tr("Set image"));
    // The first argument marks the node as a field, so the key is stored as such and
    // loadImagePage() shows it as a placeholder.
    mObject->setFilenameNode(model::TextNode(true, key));
}

void ObjectEditor::onResetImageSize()
{
    if (!mObject || !mUndoRedoModel)
        return;
    mUndoRedoModel->checkpoint(tr("Reset"));
    // As with a new picture, the guard stays off, so that the size fields can be reloaded through
    // the object's change signal.
    mObject->setSize(mObject->naturalSize());
    updateSelectionSummary();
}

void ObjectEditor::onTextInsertFieldKeySelected(QString key)
{
    if (key.isEmpty())
        return;
    // Inserts at the cursor and replaces a selection if there is one: the key name becomes
    // ${name}. Only the editor's content is altered here, and the object is not written.
    mUi->textEdit->textCursor().insertText(QStringLiteral("${%1}").arg(key));
}

void ObjectEditor::onBarcodeInsertFieldKeySelected(QString key)
{
    if (key.isEmpty())
        return;
    mUi->barcodeDataEdit->textCursor().insertText(QStringLiteral("${%1}").arg(key));
}

void ObjectEditor::onChanged()
{
    if (mChangeGuard)
        return;
    mChangeGuard = true;
    qDebug() << "Form changed.";
    mChangeGuard = false;
}

// Names for screen readers of the controls that show no caption of their own
// or only their value; the icon toggles show theirs as a tool tip too.
void ObjectEditor::nameControls()
{
    const std::pair<QAbstractButton *, QString> toggles[] = {
        {mUi->textFontBoldToggle, tr("Bold")},
        {mUi->textFontItalicToggle, tr("Italic")},
        {mUi->textFontUnderlineToggle, tr("Underline")},
        {mUi->textHAlignLeftToggle, tr("Align text left")},
        {mUi->textHAlignCenterToggle, tr("Center text horizontally")},
        {mUi->textHAlignRightToggle, tr("Align text right")},
        {mUi->textVAlignTopToggle, tr("Align text to top")},
        {mUi->textVAlignMiddleToggle, tr("Center text vertically")},
        {mUi->textVAlignBottomToggle, tr("Align text to bottom")},
    };
    for (const auto &[toggle, name] : toggles) {
        toggle->setAccessibleName(name);
        toggle->setToolTip(name);
    }
    mUi->textFontFamilyCombo->setAccessibleName(tr("Font family"));
    mUi->textWrapModeCombo->setAccessibleName(tr("Wrap mode"));
    mUi->barcodeStyleButton->setAccessibleName(tr("Barcode type"));
}

int ObjectEditor::heightForFirstPages() const
{
    // Works out the height at which the first tab of any of these kinds fits without being cut
    // off. The largest of the four minimum heights counts, so the result does not depend on the
    // present selection.
    int page = 0;
    for (const QWidget *first : {mUi->textPage, mUi->barcodePage, mUi->imagePage, mUi->lineFillPage})
        page = std::max(page, first->minimumSizeHint().height());

    // The tabs and the frame around the pages, as a notebook shows them.
    QTabWidget notebook;
    // The notebook made for measuring has no parent and so does not inherit the panel's font,
    // which has to be copied. It also has to be polished, as the style is otherwise applied only
    // when a widget is first shown. With an empty page, its minimum height is about that of the
    // tabs and the frame. It owns the empty page and deletes it.
    notebook.setFont(mUi->notebook->font());
    notebook.addTab(new QWidget(), tr("position/size"));
    notebook.ensurePolished();
    notebook.tabBar()->ensurePolished();
    const int tabs = notebook.minimumSizeHint().height();

    // The summary box: five lines for an object, the first in bold.
    QLabel summary;
    summary.setFont(objectSummaryLabel->font());
    summary.setWordWrap(true);
    summary.setTextFormat(Qt::RichText);
    summary.setText(QStringLiteral("<b>M</b><br/>M<br/>M<br/>M<br/>M"));
    const QMargins grid = mUi->gridLayout->contentsMargins();
    const QMargins inside = objectSummaryFrame->layout()->contentsMargins();
    const int frameWidth = objectSummaryFrame->frameWidth();
    // The text area is the panel's minimum width without the margins and the frame on both sides.
    // For example, 300 wide with grid margins of 9, inner margins of 10 and a frame of 1 leaves
    // 300 - 18 - 20 - 2 = 260.
    const int summaryWidth = minimumWidth() - grid.left() - grid.right() - inside.left() - inside.right() - 2 * frameWidth;
    const int summaryBox = summary.heightForWidth(summaryWidth) + inside.top() + inside.bottom() + 2 * frameWidth;

    const int title = mUi->horizontalLayout->sizeHint().height();
    // Title, summary box and notebook lie in three rows, hence two spacings. For example, margins
    // of 9, a title of 24, a box of 100, tabs of 40, a page of 300 and a spacing of 6 make 9 + 24
    // + 100 + 40 + 300 + 9 + 12 = 494.
    return grid.top() + title + summaryBox + tabs + page + grid.bottom()
           + 2 * mUi->gridLayout->verticalSpacing();
}

// Selection summary and the notebook gate.

void ObjectEditor::createSelectionSummary()
{
    objectSummaryFrame = new QFrame(this);
    objectSummaryFrame->setObjectName(QStringLiteral("objectSummaryFrame"));
    objectSummaryFrame->setFrameShape(QFrame::StyledPanel);
    objectSummaryFrame->setStyleSheet(QStringLiteral(
        "QFrame#objectSummaryFrame {  background: #ffffff;  border: 1px solid #d9dee3;  "
        "border-radius: 6px;}QLabel {  color: #182027;}"));
    auto *layout = new QVBoxLayout(objectSummaryFrame);
    layout->setContentsMargins(10, 8, 10, 8);
    objectSummaryLabel = new SummaryLabel(objectSummaryFrame);
    objectSummaryLabel->setObjectName(QStringLiteral("objectSummaryLabel"));
    objectSummaryLabel->setWordWrap(true);
    objectSummaryLabel->setTextFormat(Qt::RichText);
    objectSummaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(objectSummaryLabel);

    // The notebook is taken out of the grid and put back one row lower to make room for the box.
    // removeWidget() only releases it from the layout; it stays a child of the panel.
    mUi->gridLayout->removeWidget(mUi->notebook);
    mUi->gridLayout->addWidget(objectSummaryFrame, 1, 0);
    mUi->gridLayout->addWidget(mUi->notebook, 2, 0);
    updateSelectionSummary();
}

namespace {
// The summary without its markup: it uses only line breaks, bold and escaped
// characters, and is set on every move of the object.
QString summaryPlainText(QString html)
{
    // The tags have to go before the escaped characters are decoded. Otherwise a text that itself
    // contains an escaped tag would turn into a real one and be removed.
    html.replace(QLatin1String("<br/>"), QLatin1String("\n"));
    html.remove(QLatin1String("<b>"));
    html.remove(QLatin1String("</b>"));
    html.replace(QLatin1String("&lt;"), QLatin1String("<"));
    html.replace(QLatin1String("&gt;"), QLatin1String(">"));
    html.replace(QLatin1String("&quot;"), QLatin1String("\""));
    // The ampersand has to be decoded last. A literal &lt; in the object's text is escaped as
    // &amp;lt; and must come out as &lt; again; decoding the ampersand first would let the line
    // for &lt; turn it into a bracket.
    html.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return html;
}
} // namespace

QString ObjectEditor::objectSummaryText() const
{
    // The qualified name reaches the free function. Without it the member of the same name would
    // hide that function.
    return vestra::objectSummaryText(mObject, mUnits);
}

void ObjectEditor::updateSelectionSummary()
{
    if (!objectSummaryLabel)
        return;
    const QString text = objectSummaryText();
    // Many signals end up here without altering the text. Returning early spares the label a new
    // layout and the tool tip a new conversion.
    if (text == objectSummaryLabel->text())
        return;
    objectSummaryLabel->setText(text);
    objectSummaryLabel->setToolTip(summaryPlainText(text));
    showSummaryBox();
}

void ObjectEditor::setSummaryCompact(bool compact)
{
    if (mSummaryCompact == compact)
        return;
    mSummaryCompact = compact;
    showSummaryBox();
}

// Without an object the notebook is empty and the box tells what to do.
void ObjectEditor::showSummaryBox()
{
    if (!objectSummaryFrame)
        return;
    // In compact mode the box gives up its space to the notebook, but only while there is an
    // object. Its content then moves to the tool tip of the title, which is cleared again when the
    // box is visible.
    const bool hidden = mSummaryCompact && mObject;
    // Shown only after an explicit hide: the box otherwise follows the editor.
    if (hidden)
        objectSummaryFrame->hide();
    else if (objectSummaryFrame->testAttribute(Qt::WA_WState_ExplicitShowHide))
        objectSummaryFrame->show();
    mUi->titleLabel->setToolTip(hidden ? objectSummaryLabel->toolTip() : QString());
}

void ObjectEditor::updateLockedState()
{
    if (!mUi->notebook)
        return;
    // Disabling the notebook disables the controls on all its pages at once, so the loaders need
    // not look at the lock. The tool tip is renewed with it, so the two have to be set together.
    mUi->notebook->setEnabled(objectEditable(mObject));
    mUi->notebook->setToolTip(lockedStateToolTip(mObject));
}

// White-ink page.

void ObjectEditor::createWhiteInkPage()
{
    whiteInkPage = new QWidget(mUi->notebook);
    whiteInkPage->setObjectName(QStringLiteral("whiteInkPage"));
    // Outside the notebook's pages until an object is selected; a shown
    // child would lie over the empty notebook.
    whiteInkPage->hide();
    auto *pageLayout = new QVBoxLayout(whiteInkPage);
    auto *group = new QGroupBox(tr("White ink"), whiteInkPage);
    group->setObjectName(QStringLiteral("whiteInkGroup"));
    auto *groupLayout = new QVBoxLayout(group);
    auto *form = new QFormLayout();
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    // Builds one checkbox with its row in the form and connects it to the common edit slot. The
    // object names given here let the controls be found by name, as with those from the form.
    auto check = [&](const char *name, const QString &text, const QString &tip) {
        auto *box = new QCheckBox(text, group);
        box->setObjectName(QString::fromLatin1(name));
        box->setToolTip(tip);
        form->addRow(box);
        connect(box, &QCheckBox::toggled, this, &ObjectEditor::onWhiteInkControlsChanged);
        return box;
    };
    whitePrintCmykCheck = check("whitePrintCmykCheck", tr("Print in CMYK"),
                                tr("Keep this object in the CMYK separation"));
    whitePrintWhiteCheck = check("whitePrintWhiteCheck", tr("Print in white"),
                                 tr("Print this object in the white separation"));
    whiteMaskCheck = check("whiteMaskCheck", tr("Use object as white mask"),
                           tr("Use the object shape as an explicit white mask"));
    whiteUnderprintCheck = check("whiteUnderprintCheck", tr("Generate underprint"),
                                 tr("Generate white underprint beneath this object"));
    whiteExcludeUnderprintCheck =
        check("whiteExcludeUnderprintCheck", tr("Exclude from underprint"),
              tr("Remove this object shape from generated underprint"));

    whiteDensitySpin = new QSpinBox(group);
    whiteDensitySpin->setObjectName(QStringLiteral("whiteDensitySpin"));
    whiteDensitySpin->setRange(0, 100);
    whiteDensitySpin->setSuffix(QStringLiteral(" %"));
    whiteDensitySpin->setToolTip(tr("White ink density for RIP export"));
    auto *densityLabel = new QLabel(tr("White density:"), group);
    densityLabel->setBuddy(whiteDensitySpin);
    form->addRow(densityLabel, whiteDensitySpin);
    connect(whiteDensitySpin, &QSpinBox::valueChanged, this,
            &ObjectEditor::onWhiteInkControlsChanged);

    whiteSpreadSpin = new QDoubleSpinBox(group);
    whiteSpreadSpin->setObjectName(QStringLiteral("whiteSpreadSpin"));
    whiteSpreadSpin->setDecimals(2);
    // This range and the decimals hold only until the first load, which sets both for the unit
    // shown. The choke field below is treated the same way.
    whiteSpreadSpin->setRange(-25, 25);
    whiteSpreadSpin->setToolTip(tr("Expand generated white around this object"));
    auto *spreadLabel = new QLabel(tr("Spread:"), group);
    spreadLabel->setBuddy(whiteSpreadSpin);
    form->addRow(spreadLabel, whiteSpreadSpin);
    connect(whiteSpreadSpin, &QDoubleSpinBox::valueChanged, this,
            &ObjectEditor::onWhiteInkControlsChanged);

    whiteChokeSpin = new QDoubleSpinBox(group);
    whiteChokeSpin->setObjectName(QStringLiteral("whiteChokeSpin"));
    whiteChokeSpin->setDecimals(2);
    whiteChokeSpin->setRange(-25, 25);
    whiteChokeSpin->setToolTip(tr("Contract generated white around this object"));
    auto *chokeLabel = new QLabel(tr("Choke:"), group);
    chokeLabel->setBuddy(whiteChokeSpin);
    form->addRow(chokeLabel, whiteChokeSpin);
    connect(whiteChokeSpin, &QDoubleSpinBox::valueChanged, this,
            &ObjectEditor::onWhiteInkControlsChanged);

    groupLayout->addLayout(form);
    whiteSummaryLabel = new QLabel(group);
    whiteSummaryLabel->setObjectName(QStringLiteral("whiteSummaryLabel"));
    whiteSummaryLabel->setWordWrap(true);
    whiteSummaryLabel->setStyleSheet(QStringLiteral("color: #6b747d;"));
    groupLayout->addWidget(whiteSummaryLabel);
    auto *note = new QLabel(tr("These settings are exported to the ORVO RIP package. Direct "
                               "printing through the official OKI driver may ignore "
                               "object-level white controls."),
                            group);
    note->setWordWrap(true);
    groupLayout->addWidget(note);
    pageLayout->addWidget(group);
    pageLayout->addStretch();
}

void ObjectEditor::addWhiteInkPage()
{
    // The page is added before loading. mObject has to be set by then, as loadWhiteInkPage() does
    // nothing without an object.
    mUi->notebook->addTab(whiteInkPage, tr("white"));
    loadWhiteInkPage();
}

void ObjectEditor::loadWhiteInkPage()
{
    if (!mObject)
        return;
    mChangeGuard = true;
    // The limits hold ±25 mm in whatever unit is shown.
    const double limit = model::Distance::mm(MAX_WHITE_OFFSET_MM).inUnits(mUnits);
    for (QDoubleSpinBox *spin : {whiteSpreadSpin, whiteChokeSpin}) {
        // Decimals come before the range, because a spin box rounds its bounds to the decimals it
        // has. In inches the limit of 25 mm is about 0.984.
        spin->setDecimals(mSpinDigits);
        spin->setSingleStep(mSpinStep);
        spin->setSuffix(QLatin1Char(' ') + mUnits.toIdString());
        spin->setRange(-limit, limit);
    }
    const model::WhiteInkSettings s = mObject->whiteInkSettings();
    whitePrintCmykCheck->setChecked(s.printInCmyk);
    whitePrintWhiteCheck->setChecked(s.printInWhite);
    whiteMaskCheck->setChecked(s.useAsWhiteMask);
    whiteUnderprintCheck->setChecked(s.generateUnderprint);
    whiteExcludeUnderprintCheck->setChecked(s.excludeUnderprint);
    // The field takes whole percent only, so the stored density is rounded for display. A value
    // outside the range widens it instead of being clipped.
    setValueWidening(whiteDensitySpin, roundHalfAway(s.densityPercent));
    setValueWidening(whiteSpreadSpin, s.spread.inUnits(mUnits));
    setValueWidening(whiteChokeSpin, s.choke.inUnits(mUnits));
    // Reads the controls, so it has to come after all of them are filled, and before the guard is
    // released.
    updateWhiteInkControlState();
    mChangeGuard = false;
}

void ObjectEditor::updateWhiteInkControlState()
{
    // Works from the controls and not from the object, so that it serves both loading and editing.
    // The struct carries only the checkboxes here; density, spread and choke go to the summary as
    // shown, together with the unit.
    model::WhiteInkSettings s;
    s.printInCmyk = whitePrintCmykCheck->isChecked();
    s.printInWhite = whitePrintWhiteCheck->isChecked();
    s.useAsWhiteMask = whiteMaskCheck->isChecked();
    s.generateUnderprint = whiteUnderprintCheck->isChecked();
    s.excludeUnderprint = whiteExcludeUnderprintCheck->isChecked();
    // The three amounts apply only where white is produced in one of these ways. Printing in CMYK
    // or excluding the object from the underprint does not enable them: with only those two
    // checked, the fields are disabled and their tool tips tell what to switch on.
    const bool active = s.printInWhite || s.useAsWhiteMask || s.generateUnderprint;
    whiteDensitySpin->setEnabled(active);
    whiteSpreadSpin->setEnabled(active);
    whiteChokeSpin->setEnabled(active);
    if (active) {
        whiteDensitySpin->setToolTip(tr("White ink density for RIP export"));
        whiteSpreadSpin->setToolTip(tr("Expand generated white around this object"));
        whiteChokeSpin->setToolTip(tr("Contract generated white around this object"));
    } else {
        whiteDensitySpin->setToolTip(
            tr("Enable white output, white mask, or underprint to edit white density"));
        whiteSpreadSpin->setToolTip(
            tr("Enable white output, white mask, or underprint to edit spread"));
        whiteChokeSpin->setToolTip(
            tr("Enable white output, white mask, or underprint to edit choke"));
    }
    const QString summary = whiteInkSummaryText(s, whiteDensitySpin->value(),
                                                whiteSpreadSpin->value(),
                                                whiteChokeSpin->value(), mUnits);
    whiteSummaryLabel->setText(summary);
    whiteSummaryLabel->setToolTip(summary);
}

void ObjectEditor::onWhiteInkControlsChanged()
{
    if (mChangeGuard || !mObject)
        return;
    if (!mUndoRedoModel)
        return;
    mChangeGuard = true;
    mUndoRedoModel->checkpoint(tr("White ink"));
    // The settings are built anew and replace those of the object as a whole. A field added to the
    // struct has to be loaded in loadWhiteInkPage() and copied here too, or each edit of this page
    // would reset it to its default.
    model::WhiteInkSettings s;
    s.printInCmyk = whitePrintCmykCheck->isChecked();
    s.printInWhite = whitePrintWhiteCheck->isChecked();
    s.useAsWhiteMask = whiteMaskCheck->isChecked();
    s.generateUnderprint = whiteUnderprintCheck->isChecked();
    s.excludeUnderprint = whiteExcludeUnderprintCheck->isChecked();
    s.densityPercent = whiteDensitySpin->value();
    s.spread = model::Distance(whiteSpreadSpin->value(), mUnits);
    s.choke = model::Distance(whiteChokeSpin->value(), mUnits);
    mObject->setWhiteInkSettings(s);
    updateWhiteInkControlState();
    finishEdit();
}

// Barcode data check line.

void ObjectEditor::updateBarcodeValidation()
{
    if (!mObject)
        return;
    // Checks what the controls show, so callers have to set the style, the checkboxes and the data
    // first. It writes to labels only and leaves mChangeGuard alone, so it can be called while
    // loading as well as during an edit.
    const BarcodeCheckLine line = barcodeCheckLine(
        mUi->barcodeDataEdit->toPlainText(), mUi->barcodeStyleButton->bcStyle(),
        mUi->barcodeChecksumCheck->isChecked(), mUi->barcodeShowTextCheck->isChecked(),
        mUi->barcodeQuietZoneCheck->isChecked());
    mUi->barcodeValidationLabel->setText(line.text);
    // Some results carry no style sheet of their own, and the label then keeps the look it had.
    if (line.setsStyleSheet)
        mUi->barcodeValidationLabel->setStyleSheet(line.styleSheet);
    mUi->barcodeValidationLabel->setToolTip(line.toolTip);
}

} // namespace vestra
