/*
 * Checks the external RIP bridge from outside, through its plugin interface: each test fills a
 * RipJob, runs it through processJob and compares the returned result, the files on disk and the
 * recorded arguments with fixed values. Small shell scripts play the engine, render and check
 * tools, and environment variables point the plugin at them, since a job may not choose a program.
 * The plugin is loaded once for the whole run, while each test and each data row gets its own
 * temporary directory. Dry runs expose the Brindle command lines without starting anything, so
 * argument rules are tested apart from process handling.
 */
#include "plugins/printer_oki/tests/DevicePluginHarness.h"
#include "tests/support/TestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace orvo::plugins;
using namespace orvo::test;

namespace {

// Creates missing parent folders first, so callers can write straight to a path such as
// hot/incoming. Returns true only when every byte was accepted, which lets a caller wrap it in
// QVERIFY. The file closes on return, so a tool or the plugin can read it right after.
bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// A stand-in tool: records its arguments one per line, runs the given shell
// lines, and ends with the given exit code.
QString writeTool(const QString &path, const QString &argsFile, const QByteArray &body = {}, int exitCode = 0)
{
    // The script writes its arguments before it runs the body, so they are on record even when the
    // body hangs or the tool ends with an error. The empty loop leaves the final argument in
    // $last, which a render body uses as its output file. argsFile stands between single quotes in
    // the script, so that path must not contain one.
    QByteArray script = "#!/bin/sh\n";
    script += "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + argsFile.toUtf8() + "'\n";
    script += "for last in \"$@\"; do :; done\n";
    script += body + "\n";
    script += "exit " + QByteArray::number(exitCode) + "\n";
    writeFile(path, script);
    // A newly written file has no execute permission. Without this step the plugin would treat the
    // script like the plain.sh file in the availability test.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The marker for an unreadable file keeps "the tool never ran" apart from "the tool ran without
// arguments", which gives an empty list.
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no file>")};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // Each recorded argument ends in a line break, so the split leaves one empty piece at the end:
    // "a\nb\n" gives a, b and an empty string. Just that one piece is dropped, so an empty last
    // argument would still show up as an empty line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A missing file and invalid JSON both give an empty object, so a test notices either one when it
// compares keys or values.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Sets or clears an environment variable for the lifetime of a test.
class EnvGuard
{
public:
    // With set left true, an empty value still defines the variable, and the plugin treats that
    // differently from an unset one: for the check tool, empty means no check and unset means the
    // default program name.
    EnvGuard(const char *name, const QString &value, bool set = true) : mName(name)
    {
        if (set)
            qputenv(name, value.toLocal8Bit());
        else
            qunsetenv(name);
    }
    // Unsets the variable and does not bring back an earlier value. This fits because initTestCase
    // clears the three variables the tests use. When guards for the same name are nested, the end
    // of the inner one leaves the variable unset for the rest of the outer scope.
    ~EnvGuard() { qunsetenv(mName); }

private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass string
    // literals.
    const char *mName;
};

} // namespace

// Qt Test calls the private slots: initTestCase and cleanupTestCase once, init and cleanup around
// each test function and each of its data rows. A slot whose name ends in _data supplies the rows
// for the slot without that ending. Helpers must stay outside the slots section, or they would be
// taken for tests.
class TestRipExternal : public QObject
{
    Q_OBJECT

    LineContext mContext;
    // Owned here and deleted in cleanupTestCase. mRip is obtained from it and is not deleted
    // separately.
    DevicePlugins *mPlugins = nullptr;
    IRipPlugin *mRip = nullptr;
    // Set in init and deleted in cleanup, so path() and job() work only inside a running test.
    QTemporaryDir *mDir = nullptr;

    QString path(const QString &name) const { return mDir->filePath(name); }

    // A job that needs no options to be accepted: init has already written J7.pdf. The "out"
    // folder is deliberately only named here and not created, so tests can tell whether the plugin
    // made it.
    RipJob job(const QString &id = "J7", const QString &payload = "J7.pdf") const
    {
        RipJob j;
        j.id = id;
        j.inputPath = path(payload);
        j.outputDir = path("out");
        j.printerModel = "OKI Pro1050";
        return j;
    }

    // Success is reported twice, as the return value and as a field of the result. A mismatch
    // prints a warning here, and the tests then go by the field.
    RipResult run(const RipJob &j)
    {
        RipResult result;
        const bool ok = mRip->processJob(j, result);
        if (ok != result.success)
            qWarning("processJob returned %d but success is %d", ok, result.success);
        return result;
    }

    // Gets the render arguments by running a copy of the job as a Brindle dry run, so the caller's
    // job keeps its own options. The program name in front is removed. A refused job gives
    // "failed:" followed by its errors, so one QCOMPARE can check both a command line and a
    // refusal.
    QStringList renderCommand(const RipJob &j)
    {
        RipJob dry = j;
        dry.options.insert("engineType", "brindle");
        dry.options.insert("dryRun", true);
        const RipResult result = run(dry);
        if (!result.success)
            return QStringList{"failed:"} + result.errors;
        QStringList command = result.metadata.value("renderCommand").toStringList();
        if (!command.isEmpty())
            command.removeFirst();
        return command;
    }

private slots:
    // The variables are cleared first because a value from the developer's shell would send the
    // tests to a real engine. If the plugin does not load, the QVERIFY2 fails and Qt Test skips
    // the test functions, so none of them meets a null mRip.
    void initTestCase()
    {
        qunsetenv("ORVO_RIP_ENGINE");
        qunsetenv("ORVO_BRINDLE_RENDER");
        qunsetenv("ORVO_BRINDLE_PCL_INFO");
        mPlugins = new DevicePlugins(&mContext);
        mRip = mPlugins->kind<IRipPlugin>("com.orvo.plugins.rip.external");
        QVERIFY2(mRip, qPrintable(mPlugins->stateText("com.orvo.plugins.rip.external")));
    }

