/*
 * Checks the file name helpers in process and the search for data folders mostly in child
 * processes. That search depends on the folder of the running program, so a test copies its own
 * executable into a temporary layout and starts it with an environment variable set; main sees the
 * variable and performs one lookup instead of running the tests. The child answers through its
 * exit code, stdout and stderr, which probeFrom gathers into a ProbeResult.
 */
#include "model/FileUtil.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QtTest>
#include <cstdio>

using namespace vestra::model;

namespace {

// Copies of this program run in probe mode to look a folder up from a
// program folder laid out by the test: the path found goes to stdout, every
// logged message to stderr, one per line.
const char *const kProbeVariable = "ORVO_FILEUTIL_PROBE";

// Writes the bare text without Qt's message pattern, so the tests can compare whole messages.
void probeMessageHandler(QtMsgType, const QMessageLogContext &, const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

int runProbe(int argc, char *argv[], const QByteArray &what)
{
    // Installed before the application object, so that messages from its construction are caught
    // too.
    qInstallMessageHandler(probeMessageHandler);
    // Qt can tell the program's folder once an application object exists. The core class is enough
    // for that and needs no display.
    QCoreApplication app(argc, argv);
    // Any value other than "translations" looks for the templates. If those are not found, the
    // lookup ends the process itself and the lines below are not reached.
    const QDir dir = what == "translations" ? FileUtil::translationsDir() : FileUtil::systemTemplatesDir();
    std::printf("%s\n", dir.absolutePath().toLocal8Bit().constData());
    return 0;
}

// The test program is built with the source and build folders it belongs to.
QString sourceTree() { return QStringLiteral(ORVO_SOURCE_DIR); }
QString buildTree() { return QStringLiteral(ORVO_BINARY_DIR); }

struct ProbeResult
{
    // Stays -1 when the copy could not be made, started or finished normally, which no test takes
    // for a result; they expect 0 or 1.
    int exitCode = -1;
    QString path;
    QStringList messages;
};

// Runs a copy of this program from <root>/<programDir> in probe mode.
ProbeResult probeFrom(const QString &root, const QString &programDir, const QString &what)
{
    ProbeResult result;
    QDir(root).mkpath(programDir);
    const QString copy = root + "/" + programDir + "/probe";
    // QFile::copy does not overwrite, so root must not already hold a probe; the tests pass a
    // fresh temporary folder.
    if (!QFile::copy(QCoreApplication::applicationFilePath(), copy))
        return result;
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Set in the child's environment alone, so this process goes on as the test.
    env.insert(kProbeVariable, what);
    process.setProcessEnvironment(env);
    process.start(copy, {});
    // A child that does not start, takes longer than 30 seconds or crashes leaves the result at
    // its defaults.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.path = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    // The newline after the last message leaves an empty part behind it, which is dropped; a
    // silent child gives an empty list.
    result.messages = err.split('\n', Qt::SkipEmptyParts);
    return result;
}

} // namespace

class TestFileUtil : public QObject
{
    Q_OBJECT

private slots:
    void addExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");
        QTest::newRow("has it") << "label.orvo" << ".orvo" << "label.orvo";
        // The comparison is case-sensitive, so .ORVO does not count and the extension is still
        // added.
        QTest::newRow("other case") << "label.ORVO" << ".orvo" << "label.ORVO.orvo";
        QTest::newRow("bare") << "label" << ".orvo" << "label.orvo";
        // The extension counts at the end of the whole name, not in a folder on the way.
        QTest::newRow("folder with dot") << "/tmp/a.orvo/label" << ".orvo" << "/tmp/a.orvo/label.orvo";
    }

    void addExtension()
    {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(QString, expected);
        QCOMPARE(FileUtil::addExtension(name, extension), expected);
    }

    void makeRelativeIfInDir_data()
    {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in folder") << "/base/project" << "/base/project/image.png" << "image.png";
        QTest::newRow("below") << "/base/project" << "/base/project/img/a.png" << "img/a.png";
        // Begins with the folder's path but leaves it through the two dots, so it comes back
        // exactly as given, without being simplified.
        QTest::newRow("parent, as given") << "/base/project" << "/base/project/../a.png" << "/base/project/../a.png";
        QTest::newRow("sibling") << "/base/project" << "/base/other/a.csv" << "/base/other/a.csv";
        // Comparing just the leading text would match here; the folder has to end at a separator.
        QTest::newRow("prefix is no parent") << "/base/project" << "/base/projects/a.png" << "/base/projects/a.png";
    }

    void makeRelativeIfInDir()
    {
        QFETCH(QString, dir);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(FileUtil::makeRelativeIfInDir(QDir(dir), path), expected);
    }

    void userTemplatesDir()
    {
        const QString expected = qEnvironmentVariable("XDG_CONFIG_HOME") + "/ORVO/orvo-quillmark";
        // The folder must not exist yet, or exists() below would not prove that the call creates
        // it.
        QVERIFY(!QFileInfo::exists(expected));
        const QDir dir = FileUtil::userTemplatesDir();
        QCOMPARE(dir.absolutePath(), expected);
        QVERIFY(dir.exists());
        QCOMPARE(FileUtil::userTemplatesDir().absolutePath(), expected);
    }

