#pragma once

// The side panel in which the user edits the properties of the one selected
// label object.

#include "ui_ObjectEditor.h"
#include "model/Units.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QSet>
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

    // The height that shows the first page of every kind of object whole,
    // with the title row, the summary box and the tabs above it.
    int heightForFirstPages() const;
    // A short panel hides the summary box of an object; the title's tool tip
    // then shows the summary.
    void setSummaryCompact(bool compact);
    bool summaryCompact() const { return mSummaryCompact; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hidePages();
    void loadTextPage();
    void loadBarcodePage();
    void loadImagePage();
    void loadLineFillPage();
    // With keepTyped, a field the user is still typing in keeps its text.
    void loadPositionPage(bool keepTyped = false);
    void loadRectSizePage(bool keepTyped = false);
    void loadLineSizePage(bool keepTyped = false);
    void loadShadowPage();
    // The object's position and size in the fields and the summary.
    void showGeometry(bool keepTyped);
    // True while the user types in the field: keys other than steps reached
    // it and neither Enter nor leaving the field has taken the text yet.
    bool isBeingTyped(const QDoubleSpinBox *spin) const;
    void showLength(QDoubleSpinBox *spin, double value, bool keepTyped);
    // Ends an edit: clears the change guard, then shows the geometry the
    // object really has.
    void finishEdit();

    void nameControls();
    void createSelectionSummary();
    void updateSelectionSummary();
    void showSummaryBox();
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
    bool mSummaryCompact = false;
    QString mImageDir;
    bool mChangeGuard = false;
    QSet<const QObject *> mTypedSpins;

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
