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

ProductPageServices &ProductPageServices::instance()
{
    static ProductPageServices services;
    return services;
}

namespace {

QIcon themeIcon(const char *name)
{
    return QIcon::fromTheme(QString::fromLatin1(name));
}

QLabel *valueLabel(QWidget *parent, const char *name, Qt::TextFormat format)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(format);
    label->setWordWrap(true);
    return label;
}

} // namespace

void Ui_PropertiesView::setupUi(QWidget *PropertiesView)
{
    if (PropertiesView->objectName().isEmpty())
        PropertiesView->setObjectName(QStringLiteral("PropertiesView"));
    PropertiesView->resize(886, 742);
    gridLayout = new QGridLayout(PropertiesView);

    leftColumn = new QWidget(PropertiesView);
    verticalLayout = new QVBoxLayout(leftColumn);
    verticalLayout->setContentsMargins(12, 12, 12, 12);
    titleLabel = new QLabel(leftColumn);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    verticalLayout->addWidget(titleLabel);

    productGroupBox = new QGroupBox(leftColumn);
    productGroupBox->setObjectName(QStringLiteral("productGroupBox"));
    productGroupBox->setMinimumWidth(300);
    verticalLayout_2 = new QVBoxLayout(productGroupBox);
    formLayout = new QFormLayout();
    auto row = [&](QLabel *&caption, const char *captionName, QLabel *&value,
                   const char *valueName, Qt::TextFormat format) {
        caption = new QLabel(productGroupBox);
        caption->setObjectName(QString::fromLatin1(captionName));
        value = valueLabel(productGroupBox, valueName, format);
        caption->setBuddy(value);
        formLayout->addRow(caption, value);
    };
    // Values come from template files, user ones too: only vendor and part
    // carry (escaped) links, the others are plain text.
    row(label, "label", vendorLabel, "vendorLabel", Qt::RichText);
    row(label_3, "label_3", partLabel, "partLabel", Qt::RichText);
    row(label_5, "label_5", descriptionLabel, "descriptionLabel", Qt::PlainText);
    row(label_7, "label_7", pageSizeLabel, "pageSizeLabel", Qt::PlainText);
    row(label_9, "label_9", labelSizeLabel, "labelSizeLabel", Qt::PlainText);
    row(label_11, "label_11", layoutLabel, "layoutLabel", Qt::PlainText);
    verticalLayout_2->addLayout(formLayout);
    changeProductButton = new QPushButton(productGroupBox);
    changeProductButton->setObjectName(QStringLiteral("changeProductButton"));
    changeProductButton->setMinimumWidth(330);
    changeProductButton->setIcon(themeIcon("vestra-select-product"));
    changeProductButton->setIconSize(QSize(32, 32));
    changeProductButton->setStyleSheet(QStringLiteral("text-align:left; padding:3px;"));
    verticalLayout_2->addWidget(changeProductButton);
    verticalLayout->addWidget(productGroupBox);

    parametersGroupBox = new QGroupBox(leftColumn);
    parametersGroupBox->setObjectName(QStringLiteral("parametersGroupBox"));
    horizontalLayout = new QHBoxLayout(parametersGroupBox);
    horizontalLayout->setSpacing(12);
    label_2 = new QLabel(parametersGroupBox);
    label_2->setObjectName(QStringLiteral("label_2"));
    horizontalLayout->addWidget(label_2);
    lengthSpin = new QDoubleSpinBox(parametersGroupBox);
    lengthSpin->setObjectName(QStringLiteral("lengthSpin"));
    lengthSpin->setAccelerated(false);
    lengthSpin->setSuffix(QStringLiteral(" in"));
    label_2->setBuddy(lengthSpin);
    horizontalLayout->addWidget(lengthSpin);
    horizontalLayout->addStretch();
    verticalLayout->addWidget(parametersGroupBox);

    orientationGroupBox = new QGroupBox(leftColumn);
    orientationGroupBox->setObjectName(QStringLiteral("orientationGroupBox"));
    verticalLayout_3 = new QVBoxLayout(orientationGroupBox);
    orientationCombo = new QComboBox(orientationGroupBox);
    orientationCombo->setObjectName(QStringLiteral("orientationCombo"));
    orientationCombo->addItem(themeIcon("vestra-label-orientation-horiz"), QString());
    orientationCombo->addItem(themeIcon("vestra-label-orientation-vert"), QString());
    orientationCombo->setIconSize(QSize(32, 32));
    verticalLayout_3->addWidget(orientationCombo);
    verticalLayout->addWidget(orientationGroupBox);

    similarProductsGroupBox = new QGroupBox(leftColumn);
    similarProductsGroupBox->setObjectName(QStringLiteral("similarProductsGroupBox"));
    verticalLayout_4 = new QVBoxLayout(similarProductsGroupBox);
    similarBrowser = new QTextBrowser(similarProductsGroupBox);
    similarBrowser->setObjectName(QStringLiteral("similarBrowser"));
    similarBrowser->setFrameShape(QFrame::NoFrame);
    similarBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    similarBrowser->setAutoFillBackground(false);
    verticalLayout_4->addWidget(similarBrowser);
    verticalLayout->addWidget(similarProductsGroupBox);
    similarProductsNullBox = new QWidget(leftColumn);
    similarProductsNullBox->setObjectName(QStringLiteral("similarProductsNullBox"));
    verticalLayout->addWidget(similarProductsNullBox, 1);
    gridLayout->addWidget(leftColumn, 0, 0);

    line = new QFrame(PropertiesView);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    gridLayout->addWidget(line, 0, 1);

    const auto &services = ProductPageServices::instance();
    preview = services.makePreview ? services.makePreview(PropertiesView)
                                   : new QWidget(PropertiesView);
    preview->setObjectName(QStringLiteral("preview"));
    gridLayout->addWidget(preview, 0, 2);
    gridLayout->setColumnStretch(2, 1);

    QWidget::setTabOrder(changeProductButton, lengthSpin);
    QWidget::setTabOrder(lengthSpin, orientationCombo);
    QWidget::setTabOrder(orientationCombo, similarBrowser);
    QWidget::setTabOrder(similarBrowser, preview);

    retranslateUi(PropertiesView);

    QObject::connect(changeProductButton, SIGNAL(clicked()), PropertiesView,
                     SLOT(onChangeProductButtonClicked()));
    QObject::connect(orientationCombo, SIGNAL(activated(int)), PropertiesView,
                     SLOT(onOrientationActivated()));
    QObject::connect(lengthSpin, SIGNAL(valueChanged(double)), PropertiesView,
                     SLOT(onLengthSpinChanged()));
}

