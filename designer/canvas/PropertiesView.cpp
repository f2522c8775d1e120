/*
 * Shows the product of one document on a form and turns edits of orientation, length or product
 * into changes of that document. setModel attaches the document, whose sizeChanged signal then
 * runs onLabelSizeChanged to refill the page from the template. The edit slots write to the
 * document and leave the refill to that signal. Orientation and product edits call checkpoint
 * first, so that the history holds the state before the change. The page is enabled only while it
 * has both a document and a history.
 */
#include "canvas/PropertiesView.h"

#include "canvas/ProductPageServices.h"
#include "canvas/PropertiesLogic.h"
#include "canvas/UndoRedoModel.h"
#include "model/Db.h"
#include "model/Frame.h"
#include "model/FrameContinuous.h"
#include "model/Model.h"
#include "model/Settings.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QIcon>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace vestra {

// One shared instance, built on first use. The page's constructor reads makePreview once, so that
// service must be set before a page is created; showSheet and chooseProduct are looked up at each
// use.
ProductPageServices &ProductPageServices::instance()
{
    static ProductPageServices services;
    return services;
}

PropertiesView::PropertiesView(QWidget *parent) : QWidget(parent), mUi(new Ui_PropertiesView)
{
    mUi->setupUi(this);
    // The sheet preview comes from the services when the program has them;
    // the form holds its place.
    const auto &services = ProductPageServices::instance();
    if (services.makePreview) {
        QWidget *preview = services.makePreview(this);
        preview->setObjectName(QStringLiteral("preview"));
        // replaceWidget returns the layout item of the old widget and leaves both to the caller,
        // hence the two deletes. The old pointer must be used before the form's field is
        // overwritten.
        delete mUi->gridLayout->replaceWidget(mUi->preview, preview);
        delete mUi->preview;
        mUi->preview = preview;
        QWidget::setTabOrder(mUi->similarBrowser, preview);
    }
    mUi->titleLabel->setText(
        QStringLiteral("<span style='font-size:18pt;'>%1</span>").arg(tr("Properties")));
    // The item padding set in the style sheet below needs a QStyledItemDelegate to draw the list.
    mUi->orientationCombo->setItemDelegate(new QStyledItemDelegate(mUi->orientationCombo));
    mUi->orientationCombo->setStyleSheet(
        QStringLiteral("* QAbstractItemView::item { padding: 8px; }"));
    mUi->similarBrowser->setAttribute(Qt::WA_TranslucentBackground);
    mUi->similarBrowser->viewport()->setAutoFillBackground(false);

    connect(model::Settings::instance(), &model::Settings::changed, this,
            &PropertiesView::onSettingsChanged);
    // No document is attached yet, so this first call only loads mUnits.
    onSettingsChanged();
}

PropertiesView::~PropertiesView()
{
    delete mUi;
}

void PropertiesView::setModel(model::Model *model, UndoRedoModel *undoRedoModel)
{
    // The old document is disconnected before mModel is overwritten, or its size changes would go
    // on refilling this page.
    if (mModel)
        disconnect(mModel, &model::Model::sizeChanged, this, &PropertiesView::onLabelSizeChanged);
    mModel = model;
    mUndoRedoModel = undoRedoModel;
    if (mModel && mUndoRedoModel) {
        setEnabled(true);
        connect(mModel, &model::Model::sizeChanged, this, &PropertiesView::onLabelSizeChanged);
        onLabelSizeChanged();
    } else {
        clearPage();
    }
}

void PropertiesView::clearPage()
{
    const auto &services = ProductPageServices::instance();
    if (services.showSheet)
        services.showSheet(mUi->preview, model::Template(), false, false);
    for (QLabel *value : {mUi->vendorLabel, mUi->partLabel, mUi->descriptionLabel,
                          mUi->pageSizeLabel, mUi->labelSizeLabel, mUi->layoutLabel})
        value->clear();
    mUi->similarBrowser->clear();
    mUi->similarProductsGroupBox->hide();
    mUi->similarProductsNullBox->show();
    mUi->parametersGroupBox->hide();
    mUi->orientationCombo->setEnabled(false);
    setEnabled(false);
}

void PropertiesView::onSettingsChanged()
{
    mUnits = model::Settings::units();
    if (mModel)
        onLabelSizeChanged();
}

