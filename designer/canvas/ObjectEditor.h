#pragma once

// The side panel in which the user edits the properties of the one selected
// label object.

#include "ui_ObjectEditor.h"
#include "model/Units.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QWidget>

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;

namespace vestra {
namespace model {
class Model;
class ModelObject;
}
class UndoRedoModel;

class ObjectEditor : public QWidget
{
    Q_OBJECT

public:
    explicit ObjectEditor(QWidget *parent = nullptr);
    ~ObjectEditor() override;

    void setModel(model::Model *model, UndoRedoModel *undoRedoModel);

    // The form's widgets, for the main window and tests.
    Ui_ObjectEditor &ui() { return *mUi; }

public slots:
    void onSettingsChanged();
    void onLabelSizeChanged();
    void onSelectionChanged();
    void onFieldsAvailableChanged();
    void onObjectChanged();
    void onObjectMoved();
    void onObjectDestroyed();
    void onLineControlsChanged();
    void onFillControlsChanged();
    void onImageFileButtonClicked();
    void onImageKeySelected(QString key);
    void onPositionControlsChanged();
    void onRectSizeControlsChanged();
    void onLineSizeControlsChanged();
    void onTextControlsChanged();
    void onTextInsertFieldKeySelected(QString key);
    void onBarcodeControlsChanged();
    void onBarcodeInsertFieldKeySelected(QString key);
    void onResetImageSize();
    void onShadowControlsChanged();
    void onWhiteInkControlsChanged();
    void onChanged();

public:
    QString objectSummaryText() const;

private:
    void hidePages();
    void loadTextPage();
    void loadBarcodePage();
    void loadImagePage();
    void loadLineFillPage();
    void loadPositionPage();
    void loadRectSizePage();
    void loadLineSizePage();
    void loadShadowPage();

    void nameControls();
    void createSelectionSummary();
    void updateSelectionSummary();
    void updateLockedState();

    void createWhiteInkPage();
    void addWhiteInkPage();
    void loadWhiteInkPage();
    void updateWhiteInkControlState();

    void updateBarcodeValidation();

    void prepareLengthSpin(QDoubleSpinBox *spin);
    void followObject(model::ModelObject *object);
    void unfollowObject();

    Ui_ObjectEditor *mUi;
    model::Model *mModel = nullptr;
    model::ModelObject *mObject = nullptr;
    UndoRedoModel *mUndoRedoModel = nullptr;
    model::Units mUnits;
    int mSpinDigits = 2;
    double mSpinStep = 0.01;
    QButtonGroup *textHAlignGroup = nullptr;
    QButtonGroup *textVAlignGroup = nullptr;
    QFrame *objectSummaryFrame = nullptr;
    QLabel *objectSummaryLabel = nullptr;
    QString mImageDir;
    bool mChangeGuard = false;

    QWidget *whiteInkPage = nullptr;
    QCheckBox *whitePrintCmykCheck = nullptr;
    QCheckBox *whitePrintWhiteCheck = nullptr;
    QCheckBox *whiteMaskCheck = nullptr;
    QCheckBox *whiteUnderprintCheck = nullptr;
    QCheckBox *whiteExcludeUnderprintCheck = nullptr;
    QSpinBox *whiteDensitySpin = nullptr;
    QDoubleSpinBox *whiteSpreadSpin = nullptr;
    QDoubleSpinBox *whiteChokeSpin = nullptr;
    QLabel *whiteSummaryLabel = nullptr;
};

} // namespace vestra
