// The RIP package command: its builders, its questions and the package the
// built PDF and RIP package plugins write from its answers.

#include "frontends/RipPackageExport.h"
#include "frontends/tests/FrontendTestUtil.h"
#include "model/ModelBoxObject.h"
#include "model/Settings.h"
#include "shell/MainWindow.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStatusBar>

using namespace vestra;
using namespace vestra::test;

namespace {

// Checks the RIP package export in two ways: by calling its helper functions directly, and by
// running the whole menu command on a real window. For a command run, a slot links plugins into a
// fresh folder, puts that folder on the search path, queues answers in a recording prompter and
// then starts the export. It then compares the recorded questions and reads the written job file
// back with external tools. Settings and calibration profiles live outside the slots, so they are
// cleared before each one.
const QString kWarning =
    "This route uses the official OKI driver. Advanced white handling such as spot white, generated underprint "
    "masks, spread/choke, per-object white density, screening, and CMYK+W output ordering remains controlled by "
    "the driver and may not match the ORVO RIP workflow.";

// Runs the external jq tool with raw output, so strings come back without quotes. The filter is
// passed as an argument of its own, with no shell quoting involved. Errors are not reported
// separately: a missing file or a bad filter gives an empty string, and the caller's comparison
// then fails.
QString jq(const QString &filter, const QString &file)
{
    QProcess process;
    process.start("jq", {"-r", filter, file});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Finds the plugins beside the folder of the test binary: a binary in /b/tests gives /b/plugins.
// The absolute path matters because links made from it must work from any temporary folder.
QString builtPlugins()
{
    return QDir(QCoreApplication::applicationDirPath() + "/../plugins").absolutePath();
}

// A search folder holding links to some built plugins.
bool linkBuilt(const QString &folder, const QStringList &names)
{
    // Stops at the first link that cannot be made, for example because the name is already taken,
    // and leaves the earlier links in place.
    for (const QString &name : names) {
        if (!QFile::link(builtPlugins() + "/" + name, folder + "/" + name))
            return false;
    }
    return true;
}

// Writes one profile into the folder the command itself reads. The ink limit of 280 and the
// timeout of 1000 differ from the command's defaults, so a test can tell that a profile was
// applied. A failed check here returns from this helper only; the calling slot goes on, though the
// test is marked as failed.
void writeProfile(const QString &name, const QString &model, const QString &media, const QString &target)
{
    const QString folder = calibrationProfileDirectoryPath();
    QVERIFY(QDir().mkpath(folder));
    const QJsonObject profile{
        {"format", "ORVO_CALIBRATION_PROFILE"},
        {"schemaVersion", "1.0"},
        {"measurement", QJsonObject{{"printerModel", model}, {"mediaId", media}, {"targetId", target}}},
        {"profileOptions", QJsonObject{{"inkLimitPercent", 280}, {"engineTimeoutMs", 1000}}}};
    QFile file(folder + "/" + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(profile).toJson());
}

// A main window already holding a document with a template and no objects, which is enough for the
// command to export.
struct Window
{
    Window()
    {
        auto *document = new model::Model;
        document->setTmplate(sheetTemplate());
        window.setModel(document);
    }
    MainWindow window;
};

// TMPDIR pointing at a fresh folder for one run, to see what is left there.
struct OwnTemp
{
    // Members are built in declaration order, so the folder is created and the old value read
    // before the variable changes. The destructor body restores the variable before the folder
    // itself is removed.
    OwnTemp() : previous(qgetenv("TMPDIR")) { qputenv("TMPDIR", dir.path().toLocal8Bit()); }
    ~OwnTemp() { qputenv("TMPDIR", previous); }
    // Hidden entries count too, so a leftover dot file also makes this false.
    bool empty() const { return QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }
    QTemporaryDir dir;
    QByteArray previous;
};

} // namespace

// The first two slots test the helpers alone. The others run the command from its first question
// to its result: without printers, with the OKI plugin, with a made-up white printer, and with
// something missing or failing.
class TestRipPackageExport : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before each slot and each data row. Without it, profiles written by one slot would
        // turn up in the lists another slot compares exactly, and saved ICC paths could change the
        // exported colour data.
        model::Settings::setSoftProofSourceIccPath(QString());
        model::Settings::setSoftProofDestinationIccPath(QString());
        QDir(calibrationProfileDirectoryPath()).removeRecursively();
    }

    void builders()
    {
        // The long suffix is matched with its case: "pkg.job.json" loses all of ".job.json", while
        // "pkg.JOB.json" loses only ".json" and keeps "JOB" in its name.
        QCOMPARE(ripBaseName("/f/pkg.job.json"), QString("pkg"));
        QCOMPARE(ripBaseName("/f/pkg.JOB.json"), QString("pkg.JOB"));
        QCOMPARE(ripBaseName("/f/pkg.json"), QString("pkg"));
        QCOMPARE(ripCalibrationMap("/f/pkg.job.json"),
                 (QVariantMap{{"engineTimeoutMs", 300000}, {"expectedOutputPath", "/f/pkg.tiff"}}));

        // The fifth channel appears for "CMYK+W" with a true second argument. A mode without W, a
        // lower-case w, or a false argument each leave the four process colours.
        QCOMPARE(ripChannels("CMYK+W", true), (QStringList{"C", "M", "Y", "K", "W"}));
        QCOMPARE(ripChannels("CMYK", true), (QStringList{"C", "M", "Y", "K"}));
        QCOMPARE(ripChannels("CMYw", true), (QStringList{"C", "M", "Y", "K"}));
        QCOMPARE(ripChannels("CMYW", false), (QStringList{"C", "M", "Y", "K"}));
        QCOMPARE(ripSpotChannelName(true), QString("W"));
        QCOMPARE(ripSpotChannelName(false), QString());

        // A false first argument wins over the mode, and the mode "none" wins over a true one.
        // Only the enabled map carries channel, density and threshold; note that "spot" is written
        // as "spotWhite".
        QCOMPARE(ripWhiteMap(false, "spot"), (QVariantMap{{"mode", "disabled"}, {"enabled", false}}));
        const QVariantMap spot = ripWhiteMap(true, "spot");
        QCOMPARE(spot, (QVariantMap{{"mode", "spotWhite"}, {"enabled", true}, {"channel", "W"},
                                    {"densityPercent", 100}, {"thresholdPercent", 5}}));
        QCOMPARE(ripWhiteMap(true, "none").value("enabled").toBool(), false);

        orvo::plugins::PrinterProfile profile;
        profile.id = "p1";
        profile.name = "Profile";
        profile.defaultDpi = 1200;
        profile.defaultColorMode = "CMYK+W";
        orvo::plugins::PrinterCapabilities capabilities;
        capabilities.whiteChannel = true;
        const QVariantMap printer = ripPrinterMap(profile, capabilities);
        QCOMPARE(printer.value("dpi").toInt(), 1200);
        QCOMPARE(printer.value("colorMode").toString(), QString("CMYK+W"));
        QCOMPARE(printer.value("ripRecommended").toBool(), true);
        QCOMPARE(printer.value("officialDriverFallbackSupported").toBool(), false);
        QVERIFY(!printer.contains("outputRoute"));
        // The resolution comes from the printer map when it has one, here 1200, and falls back to
        // 600 for an empty map.
        QCOMPARE(ripResolution(printer), 1200);
        QCOMPARE(ripResolution({}), 600);

        orvo::plugins::MediaProfile media;
        media.id = "m1";
        media.name = "Gloss";
        media.widthMm = 100;
        // Free options are laid over the profile's own fields: the name "Gloss" gives way to
        // "Gloss renamed", the new key "coating" is added, and the width of 100, which no option
        // names, stays.
        media.options = {{"name", "Gloss renamed"}, {"coating", "gloss"}};
        const QVariantMap mediaMap = ripMediaMap(media);
        QCOMPARE(mediaMap.value("name").toString(), QString("Gloss renamed"));
        QCOMPARE(mediaMap.value("coating").toString(), QString("gloss"));
        QCOMPARE(mediaMap.value("widthMm").toDouble(), 100.0);
    }

    void profileFilter()
    {
        // An empty model or medium in a profile matches everything. The lists are compared in
        // order, and the letter prefixes make that order the alphabetical one.
        writeProfile("a-any.json", "", "", "t0");
        writeProfile("b-pro330.json", "OKI Pro330", "", "t1");
        writeProfile("c-pro330-gloss.json", "OKI Pro330", "gloss", "t2");
        writeProfile("d-other.json", "OKI Pro1050", "", "t3");
        QFile junk(calibrationProfileDirectoryPath() + "/e-junk.json");
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // Well-formed JSON with a different format name, so it is the format check, not a parse
        // error, that keeps this file out of the lists.
        junk.write("{\"format\": \"OTHER\"}");
        junk.close();
        const QString folder = calibrationProfileDirectoryPath();
        QCOMPARE(matchingCalibrationProfiles(folder, "unspecified", ""), QStringList{"a-any.json"});
        // With no medium asked for, the gloss profile is still offered. Asking for "matte" below
        // drops it, while profiles that name no medium remain.
        QCOMPARE(matchingCalibrationProfiles(folder, "OKI Pro330", ""),
                 (QStringList{"a-any.json", "b-pro330.json", "c-pro330-gloss.json"}));
        QCOMPARE(matchingCalibrationProfiles(folder, "OKI Pro330", "matte"),
                 (QStringList{"a-any.json", "b-pro330.json"}));
        // The result joins the stored options with the profile's path and target id. A file of
        // another format and a missing file both give an empty map rather than an error.
        const QVariantMap options = calibrationProfileOptions(folder + "/b-pro330.json");
        QCOMPARE(options.value("inkLimitPercent").toInt(), 280);
        QCOMPARE(options.value("profilePath").toString(), folder + "/b-pro330.json");
        QCOMPARE(options.value("profileTargetId").toString(), QString("t1"));
        QVERIFY(calibrationProfileOptions(folder + "/e-junk.json").isEmpty());
        QVERIFY(calibrationProfileOptions(folder + "/missing.json").isEmpty());
    }

    // With no printer plugin in the search folder, the command asks only for the file and the
    // calibration profile, and exports with an unspecified model.
    void noPrinterPlugins()
    {
        writeProfile("any.json", "", "", "t0");
        writeProfile("pro330.json", "OKI Pro330", "", "t1");
        QTemporaryDir plugins;
        QVERIFY(linkBuilt(plugins.path(), {"export_pdf", "export_rip_package"}));
        PluginFoldersFirst only({plugins.path()}, false);
        QTemporaryDir out;
        const QString path = out.filePath("pkg.job.json");
        // Made before the window and the command, so temporary files of the export land in this
        // folder and can be checked at the end.
        OwnTemp temp;
        Window w;
        RecordingPrompter prompter;
        // Answers are queued before the call because the command asks all its questions inside it,
        // and they have to be in the order of the questions.
        prompter.answerPath(path);
        prompter.answerText("None");
        w.window.fileExportRipPackage();
        QVERIFY2(prompter.callsOf("message").isEmpty(), qPrintable(prompter.callsOf("message").value(0).text));
        const auto save = prompter.callsOf("saveFileName");
        QCOMPARE(save.value(0).title, QString("Export RIP Package"));
        QCOMPARE(save.value(0).filter, QString("RIP job files (*.job.json);;JSON files (*.json);;All files (*)"));
        const auto items = prompter.callsOf("item");
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0].text, QString("Calibration profile:"));
        // The Pro330 profile is not offered: the model is "unspecified" here, and a profile that
        // names a model needs that same model.
        QCOMPARE(items[0].items, (QStringList{"None", "any.json"}));
        QCOMPARE(items[0].current, 0);
        QCOMPARE(prompter.calls.size(), 2);

        QCOMPARE(jq("[.printerModel, .outputRoute, .dpi, (.printer|tojson), (.media|tojson), (.white|tojson)] "
                    "| map(tostring) | join(\" \")",
                    path),
                 QString("unspecified orvo-rip 600 {} {} {}"));
        // Choosing "None" leaves the default timeout of 300000. The output path is the job path
        // with its suffix replaced, so pkg.job.json leads to pkg.tiff in the same folder.
        QCOMPARE(jq(".calibration | tojson", path),
                 QString("{\"engineTimeoutMs\":300000,\"expectedOutputPath\":\"%1\"}").arg(out.filePath("pkg.tiff")));
        // The input path is a bare file name, so the job refers to the PDF lying beside it.
        QCOMPARE(jq("[.format, .inputPath, .status, .jobId] | join(\" \")", path),
                 QString("ORVO_RIP_JOB pkg.pdf prepared pkg"));
        // Exit code 0 from qpdf means it found neither errors nor warnings in the PDF.
        QProcess qpdf;
        qpdf.start("qpdf", {"--check", out.filePath("pkg.pdf")});
        QVERIFY(qpdf.waitForFinished(30000));
        QCOMPARE(qpdf.exitCode(), 0);
        QCOMPARE(w.window.statusBar()->currentMessage(), "Exported RIP package " + path);
        QVERIFY(temp.empty());
    }

    // The OKI plugin: Pro1050 preselected, the route question, a model
    // without white, a spot colour and a calibration profile.
    void okiPro330()
    {
        writeProfile("pro330.json", "OKI Pro330", "", "t1");
        writeProfile("pro1050.json", "OKI Pro1050", "", "t2");
        QTemporaryDir plugins;
        QVERIFY(linkBuilt(plugins.path(), {"export_pdf", "export_rip_package", "printer_oki", "rip_external"}));
        PluginFoldersFirst only({plugins.path()}, false);
        QTemporaryDir out;
        // The upper-case suffix carries the rule from the helper test through a whole export: the
        // job id must become "pkg.JOB".
        const QString path = out.filePath("pkg.JOB.json");
        OwnTemp temp;
        Window w;
        RecordingPrompter prompter;
        prompter.answerPath(path);
        prompter.answerText("OKI Pro330");
        prompter.answerText("ORVO RIP Engine (recommended)");
        prompter.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
        // Yes leads to the spot colour questions, so the next three answers are its name, its
        // colour and its tint, in that order.
        prompter.answerButton(QMessageBox::Yes);
        prompter.answerText("PANTONE 185 C");
        prompter.answerColor(QColor(0xE4, 0x00, 0x2B));
        prompter.answerNumber(37.5);
        prompter.answerText(""); // first media
        prompter.answerText("pro330.json");
        w.window.fileExportRipPackage();
        // Plain information messages are allowed here; only warnings and errors fail the test, and
        // their text is printed.
        for (const PromptCall &call : prompter.callsOf("message"))
            QVERIFY2(call.icon != QMessageBox::Critical && call.icon != QMessageBox::Warning, qPrintable(call.text));

        const auto items = prompter.callsOf("item");
        QVERIFY(items.size() >= 4);
        QCOMPARE(items[0].text, QString("Printer model:"));
        QCOMPARE(items[0].items.value(items[0].current), QString("OKI Pro1050"));
        QCOMPARE(items[1].text, QString("Production route:"));
        QCOMPARE(items[1].items, (QStringList{"ORVO RIP Engine (recommended)", "Official OKI driver fallback"}));
        QCOMPARE(items[1].current, 0);
        // The labels are collected to show that the white question is never asked, since this
        // model has no white channel.
        QStringList labels;
        for (const PromptCall &call : items)
            labels << call.text;
        QVERIFY(!labels.contains("White mode:"));
        // The Pro1050 profile is left out although that model was preselected, so the list follows
        // the model that was chosen.
        QCOMPARE(items.last().items, (QStringList{"None", "pro330.json"}));

        QCOMPARE(jq(".jobId", path), QString("pkg.JOB"));
        QCOMPARE(jq("[.printerModel, .outputRoute, .printer.outputRoute, (.printer.whiteChannel|tostring)] | join(\" \")",
                    path),
                 QString("OKI Pro330 orvo-rip orvo-rip false"));
        QCOMPARE(jq(".color | [(.channels|join(\",\")), .spotChannelName] | tojson", path), QString("[\"C,M,Y,K\",\"\"]"));
        QCOMPARE(jq(".white | tojson", path), QString("{\"enabled\":false,\"mode\":\"disabled\"}"));
        // Looks the colour up by name, so other spot colours in the job do not matter. The tint
        // has to keep its fraction, 37.5.
        QCOMPARE(jq(".color.spotColors[] | select(.name == \"PANTONE 185 C\") | [.library, (.tintPercent|tostring)] "
                    "| join(\" \")",
                    path),
                 QString("Pantone 37.5"));
        // The profile's timeout of 1000 replaces the default of 300000, and its ink limit is
        // added.
        QCOMPARE(jq(".calibration | [.inkLimitPercent, .engineTimeoutMs, .profileTargetId, .profilePath] "
                    "| map(tostring) | join(\" \")",
                    path),
                 QString("280 1000 t1 %1").arg(calibrationProfileDirectoryPath() + "/pro330.json"));
        QVERIFY(!jq(".media.id", path).isEmpty());
        QCOMPARE(w.window.statusBar()->currentMessage(), "Exported RIP package " + path);
        QVERIFY(temp.empty());
    }

    // A fake printer with a white channel: "spot" white, the media's own
    // name and destination profile, and the driver route warning.
    void whitePrinter_data()
    {
        // NoButton marks a row in which no warning is expected; the slot then queues no answer for
        // one.
        QTest::addColumn<bool>("driver");
        QTest::addColumn<QMessageBox::StandardButton>("warningAnswer");
        QTest::newRow("rip route") << false << QMessageBox::NoButton;
        QTest::newRow("driver route, cancel") << true << QMessageBox::Cancel;
        QTest::newRow("driver route, ok") << true << QMessageBox::Ok;
    }

    void whitePrinter()
    {
        QFETCH(bool, driver);
        QFETCH(QMessageBox::StandardButton, warningAnswer);
        QTemporaryDir plugins;
        QVERIFY(linkBuilt(plugins.path(), {"export_pdf", "export_rip_package"}));
        // The colour mode is plain CMYK although the printer has white. The channel list therefore
        // stays at four, and white shows up only as the spot channel W.
        const QJsonArray models{QJsonObject{
            {"name", "Fake W"},
            {"whiteChannel", true},
            {"whiteModes", QJsonArray{"none", "underprint", "spot"}},
            {"colorMode", "CMYK"},
            {"profileId", "fake-w"},
            {"profileOptions", QJsonObject{{"officialDriverFallbackSupported", true}}},
            {"media", QJsonArray{QJsonObject{{"id", "m1"},
                                             {"name", "Film"},
                                             {"destinationIccPath", "/profiles/film.icc"},
                                             {"options", QJsonObject{{"name", "Clear film"}}}}}}}};
        QVERIFY(installFakePrinter(plugins.path(), "fake", "com.orvo.test.fakew", models));
        PluginFoldersFirst only({plugins.path()}, false);
        QTemporaryDir out;
        const QString path = out.filePath("pkg.job.json");
        OwnTemp temp;
        Window w;
        // The profile message may be replaced by a later one in the status bar, so the spy keeps
        // the whole sequence instead of reading the final text.
        QSignalSpy status(w.window.statusBar(), &QStatusBar::messageChanged);
        RecordingPrompter prompter;
        prompter.answerPath(path);
        prompter.answerText("Fake W");
        prompter.answerText(driver ? "Official OKI driver fallback" : "ORVO RIP Engine (recommended)");
        prompter.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
        // No skips the name, colour and tint questions, so the next answer goes to the medium.
        prompter.answerButton(QMessageBox::No);
        prompter.answerText("Film");
        prompter.answerText("spot");
        if (warningAnswer != QMessageBox::NoButton)
            prompter.answerButton(warningAnswer);
        w.window.fileExportRipPackage();
        // Nothing may be left over, which shows that each queued answer met a question. This is
        // why the warning's answer is queued only in the rows that expect it.
        QCOMPARE(prompter.pendingAnswers(), 0);

        // The cleared profile folder leaves no calibration question to follow, so the white mode
        // is the last list shown. It starts at "none", and "spot" is therefore a real choice by
        // the test.
        const auto white = prompter.callsOf("item").last();
        QCOMPARE(white.text, QString("White mode:"));
        QCOMPARE(white.items.value(white.current), QString("none"));
        QList<PromptCall> warnings;
        for (const PromptCall &call : prompter.callsOf("message"))
            if (call.title == "Official OKI Driver Fallback")
                warnings << call;
        QCOMPARE(warnings.size(), driver ? 1 : 0);
        if (driver) {
            QCOMPARE(warnings[0].icon, QMessageBox::Warning);
            QCOMPARE(warnings[0].text, kWarning);
            QCOMPARE(warnings[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
            QCOMPARE(warnings[0].defaultButton, QMessageBox::Cancel);
        }
        QVERIFY(temp.empty());
        // Cancelling the warning must leave the target folder empty. There is then no job file to
        // read, so the row ends here.
        if (warningAnswer == QMessageBox::Cancel) {
            QVERIFY(QDir(out.path()).isEmpty());
            return;
        }
        QCOMPARE(jq(".white | tojson", path),
                 QString("{\"channel\":\"W\",\"densityPercent\":100,\"enabled\":true,\"mode\":\"spotWhite\","
                         "\"thresholdPercent\":5}"));
        // The medium's option "Clear film" replaces its name "Film", and of the path
        // /profiles/film.icc only the file name reaches the job.
        QCOMPARE(jq("[.outputRoute, (.color.channels|join(\",\")), .color.spotChannelName, .media.name, "
                    ".color.destinationIccPath, .color.outputColorSpace, (.color.destinationIccFromMediaProfile|tostring)]"
                    " | join(\" \")",
                    path),
                 QString("%1 C,M,Y,K W Clear film film.icc ICC-CMYK true")
                     .arg(driver ? "official-driver" : "orvo-rip"));
        QStringList shown;
        for (const QList<QVariant> &args : status)
            shown << args.value(0).toString();
        QVERIFY(shown.contains("Applied ICC profile from selected media"));
    }

    // Each row breaks one thing and names the exact error text. In the last row the bar separates
    // the expected start of the message from its expected end.
    void failures_data()
    {
        QTest::addColumn<QStringList>("builtPlugins");
        QTest::addColumn<bool>("recordingRip");
        QTest::addColumn<bool>("badTemp");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("text");
        QTest::newRow("temporary folder") << QStringList{"export_pdf", "export_rip_package"} << false << true
                                          << "pkg.job.json" << "Could not create a temporary export directory.";
        QTest::newRow("no pdf plugin") << QStringList{"export_rip_package"} << false << false << "pkg.job.json"
                                       << "The PDF export plugin is not available.";
        QTest::newRow("no rip plugin") << QStringList{"export_pdf"} << false << false << "pkg.job.json"
                                       << "The RIP package export plugin is not available.";
        QTest::newRow("package fails") << QStringList{"export_pdf"} << true << false << "fail-log.job.json"
                                       << "Could not export the RIP package.\n\n"
                                          "|ERROR cannot write fail-log.job.json";
    }

    void failures()
    {
        QFETCH(QStringList, builtPlugins);
        QFETCH(bool, recordingRip);
        QFETCH(bool, badTemp);
        QFETCH(QString, fileName);
        QFETCH(QString, text);
        QTemporaryDir plugins;
        QVERIFY(linkBuilt(plugins.path(), builtPlugins));
        // Stands in for the real package plugin by using its id, so the command finds it and runs
        // into its failure.
        if (recordingRip)
            QVERIFY(orvo::test::installFixture(plugins.path(), "rip", "recexport",
                                               recexportManifest("com.orvo.plugins.export.rip-package")));
        PluginFoldersFirst only({plugins.path()}, false);
        QTemporaryDir out;
        // Also created for the bad folder row: its destructor puts the earlier TMPDIR back after
        // the override below.
        std::unique_ptr<OwnTemp> temp(new OwnTemp);
        if (badTemp) {
            qputenv("TMPDIR", "/proc"); // no folder can be made there
        }
        Window w;
        RecordingPrompter prompter;
        prompter.answerPath(out.filePath(fileName));
        w.window.fileExportRipPackage();
        const auto messages = prompter.callsOf("message");
        // Exactly one message, so a failed step must stop the command without a second error
        // following.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, QMessageBox::Critical);
        QCOMPARE(messages[0].title, QString("Export RIP Package"));
        if (recordingRip) {
            // The sentence, the plugins' start-up lines, the package plugin's error.
            const QStringList ends = text.split(QLatin1Char('|'));
            QVERIFY2(messages[0].text.startsWith(ends[0]) && messages[0].text.endsWith(ends[1]),
                     qPrintable(messages[0].text));
        } else {
            QCOMPARE(messages[0].text, text);
        }
        QVERIFY(w.window.statusBar()->currentMessage().isEmpty());
        // In the bad folder row the variable no longer points at this folder, so checking it would
        // prove nothing.
        if (!badTemp)
            QVERIFY(temp->empty());
    }
};

ORVO_TEST_MAIN(TestRipPackageExport)
#include "tst_rip_package_export.moc"
