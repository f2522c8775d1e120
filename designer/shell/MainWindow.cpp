/*
 * Assembles the main window and keeps its pages, page buttons, object list, title and actions in
 * step with one open document. The constructor builds the pages, pairs each with a button, makes
 * the connections and starts the timers. setModel is the path by which a document arrives or
 * leaves: it hands the new one to the views, deletes the old one and connects to the new one's
 * signals. Those signals then refresh the list, the actions and the title, while a checked page
 * button drives the page stack through changePage.
 */
#include "shell/MainWindow.h"

#include "canvas/LabelEditor.h"
#include "canvas/ObjectEditor.h"
#include "canvas/PropertiesView.h"
#include "canvas/UndoRedoModel.h"
#include "model/Model.h"
#include "model/Settings.h"
#include "model/StoreNotices.h"
#include "services/Prompter.h"
#include "services/StatusMessage.h"
#include "services/ScreenFit.h"
#include "services/UsersRoles.h"
#include "shell/DataSourcePluginHost.h"
#include "shell/StartupView.h"
#include "shell/WheelGuard.h"
#include "views/MergeView.h"
#include "views/PrintView.h"
#include "views/ProductServices.h"
#include "views/VariablesView.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QMenu>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QLoggingCategory>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

namespace vestra {

// The category starts at warning level, so the debug lines in setModel stay silent until a logging
// rule turns them on.
Q_LOGGING_CATEGORY(lcMainWindow, "orvo.designer.mainwindow", QtWarningMsg)

MainWindow::MainWindow() : QMainWindow(nullptr)
{
    // 1. Initial state.
    mAutoSaveTimer = new QTimer(this);
    // A random id, so that two windows do not share one, even in separate processes.
    mAutoSaveId = QUuid::createUuid().toString(QUuid::WithoutBraces);

    installProductPageServices();

    // 2. Icon.
    setWindowIcon(QIcon::fromTheme(QStringLiteral("orvo-quillmark")));

    // 3.-5.
    registerDataSourcePlugins();
    createActions();
    createMenus();
    createToolBars();
    createStatusBar();

    // 6. Pages in stack order.
    QWidget *pages[] = {createWelcomePage(), createEditorPage(), createPropertiesPage(),
                        createMergePage(),   createVariablesPage(), createPrintPage()};

    // 7. Page bar.
    mPageBar = new QToolBar();
    mPageBar->setObjectName(QStringLiteral("pageBar"));
    mPageBar->setAccessibleName(tr("Pages"));
    mPageBar->setOrientation(Qt::Vertical);
    mPageBar->setIconSize(QSize(48, 48));
    mPageBar->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    mPageBar->setStyleSheet(QStringLiteral("* { background: #CCCCCC }"));

    // 8. Button group and stack.
    mPageButtonGroup = new QButtonGroup(this);
    // Checking one button unchecks the previous one, which is why changePage hears two toggles for
    // one page change.
    mPageButtonGroup->setExclusive(true);
    mPages = new QStackedWidget();

    // 9. One button per page.
    const struct
    {
        // The table holds the addresses of the window's members, so the loop below can fill each
        // button and action member itself.
        QToolButton **button;
        // The action that the tool bar returns for an added widget; a button in a tool bar is
        // shown or hidden through it, not through the button.
        QAction **action;
        QString text;
        QIcon icon;
        const char *name;
    } buttons[] = {
        {&mWelcomeButton, &mWelcomeAction, tr("Welcome"),
         QIcon(QStringLiteral(":/images/quillmark-logo-48.png")), "welcomeButton"},
        {&mEditButton, &mEditAction, tr("Edit"), QIcon::fromTheme(QStringLiteral("vestra-edit")),
         "editButton"},
        {&mPropertiesButton, &mPropertiesAction, tr("Properties"),
         QIcon::fromTheme(QStringLiteral("vestra-properties")), "propertiesButton"},
        {&mMergeButton, &mMergeAction, tr("Merge"), QIcon::fromTheme(QStringLiteral("vestra-merge")),
         "mergeButton"},
        {&mVariablesButton, &mVariablesAction, tr("Variables"),
         QIcon::fromTheme(QStringLiteral("vestra-variables")), "variablesButton"},
        {&mPrintButton, &mPrintAction, tr("Print"), QIcon::fromTheme(QStringLiteral("vestra-print")),
         "printButton"},
    };
    // Row i of the table must describe page i of the array above, and changePage relies on the
    // same order. A new page needs an entry in all three places and a higher count here.
    for (int i = 0; i < 6; ++i) {
        // The document pages other than the editor scroll when the window is
        // smaller than they would like.
        mPages->addWidget(i >= 2 ? scrolledPage(pages[i]) : pages[i]);
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(buttons[i].name));
        button->setIcon(buttons[i].icon);
        button->setText(buttons[i].text);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        button->setSizePolicy(mPageBar->sizePolicy());
        *buttons[i].action = mPageBar->addWidget(button);
        mPageButtonGroup->addButton(button);
        *buttons[i].button = button;
    }

