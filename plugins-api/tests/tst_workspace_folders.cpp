/*
 * Runs folderInside and checkFolderInside against real folders, files and links in a temporary
 * directory. Each data row describes one entry to set up, the folder to ask for, whether it may be
 * created, and the expected error with the entry to blame. The test builds "ws" as the workspace
 * and "outside" as a neighbour that must stay empty, then compares the answer.
 */
#include "plugins-api/AtomicFiles.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace orvo::files;

// Folders of a workspace are used only when they are real folders inside it.
class TestWorkspaceFolders : public QObject
{
    Q_OBJECT

private slots:
    void folders_data()
    {
        // `setup` is empty or reads "dir <path>", "file <path>" or "link <path> <target>",
        // relative to the temporary directory. A `folder` starting with '@' becomes an absolute
        // path there: "@ws/a" turns into "<tmp>/ws/a".
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("create");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("offending");

        QTest::newRow("real folder") << "dir ws/a/b" << "a/b" << false << int(FolderError::None) << "";
        QTest::newRow("absolute inside") << "dir ws/a" << "@ws/a" << false << int(FolderError::None) << "";
        QTest::newRow("root itself") << "" << "." << false << int(FolderError::None) << "";
        // The blamed entry is the first one missing on the way down, "ws/a", not the full "ws/a/b"
        // that was asked for.
        QTest::newRow("missing") << "" << "a/b" << false << int(FolderError::Missing) << "ws/a";
        QTest::newRow("created") << "" << "a/b" << true << int(FolderError::None) << "";
        QTest::newRow("linked leaf") << "link ws/a outside" << "a" << true << int(FolderError::Linked) << "ws/a";
        QTest::newRow("linked middle") << "link ws/a outside" << "a/b" << true << int(FolderError::Linked) << "ws/a";
        // "gone" is never made. A plain existence check follows the link and reports nothing
        // there, yet the answer must be Linked even though creating is allowed.
        QTest::newRow("dangling link") << "link ws/a gone" << "a" << true << int(FolderError::Linked) << "ws/a";
        QTest::newRow("file in the way") << "file ws/a" << "a/b" << true << int(FolderError::NotAFolder) << "ws/a";
        // "outside" does exist, so the refusal comes from its place and not from a missing folder.
        QTest::newRow("dot-dot out") << "" << "../outside" << true << int(FolderError::Outside) << "outside";
        QTest::newRow("absolute outside") << "" << "@outside" << false << int(FolderError::Outside) << "outside";
        // "ws2" starts with the text "ws", so comparing paths by bare prefix would wrongly take it
        // as inside.
        QTest::newRow("sibling prefix") << "dir ws2" << "../ws2" << false << int(FolderError::Outside) << "ws2";
    }

    void folders()
    {
        QFETCH(QString, setup);
        QFETCH(QString, folder);
        QFETCH(bool, create);
        QFETCH(int, error);
        QFETCH(QString, offending);

        QTemporaryDir tmp;
        const QString t = tmp.path();
        QVERIFY(QDir(t).mkpath("ws"));
        QVERIFY(QDir(t).mkpath("outside"));
        // Skipping empty parts turns an empty `setup` into an empty list, which the check below
        // needs before reading words[0].
        const QStringList words = setup.split(' ', Qt::SkipEmptyParts);
        if (!words.isEmpty()) {
            if (words[0] == "dir")
                QVERIFY(QDir(t).mkpath(words[1]));
            if (words[0] == "file") {
                QFile f(t + "/" + words[1]);
                QVERIFY(f.open(QIODevice::WriteOnly));
            }
            // QFile::link takes the target first and the link name second, the reverse of the
            // order in `setup`.
            if (words[0] == "link")
                QVERIFY(QFile::link(t + "/" + words[2], t + "/" + words[1]));
        }
        if (folder.startsWith('@'))
            folder = t + "/" + folder.mid(1);

        FolderError why = FolderError::None;
        QString entry;
        const QString path = folderInside(t + "/ws", folder, create, &why, &entry);
        QCOMPARE(int(why), error);
        // An empty path and an error go together: neither may occur without the other.
        QCOMPARE(path.isEmpty(), error != int(FolderError::None));
        QCOMPARE(entry, offending.isEmpty() ? QString() : t + "/" + offending);
        if (why == FolderError::None)
            QVERIFY(QFileInfo(path).isDir() && !QFileInfo(path).isSymLink());
        else
            QVERIFY(folderErrorText(why, entry).contains(entry));
        // Nothing is ever made outside the workspace.
        QVERIFY(QDir(t + "/outside").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).isEmpty());
    }

    // The workspace root itself may be a link the user chose.
    void linkedRootIsAccepted()
    {
        QTemporaryDir tmp;
        QVERIFY(QDir(tmp.path()).mkpath("real/jobs"));
        QVERIFY(QFile::link(tmp.path() + "/real", tmp.path() + "/ws"));
        // Only links below the root are refused; the same check passes when the root is the link.
        QVERIFY(checkFolderInside(tmp.path() + "/ws", "jobs", false));
        QVERIFY(checkFolderInside(tmp.path() + "/ws", "new/deeper", true));
        // Looked up through the real folder, which shows that both new levels were made behind the
        // link.
        QVERIFY(QFileInfo(tmp.path() + "/real/new/deeper").isDir());
    }
};

ORVO_TEST_MAIN(TestWorkspaceFolders)
#include "tst_workspace_folders.moc"
