#include "views/TemplateDesignerForms.h"

#include "views/SimplePreview.h"

#include <QCommandLinkButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

namespace {

void beginForm(QWidget *form, const char *name, bool minimumSize = true)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QString::fromLatin1(name));
    form->setWindowTitle(QStringLiteral("Form"));
    if (minimumSize) {
        form->setMinimumSize(640, 400);
        form->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    }
}

template<typename T>
T *named(T *object, const char *name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

QLabel *label(QWidget *parent, const char *name, bool wrap = false)
{
    auto *l = named(new QLabel(parent), name);
    l->setWordWrap(wrap);
    return l;
}

// A length field as the forms leave it: "in" suffix, default range.
QDoubleSpinBox *lengthSpin(QWidget *parent, const char *name, bool accelerated = true)
{
    auto *spin = named(new QDoubleSpinBox(parent), name);
    spin->setSuffix(QStringLiteral("in"));
    spin->setAccelerated(accelerated);
    return spin;
}

QLabel *pictureLabel(QWidget *parent, const char *name, const char *picture)
{
    auto *l = named(new QLabel(parent), name);
    const QPixmap pixmap(QString::fromLatin1(picture));
    l->setPixmap(pixmap);
    l->setAlignment(Qt::AlignCenter);
    if (!pixmap.isNull())
        l->setMinimumHeight(pixmap.height());
    return l;
}

QSpacerItem *vSpacer(const char *)
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QSpacerItem *hSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// The size forms: fields on the left, the picture taking the rest.
QLabel *sizePicture(QWidget *form, const char *picture)
{
    auto *l = named(new QLabel(form), "label");
    l->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    l->setPixmap(QPixmap(QString::fromLatin1(picture)));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QString tr(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

// ---------------------------------------------------------------- intro

void Ui_TemplateDesignerIntroPage::setupUi(QWidget *form)
{
    beginForm(form, "TemplateDesignerIntroPage");
    gridLayout = named(new QGridLayout(form), "gridLayout");
    label = ::label(form, "label", true);
    gridLayout->addWidget(label, 0, 0);
    copyButton = named(new QCommandLinkButton(form), "copyButton");
    gridLayout->addWidget(copyButton, 1, 0);
    newButton = named(new QCommandLinkButton(form), "newButton");
    gridLayout->addWidget(newButton, 2, 0);
    verticalSpacer = vSpacer("verticalSpacer");
    gridLayout->addItem(verticalSpacer, 3, 0);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_TemplateDesignerIntroPage::retranslateUi(QWidget *)
{
    const char *c = "TemplateDesignerIntroPage";
    label->setText(tr(c, "This dialog will help you create a custom product template. "
                         "Let's get started:"));
    copyButton->setText(tr(c, "Copy/Edit Product"));
    copyButton->setDescription(tr(c, "Copy and edit an existing product template"));
    newButton->setText(tr(c, "New Product"));
    newButton->setDescription(tr(c, "Create a new product template from scratch"));
}

// ---------------------------------------------------------------- name

void Ui_TemplateDesignerNamePage::setupUi(QWidget *form)
{
    beginForm(form, "TemplateDesignerNamePage");
    gridLayout_2 = named(new QGridLayout(form), "gridLayout_2");
    gridLayout = named(new QGridLayout(), "gridLayout");
    label_2 = ::label(form, "label_2");
    gridLayout->addWidget(label_2, 0, 0);
    brandEntry = named(new QLineEdit(form), "brandEntry");
    gridLayout->addWidget(brandEntry, 0, 1);
    label_3 = ::label(form, "label_3");
    gridLayout->addWidget(label_3, 0, 2);
    label_4 = ::label(form, "label_4");
    gridLayout->addWidget(label_4, 1, 0);
    partEntry = named(new QLineEdit(form), "partEntry");
    gridLayout->addWidget(partEntry, 1, 1);
    label_5 = ::label(form, "label_5");
    gridLayout->addWidget(label_5, 1, 2);
    label_8 = ::label(form, "label_8");
    gridLayout->addWidget(label_8, 2, 0);
    warningLabel = ::label(form, "warningLabel");
    warningLabel->setTextFormat(Qt::RichText);
    warningLabel->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    warningLabel->setText(QStringLiteral("<b>Warning Text</b>"));
    gridLayout->addWidget(warningLabel, 2, 1, 1, 2);
    label = ::label(form, "label");
    gridLayout->addWidget(label, 3, 1);
    label_6 = ::label(form, "label_6");
    gridLayout->addWidget(label_6, 4, 0);
    descriptionEntry = named(new QLineEdit(form), "descriptionEntry");
    gridLayout->addWidget(descriptionEntry, 4, 1, 1, 2);
    label_7 = ::label(form, "label_7");
    gridLayout->addWidget(label_7, 5, 1, 1, 2);
    gridLayout_2->addLayout(gridLayout, 1, 0);
    verticalSpacer = vSpacer("verticalSpacer");
    gridLayout_2->addItem(verticalSpacer, 2, 0);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_TemplateDesignerNamePage::retranslateUi(QWidget *)
{
    const char *c = "TemplateDesignerNamePage";
    label_2->setText(tr(c, "Brand:"));
    label_3->setText(tr(c, "(e.g. Avery, Acme, ...)"));
    label_4->setText(tr(c, "Part #:"));
    label_5->setText(tr(c, "(e.g. 8163A)"));
    label_8->setText(QString());
    label->setText(QString());
    label_6->setText(tr(c, "Description:"));
    label_7->setText(tr(c, "(e.g. \"Mailing Labels,\" \"Business Cards,\" ...)"));
}

// ---------------------------------------------------------------- page size

void Ui_TemplateDesignerPageSizePage::setupUi(QWidget *form)
{
    beginForm(form, "TemplateDesignerPageSizePage");
    gridLayout_3 = named(new QGridLayout(form), "gridLayout_3");
    horizontalLayout = named(new QHBoxLayout(), "horizontalLayout");
    gridLayout = named(new QGridLayout(), "gridLayout");
    label = ::label(form, "label");
    gridLayout->addWidget(label, 0, 0);
    pageSizeCombo = named(new QComboBox(form), "pageSizeCombo");
    gridLayout->addWidget(pageSizeCombo, 0, 1);
    wLabel = ::label(form, "wLabel");
    gridLayout->addWidget(wLabel, 1, 0);
    wSpin = lengthSpin(form, "wSpin");
    gridLayout->addWidget(wSpin, 1, 1);
    hLabel = ::label(form, "hLabel");
    gridLayout->addWidget(hLabel, 2, 0);
    hSpin = lengthSpin(form, "hSpin");
    gridLayout->addWidget(hSpin, 2, 1);
    rollWLabel = ::label(form, "rollWLabel");
    gridLayout->addWidget(rollWLabel, 3, 0);
    rollWSpin = lengthSpin(form, "rollWSpin", false);
    gridLayout->addWidget(rollWSpin, 3, 1);
    horizontalLayout->addLayout(gridLayout);
    gridLayout_3->addLayout(horizontalLayout, 0, 0);
    horizontalSpacer = hSpacer();
    gridLayout_3->addItem(horizontalSpacer, 0, 1);
    verticalSpacer = vSpacer("verticalSpacer");
    gridLayout_3->addItem(verticalSpacer, 1, 0);
    QWidget::setTabOrder(pageSizeCombo, wSpin);
    QWidget::setTabOrder(wSpin, hSpin);
    QWidget::setTabOrder(hSpin, rollWSpin);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_TemplateDesignerPageSizePage::retranslateUi(QWidget *)
{
    const char *c = "TemplateDesignerPageSizePage";
    label->setText(tr(c, "Page size:"));
    wLabel->setText(tr(c, "Width:"));
    hLabel->setText(tr(c, "Height:"));
    rollWLabel->setText(tr(c, "Roll width:"));
}

// ---------------------------------------------------------------- shape

void Ui_TemplateDesignerShapePage::setupUi(QWidget *form)
{
    beginForm(form, "TemplateDesignerShapePage");
    gridLayout = named(new QGridLayout(form), "gridLayout");
    verticalLayout = named(new QVBoxLayout(), "verticalLayout");
    rectRadio = named(new QRadioButton(form), "rectRadio");
    rectRadio->setChecked(true);
    roundRadio = named(new QRadioButton(form), "roundRadio");
    ellipseRadio = named(new QRadioButton(form), "ellipseRadio");
    cdRadio = named(new QRadioButton(form), "cdRadio");
    continuousRadio = named(new QRadioButton(form), "continuousRadio");
    for (QRadioButton *b : {rectRadio, roundRadio, ellipseRadio, cdRadio, continuousRadio})
        verticalLayout->addWidget(b);
    gridLayout->addLayout(verticalLayout, 0, 0);
    verticalSpacer = vSpacer("verticalSpacer");
    gridLayout->addItem(verticalSpacer, 1, 0);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_TemplateDesignerShapePage::retranslateUi(QWidget *)
{
    const char *c = "TemplateDesignerShapePage";
    rectRadio->setText(tr(c, "Rectangular or square (can have rounded corners)"));
    roundRadio->setText(tr(c, "Round"));
    ellipseRadio->setText(tr(c, "Elliptical"));
    cdRadio->setText(tr(c, "CD/DVD (including credit card CDs)"));
    continuousRadio->setText(tr(c, "Continuous tape (variable length roll label)"));
}

// ---------------------------------------------------------------- size forms

namespace {

// Builds the shared arrangement of a size form: captions and spin boxes in
// rows, the picture to the right; returns nothing, fills the out-parameters.
void sizeFormFrame(QWidget *form, QGridLayout *&outer, QHBoxLayout *&box, QGridLayout *&grid)
{
    outer = named(new QGridLayout(form), "gridLayout_2");
    box = named(new QHBoxLayout(), "horizontalLayout");
    grid = named(new QGridLayout(), "gridLayout");
    box->addLayout(grid);
}

void addRow(QGridLayout *grid, int row, QLabel *caption, QDoubleSpinBox *spin)
{
    grid->addWidget(caption, row, 0);
    grid->addWidget(spin, row, 1);
}

void chainTabs(std::initializer_list<QWidget *> widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *w : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace

void Ui_TemplateDesignerRectPage::setupUi(QWidget *form)
{
    beginForm(form, "TemplateDesignerRectPage");
    sizeFormFrame(form, gridLayout_2, horizontalLayout, gridLayout);
    addRow(gridLayout, 0, label_2 = ::label(form, "label_2"), wSpin = lengthSpin(form, "wSpin"));
    addRow(gridLayout, 1, label_3 = ::label(form, "label_3"), hSpin = lengthSpin(form, "hSpin"));
    addRow(gridLayout, 2, label_4 = ::label(form, "label_4"), rSpin = lengthSpin(form, "rSpin"));
    addRow(gridLayout, 3, label_5 = ::label(form, "label_5"),
           xWasteSpin = lengthSpin(form, "xWasteSpin"));
    addRow(gridLayout, 4, label_6 = ::label(form, "label_6"),
           yWasteSpin = lengthSpin(form, "yWasteSpin"));
    addRow(gridLayout, 5, label_7 = ::label(form, "label_7"),
           xMarginSpin = lengthSpin(form, "xMarginSpin"));
    addRow(gridLayout, 6, label_8 = ::label(form, "label_8"),
           yMarginSpin = lengthSpin(form, "yMarginSpin"));
    label = sizePicture(form, ":/images/TemplateDesigner/ex-rect-size.png");
    horizontalLayout->addWidget(label);
    gridLayout_2->addLayout(horizontalLayout, 0, 0);
    verticalSpacer = vSpacer("verticalSpacer");
    gridLayout_2->addItem(verticalSpacer, 1, 0);
    chainTabs({wSpin, hSpin, rSpin, xWasteSpin, yWasteSpin, xMarginSpin, yMarginSpin});
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_TemplateDesignerRectPage::retranslateUi(QWidget *)
{
    const char *c = "TemplateDesignerRectPage";
    label_2->setText(tr(c, "1. Width:"));
    label_3->setText(tr(c, "2. Height:"));
    label_4->setText(tr(c, "3. Corner radius"));
    label_5->setText(tr(c, "4. Horizontal waste:"));
    label_6->setText(tr(c, "5. Vertical waste:"));
    label_7->setText(tr(c, "6. Margin (X):"));
    label_8->setText(tr(c, "7. Margin (Y):"));
    label->setText(QString());
}

void Ui_TemplateDesignerRoundPage::setupUi(QWidget *form)
{
    beginForm(form, "TemplateDesignerRoundPage");
    sizeFormFrame(form, gridLayout_2, horizontalLayout, gridLayout);
    addRow(gridLayout, 0, label_2 = ::label(form, "label_2"), rSpin = lengthSpin(form, "rSpin"));
    addRow(gridLayout, 1, label_3 = ::label(form, "label_3"),
           wasteSpin = lengthSpin(form, "wasteSpin"));
    addRow(gridLayout, 2, label_4 = ::label(form, "label_4"),
           marginSpin = lengthSpin(form, "marginSpin"));
    verticalSpacer_2 = vSpacer("verticalSpacer_2");
    gridLayout->addItem(verticalSpacer_2, 3, 1);
    label = sizePicture(form, ":/images/TemplateDesigner/ex-round-size.png");
    horizontalLayout->addWidget(label);
    gridLayout_2->addLayout(horizontalLayout, 0, 0);
    verticalSpacer = vSpacer("verticalSpacer");
    gridLayout_2->addItem(verticalSpacer, 1, 0);
    chainTabs({rSpin, wasteSpin, marginSpin});
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_TemplateDesignerRoundPage::retranslateUi(QWidget *)
{
    const char *c = "TemplateDesignerRoundPage";
    label_2->setText(tr(c, "1. Radius:"));
    label_3->setText(tr(c, "2. Waste:"));
    label_4->setText(tr(c, "3. Margin"));
    label->setText(QString());
}

void Ui_TemplateDesignerEllipsePage::setupUi(QWidget *form)
{
    beginForm(form, "TemplateDesignerEllipsePage");
    sizeFormFrame(form, gridLayout_2, horizontalLayout, gridLayout);
    addRow(gridLayout, 0, label_2 = ::label(form, "label_2"), wSpin = lengthSpin(form, "wSpin"));
    addRow(gridLayout, 1, label_3 = ::label(form, "label_3"), hSpin = lengthSpin(form, "hSpin"));
    addRow(gridLayout, 2, label_4 = ::label(form, "label_4"),
           wasteSpin = lengthSpin(form, "wasteSpin"));
    addRow(gridLayout, 3, label_5 = ::label(form, "label_5"),
           marginSpin = lengthSpin(form, "marginSpin"));
    verticalSpacer_2 = vSpacer("verticalSpacer_2");
    gridLayout->addItem(verticalSpacer_2, 4, 1);
    label = sizePicture(form, ":/images/TemplateDesigner/ex-ellipse-size.png");
    horizontalLayout->addWidget(label);
    gridLayout_2->addLayout(horizontalLayout, 0, 0);
    verticalSpacer = vSpacer("verticalSpacer");
    gridLayout_2->addItem(verticalSpacer, 1, 0);
    chainTabs({wSpin, hSpin, wasteSpin, marginSpin});
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_TemplateDesignerEllipsePage::retranslateUi(QWidget *)
{
    const char *c = "TemplateDesignerEllipsePage";
    label_2->setText(tr(c, "1. Width:"));
    label_3->setText(tr(c, "2. Height:"));
    label_4->setText(tr(c, "3. Waste:"));
    label_5->setText(tr(c, "4. Margin:"));
    label->setText(QString());
}

void Ui_TemplateDesignerCdPage::setupUi(QWidget *form)
{
    beginForm(form, "TemplateDesignerCdPage");
    sizeFormFrame(form, gridLayout_2, horizontalLayout, gridLayout);
    addRow(gridLayout, 0, label_2 = ::label(form, "label_2"), r1Spin = lengthSpin(form, "r1Spin"));
    addRow(gridLayout, 1, label_3 = ::label(form, "label_3"), r2Spin = lengthSpin(form, "r2Spin"));
    addRow(gridLayout, 2, label_4 = ::label(form, "label_4"),
           xClipSpin = lengthSpin(form, "xClipSpin"));
    addRow(gridLayout, 3, label_5 = ::label(form, "label_5"),
           yClipSpin = lengthSpin(form, "yClipSpin"));
    addRow(gridLayout, 4, label_6 = ::label(form, "label_6"),
           wasteSpin = lengthSpin(form, "wasteSpin"));
    addRow(gridLayout, 5, label_7 = ::label(form, "label_7"),
           marginSpin = lengthSpin(form, "marginSpin"));
    verticalSpacer_2 = vSpacer("verticalSpacer_2");
    gridLayout->addItem(verticalSpacer_2, 6, 1);
    label = sizePicture(form, ":/images/TemplateDesigner/ex-cd-size.png");
    horizontalLayout->addWidget(label);
    gridLayout_2->addLayout(horizontalLayout, 0, 0);
    verticalSpacer = vSpacer("verticalSpacer");
    gridLayout_2->addItem(verticalSpacer, 1, 0);
    chainTabs({r1Spin, r2Spin, xClipSpin, yClipSpin, wasteSpin, marginSpin});
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_TemplateDesignerCdPage::retranslateUi(QWidget *)
{
    const char *c = "TemplateDesignerCdPage";
    label_2->setText(tr(c, "1. Outer radius:"));
    label_3->setText(tr(c, "2. Inner radius:"));
    label_4->setText(tr(c, "3. Clipping width:"));
    label_5->setText(tr(c, "4. Clipping height:"));
    label_6->setText(tr(c, "5. Waste:"));
    label_7->setText(tr(c, "6. Margin:"));
    label->setText(QString());
}

// ---------------------------------------------------------------- path

void Ui_TemplateDesignerPathPage::setupUi(QWidget *form)
{
    beginForm(form, "TemplateDesignerPathPage");
    verticalLayout = named(new QVBoxLayout(form), "verticalLayout");
    label_2 = ::label(form, "label_2", true);
    verticalLayout->addWidget(label_2);
    verticalSpacer = vSpacer("verticalSpacer");
    verticalLayout->addItem(verticalSpacer);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_TemplateDesignerPathPage::retranslateUi(QWidget *)
{
    label_2->setText(tr("TemplateDesignerPathPage",
                        "Click \"Cancel\" to quit, or click \"Back\" to begin with a "
                        "different product."));
}

// ---------------------------------------------------------------- continuous

namespace {

QDoubleSpinBox *tapeSpin(QWidget *parent, const char *name, double min, double max,
                         double value)
{
    auto *spin = named(new QDoubleSpinBox(parent), name);
    spin->setMinimum(min);
    spin->setMaximum(max);
    spin->setDecimals(2);
    spin->setValue(value);
    return spin;
}

} // namespace

void Ui_TemplateDesignerContinuousPage::setupUi(QWidget *form)
{
    beginForm(form, "TemplateDesignerContinuousPage", false);
    verticalLayout = named(new QVBoxLayout(form), "verticalLayout");

    dimsGroup = named(new QGroupBox(form), "dimsGroup");
    dimsFormLayout = named(new QFormLayout(dimsGroup), "dimsFormLayout");
    wLabel = ::label(dimsGroup, "wLabel");
    contWSpin = tapeSpin(dimsGroup, "contWSpin", 1, 9999, 62);
    dimsFormLayout->addRow(wLabel, contWSpin);
    rollWLabel = ::label(dimsGroup, "rollWLabel");
    contRollWSpin = tapeSpin(dimsGroup, "contRollWSpin", 1, 9999, 62);
    dimsFormLayout->addRow(rollWLabel, contRollWSpin);
    hMinLabel = ::label(dimsGroup, "hMinLabel");
    contHMinSpin = tapeSpin(dimsGroup, "contHMinSpin", 1, 9999, 25);
    dimsFormLayout->addRow(hMinLabel, contHMinSpin);
    hMaxLabel = ::label(dimsGroup, "hMaxLabel");
    contHMaxSpin = tapeSpin(dimsGroup, "contHMaxSpin", 1, 99999, 1000);
    dimsFormLayout->addRow(hMaxLabel, contHMaxSpin);
    hDefaultLabel = ::label(dimsGroup, "hDefaultLabel");
    contHDefaultSpin = tapeSpin(dimsGroup, "contHDefaultSpin", 1, 99999, 100);
    dimsFormLayout->addRow(hDefaultLabel, contHDefaultSpin);
    verticalLayout->addWidget(dimsGroup);

    marginGroup = named(new QGroupBox(form), "marginGroup");
    marginFormLayout = named(new QFormLayout(marginGroup), "marginFormLayout");
    xMarginLabel = ::label(marginGroup, "xMarginLabel");
    contXMarginSpin = tapeSpin(marginGroup, "contXMarginSpin", 0, 999, 1.5);
    marginFormLayout->addRow(xMarginLabel, contXMarginSpin);
    yMarginLabel = ::label(marginGroup, "yMarginLabel");
    contYMarginSpin = tapeSpin(marginGroup, "contYMarginSpin", 0, 999, 3);
    marginFormLayout->addRow(yMarginLabel, contYMarginSpin);
    verticalLayout->addWidget(marginGroup);

    verticalSpacer = vSpacer("verticalSpacer");
    verticalLayout->addItem(verticalSpacer);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_TemplateDesignerContinuousPage::retranslateUi(QWidget *)
{
    const char *c = "TemplateDesignerContinuousPage";
    dimsGroup->setTitle(tr(c, "Tape dimensions"));
    wLabel->setText(tr(c, "Label width:"));
    rollWLabel->setText(tr(c, "Roll width:"));
    hMinLabel->setText(tr(c, "Min height:"));
    hMaxLabel->setText(tr(c, "Max height:"));
    hDefaultLabel->setText(tr(c, "Default height:"));
    marginGroup->setTitle(tr(c, "Margins"));
    xMarginLabel->setText(tr(c, "Left/right margin:"));
    yMarginLabel->setText(tr(c, "Top/bottom margin:"));
}

// ---------------------------------------------------------------- number of layouts

void Ui_TemplateDesignerNLayoutsPage::setupUi(QWidget *form)
{
    beginForm(form, "TemplateDesignerNLayoutsPage");
    gridLayout = named(new QGridLayout(form), "gridLayout");
    verticalLayout_4 = named(new QVBoxLayout(), "verticalLayout_4");
    label = ::label(form, "label", true);
    verticalLayout_4->addWidget(label);

    horizontalLayout = named(new QHBoxLayout(), "horizontalLayout");
    horizontalSpacer = hSpacer();
    horizontalLayout->addItem(horizontalSpacer);
    verticalLayout = named(new QVBoxLayout(), "verticalLayout");
    label_2 = pictureLabel(form, "label_2", ":/images/TemplateDesigner/ex-1layout.png");
    verticalLayout->addWidget(label_2);
    label_4 = ::label(form, "label_4", true);
    label_4->setAlignment(Qt::AlignCenter);
    verticalLayout->addWidget(label_4);
    horizontalLayout->addLayout(verticalLayout);
    horizontalSpacer_2 = hSpacer();
    horizontalLayout->addItem(horizontalSpacer_2);
    verticalLayout_2 = named(new QVBoxLayout(), "verticalLayout_2");
    label_3 = pictureLabel(form, "label_3", ":/images/TemplateDesigner/ex-2layouts.png");
    verticalLayout_2->addWidget(label_3);
    label_5 = ::label(form, "label_5", true);
    label_5->setAlignment(Qt::AlignCenter);
    verticalLayout_2->addWidget(label_5);
    horizontalLayout->addLayout(verticalLayout_2);
    horizontalSpacer_3 = hSpacer();
    horizontalLayout->addItem(horizontalSpacer_3);
    verticalLayout_4->addLayout(horizontalLayout);

    label_6 = ::label(form, "label_6", true);
    verticalLayout_4->addWidget(label_6);
    verticalLayout_3 = named(new QVBoxLayout(), "verticalLayout_3");
    oneLayoutRadio = named(new QRadioButton(form), "oneLayoutRadio");
    oneLayoutRadio->setChecked(true);
    verticalLayout_3->addWidget(oneLayoutRadio);
    twoLayoutsRadio = named(new QRadioButton(form), "twoLayoutsRadio");
    verticalLayout_3->addWidget(twoLayoutsRadio);
    verticalLayout_4->addLayout(verticalLayout_3);

    gridLayout->addLayout(verticalLayout_4, 0, 0);
    verticalSpacer = vSpacer("verticalSpacer");
    gridLayout->addItem(verticalSpacer, 1, 0);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_TemplateDesignerNLayoutsPage::retranslateUi(QWidget *)
{
    const char *c = "TemplateDesignerNLayoutsPage";
    label->setText(tr(c, "A layout is a set of labels or cards that can be arranged in a simple "
                         "grid.  Most products only need one layout, as in the first example "
                         "below.  The second example illustrates when two layouts are needed."));
    label_2->setText(QString());
    label_4->setText(tr(c, "Products needing only one layout."));
    label_3->setText(QString());
    label_5->setText(tr(c, "Products needing two layouts."));
    label_6->setText(tr(c, "Note: if more than two layouts are required, the product template "
                           "must be edited manually."));
    oneLayoutRadio->setText(tr(c, "One layout"));
    twoLayoutsRadio->setText(tr(c, "Two layouts"));
}

// ---------------------------------------------------------------- layout forms

namespace {

void previewColumn(QWidget *form, QVBoxLayout *&column, vestra::SimplePreview *&preview,
                   QHBoxLayout *&row, QSpacerItem *&left, QPushButton *&button,
                   QSpacerItem *&right)
{
    column = named(new QVBoxLayout(), "verticalLayout");
    preview = named(new vestra::SimplePreview(form), "preview");
    preview->setInteractive(false);
    column->addWidget(preview);
    row = named(new QHBoxLayout(), "horizontalLayout");
    left = hSpacer();
    row->addItem(left);
    button = named(new QPushButton(form), "printButton");
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (QIcon::hasThemeIcon(QStringLiteral("vestra-print"))) {
        button->setIcon(QIcon::fromTheme(QStringLiteral("vestra-print")));
        button->setIconSize(QSize(32, 32));
    }
    row->addWidget(button);
    right = hSpacer();
    row->addItem(right);
    column->addLayout(row);
}

QSpinBox *countSpin(QWidget *parent, const char *name, int minimum)
{
    auto *spin = named(new QSpinBox(parent), name);
    spin->setMinimum(minimum);
    return spin;
}

const char *const kLayoutCaptions[] = {
    QT_TRANSLATE_NOOP("TemplateDesignerOneLayoutPage", "Number across (nx):"),
    QT_TRANSLATE_NOOP("TemplateDesignerOneLayoutPage", "Number down (ny):"),
    QT_TRANSLATE_NOOP("TemplateDesignerOneLayoutPage", "Distance from left edge (x0):"),
    QT_TRANSLATE_NOOP("TemplateDesignerOneLayoutPage", "Distance from top edge (y0):"),
    QT_TRANSLATE_NOOP("TemplateDesignerOneLayoutPage", "Horizontal pitch (dx):"),
    QT_TRANSLATE_NOOP("TemplateDesignerOneLayoutPage", "Vertical pitch (dy):"),
};

} // namespace

void Ui_TemplateDesignerOneLayoutPage::setupUi(QWidget *form)
{
    beginForm(form, "TemplateDesignerOneLayoutPage");
    gridLayout_2 = named(new QGridLayout(form), "gridLayout_2");
    gridLayout = named(new QGridLayout(), "gridLayout");
    gridLayout->addWidget(label = ::label(form, "label"), 0, 0);
    gridLayout->addWidget(nxSpin = countSpin(form, "nxSpin", 1), 0, 1);
    gridLayout->addWidget(label_2 = ::label(form, "label_2"), 1, 0);
    gridLayout->addWidget(nySpin = countSpin(form, "nySpin", 1), 1, 1);
    gridLayout->addWidget(label_3 = ::label(form, "label_3"), 2, 0);
    gridLayout->addWidget(x0Spin = lengthSpin(form, "x0Spin"), 2, 1);
    gridLayout->addWidget(label_4 = ::label(form, "label_4"), 3, 0);
    gridLayout->addWidget(y0Spin = lengthSpin(form, "y0Spin"), 3, 1);
    gridLayout->addWidget(label_5 = ::label(form, "label_5"), 4, 0);
    gridLayout->addWidget(dxSpin = lengthSpin(form, "dxSpin"), 4, 1);
    gridLayout->addWidget(label_6 = ::label(form, "label_6"), 5, 0);
    gridLayout->addWidget(dySpin = lengthSpin(form, "dySpin"), 5, 1);
    gridLayout_2->addLayout(gridLayout, 0, 0);
    verticalSpacer = vSpacer("verticalSpacer");
    gridLayout_2->addItem(verticalSpacer, 1, 0);
    previewColumn(form, verticalLayout, preview, horizontalLayout, horizontalSpacer, printButton,
                  horizontalSpacer_2);
    gridLayout_2->addLayout(verticalLayout, 0, 1, 2, 1);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_TemplateDesignerOneLayoutPage::retranslateUi(QWidget *)
{
    const char *c = "TemplateDesignerOneLayoutPage";
    QLabel *captions[] = {label, label_2, label_3, label_4, label_5, label_6};
    for (int i = 0; i < 6; ++i)
        captions[i]->setText(tr(c, kLayoutCaptions[i]));
    printButton->setText(tr(c, "Print test sheet"));
}

void Ui_TemplateDesignerTwoLayoutPage::setupUi(QWidget *form)
{
    beginForm(form, "TemplateDesignerTwoLayoutPage");
    gridLayout_2 = named(new QGridLayout(form), "gridLayout_2");
    gridLayout = named(new QGridLayout(), "gridLayout");
    gridLayout->addWidget(label = ::label(form, "label"), 0, 0);
    gridLayout->addWidget(nxSpin1 = countSpin(form, "nxSpin1", 0), 0, 1);
    gridLayout->addWidget(nxSpin2 = countSpin(form, "nxSpin2", 0), 0, 2);
    gridLayout->addWidget(label_2 = ::label(form, "label_2"), 1, 0);
    gridLayout->addWidget(nySpin1 = countSpin(form, "nySpin1", 0), 1, 1);
    gridLayout->addWidget(nySpin2 = countSpin(form, "nySpin2", 0), 1, 2);
    gridLayout->addWidget(label_3 = ::label(form, "label_3"), 2, 0);
    gridLayout->addWidget(x0Spin1 = lengthSpin(form, "x0Spin1"), 2, 1);
    gridLayout->addWidget(x0Spin2 = lengthSpin(form, "x0Spin2"), 2, 2);
    gridLayout->addWidget(label_4 = ::label(form, "label_4"), 3, 0);
    gridLayout->addWidget(y0Spin1 = lengthSpin(form, "y0Spin1"), 3, 1);
    gridLayout->addWidget(y0Spin2 = lengthSpin(form, "y0Spin2"), 3, 2);
    gridLayout->addWidget(label_5 = ::label(form, "label_5"), 4, 0);
    gridLayout->addWidget(dxSpin1 = lengthSpin(form, "dxSpin1"), 4, 1);
    gridLayout->addWidget(dxSpin2 = lengthSpin(form, "dxSpin2"), 4, 2);
    gridLayout->addWidget(label_6 = ::label(form, "label_6"), 5, 0);
    gridLayout->addWidget(dySpin1 = lengthSpin(form, "dySpin1"), 5, 1);
    gridLayout->addWidget(dySpin2 = lengthSpin(form, "dySpin2"), 5, 2);
    gridLayout_2->addLayout(gridLayout, 0, 0);
    verticalSpacer = vSpacer("verticalSpacer");
    gridLayout_2->addItem(verticalSpacer, 1, 0);
    previewColumn(form, verticalLayout, preview, horizontalLayout, horizontalSpacer, printButton,
                  horizontalSpacer_2);
    gridLayout_2->addLayout(verticalLayout, 0, 1, 2, 1);
    chainTabs({nxSpin1, nySpin1, x0Spin1, y0Spin1, dxSpin1, dySpin1, nxSpin2, nySpin2, x0Spin2,
               y0Spin2, dxSpin2, dySpin2, preview, printButton});
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_TemplateDesignerTwoLayoutPage::retranslateUi(QWidget *)
{
    const char *c = "TemplateDesignerTwoLayoutPage";
    QLabel *captions[] = {label, label_2, label_3, label_4, label_5, label_6};
    for (int i = 0; i < 6; ++i)
        captions[i]->setText(tr(c, kLayoutCaptions[i]));
    printButton->setText(tr(c, "Print test sheet"));
}

// ---------------------------------------------------------------- apply

void Ui_TemplateDesignerApplyPage::setupUi(QWidget *form)
{
    beginForm(form, "TemplateDesignerApplyPage");
    verticalLayout = named(new QVBoxLayout(form), "verticalLayout");
    label = ::label(form, "label", true);
    verticalLayout->addWidget(label);
    label_2 = ::label(form, "label_2", true);
    verticalLayout->addWidget(label_2);
    verticalSpacer = vSpacer("verticalSpacer");
    verticalLayout->addItem(verticalSpacer);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_TemplateDesignerApplyPage::retranslateUi(QWidget *)
{
    const char *c = "TemplateDesignerApplyPage";
    label->setText(tr(c, "You have completed the Quillmark Product Template Designer. If you "
                         "wish to accept and save your product template, click \"Save.\""));
    label_2->setText(tr(c, "Otherwise, you may click \"Cancel\" to abandon your design or "
                           "\"Back\" to review or continue editing this product template."));
}
