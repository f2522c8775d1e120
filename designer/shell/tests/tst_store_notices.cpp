// A stored file the operator relies on that is refused (the operators store,
// the audit log, the job log, the settings file) is shown in the main window once, naming
// the file, through the prompter and on the status line; the log line stays.

#include "model/Settings.h"
#include "model/SettingsFile.h"
#include "production/ProductionQueueOperations.h"
#include "services/UsersRoles.h"
#include "shell/MainWindow.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>

using namespace vestra;

namespace {

QStringList gLog;

void collect(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg)
        gLog << text;
}

void makeFifo(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

} // namespace

class TestStoreNotices : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        model::Settings::init();
        QVERIFY(mDir.isValid());
    }

    void refusalReachesTheWindowOnce_data()
    {
        QTest::addColumn<QString>("store");
        QTest::newRow("audit log is a FIFO") << "audit";
        QTest::newRow("operators store is a FIFO") << "operators";
        QTest::newRow("job log is a FIFO") << "job log";
        QTest::newRow("settings file is a FIFO") << "settings";
    }

    void refusalReachesTheWindowOnce()
    {
        QFETCH(QString, store);
        // Each row its own files: a refusal is shown once per file and run.
        const QString folder = mDir.filePath(store);
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder + "/data"));
        QString file;
        std::function<void()> touch;
        if (store == "audit") {
            file = usersRolesAuditPath();
            touch = [] { appendUsersRolesAudit("permission-denied", {{"operator", "x"}}); };
        } else if (store == "operators") {
            file = usersRolesStorePath();
            touch = [] { activeOperatorHasPermission("design"); };
        } else if (store == "job log") {
            const QString workspace = folder + "/ws";
            file = workspace + "/logs/jobs.jsonl";
            touch = [workspace] {
                appendProductionOperatorLog(workspace, "retry", workspace + "/a.json", workspace + "/b.json", QString());
            };
        } else {
            file = folder + "/settings.conf";
            touch = [file, folder] { model::SettingsFile(file, folder + "/private/settings.ini").load(); };
        }
        QVERIFY(file.startsWith(folder));

        RecordingPrompter prompter;
        QStringList shown;
        const auto answer = [&shown](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog))
                shown << box->text();
            return int(QMessageBox::Ok);
        };
        prompter.answerDialog(answer);
        prompter.answerDialog(answer);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        const int before = int(shown.size());
        // The file goes bad while the window is open.
        QFile::remove(file);
        makeFifo(file);

        gLog.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        touch();
        touch();
        QTRY_COMPARE(shown.size(), before + 1);
        // Again later: no second box for the same file.
        touch();
        QTest::qWait(50);
        qInstallMessageHandler(previous);

        QCOMPARE(shown.size(), before + 1);
        QVERIFY2(shown.last().contains(file), qPrintable(shown.last()));
        QVERIFY(window.statusBar()->currentMessage().contains(file));
        // The log line stays, once.
        QCOMPARE(gLog.filter(file).size(), 1);
    }
};

ORVO_TEST_MAIN(TestStoreNotices)
#include "tst_store_notices.moc"
