// The batch renderer writing through folders handed over as descriptors (as
// the automation server runs it): the output, its temporary file and the
// spool pair go into the folders that were opened, while the spool records
// the names as given; a descriptor of another folder than the one named is
// refused; and a link that another process puts in place of one of the
// renderer's own files is never followed.

#include "batch/tests/BatchTestSupport.h"
#include "tests/support/LinkPlanting.h"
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

bool isRegular(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

} // namespace

class TestBatchHandedFolders : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_base;

    QString path(const QString &name) const { return m_base + QLatin1Char('/') + name; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(writeProject(m_dir.filePath("label.qmlabel"), ProjectSpec()));
        QJsonObject job = QJsonDocument::fromJson(J("{'format':'ORVO_AUTOMATION_JOB','jobId':'H1','printer':'P1',"
                                                    "'quantity':1,'data':[{'name':'Handed'}]}"))
                              .object();
        job.insert(QStringLiteral("template"), m_dir.filePath("label.qmlabel"));
        QVERIFY(writeFile(m_dir.filePath("job.json"), QJsonDocument(job).toJson()));
    }

    void init()
    {
        m_base = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-')
                                + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        for (const char *name : {"out", "spool", "other"})
            QVERIFY(QDir().mkpath(path(QLatin1String(name))));
    }

    // The folders are named through a link to the same folders: the same
    // device and inode, so they are taken, and everything lands in them.
    void writesThroughHandedFolders()
    {
        const OpenFolder out(path("out"));
        const OpenFolder spool(path("spool"));
        QVERIFY(out.isOpen() && spool.isOpen());
        QVERIFY(QFile::link(m_base, path("via")));

        const BatchRun run = runBatch({"--automation-job", m_dir.filePath("job.json"), "--output", path("via/out/x.pdf"),
                                       "--file-spool-dir", path("via/spool"), "--output-dir-fd", out.number(),
                                       "--file-spool-dir-fd", spool.number()});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(allNames(path("out")), QStringList{QStringLiteral("x.pdf")});
        QVERIFY(pdfText(path("out/x.pdf")).contains(QStringLiteral("Label Handed")));

        const QStringList spooled = allNames(path("spool"));
        QCOMPARE(spooled.size(), 2);
        const QString sidecar = spooled.filter(QStringLiteral(".job.json")).value(0);
        QVERIFY(!sidecar.isEmpty());
        const QJsonObject description = QJsonDocument::fromJson(readFile(path("spool/") + sidecar)).object();
        // The names as given, the payload a copy of the output.
        const QString payloadName = sidecar.chopped(QStringLiteral(".job.json").size());
        QCOMPARE(description.value(QLatin1String("sourcePath")).toString(), path("via/out/x.pdf"));
        QCOMPARE(description.value(QLatin1String("payloadPath")).toString(), path("via/spool/") + payloadName);
        QCOMPARE(description.value(QLatin1String("outputPath")).toString(), path("via/spool/") + payloadName);
        QCOMPARE(readFile(path("spool/") + payloadName), readFile(path("out/x.pdf")));
        QCOMPARE(description.value(QLatin1String("payloadSizeBytes")).toInteger(), QFileInfo(path("out/x.pdf")).size());
        QVERIFY(run.err.contains(("Spooled output = \"" + path("via/spool/") + payloadName + "\"").toUtf8()));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("message");
        const QString out = m_dir.filePath("out.pdf");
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
        const BatchRun run = runBatch(QStringList{"--automation-job", m_dir.filePath("job.json")} + extra);
        QCOMPARE(run.exitCode, 255);
        QCOMPARE(run.lastErrLine(), message);
        QVERIFY(!QFileInfo::exists(m_dir.filePath("out.pdf")));
    }

    // A descriptor of another folder than the one the option names (by
    // device and inode) is refused before anything is written anywhere.
    void foreignFolderRefused_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("message");
        const QString another = QStringLiteral("descriptor %fd is open on another folder than %1, '%2'.");
        QTest::newRow("output folder is another folder")
            << "--output-dir-fd" << "other" << "out" << another.arg("the folder of --output", "%dir");
        QTest::newRow("output folder swapped for a link after it was opened")
            << "--output-dir-fd" << "out" << "out" << another.arg("the folder of --output", "%dir");
        QTest::newRow("spool folder is another folder")
            << "--file-spool-dir-fd" << "other" << "spool" << another.arg("--file-spool-dir", "%dir");
        QTest::newRow("spool folder missing")
            << "--file-spool-dir-fd" << "spool" << "missing"
            << QStringLiteral("--file-spool-dir, '%dir', is no folder that can be reached.");
    }

    void foreignFolderRefused()
    {
        QFETCH(QString, option);
        QFETCH(QString, opened);
        QFETCH(QString, named);
        QFETCH(QString, message);
        const OpenFolder folder(path(opened));
        QVERIFY(folder.isOpen());
        if (QTest::currentDataTag() == QByteArray("output folder swapped for a link after it was opened")) {
            QVERIFY(QFile::rename(path("out"), path("out.opened")));
            QVERIFY(QFile::link(path("other"), path("out")));
        }
        const bool output = option == QLatin1String("--output-dir-fd");
        QStringList arguments{"--automation-job", m_dir.filePath("job.json"), "--output",
                              path((output ? named : QStringLiteral("out")) + "/x.pdf"), "--file-spool-dir",
                              path(output ? QStringLiteral("spool") : named), option, folder.number()};
        const BatchRun run = runBatch(arguments);
        QCOMPARE(run.exitCode, 255);
        message.replace(QLatin1String("%fd"), folder.number()).replace(QLatin1String("%dir"), path(named));
        QCOMPARE(run.lastErrLine(), QStringLiteral("Error: %1: \"%2\"").arg(option, message));
        for (const char *name : {"out", "out.opened", "spool", "other"})
            QCOMPARE(allNames(path(QLatin1String(name))), QStringList());
    }

    // Another process puts a link to a file outside in place of one of the
    // renderer's own files as soon as it appears, run after run. Nothing
    // outside is opened, read or changed. A refused run names the name that
    // was taken and leaves nothing in the spool; a run that ends well has
    // spooled a copy of its own PDF.
    void linksPlantedByAnotherProcess_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("takenFolder");
        QTest::newRow("hidden temporary PDF") << QStringLiteral("temp") << QStringLiteral("out");
        QTest::newRow("finished PDF") << QStringLiteral("final") << QStringLiteral("out");
        QTest::newRow("spool description temporary") << QStringLiteral("sidecar") << QStringLiteral("spool");
    }

    void linksPlantedByAnotherProcess()
    {
        QFETCH(QString, kind);
        QFETCH(QString, takenFolder);
        const int runs = 6;
        QVERIFY(makeVictims(path("victims"), runs * 4));
        LinkPlanter planter;
        QVERIFY(planter.start(QStringLiteral(ORVO_LINK_PLANTER), path("out"), path("spool"), path("victims"), {kind},
                              false, runs * 4));
        OutsideWatch watch;
        QVERIFY(watch.start(path("victims")));
        const OpenFolder out(path("out"));
        const OpenFolder spool(path("spool"));
        QStringList spooledSources;
        int refused = 0;
        for (int i = 0; i < runs; ++i) {
            const QString output = path(QStringLiteral("out/J%1.pdf").arg(i));
            const BatchRun run = runBatch({"--automation-job", m_dir.filePath("job.json"), "--output", output,
                                           "--file-spool-dir", path("spool"), "--output-dir-fd", out.number(),
                                           "--file-spool-dir-fd", spool.number()});
            watch.poll();
            if (run.exitCode == 0) {
                spooledSources << output;
                continue;
            }
            QCOMPARE(run.exitCode, 255);
            ++refused;
            const QString last = run.lastErrLine();
            QVERIFY2(last.contains(QLatin1String("was taken by something else"))
                         && last.contains(QLatin1Char('\'') + path(takenFolder) + QLatin1Char('/')),
                     qPrintable(last));
            // The output stays where it was written when only the spool step failed.
            QCOMPARE(isRegular(output), kind == QLatin1String("sidecar"));
        }
        qInfo().noquote() << planter.stop() << "-" << refused << "of" << runs << "runs refused";
        QVERIFY(planter.planted(kind) > 0);
        // The hidden temporary and the description's name are met before the
        // renderer uses them (the finished PDF mostly only after it is read).
        if (kind != QLatin1String("final"))
            QVERIFY(refused > 0);

        QCOMPARE(watch.touched(), QStringList());
        QCOMPARE(changedVictims(path("victims")), QStringList());
        // The spool holds one pair for each run that ended well, the payload a
        // PDF the renderer wrote itself.
        QStringList sources;
        for (const QString &name : allNames(path("spool"))) {
            if (!name.endsWith(QLatin1String(".job.json")) || !isRegular(path("spool/") + name))
                continue;
            const QJsonObject description = QJsonDocument::fromJson(readFile(path("spool/") + name)).object();
            sources << description.value(QLatin1String("sourcePath")).toString();
            const QString payload = path("spool/") + description.value(QLatin1String("payloadFileName")).toString();
            QVERIFY(isRegular(payload));
            const QByteArray bytes = readFile(payload);
            QVERIFY(bytes.startsWith("%PDF-") && !bytes.contains("ORVO-VICTIM"));
            QCOMPARE(qint64(bytes.size()), description.value(QLatin1String("payloadSizeBytes")).toInteger());
        }
        sources.sort();
        spooledSources.sort();
        QCOMPARE(sources, spooledSources);
        QCOMPARE(allNames(path("out")).filter(QRegularExpression(QStringLiteral("\\.tmp"))), QStringList());
    }
};

ORVO_TEST_MAIN(TestBatchHandedFolders)
#include "tst_batch_handed_folders.moc"
