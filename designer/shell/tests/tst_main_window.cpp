// Main window: pages, page bar, document hand-over and destruction order.

#include "canvas/LabelEditor.h"
#include "canvas/UndoRedoModel.h"
#include "model/Model.h"
#include "model/Settings.h"
#include "shell/MainWindow.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/TestMain.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QUuid>

using namespace vestra;

namespace {

// A position in this table is also a page number of the window's stacked widget, so index 3 stands
// for both mergeButton and page 3. The loops over six buttons and the literal page numbers in the
// tests rely on this order.
const char *const kButtons[] = {"welcomeButton", "editButton",      "propertiesButton",
                                "mergeButton",   "variablesButton", "printButton"};

// The callers dereference the result at once, so each name in kButtons has to belong to a tool
// button in the window.
QToolButton *button(MainWindow &w, int index)
{
    return w.findChild<QToolButton *>(QLatin1String(kButtons[index]));
}

// The lookup gives no object name and therefore depends on the page stack being the stacked widget
// that findChild meets first.
int pageIndex(MainWindow &w)
{
    return w.findChild<QStackedWidget *>()->currentIndex();
}

// Indexes of the page buttons that the page bar shows.
QList<int> visibleButtons(MainWindow &w)
{
    QList<int> out;
    for (int i = 0; i < 6; ++i)
        if (button(w, i)->isVisibleTo(&w))
            out << i;
    return out;
}

// Returns -1 when no button is checked and -2 when several are. Comparing the result with a page
// number therefore also checks that exactly one button is checked.
int checkedButton(MainWindow &w)
{
    int found = -1;
    for (int i = 0; i < 6; ++i)
        if (button(w, i)->isChecked()) {
            if (found != -1)
                return -2;
            found = i;
        }
    return found;
}

// Finds out whether the connection exists by trying to remove it, since disconnect returns true
// when it removed something. The question changes the window: after a true answer its slot no
// longer receives the editor's signal.
bool disconnectContextMenu(MainWindow &w)
{
    return QObject::disconnect(w.findChild<LabelEditor *>(),
                               SIGNAL(contextMenuActivate(vestra::model::Point)), &w,
                               SLOT(onContextMenuActivate(vestra::model::Point)));
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // A QSettings built without arguments takes its storage place from these two names, so they
    // are set before the settings are initialised.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        model::Settings::init();
    }

