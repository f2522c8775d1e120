#pragma once

// A top-level designer window: one label document with its undo history,
// shown on a stack of six pages chosen from a vertical page bar.

#include "model/Distance.h"
#include "services/DesignerContext.h"
#include "shell/ActionEnabling.h"

#include <QHash>
#include <QMainWindow>
#include <QPoint>
#include <QSet>

class QAbstractButton;
class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListView;
class QMenu;
class QModelIndex;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QTimer;
class QVBoxLayout;
class QToolBar;
class QToolButton;

namespace orvo::plugins {
struct ImportedAsset;
}

namespace vestra {
namespace model {
class Model;
class ModelObject;
class Template;
}
class LabelEditor;
class MergeView;
class ObjectEditor;
class ObjectListModel;
class PrintView;
class PropertiesView;
class RulerWidget;
class StartupView;
class UndoRedoModel;
class VariablesView;

// The window-free half of MainWindow::addImportedImageAsset.
void placeImportedImageAsset(model::Model *document, const orvo::plugins::ImportedAsset &asset);

class MainWindow : public QMainWindow, public DesignerContext
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    // Takes ownership of the document (or none); the previous one is deleted
    // once every view holds the new one.
    void setModel(model::Model *model);
    model::Model *model() const { return mModel; }
    bool isEmpty() const { return mModel == nullptr; }
    UndoRedoModel *undoRedoModel() const { return mUndoRedoModel; }

    // Names the window's autosave files: a UUID without braces.
    QString autoSaveId() const { return mAutoSaveId; }

    // Project files and recovery copies (MainWindowFile.cpp).
    bool isOkToClose();
    QString autoSaveDirectoryPath() const;
    QString autoSavePath() const;

    // Places an imported image centred on the label, shrunk to fit, selected
    // alone (MainWindowAssets.cpp).
    void addImportedImageAsset(const orvo::plugins::ImportedAsset &asset);
    // The window's actions by id (the name of the command each triggers,
    // "context…" for the context menu copies) and its kept submenus
    // ("menuOpenRecent", "menuGuides", "menuOrder", …).
    QAction *action(const QString &id) const;
    QMenu *actionMenu(const QString &id) const;
    QMenu *selectionContextMenu() const { return mSelectionContextMenu; }
    QMenu *groupContextMenu() const { return mGroupContextMenu; }
    QMenu *emptySelectionContextMenu() const { return mEmptySelectionContextMenu; }
    QList<QAction *> recentFileActions() const { return mRecentFileActions; }

    void setVisible(bool visible) override;

    // What the tools ask of the window (MainWindowContext.cpp).
    model::Model *document() const override { return mModel; }
    UndoRedoModel *undoModel() const override { return mUndoRedoModel; }
    QWidget *dialogParent() override { return this; }
    void showStatus(const QString &text, int timeout = kStatusMessageTimeout) override;
    QAction *actionById(const QString &id) const override { return action(id); }
    void saveDocument() override;
    void showMergePage() override;
    void openTool(DesignerTool tool) override;
    void addImportedAsset(const orvo::plugins::ImportedAsset &asset) override { addImportedImageAsset(asset); }
    DesignerContext *newWindowFromTemplate(const model::Template &tmplate) override;

public slots:
    void fileShowEditorPage();
    void fileShowPropertiesPage();
    void fileShowMergePage();
    void fileShowVariablesPage();
    void fileShowPrintPage();

    void fileNew();
    void fileOpen();
    void fileOpenRecent();
    void fileSave();
    void fileSaveAs();
    void fileClose();
    void fileExit();
    void fileRecoveryCopies();
    void fileTemplateDesigner();

