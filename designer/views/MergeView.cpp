/*
 * Runs the page where a document's merge source is chosen, its records are ticked and browsed, and
 * its fields are copied or assigned to an object. MergeTableModel presents the records, and
 * MergeView follows the document it gets in setModel(). A new source passes through
 * onMergeChanged(), which rebuilds the table and binds the page to the source's signals. User
 * actions mostly change the source or the document and leave redrawing to the signals that come
 * back. The table's current index says which record is shown, and mCurrentRecordRow carries that
 * row over a table rebuild.
 */
#include "views/MergeView.h"

#include "canvas/UndoRedoModel.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "model/FileUtil.h"
#include "model/Frame.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelTextObject.h"
#include "services/FlowLayout.h"
#include "services/Prompter.h"
#include "views/MergePageText.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDebug>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace vestra {

// MergeTableModel

MergeTableModel::MergeTableModel(merge::Merge *merge, QObject *parent)
    : QAbstractTableModel(parent), mMerge(merge)
{
    // A model without a source has no rows and no keys, but is still valid for a view.
    if (!merge)
        return;
    const QString primaryKey = merge->primaryKey();
    // The primary key always takes column 0, the one with the check boxes, and the loop skips it
    // so that it does not appear twice. Keys Id, Name, City with primary key Name give the columns
    // Name, Id, City.
    mKeys.append(primaryKey);
    for (const QString &key : merge->keys()) {
        if (key != primaryKey)
            mKeys.append(key);
    }
    // The keys were copied above and are not read again, so a source whose fields change needs a
    // new table model; refreshRecordsTable() makes one.
    connect(merge, &merge::Merge::selectionChanged, this, &MergeTableModel::onSelectionChanged);
    connect(merge, &QObject::destroyed, this, &MergeTableModel::onMergeDestroyed);
}

int MergeTableModel::recordCount() const
{
    return mMerge ? int(mMerge->recordList().size()) : 0;
}

int MergeTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: rows have no children.
    return parent.isValid() ? 0 : recordCount();
}

int MergeTableModel::columnCount(const QModelIndex &parent) const
{
    // One column more than there are keys. For three keys, column 3 exists, but data() and
    // headerData() return nothing for it, so it stays blank.
    return parent.isValid() ? 0 : int(mKeys.size()) + 1;
}

QVariant MergeTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !mMerge || index.row() < 0 || index.row() >= recordCount() || index.column() < 0
        || index.column() >= mKeys.size())
        return QVariant();
    const merge::Record &record = mMerge->recordList().at(index.row());
    if (role == Qt::CheckStateRole) {
        // An invalid value means no check box, so the other columns show text only.
        if (index.column() != 0)
            return QVariant();
        return record.isSelected() ? int(Qt::Checked) : int(Qt::Unchecked);
    }
    if (role == Qt::DisplayRole) {
        // The lookup keeps a field the record lacks (no value at all) apart from one that is
        // present but empty.
        const auto it = record.constFind(mKeys.at(index.column()));
        return it == record.constEnd() ? QVariant() : QVariant(it.value());
    }
    return QVariant();
}

QVariant MergeTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The base class numbers the rows from 1.
    if (orientation == Qt::Vertical)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole && section >= 0 && section < mKeys.size())
        return mKeys.at(section);
    return QVariant();
}

Qt::ItemFlags MergeTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // No cell is selectable, so the current index rather than a selection marks the record in use;
    // currentRecordRow() relies on that.
    if (index.column() == 0)
        return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    return Qt::ItemIsEnabled;
}

bool MergeTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The tick in column 0 is the only thing that can be edited; field values are read-only.
    if (!mMerge || !index.isValid() || index.row() < 0 || index.row() >= recordCount() || index.column() != 0
        || role != Qt::CheckStateRole)
        return false;
    // The source tells the document (and so the page and the print counts);
    // only this row needs repainting.
    mInSetData = true;
    // While mInSetData is set, onSelectionChanged() returns at once, so a signal sent from inside
    // this call does not repaint every row. Any nonzero check state counts as selected.
    mMerge->setSelected(index.row(), value.toInt() != 0);
    mInSetData = false;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

