// File-name bases, free production paths and the hot-folder configuration.

#include "production/HotfolderConfig.h"
#include "production/ProductionNaming.h"
#include "services/ServerWorkspace.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

using namespace vestra;

namespace {

// Leaves an empty file: opening for writing creates it and the destructor closes it.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Reads the written file with a separate JSON tool, so the writer is not checked by the program's
// own reader. With -r strings come out without quotes. A failure is returned as text, so the
// compare that uses it prints the reason from jq.
QString jq(const QString &filter, const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("jq"), {QStringLiteral("-r"), filter, file});
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return QStringLiteral("jq failed: ") + QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The tests share one default workspace. Those that write hotfolders.json into it remove the file
// again, because the test of the defaults and the refusal test both expect none there.
class TestProductionNaming : public QObject
{
    Q_OBJECT

private slots:
    void baseName_data()
    {
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blank between words") << "Shelf label" << "x" << "Shelf-label";
        // The whole run of five characters between the words, blanks and ampersand together,
        // becomes a single hyphen.
        QTest::newRow("run of blanks and signs") << "Box  &  Crate" << "x" << "Box-Crate";
        // The blank and the opening parenthesis merge into one hyphen; the closing one becomes
        // another, and a hyphen at the end is not cut off.
        QTest::newRow("closing parenthesis") << "Label (2)" << "x" << "Label-2-";
        QTest::newRow("accented letter") << QString::fromUtf8("Café") << "x" << "Caf-";
        QTest::newRow("kept signs") << "a.b_c-d" << "x" << "a.b_c-d";
        QTest::newRow("untitled") << "Untitled3" << "x" << "Untitled3";
        // A leading blank is replaced, not trimmed, yet the next row shows that a name of nothing
        // but blanks counts as empty and takes the fallback.
        QTest::newRow("leading blank") << " lead" << "x" << "-lead";
        QTest::newRow("only blanks") << "   " << "production-ticket" << "production-ticket";
        // The fallback goes through the same replacement as a real name: "label job" becomes
        // "label-job".
        QTest::newRow("empty") << "" << "label job" << "label-job";
    }
    void baseName()
    {
        QFETCH(QString, shortName);
        QFETCH(QString, fallback);
        QFETCH(QString, expected);
        QCOMPARE(productionFileBaseName(shortName, fallback), expected);
    }

