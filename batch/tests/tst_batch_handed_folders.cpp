// The batch renderer writing through folders handed over as descriptors (as
// the automation server runs it): the output, its temporary file and the
// spool pair go into the folders that were opened, even when their names now
// lead elsewhere, while the spool records the names as given.

#include "batch/tests/BatchTestSupport.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

using namespace orvo::test;

namespace {

// A folder opened without close-on-exec, so that the renderer inherits it.
class OpenFolder
{
public:
    explicit OpenFolder(const QString &path) : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY)) {}
    ~OpenFolder()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    QString number() const { return QString::number(m_fd); }
    bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

QStringList allNames(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestBatchHandedFolders : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(writeProject(path("label.qmlabel"), ProjectSpec()));
        QJsonObject job = QJsonDocument::fromJson(J("{'format':'ORVO_AUTOMATION_JOB','jobId':'H1','printer':'P1',"
                                                    "'quantity':1,'data':[{'name':'Handed'}]}"))
                              .object();
        job.insert(QStringLiteral("template"), path("label.qmlabel"));
        QVERIFY(writeFile(path("job.json"), QJsonDocument(job).toJson()));
    }

    // Both folders are swapped for links to an outside folder after they were
    // handed over: everything still lands in the folders that were opened.
    void writesThroughHandedFolders()
    {
        for (const char *name : {"out", "spool", "outside"})
            QVERIFY(QDir(path(QString())).mkpath(QLatin1String(name)));
        const OpenFolder out(path("out"));
        const OpenFolder spool(path("spool"));
        QVERIFY(out.isOpen() && spool.isOpen());
        for (const char *name : {"out", "spool"}) {
            QVERIFY(QFile::rename(path(QLatin1String(name)), path(QLatin1String(name) + QStringLiteral(".real"))));
            QVERIFY(QFile::link(path("outside"), path(QLatin1String(name))));
        }

        const BatchRun run = runBatch({"--automation-job", path("job.json"), "--output", path("out/x.pdf"),
                                       "--file-spool-dir", path("spool"), "--output-dir-fd", out.number(),
                                       "--file-spool-dir-fd", spool.number()});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(allNames(path("outside")), QStringList());
        QCOMPARE(allNames(path("out.real")), QStringList{QStringLiteral("x.pdf")});
        QVERIFY(pdfText(path("out.real/x.pdf")).contains(QStringLiteral("Label Handed")));

        const QStringList spooled = allNames(path("spool.real"));
        QCOMPARE(spooled.size(), 2);
        const QString sidecar = spooled.filter(QStringLiteral(".job.json")).value(0);
        QVERIFY(!sidecar.isEmpty());
        const QJsonObject description = QJsonDocument::fromJson(readFile(path("spool.real/") + sidecar)).object();
        // The names as given, the payload a copy of the output.
        const QString payloadName = sidecar.chopped(QStringLiteral(".job.json").size());
        QCOMPARE(description.value(QLatin1String("sourcePath")).toString(), path("out/x.pdf"));
        QCOMPARE(description.value(QLatin1String("payloadPath")).toString(), path("spool/") + payloadName);
        QCOMPARE(description.value(QLatin1String("outputPath")).toString(), path("spool/") + payloadName);
        QCOMPARE(readFile(path("spool.real/") + payloadName), readFile(path("out.real/x.pdf")));
        QCOMPARE(description.value(QLatin1String("payloadSizeBytes")).toInteger(),
                 QFileInfo(path("out.real/x.pdf")).size());
        QVERIFY(run.err.contains(("Spooled output = \"" + path("spool/") + payloadName + "\"").toUtf8()));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("message");
        const QString out = path("out.pdf");
        QTest::newRow("not a number") << QStringList{"-o", out, "--output-dir-fd", "x"}
                                      << "Error: --output-dir-fd: \"'x' is not a descriptor number.\"";
        QTest::newRow("not open") << QStringList{"-o", out, "--output-dir-fd", "999"}
                                  << "Error: --output-dir-fd: \"descriptor 999 is not an open folder.\"";
        QTest::newRow("a file") << QStringList{"-o", out, "--output-dir-fd", "0"}
                                << "Error: --output-dir-fd: \"descriptor 0 is not an open folder.\"";
        QTest::newRow("no output") << QStringList{"--output-dir-fd", "0"}
                                   << "Error: --output-dir-fd requires --output with a file name.";
        QTest::newRow("no spool") << QStringList{"-o", out, "--file-spool-dir-fd", "0"}
                                  << "Error: --file-spool-dir-fd requires --file-spool-dir.";
    }

    void refusals()
    {
        QFETCH(QStringList, extra);
        QFETCH(QString, message);
        const BatchRun run = runBatch(QStringList{"--automation-job", path("job.json")} + extra);
        QCOMPARE(run.exitCode, 255);
        QCOMPARE(run.lastErrLine(), message);
        QVERIFY(!QFileInfo::exists(path("out.pdf")));
    }
};

ORVO_TEST_MAIN(TestBatchHandedFolders)
#include "tst_batch_handed_folders.moc"