    // A new directory for every row means that output of an earlier run, such as a PCL file or
    // recorded arguments, cannot make a later check pass by accident.
    void init()
    {
        mDir = new QTemporaryDir;
        QVERIFY(mDir->isValid());
        QVERIFY(writeFile(path("J7.pdf"), "%PDF-1.4\n"));
    }

    // Deleting the QTemporaryDir also removes the directory and all that the test left in it.
    void cleanup() { delete mDir; }
    void cleanupTestCase() { delete mPlugins; }

    // The format lists are compared in full and in order, while colour and screening modes are
    // mostly pinned by count. A new mode therefore needs a new number here, and a screening mode
    // added at the end also changes the last entry.
    void capabilities()
    {
        QCOMPARE(mRip->ripEngineName(), QString("ORVO RIP Engine"));
        const RipCapabilities caps = mRip->ripCapabilities();
        QCOMPARE(caps.engineName, QString("ORVO RIP Engine"));
        QCOMPARE(caps.inputFormats, (QStringList{"PDF", "TIFF", "PNG"}));
        QCOMPARE(caps.outputFormats, (QStringList{"PCL", "TIFF", "PDF", "JOB_JSON"}));
        QCOMPARE(caps.colorModes.size(), 7);
        QCOMPARE(caps.screeningModes.size(), 10);
        QCOMPARE(caps.screeningModes.last(), QString("AMRoundCMYKW"));
        QCOMPARE(caps.options.value("enginePathEnv").toString(), QString("ORVO_RIP_ENGINE"));
        QCOMPARE(caps.options.value("brindlePclInfoEnv").toString(), QString("ORVO_BRINDLE_PCL_INFO"));
    }

    // Three states are covered: no variable, an executable script, and an existing file without
    // execute permission. Only the second counts as available. The blocks end each guard before
    // the next state is set up.
    void availability()
    {
        const QString engine = writeTool(path("engine.sh"), path("engine.args"));
        QVERIFY(writeFile(path("plain.sh"), "#!/bin/sh\n"));
        QVERIFY(!mRip->isRipAvailable());
        {
            EnvGuard env("ORVO_RIP_ENGINE", engine);
            QVERIFY(mRip->isRipAvailable());
        }
        {
            EnvGuard env("ORVO_RIP_ENGINE", path("plain.sh"));
            QVERIFY(!mRip->isRipAvailable());
        }
    }

    // The rows follow the order of the checks: id, output folder, input path, format, existence of
    // the input. The "all empty" row breaks several rules yet expects just the id error, so the
    // first failure ends the checking. A format derived from the suffix is put in upper case, but
    // one given as an option is taken as it stands, so "pdf" is refused. An option that is present
    // but empty does not fall back to the suffix and is reported as UNSPECIFIED.
    void refusedJobs_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("outputDir");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QVariant>("inputFormat");
        QTest::addColumn<QString>("error");

        QTest::newRow("all empty") << "" << "" << "" << QVariant() << "RIP job id is required.";
        QTest::newRow("no output") << "J" << "" << "" << QVariant() << "RIP output directory is required.";
        QTest::newRow("no input") << "J" << "out" << "" << QVariant() << "RIP input path is required.";
        QTest::newRow("tif suffix") << "J" << "out" << "a.tif" << QVariant() << "Unsupported RIP input format 'TIF'.";
        QTest::newRow("lower case") << "J" << "out" << "J7.pdf" << QVariant("pdf")
                                    << "Unsupported RIP input format 'pdf'.";
        QTest::newRow("no suffix") << "J" << "out" << "payload" << QVariant()
                                   << "Unsupported RIP input format 'UNSPECIFIED'.";
        QTest::newRow("empty format") << "J" << "out" << "J7.pdf" << QVariant("")
                                      << "Unsupported RIP input format 'UNSPECIFIED'.";
        QTest::newRow("missing input") << "J" << "out" << "missing.pdf" << QVariant() << "RIP input file does not exist.";
    }

    void refusedJobs()
    {
        QFETCH(QString, id);
        QFETCH(QString, outputDir);
        QFETCH(QString, input);
        QFETCH(QVariant, inputFormat);
        QFETCH(QString, error);
        RipJob j;
        j.id = id;
        j.outputDir = outputDir.isEmpty() ? QString() : path(outputDir);
        j.inputPath = input.isEmpty() ? QString() : path(input);
        if (inputFormat.isValid())
            j.options.insert("inputFormat", inputFormat);
        const RipResult result = run(j);
        QVERIFY(!result.success);
        QCOMPARE(result.errors, QStringList{error});
        // A refused job must leave no trace: the checks come before the output folder is created.
        QVERIFY(!QFileInfo::exists(path("out")));
    }

