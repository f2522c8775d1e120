/*
 * Declares the widget for a merge page and the table model that presents a source's records to an
 * item view. MergeView inherits the form class, so the widget pointers that setupUi fills are its
 * own members, and QWidget has to stay the first base because moc expects the QObject base in
 * front. Model and view each hold the merge::Merge through a QPointer, so neither keeps it alive
 * and both have to cope with it disappearing.
 */
#pragma once

#include "merge/Merge.h"
#include "ui_MergeView.h"

#include <QAbstractTableModel>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QModelIndex;
class QPushButton;

namespace vestra {
namespace model {
class Model;
class ModelObject;
} // namespace model
class UndoRedoModel;

// The records of a merge source as a table: column 0 holds the check box and
// the primary key, then one column per other field, then an empty spacer.
class MergeTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    MergeTableModel(merge::Merge *merge, QObject *parent = nullptr);

    merge::Merge *merge() const { return mMerge.data(); }
    QStringList columnKeys() const { return mKeys; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Item views toggle a check box by calling this with Qt::CheckStateRole, not with the default
    // Qt::EditRole, and only for cells whose flags() include Qt::ItemIsUserCheckable.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

public slots:
    void onSelectionChanged();

private slots:
    void onMergeDestroyed();

private:
    int recordCount() const;

    // Becomes null when the source is destroyed, and QObject clears it before it emits
    // destroyed(), so a slot on that signal can no longer reach the old source through this
    // pointer.
    QPointer<merge::Merge> mMerge;
    QStringList mKeys;
    bool mInSetData = false;
};

// The merge page: source type and file, records with their selection, the
// current record's preview and the fields panel.
class MergeView : public QWidget, public Ui_MergeView
{
    Q_OBJECT

public:
    explicit MergeView(QWidget *parent = nullptr);
    ~MergeView() override;

    void setModel(model::Model *model, UndoRedoModel *undoRedoModel);

    static QString printableTextForView(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onMergeChanged();
    void onMergeSourceChanged();
    void onMergeSelectionChanged();
    void onCurrentRecordChanged(const QModelIndex &current, const QModelIndex &previous);
    // setupUi connects this slot and the next four by name in SLOT() strings, so renaming one
    // still compiles but breaks its button or combo at run time.
    void onFormatComboActivated();
    void onLocationBrowseButtonClicked();
    void onSelectAllButtonClicked();
    void onUnselectAllButtonClicked();
    void onReloadButtonClicked();
    void onPrevRecordButtonClicked();
    void onNextRecordButtonClicked();
    void onCopySelectedFieldButtonClicked();
    void onCopyVisibleFieldsButtonClicked();
    void onCopyRecordMappingButtonClicked();
    void onCopyRecordTsvButtonClicked();
    void onAssignFieldToSelectionButtonClicked();
    void onFieldsListCurrentRowChanged(int row);
    void onFieldsFilterChanged(const QString &text);
    void onModelSelectionChanged();
    void onModelChanged();

private:
    int currentRecordRow() const;
    void refreshRecordsTable();
    void updateNavButtons();

    void createFieldsPanel();
    void updateFieldsPanel();
    void updateRecordPreview();
    QPixmap renderRecordPreview(const merge::Record &record) const;
    QString recordSummaryText(const merge::Record &record, int row) const;
    QString selectedFieldName() const;
    QStringList visibleFieldNames() const;
    model::ModelObject *selectedBindableObject() const;
    QString currentRecordMappingText() const;
    QString currentRecordTsvText() const;

    merge::Merge *documentMerge() const;
    const merge::Record *currentRecord() const;
    int recordCount() const;
    void showLocation();
    void unbindMerge();

    QStringList mFormatNames;
    // Starts null, so code that can run before a model is set has to allow for that. Unlike
    // mBoundMerge, it does not clear itself when its object is destroyed.
    model::Model *mModel = nullptr;
    UndoRedoModel *mUndoRedoModel = nullptr;
    QString mCwd;
    int mOldFormatComboIndex = 0;
    // Starts at -1, which is not a valid row, so check the value before using it as an index.
    int mCurrentRecordRow = -1;
    // The source whose signals the page follows and the table shows.
    QPointer<merge::Merge> mBoundMerge;

    // The widgets from here on are not built by setupUi and stay null until other code creates
    // them.
    QLabel *mFieldsStatusLabel = nullptr;
    QLineEdit *mFieldsFilterEdit = nullptr;
    QListWidget *mFieldsList = nullptr;
    QPushButton *mCopyFieldButton = nullptr;
    QPushButton *mCopyVisibleFieldsButton = nullptr;
    QPushButton *mCopyRecordJsonButton = nullptr;
    QPushButton *mCopyRecordTsvButton = nullptr;
    QPushButton *mAssignFieldButton = nullptr;
};

} // namespace vestra