void MergeTableModel::onSelectionChanged()
{
    if (mInSetData)
        return;
    // Reached when ticks change from outside setData(), for instance by selecting all. The signal
    // does not say which rows changed, so the check cell of each one is announced.
    const int n = recordCount();
    for (int row = 0; row < n; ++row) {
        const QModelIndex cell = index(row, 0);
        emit dataChanged(cell, cell, {Qt::CheckStateRole});
    }
}

void MergeTableModel::onMergeDestroyed()
{
    // Only reached when a source goes before its table is replaced.
    beginResetModel();
    // The reset makes attached views drop their indexes. QObject::destroyed is sent from the base
    // destructor, when the merge part of the object is already gone, so no merge method may be
    // called from this slot.
    endResetModel();
}

// MergeView

MergeView::MergeView(QWidget *parent) : QWidget(parent)
{
    setupUi(this);

    titleLabel->setText(QStringLiteral("<span style='font-size:18pt;'>%1</span>").arg(tr("Merge")));

    // The combo keeps the order of the factory's list, because onFormatComboActivated() passes the
    // combo index straight to Factory::indexToId().
    mFormatNames = merge::Factory::nameList();
    formatCombo->addItems(mFormatNames);

    recordsTableView->horizontalHeader()->setHighlightSections(false);
    // Named like the group box it fills.
    recordsTableView->setAccessibleName(QCoreApplication::translate("MergeView", "Records"));

    recordPreviewLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Low enough that the fields list keeps its rows, and the page its
    // height, on a 1280 x 720 laptop screen in every language.
    recordPreviewLabel->setMinimumSize(260, 90);
    recordPreviewLabel->setText(tr("No record preview available."));
    recordPreviewSummaryLabel->setText(tr("Load a merge source to preview a record."));
    // Values come from data files: never read them as markup.
    recordPreviewLabel->setTextFormat(Qt::PlainText);
    recordPreviewSummaryLabel->setTextFormat(Qt::PlainText);

    // Has to follow setupUi(), whose verticalLayout_2 receives the panel.
    createFieldsPanel();

    // Narrow buttons: the application's padding would leave their arrows no room.
    for (QPushButton *b : {prevRecordButton, nextRecordButton})
        b->setStyleSheet(QStringLiteral("QPushButton { padding-left: 2px; padding-right: 2px; }"));
    connect(prevRecordButton, &QPushButton::clicked, this, &MergeView::onPrevRecordButtonClicked);
    connect(nextRecordButton, &QPushButton::clicked, this, &MergeView::onNextRecordButtonClicked);
}

MergeView::~MergeView() = default;

QString MergeView::printableTextForView(const QString &text)
{
    return mergepage::printableTextForView(text);
}

// Null both without a document and for a document without a source, so callers check the one
// result for both cases.
merge::Merge *MergeView::documentMerge() const
{
    return mModel ? mModel->merge() : nullptr;
}

int MergeView::recordCount() const
{
    const merge::Merge *merge = documentMerge();
    return merge ? int(merge->recordList().size()) : 0;
}

const merge::Record *MergeView::currentRecord() const
{
    const merge::Merge *merge = documentMerge();
    const int row = currentRecordRow();
    // The row can come from mCurrentRecordRow, which may be left over from a longer list, so it is
    // checked against the present records.
    if (!merge || row < 0 || row >= merge->recordList().size())
        return nullptr;
    return &merge->recordList().at(row);
}

// Cuts the connections from the bound source to this page only. The table model has its own
// connection to the source, which ends when that model is deleted.
void MergeView::unbindMerge()
{
    if (mBoundMerge)
        disconnect(mBoundMerge, nullptr, this, nullptr);
    mBoundMerge = nullptr;
}