    void manualUserTemplatesDir()
    {
        const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
        QDir dir = FileUtil::manualUserTemplatesDir();
        QCOMPARE(dir.absolutePath(), home + "/.orvo");
        QVERIFY(dir.exists());

        // A plain file in the way: the home folder itself.
        QVERIFY(QDir(home + "/.orvo").removeRecursively());
        // No folder can be made where a file has the same name, which forces the fallback.
        QFile blocker(home + "/.orvo");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QCOMPARE(FileUtil::manualUserTemplatesDir().absolutePath(), home);
        QVERIFY(blocker.remove());
    }

    // The build puts programs into bin/ and the data into share/orvo-quillmark/.
    void systemTemplatesDirInBuildTree()
    {
        QCOMPARE(QDir(QCoreApplication::applicationDirPath()).dirName(), QString("bin"));
        const QString expected = QDir(buildTree() + "/share/orvo-quillmark/templates").canonicalPath();
        // canonicalPath() is empty for a missing folder; without this check two missing folders
        // would compare as equal.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(FileUtil::systemTemplatesDir().canonicalPath(), expected);
    }

    void systemTemplatesDirLayouts_data()
    {
        QTest::addColumn<QString>("programDir");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("expected"); // empty: none found
        const QString bin = "share/orvo-quillmark/templates";
        const QString bundle = "Resources/share/orvo-quillmark/templates";
        QTest::newRow("bin") << "bin" << QStringList{bin} << bin;
        QTest::newRow("bundle") << "MacOS" << QStringList{bundle} << bundle;
        // Both layouts are present, so the order of the search decides: Resources is tried before
        // share.
        QTest::newRow("bundle wins over bin") << "bin" << QStringList{bin, bundle} << bundle;
        QTest::newRow("Bin is not bin") << "Bin" << QStringList{bin} << "";
        QTest::newRow("bin layout needs bin") << "programs" << QStringList{bin} << "";
        // The data folder alone is not enough; templates itself has to exist.
        QTest::newRow("partial layout") << "bin" << QStringList{"share/orvo-quillmark"} << "";
        QTest::newRow("nothing") << "bin" << QStringList{} << "";
    }

    void systemTemplatesDirLayouts()
    {
        QFETCH(QString, programDir);
        QFETCH(QStringList, folders);
        QFETCH(QString, expected);
        // An installed data folder could be found once the relative ones fail, and a row expecting
        // nothing would then not hold.
        if (expected.isEmpty() && QFileInfo::exists(Config::DATA_DIR + "/templates"))
            QSKIP("the configured data folder is installed on this machine");

        QTemporaryDir root;
        QVERIFY(root.isValid());
        for (const QString &folder : folders)
            QVERIFY(QDir(root.path()).mkpath(folder));
        const ProbeResult result = probeFrom(root.path(), programDir, "templates");
        if (expected.isEmpty()) {
            // runProbe returns 0, so the 1 comes from inside the lookup. Called directly, the
            // lookup would end the whole test run, hence the child process.
            QCOMPARE(result.exitCode, 1);
            QCOMPARE(result.messages, QStringList{"Cannot locate system template directory!"});
            QCOMPARE(result.path, QString());
        } else {
            QCOMPARE(result.exitCode, 0);
            QCOMPARE(result.messages, QStringList());
            QCOMPARE(result.path, root.path() + "/" + expected);
        }
    }

    void translationsDirLayouts_data()
    {
        QTest::addColumn<QString>("programDir");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("expected");
        const QString bin = "share/orvo-quillmark/translations";
        const QString bundle = "Resources/share/orvo-quillmark/translations";
        QTest::newRow("bin") << "bin" << QStringList{bin} << bin;
        QTest::newRow("bundle wins over bin") << "bin" << QStringList{bin, bundle} << bundle;
    }

    void translationsDirLayouts()
    {
        QFETCH(QString, programDir);
        QFETCH(QStringList, folders);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        for (const QString &folder : folders)
            QVERIFY(QDir(root.path()).mkpath(folder));
        const ProbeResult result = probeFrom(root.path(), programDir, "translations");
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.messages, QStringList());
        QCOMPARE(result.path, root.path() + "/" + expected);
    }

    // Without an installed or program-relative folder the source tree's
    // translations are taken, with a warning.
    void translationsDirFallsBackToSourceTree()
    {
        if (QFileInfo::exists(Config::DATA_DIR + "/translations"))
            QSKIP("the configured data folder is installed on this machine");
        const QString source = sourceTree() + "/translations";
        QVERIFY(QFileInfo(source).isDir());
        // The library and this test must have been built for the same source tree, or the path
        // expected below would not be comparable.
        QCOMPARE(Config::PROJECT_SOURCE_DIR, sourceTree());

        QTemporaryDir root;
        QVERIFY(root.isValid());
        // Root holds nothing but bin/probe, so neither relative layout can match.
        const ProbeResult result = probeFrom(root.path(), "bin", "translations");
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.path, source);
        QCOMPARE(result.messages,
                 QStringList{QString("Compiled translations not found; falling back to source translations "
                                     "directory: \"%1\"").arg(source)});
    }
};

int main(int argc, char *argv[])
{
    // Checked before anything else, so that a probe does without the test environment and the GUI
    // application.
    const QByteArray probe = qgetenv(kProbeVariable);
    if (!probe.isEmpty())
        return runProbe(argc, argv, probe);

    orvo::test::TestEnvironment environment;
    QApplication app(argc, argv);
    // The two names are the tail of the path userTemplatesDir() expects, ORVO/orvo-quillmark, so
    // they are set before the tests run.
    app.setOrganizationName("ORVO");
    app.setApplicationName("orvo-quillmark");
    TestFileUtil test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fileutil.moc"
