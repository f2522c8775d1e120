#pragma once

#include "model/Template.h"
#include "ui_SelectProductDialog.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QStringList>

class QCheckBox;
class QLabel;

namespace vestra {

// The modal dialog in which the user picks a label product. The choice is
// handed back by tmplate() only when the dialog was left with "Select".
class SelectProductDialog : public QDialog, public Ui_SelectProductDialog
{
    Q_OBJECT

public:
    explicit SelectProductDialog(QWidget *parent = nullptr);

    model::Template tmplate() const;

    const QList<QCheckBox *> &categoryChecks() const { return mCheckList; }
    const QStringList &selectedCategoryIds() const { return mCategoryIdList; }

private slots:
    void onSearchEntryTextChanged();
    void onPageSizeCheckClicked();
    void onCategoryRadioClicked();
    void onCategoryCheckClicked();
    void onModeTabChanged();
    void onViewModeButtonClicked();
    void onTemplatePickerSelectionChanged();
    void onSelectButtonClicked();
    void onCancelButtonClicked();

private:
    void applySearchFilter();
    void loadCategoryList();
    // The list icon and "List View", or the grid icon and "Grid View".
    void setViewModeButton(bool list);
    void showFilterNote(const QString &note);

    QList<QCheckBox *> mCheckList;
    QMap<QCheckBox *, QString> mCheckToCategoryMap;
    QStringList mCategoryIdList;
    bool mIsAccepted = false;
    QLabel *mFilterNoteLabel = nullptr;
};

} // namespace vestra