    void freePath_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << QStringList{} << "report.json" << "report.json";
        QTest::newRow("taken once") << QStringList{"report.json"} << "report.json" << "report-1.json";
        QTest::newRow("taken twice") << QStringList{"report.json", "report-1.json"} << "report.json"
                                     << "report-2.json";
        // The search takes the lowest free number, so a gap at 1 is filled although 2 is in use.
        QTest::newRow("lower number freed") << QStringList{"report.json", "report-2.json"} << "report.json"
                                            << "report-1.json";
        // An entry ending in a slash is created as a folder: a folder occupies a name just as a
        // file does.
        QTest::newRow("taken by a folder") << QStringList{"pkg/"} << "pkg" << "pkg-1";
        QTest::newRow("no dot") << QStringList{"job"} << "job" << "job-1";
        // The dot at the end is dropped once a number is added, giving job-1 and not job-1. with a
        // dot.
        QTest::newRow("ends with a dot") << QStringList{"job."} << "job." << "job-1";
        // Nothing stands before the dot, so the number goes in front of it.
        QTest::newRow("only a leading dot") << QStringList{".hidden"} << ".hidden" << "-1.hidden";
        // The ending .job.json is kept whole: the number goes before it, giving A-1.job.json and
        // not A.job-1.json.
        QTest::newRow("sidecar keeps its ending") << QStringList{"A.job.json"} << "A.job.json" << "A-1.job.json";
        QTest::newRow("paired sidecar") << QStringList{"X.pdf.job.json"} << "X.pdf.job.json"
                                        << "X.pdf-1.job.json";
        // With nothing in front of .job.json the special ending does not apply, and the name is
        // split at its last dot like any other.
        QTest::newRow("bare ending") << QStringList{".job.json"} << ".job.json" << ".job-1.json";
        // The %1 is part of the name and must come through as text; building the path with
        // QString::arg() on the name would replace it.
        QTest::newRow("percent and digit") << QStringList{"a%1b.txt"} << "a%1b.txt" << "a%1b-1.txt";
    }
    void freePath()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QTemporaryDir tmp;
        for (const QString &entry : existing) {
            if (entry.endsWith('/'))
                QVERIFY(QDir(tmp.path()).mkpath(entry));
            else
                touch(tmp.path() + '/' + entry);
        }
        QCOMPARE(uniqueProductionPath(tmp.path(), name), tmp.path() + '/' + expected);
        // A slash at the end of the folder must not be doubled. The same answer twice also shows
        // that the first call only proposed the path and created no file.
        QCOMPARE(uniqueProductionPath(tmp.path() + '/', name), tmp.path() + '/' + expected);
    }

    void freePathCreatesTheMissingFolder()
    {
        QTemporaryDir tmp;
        const QString folder = tmp.path() + "/a/b";
        // The call makes the folder and its parents, though not the file itself.
        QCOMPARE(uniqueProductionPath(folder, "x.json"), folder + "/x.json");
        QVERIFY(QFileInfo(folder).isDir());
    }

    void aDanglingLinkCountsAsTaken()
    {
        QTemporaryDir tmp;
        // The link's target does not exist. QFileInfo::exists() follows links and would call the
        // name free, so the link itself has to be looked at.
        QVERIFY(QFile::link(tmp.path() + "/nowhere", tmp.path() + "/x.json"));
        QCOMPARE(uniqueProductionPath(tmp.path(), "x.json"), tmp.path() + "/x-1.json");
    }

    void neverReturnsATakenName()
    {
        QTemporaryDir tmp;
        touch(tmp.path() + "/r.json");
        // Together with r.json this takes every number up to 9999. The name then tried is
        // r-copy.json, and once that is taken too, the counting goes on at 10000 instead of giving
        // back a name in use.
        for (int n = 1; n <= 9999; ++n)
            touch(tmp.path() + QStringLiteral("/r-%1.json").arg(n));
        QCOMPARE(uniqueProductionPath(tmp.path(), "r.json"), tmp.path() + "/r-copy.json");
        touch(tmp.path() + "/r-copy.json");
        QCOMPARE(uniqueProductionPath(tmp.path(), "r.json"), tmp.path() + "/r-10000.json");
    }

    void configWithoutAFileGivesTheDefaults()
    {
        const QString ws = defaultServerWorkspace();
        const HotfolderConfig config = readHotfolderConfig();
        QCOMPARE(config.workspacePath, ws);
        QCOMPARE(config.automationIncoming, ws + "/automation/incoming");
        QCOMPARE(config.automationRetry, ws + "/automation/retry");
        QCOMPARE(config.automationReprint, ws + "/automation/reprint");
        QCOMPARE(config.printSpoolIncoming, ws + "/print-spool/incoming");
        QCOMPARE(config.ripHotfolder, ws + "/rip-hotfolder/incoming");
        // The slash at the end of the workspace is dropped, so the joined paths have no double
        // slash.
        QCOMPARE(defaultHotfolderConfig("/srv/ws/").automationIncoming, QString("/srv/ws/automation/incoming"));
    }

    void configReading_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("workspace");
        QTest::addColumn<QString>("incoming");
        QTest::addColumn<QString>("retry");
        // "D" is the default workspace handed to the reader below, so a D in an expected path
        // shows that a default was used.
        QTest::newRow("array") << QByteArray("[1,2]") << "D" << "D/automation/incoming" << "D/automation/retry";
        QTest::newRow("broken") << QByteArray("{\"workspacePath\":") << "D" << "D/automation/incoming"
                                << "D/automation/retry";
        // Folders the file leaves out are built from the file's own workspace, not from the
        // default one.
        QTest::newRow("other workspace, no automation")
            << QByteArray(R"({"workspacePath":"/srv/other"})") << "/srv/other" << "/srv/other/automation/incoming"
            << "/srv/other/automation/retry";
        // A string that is present is taken as it stands, even when empty or with blanks around
        // it; only absent or wrongly typed values get a default.
        QTest::newRow("empty strings stay empty")
            << QByteArray(R"({"workspacePath":"/w","automation":{"incoming":"","retry":" /r "}})") << "/w" << ""
            << " /r ";
        // Each value of the wrong type falls back by itself; the rest of the file is not rejected
        // for it.
        QTest::newRow("wrong types") << QByteArray(R"({"workspacePath":7,"automation":{"incoming":3},"rip":"x"})")
                                     << "D" << "D/automation/incoming" << "D/automation/retry";
        QTest::newRow("automation not an object")
            << QByteArray(R"({"workspacePath":"/w","automation":"x"})") << "/w" << "/w/automation/incoming"
            << "/w/automation/retry";
    }
    void configReading()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, workspace);
        QFETCH(QString, incoming);
        QFETCH(QString, retry);
        QTemporaryDir tmp;
        const QString path = tmp.path() + "/hotfolders.json";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closed before reading, so the buffered content has reached the file when the reader
        // opens it.
        file.close();
        const HotfolderConfig config = readHotfolderConfigFile(path, "D");
        QCOMPARE(config.workspacePath, workspace);
        QCOMPARE(config.automationIncoming, incoming);
        QCOMPARE(config.automationRetry, retry);
    }

    void writingIntoTheDefaultWorkspaceWritesOneFile()
    {
        const QString ws = defaultServerWorkspace();
        HotfolderConfig fields = defaultHotfolderConfig(ws);
        // Writing trims where reading does not: the blanks put around these values must be gone
        // from the file, and a field of blanks alone must be stored as an empty string.
        fields.workspacePath = "  " + ws + " ";
        fields.ripHotfolder = "  ";
        fields.automationRetry = " /tmp/retry ";
        QString failed;
        QCOMPARE(writeHotfolderConfig(fields, &failed), HotfolderConfigWrite::Written);
        const QString file = ws + "/config/hotfolders.json";
        // keys_unsorted gives the keys in file order, which is alphabetical because QJsonObject
        // keeps its keys sorted.
        QCOMPARE(jq("keys_unsorted|join(\",\")", file),
                 QString("automation,format,printSpool,rip,schemaVersion,updatedAt,workspacePath"));
        // The two bars next to each other before /tmp/retry are the empty rip folder.
        QCOMPARE(jq("[.format,.schemaVersion,.workspacePath,.rip.hotfolder,.automation.retry]|join(\"|\")", file),
                 "ORVO_HOTFOLDER_CONFIG|1.0|" + ws + "||/tmp/retry");
        // The time must be UTC with milliseconds: ten characters of date, T, eight of time, a dot,
        // three digits and Z. The four backslashes become two in the C++ string and one in jq's,
        // which makes the dot literal.
        QCOMPARE(jq("(.automation|keys_unsorted|join(\",\")), (.updatedAt|test(\"^[0-9-]{10}T[0-9:]{8}\\\\.[0-9]{3}Z$\"))", file),
                 QString("incoming,reprint,retry\ntrue"));
        QVERIFY(readAll(file).endsWith("}\n"));
        QVERIFY(readAll(file).contains("\n    \"automation\": {\n        \"incoming\""));
        // Hidden entries are listed too, so a temporary file left over from the write would be
        // found.
        QCOMPARE(QDir(ws + "/config").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"hotfolders.json"});
        const HotfolderConfig back = readHotfolderConfig();
        // An empty folder read back stays empty and is not replaced by the default path.
        QCOMPARE(back.ripHotfolder, QString());
        QCOMPARE(back.automationRetry, QString("/tmp/retry"));
        QVERIFY(QFile::remove(file));
    }

    void anotherWorkspaceIsNamedByTheDefaultOne()
    {
        QTemporaryDir tmp;
        const QString other = tmp.path() + "/other";
        QString failed;
        // A workspace other than the default one gets its own file, and the default workspace gets
        // a copy. The copy is what leads readHotfolderConfig(), which is given no path, to the
        // other workspace.
        QCOMPARE(writeHotfolderConfig(defaultHotfolderConfig(other), &failed), HotfolderConfigWrite::Written);
        const QString inDefault = defaultServerWorkspace() + "/config/hotfolders.json";
        // Compared byte for byte, so both files must carry the same updatedAt as well.
        QCOMPARE(readAll(other + "/config/hotfolders.json"), readAll(inDefault));
        QCOMPARE(readHotfolderConfig(), defaultHotfolderConfig(other));
        // The temporary folder removes itself, but this copy lies in the shared default workspace
        // and would change what later tests read.
        QVERIFY(QFile::remove(inDefault));
    }

    void refusalsAndFailuresLeaveTheOldFile()
    {
        QString failed;
        // A workspace of blanks counts as none and is refused before anything is written.
        QCOMPARE(writeHotfolderConfig(defaultHotfolderConfig("  "), &failed), HotfolderConfigWrite::WorkspaceMissing);
        QVERIFY(!QFileInfo::exists(defaultServerWorkspace() + "/config/hotfolders.json"));

        QTemporaryDir tmp;
        // A file where the config folder belongs: nothing can be written there.
        touch(tmp.path() + "/config");
        QCOMPARE(writeHotfolderConfig(defaultHotfolderConfig(tmp.path()), &failed), HotfolderConfigWrite::Failed);
        // On failure the second argument receives the path of the file that could not be written.
        QCOMPARE(failed, tmp.path() + "/config/hotfolders.json");
        // When the chosen workspace cannot be written, the default one must not get its copy
        // either, or it would point to a configuration that does not exist.
        QVERIFY(!QFileInfo::exists(defaultServerWorkspace() + "/config/hotfolders.json"));

        // A folder standing at the file's own place: the rename fails and
        // leaves no temporary file behind.
        const QString ws = tmp.path() + "/ws";
        // mkpath() makes hotfolders.json itself a folder, so the config folder can be written to
        // and only the last step, putting the file in place, fails.
        QVERIFY(QDir().mkpath(ws + "/config/hotfolders.json"));
        QCOMPARE(writeHotfolderConfig(defaultHotfolderConfig(ws), &failed), HotfolderConfigWrite::Failed);
        // The one entry still listed is that folder.
        QCOMPARE(QDir(ws + "/config").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"hotfolders.json"});
    }
};

ORVO_TEST_MAIN(TestProductionNaming)
#include "tst_production_naming.moc"