// The old document and its source are disconnected before the members change, while mModel still
// points to the old one. Passing null, or a document without a source, empties and disables the
// page.
void MergeView::setModel(model::Model *model, UndoRedoModel *undoRedoModel)
{
    if (mModel) {
        disconnect(mModel, &model::Model::mergeChanged, this, &MergeView::onMergeChanged);
        disconnect(mModel, &model::Model::selectionChanged, this, &MergeView::onModelSelectionChanged);
        disconnect(mModel, &model::Model::changed, this, &MergeView::onModelChanged);
    }
    unbindMerge();

    mModel = model;
    mUndoRedoModel = undoRedoModel;

    if (mModel && mModel->merge()) {
        setEnabled(true);
        // The file dialog starts in the document's directory until a merge file has been chosen.
        mCwd = mModel->dirPath();
        // The source already exists and will send no signal for it, so the page is filled by a
        // direct call.
        onMergeChanged();
        connect(mModel, &model::Model::mergeChanged, this, &MergeView::onMergeChanged);
        connect(mModel, &model::Model::selectionChanged, this, &MergeView::onModelSelectionChanged);
        connect(mModel, &model::Model::changed, this, &MergeView::onModelChanged);
        return;
    }

    mCwd.clear();
    mCurrentRecordRow = -1;
    // No format counts as chosen any more, so whichever is picked next is seen as a change.
    mOldFormatComboIndex = -1;
    formatCombo->setCurrentIndex(-1);
    locationLabel->setEnabled(false);
    locationLineEdit->clear();
    locationBrowseButton->hide();
    // Both pointers are fetched before setModel(nullptr), because afterwards the view no longer
    // returns them. The view deletes neither object, so that is done here, once it has let go of
    // them.
    if (QAbstractItemModel *old = recordsTableView->model()) {
        QItemSelectionModel *oldSelection = recordsTableView->selectionModel();
        recordsTableView->setModel(nullptr);
        delete oldSelection;
        delete old;
    }
    recordPreviewLabel->setPixmap(QPixmap());
    recordPreviewLabel->setText(tr("No record preview available."));
    recordPreviewSummaryLabel->setText(tr("Load a merge source to preview a record."));
    updateFieldsPanel();
    updateNavButtons();
    setEnabled(false);
}

// Runs on each change of the document, so it compares the source pointers and rebuilds the page
// only when they differ.
void MergeView::onModelChanged()
{
    // Restoring a snapshot can swap the source without mergeChanged; never
    // let the table read a source the document has let go of.
    if (mModel && mModel->merge() != mBoundMerge.data())
        onMergeChanged();
}

void MergeView::showLocation()
{
    merge::Merge *merge = documentMerge();
    locationLineEdit->setText(merge ? model::FileUtil::makeRelativeIfInDir(mModel->dir(), merge->source())
                                    : QString());
}

// Brings the page in line with the document's present source: format combo, location row, table,
// and finally the connections.
void MergeView::onMergeChanged()
{
    merge::Merge *merge = documentMerge();
    if (!merge)
        return;
    unbindMerge();

    const QString id = merge->id();
    // Stored before the combo moves. If that move reaches onFormatComboActivated(), the slot finds
    // equal indexes and does not create another source. A name missing from the list gives -1,
    // which leaves the combo empty.
    mOldFormatComboIndex = int(mFormatNames.indexOf(merge::Factory::idToName(id)));
    formatCombo->setCurrentIndex(mOldFormatComboIndex);

    // A source that is not a file has no location, so its field is cleared and the browse button
    // hidden.
    switch (merge::Factory::idToType(id)) {
    case merge::Factory::NONE:
    case merge::Factory::FIXED:
        locationLabel->setEnabled(false);
        locationLineEdit->setText(QString());
        locationBrowseButton->hide();
        break;
    case merge::Factory::FILE:
        locationLabel->setEnabled(true);
        showLocation();
        locationBrowseButton->show();
        break;
    default:
        qWarning("MergeView::onMergeChanged()::Should not be reached!");
        break;
    }

    refreshRecordsTable();

    // From here on onModelChanged() finds the bound source equal to the document's and stays idle.
    mBoundMerge = merge;
    connect(merge, &merge::Merge::sourceChanged, this, &MergeView::onMergeSourceChanged, Qt::UniqueConnection);
    connect(merge, &merge::Merge::selectionChanged, this, &MergeView::onMergeSelectionChanged,
            Qt::UniqueConnection);
}

// The same source object now has other contents. Its fields may differ as well as its records, so
// the table model is replaced rather than updated.
void MergeView::onMergeSourceChanged()
{
    if (!documentMerge())
        return;
    showLocation();
    refreshRecordsTable();
}