    // A dry run writes the job file and starts nothing; the file holds the
    // short job form.
    void dryRunJobFile()
    {
        // The input file is never created, so this also shows that a dry run does not need it. The
        // id turns into a file name by replacing the blank and the slash with hyphens: "Order
        // 12/A" gives Order-12-A.job.json, while the JSON keeps the id unchanged. The nested
        // output folders do not exist beforehand and are created by the run.
        RipJob j = job("Order 12/A", "missing.TIFF");
        j.outputDir = path("new/deeper/out");
        j.printer.insert("colorMode", "CMYK+W");
        j.media.insert("pageSize", "A6");
        j.color.insert("nested", QVariantMap{{"list", QVariantList{1, "two"}}});
        j.white.insert("mode", "underprint");
        j.screening.insert("dither", "Floyd");
        // Given as text on purpose: option values may arrive as strings, and "true" must work like
        // the boolean. The same goes for the page width, which ends up as the number 101.6.
        j.options.insert("dryRun", "true");
        j.options.insert("pageWidthMm", "101.6");
        j.options.insert("pageHeightMm", "wide");
        j.options.insert("enginePath", path("never-run.sh"));

        const RipResult result = run(j);
        QVERIFY2(result.success, qPrintable(result.errors.join('\n')));
        const QString jobFile = path("new/deeper/out/Order-12-A.job.json");
        QCOMPARE(result.outputPath, jobFile);
        QCOMPARE(result.metadata.value("jobJson").toString(), jobFile);
        QCOMPARE(result.warnings, QStringList{"RIP dry run completed without invoking an engine."});
        QVERIFY(result.errors.isEmpty());

        const QJsonObject json = readJson(jobFile);
        // The full key list is compared, so a field added to or removed from the job file fails
        // here and the reader of the format has to be considered.
        QCOMPARE(json.keys(), (QStringList{"calibration", "color", "format", "inputFormat", "inputPath", "jobId",
                                           "media", "outputDir", "pageHeightMm", "pageWidthMm", "printer",
                                           "printerModel", "schemaVersion", "screening", "white"}));
        QCOMPARE(json.value("format").toString(), QString("ORVO_RIP_JOB"));
        QCOMPARE(json.value("schemaVersion").toString(), QString("1.0"));
        QCOMPARE(json.value("jobId").toString(), QString("Order 12/A"));
        QCOMPARE(json.value("inputFormat").toString(), QString("TIFF"));
        QCOMPARE(json.value("inputPath").toString(), j.inputPath);
        QCOMPARE(json.value("outputDir").toString(), j.outputDir);
        QCOMPARE(json.value("printerModel").toString(), QString("OKI Pro1050"));
        QCOMPARE(json.value("pageWidthMm").toDouble(), 101.6);
        // Text that is not a number becomes 0 and is still written as a JSON number, so a reader
        // of the job file does not meet a string in this field.
        QVERIFY(json.value("pageHeightMm").isDouble());
        QCOMPARE(json.value("pageHeightMm").toDouble(), 0.0);
        QCOMPARE(json.value("color").toObject().value("nested").toObject().value("list").toArray().size(), 2);
        // The job's options appear in the file under "calibration", including control flags such
        // as dryRun.
        QCOMPARE(json.value("calibration").toObject().value("dryRun").toString(), QString("true"));
        QCOMPARE(json.value("white").toObject().keys(), QStringList{"mode"});
    }

    // Runs one job three times against the same engine script, which takes the job file as its
    // single argument. Without expectedOutputPath the result points to the job file. With it, the
    // named file must exist after the run and becomes the output path; if it is absent the job
    // fails although the engine ended with 0, and the job file stays on disk.
    void genericEngine()
    {
        const QString engine = writeTool(path("engine.sh"), path("engine.args"),
                                         "echo engine-out; echo engine-err >&2; : > '" + path("made.pcl").toUtf8()
                                             + "'");
        EnvGuard env("ORVO_RIP_ENGINE", engine);
        RipJob j = job();
        j.outputDir = "relative-out"; // passed to the engine as an absolute path
        // The current directory belongs to the whole process and init does not set it, so a test
        // that uses relative paths sets it itself. Here relative-out must resolve inside the
        // temporary directory.
        QDir::setCurrent(mDir->path());
        RipResult result = run(j);
        QVERIFY2(result.success, qPrintable(result.errors.join('\n')));
        const QString jobFile = path("relative-out/J7.job.json");
        QCOMPARE(readLines(path("engine.args")), QStringList{jobFile});
        QCOMPARE(result.outputPath, jobFile);
        QCOMPARE(result.metadata.value("stdout").toString(), QString("engine-out\n"));
        QCOMPARE(result.metadata.value("stderr").toString(), QString("engine-err\n"));
        QVERIFY(result.warnings.isEmpty());

        j.options.insert("expectedOutputPath", path("made.pcl"));
        result = run(j);
        QVERIFY(result.success);
        QCOMPARE(result.outputPath, path("made.pcl"));

        j.options.insert("expectedOutputPath", path("never.pcl"));
        result = run(j);
        QVERIFY(!result.success);
        QCOMPARE(result.errors, QStringList{"Expected RIP output file was not created."});
        QVERIFY(QFileInfo::exists(jobFile));
    }