void Ui_PropertiesView::retranslateUi(QWidget *PropertiesView)
{
    PropertiesView->setWindowTitle(tr("Form"));
    titleLabel->setText(tr("Properties"));
    productGroupBox->setTitle(tr("Product"));
    label->setText(tr("Vendor:"));
    label_3->setText(tr("Part #:"));
    label_5->setText(tr("Description:"));
    label_7->setText(tr("Page size:"));
    label_9->setText(tr("Label size:"));
    label_11->setText(tr("Layout:"));
    for (QLabel *value :
         {vendorLabel, partLabel, descriptionLabel, pageSizeLabel, labelSizeLabel, layoutLabel})
        value->setText(tr("TextLabel"));
    changeProductButton->setText(tr("Change product"));
    changeProductButton->setToolTip(tr("Select another product for this label project."));
    parametersGroupBox->setTitle(tr("Adjustable Parameters"));
    label_2->setText(tr("Label length:"));
    orientationGroupBox->setTitle(tr("Orientation"));
    orientationCombo->setItemText(0, tr("Horizontal orientation"));
    orientationCombo->setItemText(1, tr("Vertical orientation"));
    orientationCombo->setToolTip(tr("Select horizontal or vertical orientation."));
    similarProductsGroupBox->setTitle(tr("Similar Products"));
}

PropertiesView::PropertiesView(QWidget *parent) : QWidget(parent), mUi(new Ui_PropertiesView)
{
    mUi->setupUi(this);
    mUi->titleLabel->setText(
        QStringLiteral("<span style='font-size:18pt;'>%1</span>").arg(tr("Properties")));
    mUi->orientationCombo->setItemDelegate(new QStyledItemDelegate(mUi->orientationCombo));
    mUi->orientationCombo->setStyleSheet(
        QStringLiteral("* QAbstractItemView::item { padding: 8px; }"));
    mUi->similarBrowser->setAttribute(Qt::WA_TranslucentBackground);
    mUi->similarBrowser->viewport()->setAutoFillBackground(false);

    connect(model::Settings::instance(), &model::Settings::changed, this,
            &PropertiesView::onSettingsChanged);
    onSettingsChanged();
}

PropertiesView::~PropertiesView()
{
    delete mUi;
}

void PropertiesView::setModel(model::Model *model, UndoRedoModel *undoRedoModel)
{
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

    if (!frame) {
        mUi->orientationCombo->setEnabled(false);
        mUi->parametersGroupBox->hide();
        return;
    }
    mUi->orientationCombo->setEnabled(frame->w() != frame->h());
    mUi->orientationCombo->setCurrentIndex(
        orientationIndex(frame->w(), frame->h(), mModel->rotate()));
    mOldOrientationIndex = mUi->orientationCombo->currentIndex();

    if (const auto *continuous = dynamic_cast<const model::FrameContinuous *>(frame)) {
        if (!mInLengthSpinChanged) {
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
    if (tmplate.isNull())
        return;
    mUndoRedoModel->checkpoint(tr("Change Product"));
    mModel->setTmplate(tmplate);
    const model::Frame *frame = mModel->tmplate().frame();
    if (frame && frame->w() == frame->h())
        mModel->setRotate(false);
}

} // namespace vestra