// The summary line says Selected or Skipped for the current record. The ticks in the table are
// repainted by the table model itself.
void MergeView::onMergeSelectionChanged()
{
    updateRecordPreview();
}

// Replaces the table model, then restores the current row as closely as the new records allow. The
// old selection model is disconnected first, so nothing it sends during the swap can overwrite
// mCurrentRecordRow.
void MergeView::refreshRecordsTable()
{
    if (QItemSelectionModel *selection = recordsTableView->selectionModel())
        disconnect(selection, &QItemSelectionModel::currentRowChanged, this, &MergeView::onCurrentRecordChanged);

    // Taken before setModel(), which gives the view a new selection model and would leave no way
    // to reach the old one.
    QAbstractItemModel *oldModel = recordsTableView->model();
    QItemSelectionModel *oldSelection = recordsTableView->selectionModel();
    auto *tableModel = new MergeTableModel(documentMerge(), recordsTableView);
    recordsTableView->setModel(tableModel);
    // The view leaves its former selection model to whoever made it.
    if (oldSelection && oldSelection != recordsTableView->selectionModel())
        delete oldSelection;
    // Deleted only now, when the view no longer refers to it.
    delete oldModel;

    recordsTableView->resizeColumnsToContents();
    // One long value must not push the other columns out of sight.
    QHeaderView *columns = recordsTableView->horizontalHeader();
    // At an average character width of 7 pixels the limit is 196; wider columns are cut back to
    // it, narrower ones keep their fitted size.
    const int widest = columns->fontMetrics().averageCharWidth() * 28;
    for (int i = 0; i < columns->count(); ++i)
        if (columns->sectionSize(i) > widest)
            columns->resizeSection(i, widest);

    // setModel() has installed a new selection model, so the connection has to be made anew. It is
    // in place before a row is chosen below, so that choice is reported as well.
    QItemSelectionModel *selection = recordsTableView->selectionModel();
    if (selection)
        connect(selection, &QItemSelectionModel::currentRowChanged, this, &MergeView::onCurrentRecordChanged);

    const int n = tableModel->rowCount();
    if (n == 0) {
        mCurrentRecordRow = -1;
    } else {
        // Keeps the row within the new list: row 7 with 5 records becomes 4, and -1 becomes 0, so
        // a freshly loaded source shows its first record.
        mCurrentRecordRow = qBound(0, mCurrentRecordRow, n - 1);
        recordsTableView->selectRow(mCurrentRecordRow);
        // Sets the current index explicitly, since selectRow() may do nothing under some selection
        // settings of the view.
        if (selection)
            selection->setCurrentIndex(tableModel->index(mCurrentRecordRow, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Current
                                           | QItemSelectionModel::Rows);
    }

    updateRecordPreview();
    // Needed for a source without records, where updateRecordPreview() returns without touching
    // the fields panel.
    updateFieldsPanel();
}

// The table's current index comes first; the remembered row serves only while the table has none.
// The result may lie outside the records, so check it before use.
int MergeView::currentRecordRow() const
{
    if (const QItemSelectionModel *selection = recordsTableView->selectionModel()) {
        const QModelIndex current = selection->currentIndex();
        if (current.isValid())
            return current.row();
    }
    return mCurrentRecordRow;
}

void MergeView::onCurrentRecordChanged(const QModelIndex &current, const QModelIndex &)
{
    mCurrentRecordRow = current.isValid() ? current.row() : -1;
    updateRecordPreview();
    updateFieldsPanel();
}

void MergeView::onFormatComboActivated()
{
    if (!mModel)
        return;
    const int index = formatCombo->currentIndex();
    // Picking the format already in use would otherwise replace the source with a newly created
    // one and lose its location.
    if (index == mOldFormatComboIndex)
        return;
    const QString id = merge::Factory::indexToId(index);
    mOldFormatComboIndex = index;
    // The page is not updated here; that happens when the document reports the new source and
    // onMergeChanged() runs.
    mModel->setMerge(merge::Factory::createMerge(id));
}

void MergeView::onLocationBrowseButtonClicked()
{
    merge::Merge *merge = documentMerge();
    if (!merge)
        return;
    const QString fileName =
        prompter().openFileName(this, tr("Select merge file"), mCwd, tr("All files (*)"), nullptr);
    // An empty name means the dialog was cancelled, so source and start directory stay as they
    // are.
    if (fileName.isEmpty())
        return;
    merge->setSource(fileName);
    // The next file dialog opens where this file was found.
    mCwd = QFileInfo(fileName).absolutePath();
}

void MergeView::onSelectAllButtonClicked()
{
    // Only the source is changed; table and summary follow through its selectionChanged signal.
    if (merge::Merge *merge = documentMerge())
        merge->selectAll();
}

void MergeView::onUnselectAllButtonClicked()
{
    if (merge::Merge *merge = documentMerge())
        merge->unselectAll();
}

void MergeView::onReloadButtonClicked()
{
    if (merge::Merge *merge = documentMerge())
        merge->reloadSource();
}

void MergeView::onPrevRecordButtonClicked()
{
    if (!documentMerge())
        return;
    const int row = currentRecordRow();
    // Stops at the first record, and also at -1, when there is no current one.
    if (row <= 0)
        return;
    recordsTableView->selectRow(row - 1);
    const QModelIndex cell = recordsTableView->model()->index(row - 1, 0);
    // selectRow() does not move the current index in every selection mode. If it has not moved, it
    // is set here, since the preview follows the current index.
    if (currentRecordRow() != row - 1 && recordsTableView->selectionModel())
        recordsTableView->selectionModel()->setCurrentIndex(
            cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    recordsTableView->scrollTo(cell);
}

void MergeView::onNextRecordButtonClicked()
{
    if (!documentMerge())
        return;
    const int row = currentRecordRow();
    const int n = recordCount();
    // With 3 records the last row is 2, and 2 >= 3 - 1 ends the call. Row -1 is refused too, so
    // this button never picks a first record.
    if (row < 0 || row >= n - 1)
        return;
    recordsTableView->selectRow(row + 1);
    const QModelIndex cell = recordsTableView->model()->index(row + 1, 0);
    if (currentRecordRow() != row + 1 && recordsTableView->selectionModel())
        recordsTableView->selectionModel()->setCurrentIndex(
            cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    recordsTableView->scrollTo(cell);
}

void MergeView::updateNavButtons()
{
    // Without a source the count is 0, which gives a dash as the label and turns next off.
    const int n = mModel && documentMerge() ? recordCount() : 0;
    const mergepage::NavigationState state = mergepage::navigationState(currentRecordRow(), n);
    prevRecordButton->setEnabled(state.previousEnabled);
    nextRecordButton->setEnabled(state.nextEnabled);
    recordNavLabel->setText(state.label);
}

void MergeView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The preview is a pixmap drawn to the size of its label, so a new page size needs a new
    // drawing.
    updateRecordPreview();
}

// Record preview

void MergeView::updateRecordPreview()
{
    const merge::Merge *merge = documentMerge();
    // Without a source the preview texts are left alone; setModel() sets them when it clears the
    // page.
    if (!merge) {
        updateNavButtons();
        return;
    }
    const merge::Record *record = currentRecord();
    if (record) {
        const int row = currentRecordRow();
        // A QLabel holds either text or a pixmap, and setting one clears the other, so the pixmap
        // has to come last here. Below, where a message is shown instead, the order is reversed.
        recordPreviewLabel->setText(QString());
        recordPreviewLabel->setPixmap(renderRecordPreview(*record));
        recordPreviewSummaryLabel->setText(recordSummaryText(*record, row));
        updateNavButtons();
        updateFieldsPanel();
        return;
    }
    recordPreviewLabel->setPixmap(QPixmap());
    recordPreviewLabel->setText(tr("No record preview available."));
    recordPreviewSummaryLabel->setText(tr("No records loaded."));
    updateNavButtons();
}

// Draws one record on the document's label shape, scaled to fit and centred on a light card. The
// caller gets a new pixmap, and the document is not changed.
QPixmap MergeView::renderRecordPreview(const merge::Record &record) const
{
    int width = recordPreviewLabel->width();
    int height = recordPreviewLabel->height();
    // Before the page is laid out the label may have no useful size. If either side is under 80
    // pixels both are replaced, so 100 x 50 becomes 260 x 180.
    if (width < 80 || height < 80) {
        width = 260;
        height = 180;
    }

    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);

    painter.fillRect(QRect(0, 0, width, height), QColor(0xf4, 0xf7, 0xfa));
    painter.setPen(QPen(QColor(0xd2, 0xd8, 0xe0), 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(0, 0, width - 1, height - 1), 8, 8);

    if (!mModel)
        return pixmap;

    const double w = mModel->w().pt();
    const double h = mModel->h().pt();
    // Leaves 14 pixels on each side and uses the smaller ratio, so the whole label fits. For 260 x
    // 180 pixels and a 200 x 100 pt label the ratios are 1.16 and 1.52; 1.16 wins, and the label
    // starts at x = 14, y = 32. The lower bounds of 1 prevent a division by zero.
    const double scale = qMin(qMax(width - 28.0, 1.0) / qMax(w, 1.0), qMax(height - 28.0, 1.0) / qMax(h, 1.0));

    painter.save();
    painter.translate((width - w * scale) / 2.0, (height - h * scale) / 2.0);
    painter.scale(scale, scale);
    painter.setBrush(QColor(0xff, 0xff, 0xff));
    // The painter multiplies pen widths by the scale, so dividing by it first keeps the outline
    // one pixel wide.
    painter.setPen(QPen(QColor(0xaa, 0xb4, 0xc2), 1.0 / scale, Qt::SolidLine));

    const model::Frame *frame = mModel->frame();
    if (mModel->rotate()) {
        painter.save();
        // Turning by -90 degrees puts the frame above the origin, and the shift by its width
        // brings it back: a point (x, y) lands at (y, width - x). Exchanging the two calls would
        // move the frame sideways instead.
        painter.rotate(-90.0);
        painter.translate(frame ? -frame->w().pt() : 0.0, 0.0);
        if (frame)
            painter.drawPath(frame->path());
        // Drawn after the frame, so the objects lie on top of the white label. The record supplies
        // the field values for this one drawing.
        mModel->draw(&painter, false, record, *mModel->constVariables());
        painter.restore();
    } else {
        if (frame)
            painter.drawPath(frame->path());
        mModel->draw(&painter, false, record, *mModel->constVariables());
    }
    painter.restore();
    return pixmap;
}

QString MergeView::recordSummaryText(const merge::Record &record, int row) const
{
    const merge::Merge *merge = documentMerge();
    return merge ? mergepage::recordSummaryText(*merge, record, row) : QString();
}

// Fields panel

void MergeView::createFieldsPanel()
{
    auto *group = new QGroupBox(tr("Fields"), this);
    group->setObjectName(QStringLiteral("fieldsGroupBox"));
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 6, 6, 6);

    mFieldsStatusLabel = new QLabel(tr("Load a merge source to inspect fields."), group);
    mFieldsStatusLabel->setObjectName(QStringLiteral("fieldsStatusLabel"));
    mFieldsStatusLabel->setWordWrap(true);
    mFieldsStatusLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(mFieldsStatusLabel);

    mFieldsFilterEdit = new QLineEdit(group);
    mFieldsFilterEdit->setObjectName(QStringLiteral("fieldsFilterEdit"));
    mFieldsFilterEdit->setPlaceholderText(tr("Filter fields or current values"));
    layout->addWidget(mFieldsFilterEdit);

    mFieldsList = new QListWidget(group);
    mFieldsList->setObjectName(QStringLiteral("fieldsList"));
    mFieldsList->setAccessibleName(tr("Fields"));
    mFieldsList->setSelectionMode(QAbstractItemView::SingleSelection);
    mFieldsList->setAlternatingRowColors(true);
    layout->addWidget(mFieldsList);

    // The buttons wrap onto more rows where a translation makes the row
    // wider than the page's room.
    auto *buttonHolder = new FlowRow(group);
    buttonHolder->setObjectName(QStringLiteral("fieldsButtons"));
    FlowLayout *buttons = buttonHolder->flow();
    buttons->setPrefersOneRow(true);
    const auto makeButton = [buttonHolder, buttons](const QString &name, const QString &text, const QString &tip) {
        auto *button = new QPushButton(text, buttonHolder);
        button->setObjectName(name);
        button->setToolTip(tip);
        buttons->addWidget(button);
        return button;
    };
    mCopyFieldButton = makeButton(QStringLiteral("copyFieldButton"), tr("Copy ${Field}"),
                                  tr("Copy the selected merge field as a variable placeholder."));
    mCopyVisibleFieldsButton =
        makeButton(QStringLiteral("copyVisibleFieldsButton"), tr("Copy Visible Fields"),
                   tr("Copy all visible merge fields as variable placeholders, one per line."));
    mCopyRecordJsonButton = makeButton(QStringLiteral("copyRecordJsonButton"), tr("Copy Record JSON"),
                                       tr("Copy the current record field/value mapping as JSON."));
    mCopyRecordTsvButton =
        makeButton(QStringLiteral("copyRecordTsvButton"), tr("Copy Record TSV"),
                   tr("Copy the current record as tab-separated header and value rows for spreadsheet checks."));
    mAssignFieldButton =
        makeButton(QStringLiteral("assignFieldButton"), tr("Assign to Selection"),
                   tr("Replace the selected text or barcode object content with the selected merge field."));
    layout->addWidget(buttonHolder);

    verticalLayout_2->addWidget(group);

    // Connected once all the widgets exist, because these slots end in updateFieldsPanel(), which
    // reads every one of them.
    connect(mFieldsFilterEdit, &QLineEdit::textChanged, this, &MergeView::onFieldsFilterChanged);
    connect(mFieldsList, &QListWidget::currentRowChanged, this, &MergeView::onFieldsListCurrentRowChanged);
    connect(mCopyFieldButton, &QPushButton::clicked, this, &MergeView::onCopySelectedFieldButtonClicked);
    connect(mCopyVisibleFieldsButton, &QPushButton::clicked, this, &MergeView::onCopyVisibleFieldsButtonClicked);
    connect(mCopyRecordJsonButton, &QPushButton::clicked, this, &MergeView::onCopyRecordMappingButtonClicked);
    connect(mCopyRecordTsvButton, &QPushButton::clicked, this, &MergeView::onCopyRecordTsvButtonClicked);
    connect(mAssignFieldButton, &QPushButton::clicked, this, &MergeView::onAssignFieldToSelectionButtonClicked);

    updateFieldsPanel();
}

// Refills the list from the current record and filter, keeps the chosen field where possible, and
// sets the buttons by what can be done now. It is called for a change of record, filter, field or
// object selection, so it must give the same result when repeated.
void MergeView::updateFieldsPanel()
{
    if (!mFieldsStatusLabel || !mFieldsFilterEdit || !mFieldsList || !mCopyFieldButton
        || !mCopyVisibleFieldsButton || !mCopyRecordJsonButton || !mCopyRecordTsvButton || !mAssignFieldButton)
        return;

    // Read before the list is cleared, and kept as a name because a new filter can move the same
    // field to another row.
    const QString remembered = selectedFieldName();
    {
        // Clearing and refilling change the current row, and the slot for that signal calls this
        // method again. Blocking the list's signals stops the recursion; the block ends with the
        // braces, before the buttons are updated.
        const QSignalBlocker blocker(mFieldsList);
        mFieldsList->clear();

        const mergepage::FieldList list =
            mergepage::fieldList(documentMerge(), currentRecordRow(), mFieldsFilterEdit->text());
        mFieldsStatusLabel->setText(list.status);

        int rememberedRow = -1;
        for (const mergepage::FieldListItem &entry : list.items) {
            auto *item = new QListWidgetItem(entry.text, mFieldsList);
            // The visible text also contains the placeholder and the value, so the bare name is
            // stored beside it for the copy and assign actions.
            item->setData(Qt::UserRole, entry.name);
            if (entry.name == remembered && rememberedRow < 0)
                rememberedRow = mFieldsList->count() - 1;
        }
        // If the filter has hidden the remembered field, the first one shown takes its place; an
        // empty list has no current field.
        if (rememberedRow >= 0)
            mFieldsList->setCurrentRow(rememberedRow);
        else if (mFieldsList->count() > 0)
            mFieldsList->setCurrentRow(0);
    }

    // Asked again instead of using the remembered name, since the choice may just have changed.
    const bool hasField = !selectedFieldName().isEmpty();
    mCopyFieldButton->setEnabled(hasField);
    mCopyVisibleFieldsButton->setEnabled(!visibleFieldNames().isEmpty());
    const bool hasRecord = currentRecord() != nullptr;
    mCopyRecordJsonButton->setEnabled(hasRecord);
    mCopyRecordTsvButton->setEnabled(hasRecord);
    mAssignFieldButton->setEnabled(hasField && selectedBindableObject());
}

QString MergeView::selectedFieldName() const
{
    if (!mFieldsList)
        return QString();
    const QListWidgetItem *item = mFieldsList->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

QStringList MergeView::visibleFieldNames() const
{
    QStringList names;
    if (!mFieldsList)
        return names;
    for (int row = 0; row < mFieldsList->count(); ++row) {
        const QString name = mFieldsList->item(row)->data(Qt::UserRole).toString();
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

// Returns an object only if it is the single selected one and holds text or a barcode. Two
// selected texts give null, and so does a text selected together with any other kind, so an
// assignment can't hit part of a selection.
model::ModelObject *MergeView::selectedBindableObject() const
{
    if (!mModel)
        return nullptr;
    model::ModelObject *found = nullptr;
    for (model::ModelObject *object : mModel->objectList()) {
        if (!object->isSelected())
            continue;
        if (!dynamic_cast<model::ModelTextObject *>(object) && !dynamic_cast<model::ModelBarcodeObject *>(object))
            return nullptr;
        if (found)
            return nullptr;
        found = object;
    }
    return found;
}

QString MergeView::currentRecordMappingText() const
{
    const merge::Merge *merge = documentMerge();
    return merge && currentRecord() ? mergepage::recordMappingText(*merge, currentRecordRow()) : QString();
}

QString MergeView::currentRecordTsvText() const
{
    const merge::Merge *merge = documentMerge();
    return merge && currentRecord() ? mergepage::recordTsvText(*merge, currentRecordRow()) : QString();
}

namespace {

void copyText(const QString &text)
{
    // An empty text leaves the clipboard as it was, so a copy without a record does not wipe what
    // the user had there.
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

} // namespace

void MergeView::onCopySelectedFieldButtonClicked()
{
    const QString name = selectedFieldName();
    if (!name.isEmpty())
        copyText(QStringLiteral("${%1}").arg(name));
}

void MergeView::onCopyVisibleFieldsButtonClicked()
{
    QStringList lines;
    // Goes by the filtered list: with Name and City showing, the clipboard gets "${Name}" and
    // "${City}" on two lines.
    for (const QString &name : visibleFieldNames())
        lines.append(QStringLiteral("${%1}").arg(name));
    copyText(lines.join(QLatin1Char('\n')));
}

void MergeView::onCopyRecordMappingButtonClicked()
{
    copyText(currentRecordMappingText());
}

void MergeView::onCopyRecordTsvButtonClicked()
{
    copyText(currentRecordTsvText());
}

void MergeView::onAssignFieldToSelectionButtonClicked()
{
    const QString name = selectedFieldName();
    model::ModelObject *object = selectedBindableObject();
    // Both are looked up at the click rather than taken from the button's state, and nothing is
    // recorded for undo unless there is something to assign.
    if (name.isEmpty() || !object)
        return;
    const QString content = QStringLiteral("${%1}").arg(name);
    // The checkpoint has to come before the change, so that undo returns to the former content.
    // Without an undo model the assignment still takes place.
    if (mUndoRedoModel)
        mUndoRedoModel->checkpoint(tr("Assign Merge Field"));
    if (auto *text = dynamic_cast<model::ModelTextObject *>(object))
        text->setText(content);
    else if (auto *barcode = dynamic_cast<model::ModelBarcodeObject *>(object))
        barcode->setBcData(content);
    updateFieldsPanel();
}

// The buttons depend on the chosen field. The list is rebuilt too, and the field just chosen is
// found again by its name.
void MergeView::onFieldsListCurrentRowChanged(int)
{
    updateFieldsPanel();
}

void MergeView::onFieldsFilterChanged(const QString &)
{
    updateFieldsPanel();
}

// Other objects are now selected in the document, which can turn the assign button on or off.
void MergeView::onModelSelectionChanged()
{
    updateFieldsPanel();
}

} // namespace vestra