void PropertiesView::onLabelSizeChanged()
{
    if (!mModel)
        return;
    const model::Template tmplate = mModel->tmplate();
    const model::Frame *frame = tmplate.frame();

    const auto &services = ProductPageServices::instance();
    if (services.showSheet)
        services.showSheet(mUi->preview, tmplate, true, mModel->rotate());

    mUi->vendorLabel->setText(vendorLabelText(tmplate.brand()));
    mUi->partLabel->setText(partLabelText(tmplate));
    mUi->descriptionLabel->setText(tmplate.description());
    mUi->pageSizeLabel->setText(tmplate.paperDescription(mUnits));
    mUi->labelSizeLabel->setText(frame ? frame->sizeDescription(mUnits) : QString());
    mUi->layoutLabel->setText(frame ? frame->layoutDescription() : QString());

    const QStringList similar = model::Db::getNameListOfSimilarTemplates(tmplate.name());
    if (!similar.isEmpty()) {
        mUi->similarProductsGroupBox->show();
        mUi->similarProductsNullBox->hide();
        QString text;
        for (const QString &name : similar)
            text += name + QLatin1Char('\n');
        mUi->similarBrowser->setPlainText(text);
    } else {
        mUi->similarProductsGroupBox->hide();
        mUi->similarProductsNullBox->show();
    }

    // Without a frame there is no width or height to compare, so orientation and length are
    // switched off.
    if (!frame) {
        mUi->orientationCombo->setEnabled(false);
        mUi->parametersGroupBox->hide();
        return;
    }
    // A square frame looks the same either way, so there is nothing to choose.
    mUi->orientationCombo->setEnabled(frame->w() != frame->h());
    mUi->orientationCombo->setCurrentIndex(
        orientationIndex(frame->w(), frame->h(), mModel->rotate()));
    // Remembered so that picking the entry already shown is not taken for an edit.
    mOldOrientationIndex = mUi->orientationCombo->currentIndex();

    if (const auto *continuous = dynamic_cast<const model::FrameContinuous *>(frame)) {
        if (!mInLengthSpinChanged) {
            // Range and value changes would otherwise emit valueChanged as if the user had typed.
            // The decimals come first because the spin box rounds to them, and the range precedes
            // the value because setValue clamps to it.
            QSignalBlocker blocker(mUi->lengthSpin);
            mUi->lengthSpin->setSuffix(QLatin1Char(' ') + mUnits.toTrName());
            mUi->lengthSpin->setDecimals(mUnits.resolutionDigits());
            mUi->lengthSpin->setSingleStep(mUnits.resolution());
            mUi->lengthSpin->setRange(continuous->hMin().inUnits(mUnits),
                                      continuous->hMax().inUnits(mUnits));
            mUi->lengthSpin->setValue(continuous->h().inUnits(mUnits));
        }
        mUi->parametersGroupBox->show();
    } else {
        mUi->parametersGroupBox->hide();
    }
}

void PropertiesView::onLengthSpinChanged()
{
    if (!mModel)
        return;
    // A sizeChanged arriving during setH refills the page but, with this flag set, leaves the spin
    // box alone while the user is typing in it.
    mInLengthSpinChanged = true;
    mModel->setH(model::Distance(mUi->lengthSpin->value(), mUnits));
    mInLengthSpinChanged = false;
}

void PropertiesView::onOrientationActivated()
{
    if (!mModel || !mUndoRedoModel)
        return;
    const int index = mUi->orientationCombo->currentIndex();
    if (index == mOldOrientationIndex)
        return;
    mOldOrientationIndex = index;
    const model::Frame *frame = mModel->tmplate().frame();
    if (!frame)
        return;
    // Must precede setRotate, since it saves the document as it stands. Further rotations with no
    // selection change between them add no new undo step.
    mUndoRedoModel->checkpoint(tr("Product Rotate"));
    mModel->setRotate(rotationForOrientation(frame->w(), frame->h(), index));
}

void PropertiesView::onChangeProductButtonClicked()
{
    if (!mModel || !mUndoRedoModel)
        return;
    const auto &services = ProductPageServices::instance();
    if (!services.chooseProduct)
        return;
    const model::Template tmplate = services.chooseProduct(this);
    // A null template means no choice was made; leaving here keeps the history free of an empty
    // step.
    if (tmplate.isNull())
        return;
    mUndoRedoModel->checkpoint(tr("Change Product"));
    mModel->setTmplate(tmplate);
    const model::Frame *frame = mModel->tmplate().frame();
    // The orientation list is disabled for a square product, so a rotation kept from the old one
    // could not be taken back there.
    if (frame && frame->w() == frame->h())
        mModel->setRotate(false);
}

} // namespace vestra