    // 10.
    mWelcomeButton->setChecked(true);
    // Set by hand, since checking the button moves nothing: the connections come later, and the
    // Welcome button gets none to changePage.
    mPages->setCurrentIndex(0);

    // 11. Central widget.
    auto *central = new QWidget();
    auto *layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mPageBar, 0);
    layout->addWidget(mPages, 1);
    setCentralWidget(central);

    // 12.
    manageActions();
    setTitle();

    // 13. Connections.
    for (QToolButton *b : {mEditButton, mPropertiesButton, mMergeButton, mVariablesButton, mPrintButton})
        connect(b, SIGNAL(toggled(bool)), this, SLOT(changePage(bool)));
    wireObjectList(); // the list's own signals and its first rows
    connect(mObjectListFilterEdit, SIGNAL(textChanged(QString)), this, SLOT(onObjectListFilterChanged()));
    connect(mObjectListWhiteOnlyCheck, SIGNAL(toggled(bool)), this, SLOT(onObjectListFilterChanged()));
    connect(mObjectListHiddenOnlyCheck, SIGNAL(toggled(bool)), this, SLOT(onObjectListFilterChanged()));
    connect(mObjectList, SIGNAL(customContextMenuRequested(QPoint)), this,
            SLOT(onObjectListContextMenuRequested(QPoint)));
    auto *toggleVisibility = new QShortcut(QKeySequence(Qt::Key_V), mObjectList);
    // The key works only while the list itself has the focus, so typing a "v" into the filter
    // field is not taken for the command. The same holds for L below.
    toggleVisibility->setContext(Qt::WidgetShortcut);
    connect(toggleVisibility, SIGNAL(activated()), this, SLOT(onObjectListToggleVisibility()));
    auto *toggleLock = new QShortcut(QKeySequence(Qt::Key_L), mObjectList);
    toggleLock->setContext(Qt::WidgetShortcut);
    connect(toggleLock, SIGNAL(activated()), this, SLOT(onObjectListToggleLock()));
    connect(mLabelEditor, SIGNAL(zoomChanged()), this, SLOT(onZoomChanged()));
    connect(model::Settings::instance(), SIGNAL(changed()), this, SLOT(onSettingsChanged()));
    // A new active operator brings other rights.
    connect(UsersRolesNotifier::instance(), &UsersRolesNotifier::changed, this,
            &MainWindow::manageActions);
    connect(QApplication::clipboard(), SIGNAL(dataChanged()), this, SLOT(clipboardChanged()));
    // A stored file that was refused (also before this window existed) is
    // shown once the window is up, outside the code that refused it.
    connect(model::StoreNotices::instance(), &model::StoreNotices::pending, this,
            &MainWindow::showStoreNotices, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &MainWindow::showStoreNotices, Qt::QueuedConnection);

    // 14. Autosave.
    mAutoSaveTimer->setInterval(120000);
    connect(mAutoSaveTimer, SIGNAL(timeout()), this, SLOT(onAutoSaveTimeout()));
    mAutoSaveTimer->start();

    // 15., 16.
    readSettings();
    // Gives the window time to come up first. With the window as context, the call is dropped if
    // the window is destroyed before the 750 milliseconds are over.
    QTimer::singleShot(750, Qt::PreciseTimer, this, &MainWindow::promptRecoveryCopiesIfAvailable);
}

