#pragma once

// The product properties page: the document's label product, its
// orientation and, for continuous tape, its length.

#include "model/Units.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QWidget>

namespace vestra {
namespace model {
class Model;
}
class UndoRedoModel;

class Ui_PropertiesView
{
    Q_DECLARE_TR_FUNCTIONS(PropertiesView)

public:
    QGridLayout *gridLayout;
    QWidget *leftColumn;
    QVBoxLayout *verticalLayout;
    QLabel *titleLabel;
    QGroupBox *productGroupBox;
    QVBoxLayout *verticalLayout_2;
    QFormLayout *formLayout;
    QLabel *label;
    QLabel *vendorLabel;
    QLabel *label_3;
    QLabel *partLabel;
    QLabel *label_5;
    QLabel *descriptionLabel;
    QLabel *label_7;
    QLabel *pageSizeLabel;
    QLabel *label_9;
    QLabel *labelSizeLabel;
    QLabel *label_11;
    QLabel *layoutLabel;
    QPushButton *changeProductButton;
    QGroupBox *parametersGroupBox;
    QHBoxLayout *horizontalLayout;
    QLabel *label_2;
    QDoubleSpinBox *lengthSpin;
    QGroupBox *orientationGroupBox;
    QVBoxLayout *verticalLayout_3;
    QComboBox *orientationCombo;
    QGroupBox *similarProductsGroupBox;
    QVBoxLayout *verticalLayout_4;
    QTextBrowser *similarBrowser;
    QWidget *similarProductsNullBox;
    QFrame *line;
    QWidget *preview;

    void setupUi(QWidget *PropertiesView);
    void retranslateUi(QWidget *PropertiesView);
};

class PropertiesView : public QWidget
{
    Q_OBJECT

public:
    explicit PropertiesView(QWidget *parent = nullptr);
    ~PropertiesView() override;

    void setModel(model::Model *model, UndoRedoModel *undoRedoModel);

    Ui_PropertiesView &ui() { return *mUi; }

public slots:
    void onSettingsChanged();
    void onLabelSizeChanged();
    void onLengthSpinChanged();
    void onOrientationActivated();
    void onChangeProductButtonClicked();

private:
    void clearPage();

    Ui_PropertiesView *mUi;
    bool mInLengthSpinChanged = false;
    model::Model *mModel = nullptr;
    UndoRedoModel *mUndoRedoModel = nullptr;
    model::Units mUnits;
    int mOldOrientationIndex = 0;
};

} // namespace vestra