    // Commands of the tools, one file each; a tool still to come answers
    // through commandPending.
    // Document and thermal printer exports. (MainWindowExports.cpp)
    void fileExportPdf();
    void fileExportSvg();
    void fileExportTiff();
    void fileExportEpl();
    void fileExportZpl();
    void fileExportTspl();
    void fileExportCpcl();
    void fileExportSbpl();
    // RIP package, plate proof and cut contour exports. (MainWindowPrepressExports.cpp)
    void fileExportRipPackage();
    void fileExportSeparations();
    void fileExportWhitePlate();
    void fileExportCmykPlates();
    void fileExportCutContour();
    // Validation, separation preview, soft proof and zones, backend printing, imports. (MainWindowValidation.cpp)
    void toolsPrepressValidation();
    void toolsColorRipAudit();
    void toolsInkCoverageAudit();
    void toolsBarcodeValidation();
    void toolsSeparationPreview();
    void viewConfigurePrepressZones();
    void viewConfigureSoftProof();
    void filePrintViaMacosBackend();
    void fileImportSvg();
    void fileImportPdf();
    // Automation, printer calibration and plugin management. (MainWindowDeviceTools.cpp)
    void toolsAutomation();
    void toolsPrinterCalibration();
    void toolsPluginManager();
    // Production ticket, queue, hot folders, inventory and short runs. (MainWindowProduction.cpp)
    void toolsProductionJobTicket();
    void toolsProductionQueueAudit();
    void toolsMediaInventory();
    void toolsHotfolderManager();
    void toolsShortRunAssistant();
    // Template and asset library, project snapshots. (MainWindowLibrary.cpp)
    void toolsTemplateAssetLibrary();
    void toolsProjectVersionSnapshot();
    // Proof approval, e-commerce orders and the barcode assistant. (MainWindowProofsOrders.cpp)
    void toolsProofApproval();
    void toolsEcommerceConnectors();
    void toolsBarcodeAssistant();
    // Help, preferences and operators. (MainWindowHelp.cpp)
    void helpContents();
    void helpReportBug();
    void helpAbout();
    void editPreferences();
    void toolsUsersRoles();

    // Edit, view and object commands. (MainWindowEditCommands.cpp)
    void editUndo();
    void editRedo();
    void editCut();
    void editCopy();
    void editPaste();
    void editContextPaste();
    void editDuplicate();
    void editDelete();
    void editSelectAll();
    void editUnSelectAll();
    void viewFileToolBar(bool on);
    void viewEditorToolBar(bool on);
    void viewGrid(bool on);
    void viewMarkup(bool on);
    void viewGuides(bool on);
    void viewPrepressZones(bool on);
    void viewSoftProofPreview(bool on);
    void viewSnapToGrid(bool on);
    void viewSnapToGuides(bool on);
    void viewSnapToObjects(bool on);
    void viewZoomIn();
    void viewZoomOut();
    void viewZoom1To1();
    void viewZoomToFit();
    void viewAddVerticalGuide();
    void viewAddHorizontalGuide();
    void viewClearGuides();
    void objectsArrowMode();
    void objectsCreateText();
    void objectsCreateBox();
    void objectsCreateLine();
    void objectsCreateEllipse();
    void objectsCreateImage();
    void objectsCreateBarcode();
    void objectsOrderForward();
    void objectsOrderBackward();
    void objectsOrderRaise();
    void objectsOrderLower();
    void objectsHideSelection();
    void objectsShowSelection();
    void objectsHideUnselected();
    void objectsShowAllObjects();
    void objectsLockUnselected();
    void objectsUnlockAllObjects();
    void objectsGroupSelection();
    void objectsUngroupSelection();
    void objectsSelectCurrentGroup();
    void objectsToggleLock();
    void objectsXformRotateLeft();
    void objectsXformRotateRight();
    void objectsXformFlipHoriz();
    void objectsXformFlipVert();
    void objectsAlignLeft();
    void objectsAlignHCenter();
    void objectsAlignRight();
    void objectsAlignTop();
    void objectsAlignVCenter();
    void objectsAlignBottom();
    void objectsDistributeHoriz();
    void objectsDistributeVert();
    void objectsDistributeHorizGaps();
    void objectsDistributeVertGaps();
    void objectsCenterHoriz();
    void objectsCenterVert();
    void objectsCenter();
    void onObjectListHideCurrentGroup();
    void onObjectListShowCurrentGroup();
    void onObjectListRenameCurrentGroup();
    void onObjectListResetCurrentGroupName();
    void onObjectListLockCurrentGroup();
    void onObjectListUnlockCurrentGroup();