    void emptyWindowShowsTheWelcomePage()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.isEmpty());
        QVERIFY(!w.model());
        QVERIFY(!w.undoRedoModel());
        QVERIFY(!w.parent());
        QCOMPARE(pageIndex(w), 0);
        QCOMPARE(checkedButton(w), 0);
        // Polls because button visibility may settle only after events have been processed.
        QTRY_COMPARE(visibleButtons(w), QList<int>{0});
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillmark"));
        const QStringList texts = {"Welcome", "Edit", "Properties", "Merge", "Variables", "Print"};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(button(w, i)->text(), texts.at(i));
            QCOMPARE(button(w, i)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            QVERIFY(button(w, i)->isCheckable());
        }

        // The page commands need a document.
        w.fileShowMergePage();
        w.fileShowPrintPage();
        QCOMPARE(pageIndex(w), 0);
        QCOMPARE(checkedButton(w), 0);

        // The timer is recognised by its interval of 120000 ms, which is two minutes, and it has
        // to be running even in a window without a document.
        bool autosave = false;
        for (QTimer *t : w.findChildren<QTimer *>())
            autosave = autosave || (t->interval() == 120000 && t->isActive());
        QVERIFY(autosave);
    }

    void documentSwitchesToTheEditPage()
    {
        MainWindow w;
        w.show();
        auto *doc = new model::Model();
        // A clean document is handed over so that the title check below finds no "(modified)"
        // suffix.
        doc->clearModified();
        w.setModel(doc);
        QCOMPARE(w.model(), doc);
        QVERIFY(w.undoRedoModel());
        QVERIFY(!w.isEmpty());
        QCOMPARE(pageIndex(w), 1);
        QCOMPARE(checkedButton(w), 1);
        QTRY_COMPARE(visibleButtons(w), (QList<int>{1, 2, 3, 4, 5}));
        QVERIFY(w.windowTitle().startsWith(QStringLiteral("Quillmark - ")));
        QVERIFY(!w.windowTitle().endsWith(QStringLiteral("(modified)")));

        w.fileShowMergePage();
        QCOMPARE(pageIndex(w), 3);
        QCOMPARE(checkedButton(w), 3);

        QTest::mouseClick(button(w, 5), Qt::LeftButton);
        QCOMPARE(pageIndex(w), 5);
        QTest::mouseClick(button(w, 2), Qt::LeftButton);
        QCOMPARE(pageIndex(w), 2);
        w.fileShowVariablesPage();
        QCOMPARE(pageIndex(w), 4);
        w.fileShowEditorPage();
        QCOMPARE(pageIndex(w), 1);

        // Taking the document away leaves the page where it is.
        w.fileShowMergePage();
        // A QPointer turns null when its object is destroyed, which shows that the window deletes
        // the document it gives up.
        QPointer<model::Model> old(doc);
        w.setModel(nullptr);
        QVERIFY(old.isNull());
        QVERIFY(!w.undoRedoModel());
        QCOMPARE(pageIndex(w), 3);
        QCOMPARE(checkedButton(w), 3);
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillmark"));
    }

    void replacingHandsOverInOrderThenDeletes()
    {
        // The hand-over steps are debug messages of this category, so they have to be switched on
        // before the catcher can see them.
        QLoggingCategory::setFilterRules("orvo.designer.mainwindow.debug=true");
        MainWindow w;
        auto *first = new model::Model();
        w.setModel(first);
        QPointer<model::Model> oldDoc(first);
        QPointer<UndoRedoModel> oldUndo(w.undoRedoModel());

        // Installed after the first setModel, so the list compared below holds the steps of the
        // replacement alone.
        orvo::test::MessageCatcher catcher;
        // The deletions are logged through the same message stream as the hand-over. That puts
        // both into one sequence, so the final comparison also proves that the deletions come
        // after the last page has its new document.
        connect(first, &QObject::destroyed, [] { qInfo("deleted: document"); });
        connect(w.undoRedoModel(), &QObject::destroyed, [] { qInfo("deleted: undo model"); });
        auto *second = new model::Model();
        w.setModel(second);
        // The pages may warn about the empty product; only the hand-over counts.
        QStringList handOver;
        for (const QString &m : catcher.messages())
            if (m.startsWith(QLatin1String("setModel: ")) || m.startsWith(QLatin1String("deleted: ")))
                handOver << m;
        QCOMPARE(handOver,
                 (QStringList{"setModel: properties", "setModel: canvas", "setModel: object editor",
                              "setModel: merge", "setModel: variables", "setModel: print",
                              "deleted: document", "deleted: undo model"}));
        QVERIFY(oldDoc.isNull());
        QVERIFY(oldUndo.isNull());
        QCOMPARE(w.model(), second);
        QLoggingCategory::setFilterRules(QString());
    }

    void contextMenuConnectionExistsOnce()
    {
        MainWindow w;
        QVERIFY(!disconnectContextMenu(w));
        for (int i = 0; i < 3; ++i)
            w.setModel(new model::Model());
        QVERIFY(disconnectContextMenu(w));
        QVERIFY(!disconnectContextMenu(w));

        // And none without a document.
        MainWindow v;
        v.setModel(new model::Model());
        v.setModel(nullptr);
        QVERIFY(!disconnectContextMenu(v));
    }

    void documentSignalsReachTheWindow()
    {
        MainWindow w;
        auto *doc = new model::Model();
        doc->clearModified();
        w.setModel(doc);
        QVERIFY(!doc->isModified());
        const QString clean = w.windowTitle();
        QVERIFY2(!clean.endsWith("(modified)"), qPrintable(clean));
        w.undoRedoModel()->checkpoint("Move");
        // Negating the current value makes a real change whichever orientation a new document
        // starts with.
        doc->setRotate(!doc->rotate());
        QVERIFY(doc->isModified());
        QCOMPARE(w.windowTitle(), clean + QStringLiteral(" (modified)"));
        doc->clearModified();
        QCOMPARE(w.windowTitle(), clean);
    }

    // The order is the reverse of a replacement, where the old document goes before its undo
    // model. The list is declared outside the block because the lambdas hold it by reference and
    // run during the delete.
    void destructorDeletesTheUndoModelFirst()
    {
        QStringList events;
        {
            auto *w = new MainWindow();
            auto *doc = new model::Model();
            w->setModel(doc);
            connect(w->undoRedoModel(), &QObject::destroyed, [&] { events << "undo"; });
            connect(doc, &QObject::destroyed, [&] { events << "document"; });
            delete w;
        }
        QCOMPARE(events, (QStringList{"undo", "document"}));
    }

    void windowsGetTheirOwnAutosaveIds()
    {
        MainWindow a;
        MainWindow b;
        QVERIFY(a.autoSaveId() != b.autoSaveId());
        for (const QString &id : {a.autoSaveId(), b.autoSaveId()}) {
            QVERIFY(!QUuid::fromString(id).isNull());
            QVERIFY(!id.contains('{') && !id.contains('}'));
            // 32 hexadecimal digits and 4 hyphens make 36 characters; with braces it would be 38.
            QCOMPARE(id.size(), 36);
        }
    }
};

ORVO_TEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
