/*
 * Declares a form page that borrows a document and its undo history: it deletes neither, only the
 * form itself. The slots share the guard flag and the last orientation index to tell user edits
 * from refills.
 */
#pragma once

// The product properties page: the document's label product, its
// orientation and, for continuous tape, its length.

#include "model/Units.h"
#include "ui_PropertiesView.h"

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
    // True only while onLengthSpinChanged writes the length to the document.
    bool mInLengthSpinChanged = false;
    model::Model *mModel = nullptr;
    UndoRedoModel *mUndoRedoModel = nullptr;
    model::Units mUnits;
    // Index last shown or applied; onOrientationActivated ignores a pick equal to it.
    int mOldOrientationIndex = 0;
};

} // namespace vestra