namespace {

// Holds a page in a scroll area without passing on the page's
// height-for-width: the scroll area then gives the page the viewport's
// height, at least the page's minimum, rather than the height its wrapped
// texts would like, and scrolls only below that minimum.
class ScrolledPageHolder : public QWidget
{
public:
    // The page becomes a child of the holder, and the holder is owned by the scroll area, so the
    // area outlives both and the pointer to it stays valid.
    ScrolledPageHolder(QWidget *page, QScrollArea *area) : mPage(page), mArea(area)
    {
        page->setParent(this);
        // setParent hides a widget, so without this the page would stay invisible inside its
        // holder.
        page->show();
    }
    QSize sizeHint() const override { return mPage->sizeHint(); }
    QSize minimumSizeHint() const override
    {
        // Takes the larger value in each direction: a hint of 300 by 200 with a set minimum of 400
        // by 100 gives 400 by 200. The holder has no layout, so a minimum set on the page would
        // otherwise go unnoticed.
        return mPage->minimumSizeHint().expandedTo(mPage->minimumSize());
    }

protected:
    // With no layout in the holder, the page has to be fitted to it by hand.
    void resizeEvent(QResizeEvent *) override { mPage->setGeometry(rect()); }
    bool event(QEvent *event) override
    {
        // The page's layout changed: its minimum may have too.
        if (event->type() == QEvent::LayoutRequest) {
            updateGeometry();
            // The holder is not in a layout that would react to updateGeometry, so the scroll area
            // is told directly to work out its sizes and scroll bars again. Posting lets the
            // current event finish first.
            QCoreApplication::postEvent(mArea, new QEvent(QEvent::LayoutRequest));
        }
        return QWidget::event(event);
    }

private:
    QWidget *mPage;
    QScrollArea *mArea;
};

} // namespace