    // Editor page chrome. (MainWindowActions.cpp)
    void viewObjectToolsPanel(bool visible);
    void viewCanvasFocusMode(bool on);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void changePage(bool checked);
    void clipboardChanged();
    void onSettingsChanged();
    void onModifiedChanged();
    void onSelectionChanged();
    void onUndoRedoChanged();
    void onNameChanged();
    void onLabelChanged();
    void onZoomChanged();
    void onContextMenuActivate(vestra::model::Point point);

    void onObjectListSelectionChanged();
    void onObjectListItemClicked(const QModelIndex &index);
    void onObjectListItemDoubleClicked(const QModelIndex &index);
    void onObjectListFilterChanged();
    void onObjectListContextMenuRequested(const QPoint &pos);
    void onObjectListRowsMoved();
    void onObjectListToggleVisibility();
    void onObjectListToggleLock();
    void onObjectListClearFilters();
    void onObjectListSelectShown();
    void onObjectListDeselectShown();
    void onObjectListInvertShownSelection();
    void onObjectToolsPanelToggled();
    void onPointerMoved(vestra::model::Point point);
    void onPointerExit();

    void onAutoSaveTimeout();
    void promptRecoveryCopiesIfAvailable();
    void showStoreNotices();

private:
    // Placeholder answer of a command whose tool is not in this build yet.
    void commandPending(const QString &title);
    void registerDataSourcePlugins();
    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    QWidget *createWelcomePage();
    QWidget *createEditorPage();
    QLayout *createCanvasColumn();
    QLayout *createObjectToolsColumn();
    void addObjectCommandRows(QVBoxLayout *column);
    void addObjectFilterRow(QVBoxLayout *column);
    QWidget *createPropertiesPage();
    QWidget *createMergePage();
    QWidget *createVariablesPage();
    QWidget *createPrintPage();
    static QWidget *scrolledPage(QWidget *page);
    void manageActions();
    void setTitle();
    void readSettings();
    void writeSettings();
    WindowViewSettings viewSettingsToStore() const;
    void setObjectToolsPanelVisible(bool visible);
    void refreshObjectList();
    void scrollToNewSelectedObject();
    // Brings the row of an object selected outside the list into view.
    void revealSelectedObjectRow();
    void rememberObjectListSelection();
    // Shares the panel's height between the object list and the editor.
    void applyObjectToolsSplit();
    int objectEditorWantedHeight();
    // Gate "design" with the label, then requires a document, its undo model
    // and, when asked, a selection.
    bool startDesignCommand(const QString &label, bool needsSelection = false);
    // Set the flag on every selected object, no checkpoint; then rebuild.
    void setSelectedObjectsVisible(bool visible);
    void setSelectedObjectsLocked(bool locked);
    // Object list helpers. (MainWindowObjectList.cpp)
    void wireObjectList();
    void refreshObjectListIfStale();
    int currentObjectListHeaderGroupId() const;
    QSet<int> shownObjectIds() const;
    QList<model::ModelObject *> shownObjects() const;
    QList<model::ModelObject *> selectedRowObjects() const;
    QList<model::ModelObject *> objectListTargetObjects(const QModelIndex &index) const;
    void applyObjectListSelection(const QList<model::ModelObject *> &objects);
    void selectObjectListGroup(int groupId);
    void toggleObjectListVisibility(const QList<model::ModelObject *> &targets);
    void runCurrentGroupCommand(const QString &description, bool visibility, bool flag);
    void cleanupAutoSave();

    model::Model *mModel = nullptr;
    UndoRedoModel *mUndoRedoModel = nullptr;