    // The script sleeps 10 seconds against a limit of 300 ms, so the gap is wide enough that only
    // the time limit can end the run. Each row also names a metadata entry that explains the
    // failure: the exit code in one case, the limit that was applied in the other.
    void genericEngineFailures_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QVariant>("timeout");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("exit code") << QByteArray("echo broken >&2") << 3 << QVariant() << "External RIP engine failed."
                                   << "exitCode" << QVariant(3);
        QTest::newRow("timeout") << QByteArray("sleep 10") << 0 << QVariant(300) << "External RIP engine timed out."
                                 << "timeoutMs" << QVariant(300);
    }

    void genericEngineFailures()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, exitCode);
        QFETCH(QVariant, timeout);
        QFETCH(QString, error);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        EnvGuard env("ORVO_RIP_ENGINE", writeTool(path("engine.sh"), path("engine.args"), body, exitCode));
        RipJob j = job();
        if (timeout.isValid())
            j.options.insert("engineTimeoutMs", timeout);
        const RipResult result = run(j);
        QVERIFY(!result.success);
        QCOMPARE(result.errors, QStringList{error});
        QCOMPARE(result.metadata.value(key), value);
        // The captured output and the job file path must be there after a failure too, since a
        // user needs them to find out what went wrong.
        QVERIFY(result.metadata.contains("stdout"));
        QVERIFY(result.metadata.contains("jobJson"));
    }

    // The engine comes from the environment only; a job cannot name one.
    void engineFromEnvironmentOnly()
    {
        const QString engine = writeTool(path("engine.sh"), path("engine.args"));
        QVERIFY(writeFile(path("plain.sh"), "#!/bin/sh\n"));
        RipJob j = job();
        j.options.insert("enginePath", engine);
        RipResult result = run(j);
        QCOMPARE(result.errors, QStringList{"External RIP engine is not configured or executable."});
        // The engine script would have written its argument file at once, so the absence of that
        // file proves that the path in the job was not started.
        QVERIFY(!QFileInfo::exists(path("engine.args")));
        {
            EnvGuard env("ORVO_RIP_ENGINE", path("plain.sh"));
            result = run(j);
            QCOMPARE(result.errors, QStringList{"External RIP engine is not configured or executable."});
        }
        // An executable that cannot be started is not a time-out.
        QVERIFY(writeFile(path("bad.sh"), "#!/nonexistent/interpreter\n"));
        // The file carries execute permission and so passes the check for a configured engine, but
        // the system cannot start it because its interpreter does not exist. That separates the
        // start error from both the configuration error and the time-out.
        QFile::setPermissions(path("bad.sh"), QFile::ReadOwner | QFile::ExeOwner);
        EnvGuard env("ORVO_RIP_ENGINE", path("bad.sh"));
        result = run(j);
        QCOMPARE(result.errors, QStringList{path("bad.sh") + " could not be started."});
    }

    // Case and hyphens do not matter when the route is chosen, but blanks do: "BRIN-DLE" is
    // Brindle, while "brindle hotfolder" matches nothing and goes to the generic engine. The
    // ripEngine option is used only when engineType is absent; an engineType that is present but
    // empty hides it and also leads to the generic engine.
    void routing_data()
    {
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<QString>("route");
        QTest::newRow("upper case") << QVariantMap{{"engineType", "Brindle-HotFolder"}} << "hotfolder";
        QTest::newRow("ripEngine") << QVariantMap{{"ripEngine", "oki-brindle-hotfolder"}} << "hotfolder";
        QTest::newRow("blank for hyphen") << QVariantMap{{"engineType", "brindle hotfolder"}} << "generic";
        QTest::newRow("present but empty") << QVariantMap{{"engineType", ""}, {"ripEngine", "hotfolder"}} << "generic";
        QTest::newRow("brin-dle") << QVariantMap{{"engineType", "BRIN-DLE"}} << "brindle";
    }

    // The first warning shows which route was taken, as each route has its own text. The hot
    // folder path is set for all rows because that route queues the job even in a dry run and
    // fails without a folder.
    void routing()
    {
        QFETCH(QVariantMap, options);
        QFETCH(QString, route);
        RipJob j = job();
        j.options = options;
        j.options.insert("dryRun", true);
        j.options.insert("hotfolderPath", path("hot"));
        const RipResult result = run(j);
        QVERIFY2(result.success, qPrintable(result.errors.join('\n')));
        const QString warning = result.warnings.value(0);
        if (route == "hotfolder")
            QVERIFY(warning.startsWith("Brindle hotfolder submission"));
        else if (route == "brindle")
            QCOMPARE(warning, QString("Brindle dry run completed without invoking render commands."));
        else
            QCOMPARE(warning, QString("RIP dry run completed without invoking an engine."));
    }

    void hotfolder()
    {
        QVERIFY(writeFile(path("UPPER.PDF"), "%PDF-1.4\n"));
        QVERIFY(writeFile(path("mask.tiff"), "II*\0"));
        // The id tests the file name rule: blank and slash become hyphens and dots stay, so "Run
        // 7/.." gives "Run-7-..". Adding ".pdf" then gives "Run-7-...pdf", where the third dot
        // belongs to the suffix. The payload suffix is also turned to lower case.
        RipJob j = job("Run 7/..", "UPPER.PDF");
        j.white.insert("maskPath", path("mask.tiff"));
        j.options.insert("engineType", "hotfolder");
        j.options.insert("hotfolderPath", path("hot"));
        // Both path options are set to show that hotfolderPath wins over brindleHotfolderPath.
        j.options.insert("brindleHotfolderPath", path("ignored"));
        // An older payload of the same name is already in the folder. The run must replace it,
        // since a copy that refuses to overwrite would leave the worker with the old content.
        QVERIFY(writeFile(path("hot/incoming/Run-7-...pdf"), "old payload"));

        const RipResult result = run(j);
        QVERIFY2(result.success, qPrintable(result.errors.join('\n')));
        const QString drop = path("hot/incoming");
        // The comparison covers the whole folder, so a leftover temporary file would fail it as
        // well.
        QCOMPARE(QDir(drop).entryList(QDir::Files, QDir::Name),
                 (QStringList{"Run-7-...job.json", "Run-7-...pdf", "Run-7-...white.tiff"}));
        QCOMPARE(readLines(drop + "/Run-7-...pdf"), QStringList{"%PDF-1.4"});
        QCOMPARE(result.outputPath, drop + "/Run-7-...job.json");
        QCOMPARE(result.metadata.value("engineType").toString(), QString("brindle-hotfolder"));
        QCOMPARE(result.metadata.value("hotfolderPayload").toString(), drop + "/Run-7-...pdf");
        QCOMPARE(result.metadata.value("hotfolderWhiteMask").toString(), drop + "/Run-7-...white.tiff");
        QCOMPARE(result.metadata.value("hotfolderIncomingDir").toString(), drop);
        QCOMPARE(result.metadata.value("jobJson").toString(), path("out/Run-7-...job.json"));
        QCOMPARE(result.warnings,
                 QStringList{"Brindle hotfolder submission queued the job; RIP rendering happens on the NanoPi worker."});

        // Two job files exist with different paths. The one in the hot folder names payload and
        // mask by bare file name and the output folder as ../done, so it stays valid on another
        // machine that sees the folder elsewhere. The one in the output folder keeps the local
        // absolute paths and has no outputRoute.
        const QJsonObject hot = readJson(drop + "/Run-7-...job.json");
        QCOMPARE(hot.value("jobId").toString(), QString("Run 7/.."));
        QCOMPARE(hot.value("inputPath").toString(), QString("Run-7-...pdf"));
        QCOMPARE(hot.value("outputDir").toString(), QString("../done"));
        QCOMPARE(hot.value("outputRoute").toString(), QString("brindle-hotfolder"));
        QCOMPARE(hot.value("white").toObject().value("maskPath").toString(), QString("Run-7-...white.tiff"));
        const QJsonObject local = readJson(path("out/Run-7-...job.json"));
        QCOMPARE(local.value("inputPath").toString(), path("UPPER.PDF"));
        QVERIFY(!local.contains("outputRoute"));
    }

    void hotfolderOptions()
    {
        // No incoming subfolder; the dry-run flag does not apply here.
        RipJob j = job();
        j.options.insert("engineType", "hotfolder");
        j.options.insert("brindleHotfolderPath", path("hot"));
        j.options.insert("useIncomingSubdir", "false");
        j.options.insert("dryRun", true);
        RipResult result = run(j);
        QVERIFY(result.success);
        QCOMPARE(result.metadata.value("hotfolderIncomingDir").toString(), path("hot"));
        QVERIFY(QFileInfo::exists(path("hot/J7.pdf")));
        QVERIFY(!result.metadata.contains("hotfolderWhiteMask"));

        // The missing payload is reported by the copy step here and not by the input file check
        // seen in refusedJobs.
        j.inputPath = path("missing.pdf");
        result = run(j);
        QCOMPARE(result.errors, QStringList{"Could not copy payload to Brindle hotfolder."});

        // An empty hotfolderPath does not fall back to brindleHotfolderPath, which is still set.
        // The payload is still missing as well, so the error also shows that the folder is checked
        // before the copy.
        j.options.insert("hotfolderPath", "");
        result = run(j);
        QCOMPARE(result.errors, QStringList{"Brindle hotfolder path is required."});
    }

    // The mask suffix comes from the format option if one is given, otherwise from the file's own
    // suffix. The rows accept png, tif and tiff; everything else ends up as png. Text from the job
    // therefore never becomes part of the file name, and a format such as "x/../../evil" cannot
    // lead out of the hot folder.
    void maskNames_data()
    {
        QTest::addColumn<QString>("maskFile");
        QTest::addColumn<QVariant>("maskFormat");
        QTest::addColumn<QString>("name");
        QTest::newRow("png format") << "mask.bin" << QVariant("PNG_GRAYSCALE_8") << "J7.white.png";
        QTest::newRow("tif format") << "mask.bin" << QVariant("TIFF-G4") << "J7.white.tif";
        QTest::newRow("tiff suffix") << "mask.tiff" << QVariant() << "J7.white.tiff";
        QTest::newRow("long suffix") << "mask.toolong" << QVariant() << "J7.white.png";
        QTest::newRow("no suffix") << "mask" << QVariant() << "J7.white.png";
        QTest::newRow("other suffix") << "mask.sh" << QVariant() << "J7.white.png";
        QTest::newRow("other format") << "mask.png" << QVariant("x/../../evil") << "J7.white.png";
    }

    void maskNames()
    {
        QFETCH(QString, maskFile);
        QFETCH(QVariant, maskFormat);
        QFETCH(QString, name);
        QVERIFY(writeFile(path(maskFile), "mask"));
        RipJob j = job();
        j.white.insert("maskPath", path(maskFile));
        if (maskFormat.isValid())
            j.white.insert("maskFormat", maskFormat);
        j.options.insert("engineType", "hotfolder");
        j.options.insert("hotfolderPath", path("hot"));
        const RipResult result = run(j);
        QVERIFY2(result.success, qPrintable(result.errors.join('\n')));
        QCOMPARE(result.metadata.value("hotfolderWhiteMask").toString(), path("hot/incoming/") + name);
        // Job file, payload and mask, with nothing beside them.
        QCOMPARE(QDir(path("hot/incoming")).entryList(QDir::Files).size(), 3);
    }

    // The example job: every argument as given, files as absolute paths.
    void brindleExample()
    {
        // Input and output folder are relative in this job, yet both must appear as absolute paths
        // in the command, because a tool may resolve relative paths differently.
        QVERIFY(QDir::setCurrent(mDir->path()));
        RipJob j = job();
        j.inputPath = "J7.pdf";
        j.outputDir = "out";
        // The white mode alone supplies three arguments: "underprint" gives extra mode Solid and
        // order Bottom, and density is 100 when the job does not set one.
        j.white.insert("mode", "underprint");
        j.color.insert("mode", "CMYK+W");
        j.color.insert("dpi", 1200);
        QCOMPARE(renderCommand(j), (QStringList{"--printer", "Brindle-Direct", "--model", "Pro1050", "--mode", "CMYKW",
                                                "--resolution", "1200dpi", "--extra-mode", "Solid", "--extra-order",
                                                "Bottom", "--extra-density", "100", path("J7.pdf"), path("out/J7.pcl")}));

        j.options.insert("engineType", "brindle");
        j.options.insert("dryRun", true);
        const RipResult result = run(j);
        QCOMPARE(result.outputPath, path("out/J7.pcl"));
        // The program names are the defaults used while the environment variables are unset. The
        // check tool gets the same model and output file as the render tool, and the colour mode
        // as the expected order.
        QCOMPARE(result.metadata.value("validatorCommand").toStringList(),
                 (QStringList{"brindle-pcl-info", "--model", "Pro1050", "--expect-order", "CMYKW", path("out/J7.pcl")}));
        QCOMPARE(result.metadata.value("renderCommand").toStringList().first(), QString("brindle-render"));
        QCOMPARE(result.metadata.value("jobJson").toString(), path("out/J7.job.json"));
        QCOMPARE(result.metadata.value("brindleMode").toString(), QString("CMYKW"));
        QCOMPARE(result.metadata.value("engineType").toString(), QString("brindle"));
        QCOMPARE(result.warnings, QStringList{"Brindle dry run completed without invoking render commands."});
    }

    void brindleArguments_data()
    {
        QTest::addColumn<QVariantMap>("color");
        QTest::addColumn<QVariantMap>("white");
        QTest::addColumn<QVariantMap>("media");
        QTest::addColumn<QVariantMap>("calibration");
        QTest::addColumn<QStringList>("expected");

        const QVariantMap none;
        // Resolution has two steps: 1199 gives 600dpi, and values from 1200 up, such as 2400, give
        // 1200dpi. A dpi of 0 in the colour map leaves the argument out altogether, and the 600 in
        // the options is not used, because the first map that holds the key decides.
        QTest::newRow("dpi 1199") << QVariantMap{{"dpi", 1199}} << none << none << none
                                  << QStringList{"--mode", "CMYK", "--resolution", "600dpi"};
        QTest::newRow("dpi 2400") << QVariantMap{{"dpi", 2400}} << none << none << none
                                  << QStringList{"--mode", "CMYK", "--resolution", "1200dpi"};
        QTest::newRow("dpi from color wins") << QVariantMap{{"dpi", 0}} << none << none << QVariantMap{{"dpi", 600}}
                                             << QStringList{"--mode", "CMYK"};
        // Unlike a dpi of 0, an empty string does not count as a value, so the search goes on to
        // the next map and finds A6.
        QTest::newRow("empty page size skipped")
            << none << none << QVariantMap{{"pageSize", ""}} << QVariantMap{{"pageSize", "A6"}}
            << QStringList{"--mode", "CMYK", "--page-size", "A6"};
        // The percentage is scaled to 0 to 255 and the fraction is dropped: 50 * 255 / 100 = 127.5
        // gives 127, and 99 gives 252.45 and so 252. The mode "cmyk + w" shows that case and
        // blanks are ignored in colour modes.
        QTest::newRow("threshold 50") << QVariantMap{{"mode", "cmyk + w"}} << QVariantMap{{"thresholdPercent", 50}}
                                      << none << none
                                      << QStringList{"--mode", "CMYKW", "--extra-mode", "Solid", "--extra-density",
                                                     "100", "--extra-threshold", "127"};
        // Each key is looked up separately. The threshold 0 in the white map is a real value and
        // wins over the 150 in the media map, while the density is missing from the white map and
        // is taken from the media map.
        QTest::newRow("threshold 0 and 150")
            << QVariantMap{{"mode", "cmyk-clear"}} << QVariantMap{{"thresholdPercent", 0}}
            << QVariantMap{{"thresholdPercent", 150}, {"densityPercent", 80}} << none
            << QStringList{"--mode", "CMYKL", "--extra-mode", "Solid", "--extra-density", "80", "--extra-threshold",
                           "0"};
        QTest::newRow("threshold 99") << none << QVariantMap{{"mode", "white-only"}, {"thresholdPercent", 99}} << none
                                      << none
                                      << QStringList{"--mode", "W", "--extra-mode", "Solid", "--extra-density", "100",
                                                     "--extra-threshold", "252"};
        QTest::newRow("threshold 100") << none << QVariantMap{{"mode", "kw"}, {"thresholdPercent", 100}} << none
                                       << none
                                       << QStringList{"--mode", "KW", "--extra-mode", "Solid", "--extra-density",
                                                      "100", "--extra-threshold", "255"};
        // "sideways" is no known order, so the order follows from the white mode instead, which
        // gives Bottom.
        QTest::newRow("unknown order falls to mode")
            << QVariantMap{{"mode", "CMYK+White"}} << QVariantMap{{"mode", "autowhite"}, {"extraOrder", "sideways"}}
            << none << none
            << QStringList{"--mode", "CMYKW", "--extra-mode", "Tonal", "--extra-order", "Bottom", "--extra-density",
                           "100"};
        // An explicit extra mode is passed on with its spelling unchanged, while the order is
        // brought to a fixed form: "TOP" becomes "Top".
        QTest::newRow("explicit extra mode and order")
            << QVariantMap{{"mode", "CMYW"}} << QVariantMap{{"extraMode", "myMode"}, {"order", "TOP"}} << none << none
            << QStringList{"--mode", "CMYW", "--extra-mode", "myMode", "--extra-order", "Top", "--extra-density",
                           "100"};
        // White needs the plus sign here: "CMYK+W" gives CMYKW, but "CMYKW" and "CMYK-W" are
        // printed as plain CMYK.
        QTest::newRow("CMYKW without plus") << QVariantMap{{"mode", "CMYKW"}} << none << none << none
                                            << QStringList{"--mode", "CMYK"};
        QTest::newRow("CMYK-W") << QVariantMap{{"mode", "CMYK-W"}} << none << none << none
                                << QStringList{"--mode", "CMYK"};
        // K1 has no extra channel, so the density of 20 is not passed on. A black point setting of
        // false is still written out as "False", because it differs from a setting that is absent.
        QTest::newRow("gray") << QVariantMap{{"mode", "Gray"}, {"blackPointCompensation", false}}
                              << QVariantMap{{"densityPercent", 20}} << none << none
                              << QStringList{"--mode", "K1", "--black-point-compensation", "False"};
        QTest::newRow("colour settings")
            << QVariantMap{{"renderingIntent", "perceptual"}, {"blackPointCompensation", "yes"}, {"mode", "CMY"}}
            << none << none << QVariantMap{{"dither", "Floyd"}, {"profile", "glossy"}}
            << QStringList{"--mode", "CMY", "--profile", "glossy", "--dither", "Floyd", "--rendering-intent",
                           "perceptual", "--black-point-compensation", "True"};
    }

    void brindleArguments()
    {
        QFETCH(QVariantMap, color);
        QFETCH(QVariantMap, white);
        QFETCH(QVariantMap, media);
        QFETCH(QVariantMap, calibration);
        QFETCH(QStringList, expected);
        RipJob j = job();
        // Without a printer model the --model argument is left out, which keeps the expected lists
        // short. The rows hold just the middle part; the printer name in front and the two file
        // paths at the end are the same for all of them.
        j.printerModel.clear();
        j.color = color;
        j.white = white;
        j.media = media;
        j.options = calibration;
        const QStringList expectedAll = QStringList{"--printer", "Brindle-Direct"} + expected
            + QStringList{path("J7.pdf"), path("out/J7.pcl")};
        QCOMPARE(renderCommand(j), expectedAll);
    }

    // The model name loses the OKI prefix in any case, along with its blanks: "  oki Pro 330 "
    // becomes Pro330. The colour mode comes from the printer map here, as the colour map is empty.
    void brindleModelNames()
    {
        RipJob j = job();
        j.printerModel = "  oki Pro 330 ";
        j.printer.insert("colorMode", "gray");
        j.options.insert("engineType", "brindle");
        j.options.insert("dryRun", true);
        j.options.insert("sourceIccPath", "icc/in.icc");
        QVERIFY(QDir::setCurrent(mDir->path()));
        const RipResult result = run(j);
        const QStringList render = result.metadata.value("renderCommand").toStringList();
        // Index 0 is the program, and 1 and 2 are --printer with its value, so the model starts at
        // index 3.
        QCOMPARE(render.mid(3, 4), (QStringList{"--model", "Pro330", "--mode", "K1"}));
        QVERIFY(render.contains(path("icc/in.icc")));
        // For K1 the check command carries no --expect-order, unlike in the CMYK and CMYKW jobs.
        QCOMPARE(result.metadata.value("validatorCommand").toStringList(),
                 (QStringList{"brindle-pcl-info", "--model", "Pro330", path("out/J7.pcl")}));
    }

    // Values from a job never reach a tool as an option of their own.
    void brindleDashValues_data()
    {
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("reported");
        QTest::newRow("printer") << "calibration" << "printer" << QVariant("--help") << "printer";
        QTest::newRow("page size") << "media" << "pageSize" << QVariant("-A4") << "pageSize";
        QTest::newRow("profile") << "printer" << "profile" << QVariant("-x") << "profile";
        QTest::newRow("dither") << "screening" << "dither" << QVariant("--output=/etc/x") << "dither";
        QTest::newRow("intent") << "color" << "renderingIntent" << QVariant("-r") << "renderingIntent";
        QTest::newRow("extra mode") << "white" << "extraMode" << QVariant("-m") << "extraMode";
        // A number is checked in its text form, so -5 counts as a value that starts with a hyphen.
        QTest::newRow("density") << "white" << "densityPercent" << QVariant(-5) << "densityPercent";
        QTest::newRow("model") << "model" << "" << QVariant("-evil") << "printerModel";
    }

    void brindleDashValues()
    {
        QFETCH(QString, map);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, reported);
        RipJob j = job();
        // Both modes are set so that the extra channel arguments are really built. Without them
        // the extra mode and density would not be used, as the gray row above shows for density,
        // and their rows would have nothing to refuse.
        j.white.insert("mode", "underprint");
        j.color.insert("mode", "CMYK+W");
        if (map == "calibration")
            j.options.insert(key, value);
        else if (map == "media")
            j.media.insert(key, value);
        else if (map == "printer")
            j.printer.insert(key, value);
        else if (map == "screening")
            j.screening.insert(key, value);
        else if (map == "color")
            j.color.insert(key, value);
        else if (map == "white")
            j.white.insert(key, value);
        else
            j.printerModel = value.toString();
        QCOMPARE(renderCommand(j), (QStringList{"failed:", "RIP job option '" + reported + "' must not start with '-'."}));
    }

    void brindleRuns()
    {
        const QString render = writeTool(path("render.sh"), path("render.args"),
                                         "echo rendered; printf 'PCL' > \"$last\"");
        const QString info = writeTool(path("info.sh"), path("info.args"), "echo checked");
        EnvGuard renderEnv("ORVO_BRINDLE_RENDER", render);
        EnvGuard infoEnv("ORVO_BRINDLE_PCL_INFO", info);
        RipJob j = job();
        j.options.insert("engineType", "brindle");
        // Neither path in the job may have any effect: elsewhere.sh does not exist, so using it
        // would fail the run, and the empty check path must not switch off the check, which only
        // the environment can do.
        j.options.insert("brindleRenderPath", path("elsewhere.sh"));
        j.options.insert("brindlePclInfoPath", "");
        j.white.insert("maskPath", path("mask.png"));

        RipResult result = run(j);
        QVERIFY2(result.success, qPrintable(result.errors.join('\n')));
        QCOMPARE(result.outputPath, path("out/J7.pcl"));
        // The output path has to stay the last render argument, since the script writes its PCL
        // data to $last.
        QCOMPARE(readLines(path("render.args")).last(), path("out/J7.pcl"));
        QCOMPARE(readLines(path("info.args")), (QStringList{"--model", "Pro1050", "--expect-order", "CMYK",
                                                             path("out/J7.pcl")}));
        QCOMPARE(result.metadata.value("stdout").toString(), QString("rendered\n"));
        QCOMPARE(result.metadata.value("validatorStdout").toString(), QString("checked\n"));
        QCOMPARE(result.metadata.value("whiteMaskPath").toString(), path("mask.png"));
        QCOMPARE(result.warnings, QStringList{"Brindle CLI bridge preserved the ORVO white mask in job JSON; direct "
                                              "mask injection requires a Brindle mask input option."});

        // An empty check-tool variable switches the check off.
        QFile::remove(path("info.args"));
        {
            EnvGuard off("ORVO_BRINDLE_PCL_INFO", QString());
            result = run(j);
            QVERIFY(result.success);
            QVERIFY(!result.metadata.contains("validatorCommand"));
            QVERIFY(!QFileInfo::exists(path("info.args")));
        }
    }

    // The first row writes a PCL file and then ends with 4, so a file on disk does not excuse a
    // bad exit code. The second ends with 0 but writes nothing, which must fail too. A failed
    // check is stored under validatorExitCode, apart from the exitCode of the render tool.
    void brindleFailures_data()
    {
        QTest::addColumn<QByteArray>("renderBody");
        QTest::addColumn<int>("renderExit");
        QTest::addColumn<int>("infoExit");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        const QByteArray writes = "printf 'PCL' > \"$last\"";
        QTest::newRow("render fails") << writes << 4 << 0 << "Brindle render failed." << "exitCode" << QVariant(4);
        QTest::newRow("no PCL") << QByteArray() << 0 << 0 << "Brindle output PCL file was not created." << ""
                                << QVariant();
        QTest::newRow("check fails") << writes << 0 << 2 << "Brindle PCL validation failed." << "validatorExitCode"
                                     << QVariant(2);
        QTest::newRow("render timeout") << QByteArray("sleep 10") << 0 << 0 << "Brindle render timed out."
                                        << "timeoutMs" << QVariant(300);
    }

    void brindleFailures()
    {
        QFETCH(QByteArray, renderBody);
        QFETCH(int, renderExit);
        QFETCH(int, infoExit);
        QFETCH(QString, error);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        EnvGuard renderEnv("ORVO_BRINDLE_RENDER",
                           writeTool(path("render.sh"), path("render.args"), renderBody, renderExit));
        EnvGuard infoEnv("ORVO_BRINDLE_PCL_INFO", writeTool(path("info.sh"), path("info.args"), {}, infoExit));
        RipJob j = job();
        j.options.insert("engineType", "brindle");
        // Set for all rows, but only the sleeping render script is meant to reach the limit.
        j.options.insert("engineTimeoutMs", 300);
        const RipResult result = run(j);
        QVERIFY(!result.success);
        QCOMPARE(result.errors, QStringList{error});
        if (!key.isEmpty())
            QCOMPARE(result.metadata.value(key), value);
        QVERIFY(result.metadata.contains("renderCommand"));
    }

    // This route reports a missing program as a failed start, whereas the generic engine route has
    // its own configuration error. The engine type also shows that "oki-brindle" selects the
    // Brindle route.
    void brindleToolMissing()
    {
        EnvGuard renderEnv("ORVO_BRINDLE_RENDER", path("no-such-render"));
        RipJob j = job();
        j.options.insert("engineType", "oki-brindle");
        const RipResult result = run(j);
        QCOMPARE(result.errors, QStringList{path("no-such-render") + " could not be started."});
    }
};

// The moc output has to be included after the class because a class with Q_OBJECT is defined in
// this .cpp itself; without it the meta-object code would be missing when linking.
ORVO_TEST_MAIN(TestRipExternal)
#include "tst_rip_external.moc"