// Wraps a page for the stack. The area is returned without a parent, and the caller's addWidget
// takes it over. The area's name is derived from the page's, so the page must have been named
// before.
QWidget *MainWindow::scrolledPage(QWidget *page)
{
    auto *area = new QScrollArea();
    area->setObjectName(page->objectName() + QStringLiteral("ScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    // Lets the area stretch the holder to the viewport; otherwise the page would stay at its own
    // size when the window grows.
    area->setWidgetResizable(true);
    area->setWidget(new ScrolledPageHolder(page, area));
    guardFieldsFromTheWheel(area);
    return area;
}

MainWindow::~MainWindow()
{
    // The window owns the document and its undo model. The members are cleared because the child
    // widgets still exist here and are deleted later, by the base class.
    delete mUndoRedoModel;
    mUndoRedoModel = nullptr;
    delete mModel;
    mModel = nullptr;
}

void MainWindow::setVisible(bool visible)
{
    // The toolkit opens a window at two thirds of the screen at most, which
    // leaves a laptop screen half used. Every page grows with the window:
    // unless a size was given, take the screen, up to a size that serves a
    // large monitor too.
    if (visible && !isVisible() && !testAttribute(Qt::WA_Resized))
        resizeWithinScreen(this, QSize(1600, 1000));
    // The size has to be settled before this call, because Qt picks its own default size while
    // showing a window that has none.
    QMainWindow::setVisible(visible);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Fits the window at once, then again from the event loop when the frame's size can be counted
    // in.
    keepWithinScreen(this);
    // The window manager's frame is known once the window is mapped.
    QTimer::singleShot(0, this, [this] { keepWithinScreen(this); });
}

bool MainWindow::event(QEvent *event)
{
    // The base class goes first so that the layout has been applied, and the size checked below is
    // the new one.
    const bool done = QMainWindow::event(event);
    // A layout that asks for more room may have grown the window.
    if (event->type() == QEvent::LayoutRequest && isVisible())
        keepWithinScreen(this);
    return done;
}

// Takes ownership of the new document and deletes the one before it. Null is allowed and leaves
// the window without a document; the views are then handed null too.
void MainWindow::setModel(model::Model *newModel)
{
    if (newModel && newModel == mModel)
        return; // handing the current document again would delete it under the views

    // The editor outlives the document, so its connection is not removed by deleting the old one.
    // Without this, each further document would add a connection and one right-click would open
    // the menu several times.
    disconnect(mLabelEditor, SIGNAL(contextMenuActivate(vestra::model::Point)), this,
               SLOT(onContextMenuActivate(vestra::model::Point)));
    // Runs while the old document is still current, since the stored path belongs to that
    // document's copy.
    cleanupAutoSave();

    model::Model *oldModel = mModel;
    UndoRedoModel *oldUndoRedoModel = mUndoRedoModel;
    mModel = newModel;
    // Every document gets a fresh undo model, so no undo step of the old one can reach the new
    // one.
    mUndoRedoModel = newModel ? new UndoRedoModel(newModel) : nullptr;

    qCDebug(lcMainWindow, "setModel: properties");
    mPropertiesView->setModel(mModel, mUndoRedoModel);
    qCDebug(lcMainWindow, "setModel: canvas");
    mLabelEditor->setModel(mModel, mUndoRedoModel);
    qCDebug(lcMainWindow, "setModel: object editor");
    mObjectEditor->setModel(mModel, mUndoRedoModel);
    qCDebug(lcMainWindow, "setModel: merge");
    mMergeView->setModel(mModel, mUndoRedoModel);
    qCDebug(lcMainWindow, "setModel: variables");
    mVariablesView->setModel(mModel, mUndoRedoModel);
    qCDebug(lcMainWindow, "setModel: print");
    mPrintView->setModel(mModel);
    // Deleted only now that each view above has been moved to the new document; sooner, a view
    // could still be using the old one.
    delete oldModel;
    delete oldUndoRedoModel;

    refreshObjectList();
    rememberObjectListSelection();

    if (mModel) {
        mEditButton->setChecked(true);
        // Needed as well as the button: if Edit was checked already, no toggle is emitted and
        // changePage does not run.
        mPages->setCurrentIndex(1);
    }

    manageActions();
    setTitle();

    if (!mModel)
        return;
    connect(mLabelEditor, SIGNAL(contextMenuActivate(vestra::model::Point)), this,
            SLOT(onContextMenuActivate(vestra::model::Point)));
    // Connections from the previous document and its undo model vanished when those were deleted,
    // so these need no matching disconnect.
    connect(mModel, SIGNAL(nameChanged()), this, SLOT(onNameChanged()));
    connect(mModel, SIGNAL(modifiedChanged()), this, SLOT(onModifiedChanged()));
    connect(mModel, SIGNAL(selectionChanged()), this, SLOT(onSelectionChanged()));
    connect(mModel, SIGNAL(changed()), this, SLOT(onLabelChanged()));
    connect(mUndoRedoModel, SIGNAL(changed()), this, SLOT(onUndoRedoChanged()));
}

// Like the four methods after it, this only checks a button; the toggle leads to changePage, which
// turns the page. Without a document nothing happens.
void MainWindow::fileShowEditorPage()
{
    if (mModel)
        mEditButton->setChecked(true);
}

void MainWindow::fileShowPropertiesPage()
{
    if (mModel)
        mPropertiesButton->setChecked(true);
}

void MainWindow::fileShowMergePage()
{
    if (mModel)
        mMergeButton->setChecked(true);
}

void MainWindow::fileShowVariablesPage()
{
    if (mModel)
        mVariablesButton->setChecked(true);
}

void MainWindow::fileShowPrintPage()
{
    if (mModel)
        mPrintButton->setChecked(true);
}

void MainWindow::changePage(bool checked)
{
    // The button being unchecked reports too; the one being checked does the work.
    if (!checked)
        return;
    // The document pages in stack order, without Welcome, which sits at index 0. Hence the added
    // one below: Merge is at 2 here and page 3 in the stack.
    const QToolButton *order[] = {mEditButton, mPropertiesButton, mMergeButton, mVariablesButton,
                                  mPrintButton};
    for (int i = 0; i < 5; ++i) {
        if (order[i]->isChecked()) {
            mPages->setCurrentIndex(i + 1);
            break;
        }
    }
    manageActions();
}

void MainWindow::clipboardChanged()
{
    manageActions();
}

void MainWindow::onSettingsChanged()
{
    manageActions();
}

void MainWindow::onModifiedChanged()
{
    manageActions();
    setTitle();
}

void MainWindow::onSelectionChanged()
{
    // While the flag is set, the list's rows and scroll position are left alone, so a selection
    // made during a list update does not disturb that update. The remembered selection and the
    // actions follow in either case.
    if (!mUpdatingObjectList) {
        refreshObjectListIfStale();
        revealSelectedObjectRow();
    }
    rememberObjectListSelection();
    manageActions();
}

void MainWindow::onUndoRedoChanged()
{
    refreshObjectListIfStale();
    manageActions();
}

void MainWindow::onNameChanged()
{
    setTitle();
}

void MainWindow::onLabelChanged()
{
    refreshObjectListIfStale();
}

void MainWindow::onContextMenuActivate(vestra::model::Point point)
{
    if (!mModel)
        return;
    // popup returns at once, before an entry is chosen, so the point must be stored for the
    // commands that run later. The paste action carries its own copy as data.
    mHasContextMenuPosition = true;
    mContextMenuPosition = point;
    if (QAction *paste = action(QStringLiteral("contextPaste")))
        paste->setData(QVariant::fromValue(point));
    QMenu *menu = mModel->isSelectionEmpty() ? mEmptySelectionContextMenu : mSelectionContextMenu;
    // The menu opens at the mouse pointer on the screen, not at the document point stored above.
    if (menu)
        menu->popup(QCursor::pos());
}



void MainWindow::registerDataSourcePlugins()
{
    registerDataSourcePluginsOnce();
}

void MainWindow::createStatusBar()
{
    // The first call creates the status bar, so calling it is enough.
    statusBar();
}

QWidget *MainWindow::createWelcomePage()
{
    mWelcomeView = new StartupView(this);
    return mWelcomeView;
}

QWidget *MainWindow::createPropertiesPage()
{
    // Created without a parent; the scroll area it is wrapped in, and then the page stack, take it
    // over.
    mPropertiesView = new PropertiesView();
    return mPropertiesView;
}

QWidget *MainWindow::createMergePage()
{
    mMergeView = new MergeView();
    return mMergeView;
}

QWidget *MainWindow::createVariablesPage()
{
    mVariablesView = new VariablesView();
    return mVariablesView;
}

QWidget *MainWindow::createPrintPage()
{
    mPrintView = new PrintView();
    return mPrintView;
}

void MainWindow::setTitle()
{
    if (!mModel) {
        setWindowTitle(QStringLiteral("Quillmark"));
        return;
    }
    // A changed document with the short name "Badge" gives "Quillmark - Badge (modified)"; only
    // the last part is translated.
    QString title = QStringLiteral("Quillmark - ") + mModel->shortName();
    if (mModel->isModified())
        title += QLatin1Char(' ') + tr("(modified)");
    setWindowTitle(title);
}

void MainWindow::cleanupAutoSave()
{
    // An empty path means there is no copy to remove. The path is cleared in every case, so a
    // second call does nothing.
    if (!mAutoSavePath.isEmpty() && QFile::exists(mAutoSavePath))
        QFile::remove(mAutoSavePath);
    mAutoSavePath.clear();
}

} // namespace vestra

namespace vestra {

void MainWindow::commandPending(const QString &title)
{
    // The title serves as the box's caption and fills the sentence: "Export" gives "Export is not
    // available in this build."
    prompter().information(this, title, tr("%1 is not available in this build.").arg(title));
}

} // namespace vestra