    QToolBar *mPageBar = nullptr;
    QButtonGroup *mPageButtonGroup = nullptr;
    QToolButton *mWelcomeButton = nullptr;
    QToolButton *mEditButton = nullptr;
    QToolButton *mPropertiesButton = nullptr;
    QToolButton *mMergeButton = nullptr;
    QToolButton *mVariablesButton = nullptr;
    QToolButton *mPrintButton = nullptr;
    QAction *mWelcomeAction = nullptr;
    QAction *mEditAction = nullptr;
    QAction *mPropertiesAction = nullptr;
    QAction *mMergeAction = nullptr;
    QAction *mVariablesAction = nullptr;
    QAction *mPrintAction = nullptr;
    QStackedWidget *mPages = nullptr;

    StartupView *mWelcomeView = nullptr;
    PropertiesView *mPropertiesView = nullptr;
    MergeView *mMergeView = nullptr;
    VariablesView *mVariablesView = nullptr;
    PrintView *mPrintView = nullptr;

    QScrollArea *mLabelEditorScrollArea = nullptr;
    LabelEditor *mLabelEditor = nullptr;
    RulerWidget *mHorizontalRuler = nullptr;
    RulerWidget *mVerticalRuler = nullptr;
    ObjectEditor *mObjectEditor = nullptr;
    QScrollArea *mObjectEditorScrollArea = nullptr;
    QSplitter *mObjectToolsSplitter = nullptr;
    QWidget *mObjectToolsPanel = nullptr;
    QToolButton *mObjectToolsToggleButton = nullptr;
    QLineEdit *mObjectListFilterEdit = nullptr;
    QCheckBox *mObjectListWhiteOnlyCheck = nullptr;
    QCheckBox *mObjectListHiddenOnlyCheck = nullptr;
    QListView *mObjectList = nullptr;
    ObjectListModel *mObjectListModel = nullptr;
    QLabel *mObjectListSummaryLabel = nullptr;
    QToolButton *mObjectListClearFiltersButton = nullptr;
    QToolButton *mObjectListSelectShownButton = nullptr;
    QToolButton *mObjectListDeselectShownButton = nullptr;
    QToolButton *mObjectListInvertShownButton = nullptr;
    // Never created: the window shows no pointer position.
    QLabel *mPointerPositionLabel = nullptr;

    QHash<QString, QAction *> mActions;
    QHash<QString, QMenu *> mMenus;
    QList<QAction *> mRecentFileActions;
    QMenu *mSelectionContextMenu = nullptr;
    QMenu *mGroupContextMenu = nullptr;
    QMenu *mEmptySelectionContextMenu = nullptr;
    QToolBar *mFileToolBar = nullptr;
    QToolBar *mEditorToolBar = nullptr;
    QLabel *mZoomInfoLabel = nullptr;

    QTimer *mAutoSaveTimer = nullptr;
    QString mAutoSaveId;
    QString mAutoSavePath;
    bool mUpdatingObjectList = false;
    // The document and its revision the object list was last built from.
    const model::Model *mObjectListDocument = nullptr;
    quint64 mObjectListRevision = 0;
    // The newest object id of that document the list has shown (ids only
    // grow), and the ids of objects added since that were not yet selected:
    // a new object's row is brought into view once, when it is first selected.
    int mObjectListNewestId = -1;
    QSet<int> mObjectListNewIds;
    // The objects selected when the document last said its selection changed.
    QSet<int> mObjectListSelectionSeen;
    // The list height the user chose with the splitter (or the default), and
    // the editor's height that shows its first page whole (0: not measured).
    int mObjectListWantedHeight = 0;
    int mObjectEditorWantedHeight = 0;
    QSet<int> mCollapsedObjectListGroups;
    FocusModeMemory mFocusModeMemory;
    bool mHasContextMenuPosition = false;
    model::Point mContextMenuPosition;
};

} // namespace vestra
