// The document and thermal export commands, driven through the main window's
// slots with scripted answers, over recording plugins and the built ones.

#include "frontends/ExportCommands.h"
#include "frontends/ExportProgress.h"
#include "frontends/tests/FrontendTestUtil.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "model/Settings.h"
#include "plugins-api/PluginManager.h"
#include "shell/MainWindow.h"
#include "model/XmlLabelParser.h"
#include "tests/support/PrintedLabels.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

using namespace vestra;
using namespace vestra::test;

namespace {

using Slot = void (MainWindow::*)();

// Maps a command id to the slot behind its menu entry, so table rows can name a command by id and
// tests call it as (w.window.*slotFor(id))(). The result is called without a null check, so a new
// command needs its own case here before any row uses it.
Slot slotFor(ExportCommandId id)
{
    switch (id) {
    case ExportCommandId::Pdf: return &MainWindow::fileExportPdf;
    case ExportCommandId::Svg: return &MainWindow::fileExportSvg;
    case ExportCommandId::Tiff: return &MainWindow::fileExportTiff;
    case ExportCommandId::Epl: return &MainWindow::fileExportEpl;
    case ExportCommandId::Zpl: return &MainWindow::fileExportZpl;
    case ExportCommandId::Tspl: return &MainWindow::fileExportTspl;
    case ExportCommandId::Cpcl: return &MainWindow::fileExportCpcl;
    case ExportCommandId::Sbpl: return &MainWindow::fileExportSbpl;
    }
    return nullptr;
}

// Runs an outside tool to its end and returns what it printed. A tool that crashes reports -1
// through exitCode, so a check for 0 fails for it too. Callers that judge by the printed text
// alone leave the pointer out.
QString run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    // Errors go to stderr in most command line tools. Merging the channels puts them in the
    // returned string, which the tests print when a check fails.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}

// Every plugin of the searched folder starts up, and each says so.
QString initLines()
{
    // One identical line per export plugin id, joined without a trailing newline: three ids would
    // give three lines and two line breaks. Callers that expect more text after it add their own
    // "\n".
    return QStringList(exportPluginIds().size(), QStringLiteral("INFO  initialize com.orvo.test.recexport"))
        .join(QLatin1Char('\n'));
}

// The "sku" values of the first `count` records of a document's merge
// source, sorted.
QStringList recordSkus(const model::Model &document, int count = -1)
{
    // A count of -1 makes mid() return the whole list, so the default takes every record.
    // Duplicates are kept on purpose: a value that occurs twice must also be found twice.
    QStringList skus;
    for (const merge::Record &record : document.merge()->recordList().mid(0, count))
        skus << record.value(QStringLiteral("sku"));
    // Symbols are read back in whatever order the scanner finds them. Sorting both sides as
    // strings lets the tests compare contents without depending on that order.
    skus.sort();
    return skus;
}

// A main window that already holds a document with the sheet template, the starting point of
// nearly all tests here. The template has six labels to a sheet on A4, which is where the expected
// 6 copies and 210 x 297 mm come from.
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

} // namespace

// Lets the enum be used as a test data column with addColumn and QFETCH. The macro has to stand at
// global scope, outside the anonymous namespace, and before the first use of the type as a column.
Q_DECLARE_METATYPE(ExportCommandId)

class TestExportCommands : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and every data row. The profile paths and the
    // plugin event log are static state, so without the reset a value left by one row would show
    // up in the next.
    void init()
    {
        model::Settings::setSoftProofSourceIccPath(QString());
        model::Settings::setSoftProofDestinationIccPath(QString());
        // cancelLastPrompt() takes an empty log as proof that no plugin was started, so events
        // from earlier rows must not survive.
        orvo::test::clearPluginEvents();
    }

    // The three calls show the order of choice: a document name wins over the fallback name, an
    // empty name takes the fallback, and an empty folder becomes the home directory.
    void defaultPath()
    {
        QCOMPARE(defaultExportPath("shop", "/data/labels", "label", ".zpl"), QString("/data/labels/shop.zpl"));
        QCOMPARE(defaultExportPath("", "/data/labels", "orvo-label", ".pdf"), QString("/data/labels/orvo-label.pdf"));
        QCOMPARE(defaultExportPath("", "", "label", ".tiff"), QDir::home().filePath("label.tiff"));
    }

    // The file format follows from the path alone. Case is ignored, only the last suffix counts,
    // so x.png.tiff is a TIFF, and a path without a suffix falls back to TIFF.
    void rasterFormat_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("format");
        QTest::newRow("capital suffix") << "/tmp/x.PNG" << "PNG";
        QTest::newRow("png") << "/tmp/x.png" << "PNG";
        QTest::newRow("png then tiff") << "/tmp/x.png.tiff" << "TIFF";
        QTest::newRow("no suffix") << "/tmp/x" << "TIFF";
    }

    void rasterFormat()
    {
        QFETCH(QString, path);
        QFETCH(QString, format);
        QCOMPARE(rasterFormatForPath(path), format);
    }

    // The size is a floating point value in millimetres, so it is compared with a small tolerance
    // instead of exactly.
    void pageSizeOfRoll()
    {
        model::Model document;
        document.setTmplate(rollTemplate());
        const QSizeF size = templatePageSizeMm(document);
        QVERIFY(qAbs(size.width() - 60.0) < 1e-6);
        QVERIFY2(qAbs(size.height() - 40.0) < 1e-6, qPrintable(QString::number(size.height())));
    }

    // Every command through its slot, every prompt answered with its default
    // (a scripted value where one is given), over recording plugins.
    void commands_data()
    {
        // An empty "items" list means that the command asks for no resolution. "numberLabels"
        // holds the number prompts in the order they are asked, "pageSize" tells whether the
        // plugin must be given the page size, and "%1" in "status" stands for the exported path.
        QTest::addColumn<ExportCommandId>("id");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("preselected");
        QTest::addColumn<QStringList>("numberLabels");
        QTest::addColumn<QVariantMap>("expectedOptions");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("pageSize");
        QTest::addColumn<QString>("status");

        // Options shared by the label printer rows that expect any: six copies from the first
        // position fill one sheet of the template. Numbers written as int here must also arrive as
        // int, because commands() compares the type names.
        const QVariantMap labels{{"dpi", 203}, {"nCopies", 6}, {"startItem", 0}};
        // The first map is taken by value, so "labels" stays unchanged for the following rows. An
        // entry of the second map replaces one with the same key. For TSPL the three shared
        // entries grow to six.
        auto with = [](QVariantMap map, const QVariantMap &more) {
            for (auto it = more.cbegin(); it != more.cend(); ++it)
                map.insert(it.key(), it.value());
            return map;
        };
        const QVariantMap pdfColor{{"mode", "PDF"}};
        // PDF asks for no resolution, yet 600 dpi must reach the plugin. The colour settings are a
        // map within the map and are recorded as a nested JSON object.
        QTest::newRow("pdf") << ExportCommandId::Pdf << "out.pdf" << "Export PDF" << "PDF files (*.pdf);;All files (*)"
                             << QStringList() << "" << QStringList()
                             << QVariantMap{{"nCopies", 6}, {"startItem", 0}, {"color", pdfColor}, {"mode", "PDF"}}
                             << "PDF" << 600 << false << "Exported PDF %1";
        QTest::newRow("svg") << ExportCommandId::Svg << "out.svg" << "Export SVG" << "SVG files (*.svg);;All files (*)"
                             << QStringList() << "" << QStringList() << QVariantMap{{"nCopies", 6}, {"startItem", 0}}
                             << "SVG" << 72 << false << "Exported SVG %1";
        // The colour options expected when the dialog is accepted unchanged and both profile paths
        // are empty, as init() leaves them. TIFF and PNG share them, since the file format does
        // not alter the colour settings.
        const QVariantMap raster{{"mode", "ICC_PREVIEW_RASTER"},
                                 {"colorManagement", true},
                                 {"engine", "Fallback RGB to CMYK"},
                                 {"engineAvailable", false},
                                 {"sourceColorSpace", "sRGB"},
                                 {"outputColorSpace", "ICC_PREVIEW_RASTER"},
                                 {"renderingIntent", "relative-colorimetric"},
                                 {"blackPointCompensation", true}};
        QTest::newRow("tiff") << ExportCommandId::Tiff << "out.tiff" << "Export TIFF/PNG"
                              << "TIFF images (*.tiff *.tif);;PNG images (*.png);;All files (*)"
                              << QStringList{"203", "300", "600", "1200"} << "300" << QStringList() << raster
                              << "TIFF" << 300 << true << "Exported %1";
        // The same command, title and filter as the row above. Only the suffix of the chosen path
        // turns the format into PNG, and it does so in capitals too.
        QTest::newRow("png in capitals") << ExportCommandId::Tiff << "out.PNG" << "Export TIFF/PNG"
                                         << "TIFF images (*.tiff *.tif);;PNG images (*.png);;All files (*)"
                                         << QStringList{"203", "300", "600", "1200"} << "300" << QStringList()
                                         << raster << "PNG" << 300 << true << "Exported %1";
        QTest::newRow("epl") << ExportCommandId::Epl << "out.epl" << "Export EPL" << "EPL files (*.epl);;All files (*)"
                             << QStringList{"203", "300"} << "203" << QStringList() << labels << "EPL2" << 203
                             << true << "Exported %1";
        // ZPL must pass no options at all: the empty map is compared with the whole recorded
        // object, so any added option fails this row.
        QTest::newRow("zpl") << ExportCommandId::Zpl << "out.zpl" << "Export ZPL" << "ZPL files (*.zpl);;All files (*)"
                             << QStringList{"203", "300", "600"} << "203" << QStringList() << QVariantMap() << "ZPL2"
                             << 203 << true << "Exported %1";
        // The .prn suffix is one the filter also offers, and it must not change the format. The
        // gap is written 3.0 because it has to arrive as a double, while density and speed are
        // int.
        QTest::newRow("tspl") << ExportCommandId::Tspl << "out.prn" << "Export TSPL"
                              << "TSPL files (*.tspl *.prn);;All files (*)" << QStringList{"203", "300", "600"}
                              << "203" << QStringList{"Density:", "Speed:", "Gap (mm):"}
                              << with(labels, {{"density", 8}, {"speed", 4}, {"gapMm", 3.0}}) << "TSPL2" << 203
                              << true << "Exported %1";
        QTest::newRow("cpcl") << ExportCommandId::Cpcl << "out.cpcl" << "Export CPCL"
                              << "CPCL files (*.cpcl *.prn);;All files (*)" << QStringList{"203", "300"} << "203"
                              << QStringList{"Tone:", "Speed:"} << with(labels, {{"tone", 0}, {"speed", 4}})
                              << "CPCL" << 203 << true << "Exported %1";
        QTest::newRow("sbpl") << ExportCommandId::Sbpl << "out.sbpl" << "Export SBPL"
                              << "SBPL files (*.sbpl *.prn);;All files (*)" << QStringList{"203", "305"} << "203"
                              << QStringList{"Darkness:", "Speed:"} << with(labels, {{"darkness", 3}, {"speed", 4}})
                              << "SBPL" << 203 << true << "Exported %1";
    }

    // The answers are scripted first, then the slot runs to its end within the call. After that
    // the prompts are checked from the prompter's log, and the plugin's input from the settings
    // file that the recording plugin leaves beside the exported path.
    void commands()
    {
        QFETCH(ExportCommandId, id);
        QFETCH(QString, fileName);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        QFETCH(QStringList, items);
        QFETCH(QString, preselected);
        QFETCH(QStringList, numberLabels);
        QFETCH(QVariantMap, expectedOptions);
        QFETCH(QString, format);
        QFETCH(int, dpi);
        QFETCH(bool, pageSize);
        QFETCH(QString, status);

        QTemporaryDir plugins;
        QVERIFY(installRecordingExporters(plugins.path()));
        // Declared after the temporary folder and so destroyed before it: the search path is
        // restored while the folder still exists.
        PluginFoldersFirst first({plugins.path()});
        QTemporaryDir out;
        const QString path = out.filePath(fileName);

        Window w;
        RecordingPrompter prompter;
        prompter.answerPath(path);
        if (!items.isEmpty())
            prompter.answerText(preselected);
        // Each number prompt is answered with its own default, so the expected options above are
        // also a check of those defaults, such as density 8, speed 4 and gap 3.0 for TSPL.
        for (const ExportPrompt &prompt : exportCommand(id).prompts)
            prompter.answerNumber(prompt.value);
        // TIFF is the command that opens a dialog after its other questions. The callback accepts
        // it without touching a control, so its initial values are what reaches the plugin.
        if (id == ExportCommandId::Tiff)
            prompter.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
        (w.window.*slotFor(id))();

        const auto save = prompter.callsOf("saveFileName");
        QCOMPARE(save.size(), 1);
        QCOMPARE(save[0].title, title);
        QCOMPARE(save[0].filter, filter);
        const auto asked = prompter.callsOf("item");
        QCOMPARE(asked.size(), items.isEmpty() ? 0 : 1);
        if (!items.isEmpty()) {
            QCOMPARE(asked[0].title, title);
            QCOMPARE(asked[0].items, items);
            // value() gives an empty string for an index outside the list, so a wrong preselection
            // fails the comparison instead of reading past the end.
            QCOMPARE(asked[0].items.value(asked[0].current), preselected);
            QVERIFY(!asked[0].editable);
        }
        // Whole and decimal number prompts are gathered in one pass over the full log. That keeps
        // their order across both kinds: TSPL must ask density and speed as integers and then the
        // gap as a decimal.
        QStringList labelsAsked;
        for (const PromptCall &call : prompter.calls) {
            if (call.kind == "integer" || call.kind == "decimal") {
                QCOMPARE(call.title, title);
                labelsAsked << call.text;
            }
        }
        QCOMPARE(labelsAsked, numberLabels);
        // The question about the printer media profile is the one message a successful export may
        // show, and at most once. An error message would fail here with any other text.
        QVERIFY(prompter.callsOf("message").size() == 0
                || (prompter.callsOf("message").size() == 1
                    && prompter.callsOf("message")[0].text == "Use an ICC profile from a printer media profile?"));

        const QJsonObject record = recordedSettings(path);
        QVERIFY2(!record.isEmpty(), "the plugin was not called");
        QCOMPARE(record["format"].toString(), format);
        QCOMPARE(record["dpi"].toInt(), dpi);
        // The size is recorded in millimetres, A4 for the sheet template. The pair -1, -1 is what
        // a default QSizeF holds and means that the command set no size.
        const QJsonArray size = record["labelSizeMm"].toArray();
        if (pageSize) {
            QVERIFY(qAbs(size[0].toDouble() - 210.0) < 1e-6);
            QVERIFY(qAbs(size[1].toDouble() - 297.0) < 1e-6);
        } else {
            QCOMPARE(size, (QJsonArray{-1, -1}));
        }
        // The comparison is with the full object, so an option too many fails as well as a missing
        // one.
        QCOMPARE(record["options"].toObject(), QJsonObject::fromVariantMap(expectedOptions));
        // JSON has a single number type and cannot tell int 3 from double 3.0. The plugin's record
        // of the QVariant type names closes that gap.
        const QJsonObject types = record["optionTypes"].toObject();
        for (auto it = expectedOptions.cbegin(); it != expectedOptions.cend(); ++it)
            QCOMPARE(types[it.key()].toString(), QString::fromLatin1(it.value().typeName()));
        QCOMPARE(w.window.statusBar()->currentMessage(), status.arg(path));
    }

    // Cancelling the last prompt ends the command before any plugin loads.
    void cancelLastPrompt_data()
    {
        // "numbers" is how many number prompts get an answer. The one after them finds no scripted
        // answer, which counts as cancelling: TSPL asks three, so 2 stops at the gap, and CPCL and
        // SBPL ask two, so 1 stops at the speed.
        QTest::addColumn<ExportCommandId>("id");
        QTest::addColumn<int>("numbers");
        QTest::newRow("tspl gap") << ExportCommandId::Tspl << 2;
        QTest::newRow("cpcl speed") << ExportCommandId::Cpcl << 1;
        QTest::newRow("sbpl speed") << ExportCommandId::Sbpl << 1;
        // TIFF has no number prompts. With path and resolution answered, the colour dialog is the
        // first thing left without an answer.
        QTest::newRow("tiff colour dialog") << ExportCommandId::Tiff << 0;
    }

    void cancelLastPrompt()
    {
        QFETCH(ExportCommandId, id);
        QFETCH(int, numbers);
        QTemporaryDir plugins;
        QVERIFY(installRecordingExporters(plugins.path()));
        PluginFoldersFirst first({plugins.path()});
        QTemporaryDir out;
        Window w;
        RecordingPrompter prompter;
        prompter.answerPath(out.filePath("out.x"));
        prompter.answerText(exportCommand(id).resolutionItems.value(0));
        for (int i = 0; i < numbers; ++i)
            prompter.answerNumber(exportCommand(id).prompts.value(i).value);
        (w.window.*slotFor(id))();
        // All answers must have been used up, which shows that the command got as far as its last
        // prompt. A command that stopped at an earlier one would pass the checks below as well.
        QCOMPARE(prompter.pendingAnswers(), 0);
        QVERIFY(prompter.callsOf("message").isEmpty());
        QVERIFY(!QFile::exists(out.filePath("out.x.settings.json")));
        // The missing settings file shows that no export ran. The empty event log is the stronger
        // check: no plugin was even started.
        QVERIFY(orvo::test::pluginEvents().isEmpty());
    }

    // Uses values that all differ from the defaults, 600 for 203, 15 for 8, 1 for 4 and 2.75 for
    // 3.0, so a default passed on in place of an answer is noticed. Density 15 and speed 1 are
    // also the ends of their ranges.
    void promptedValuesReachPlugin()
    {
        QTemporaryDir plugins;
        QVERIFY(installRecordingExporters(plugins.path()));
        PluginFoldersFirst first({plugins.path()});
        QTemporaryDir out;
        Window w;
        RecordingPrompter prompter;
        prompter.answerPath(out.filePath("x.tspl"));
        prompter.answerText("600");
        prompter.answerNumber(15);
        prompter.answerNumber(1);
        prompter.answerNumber(2.75);
        w.window.fileExportTspl();
        const QJsonObject options = recordedSettings(out.filePath("x.tspl"))["options"].toObject();
        QCOMPARE(options["dpi"].toInt(), 600);
        QCOMPARE(options["density"].toInt(), 15);
        QCOMPARE(options["gapMm"].toDouble(), 2.75);
        // The limits come from the prompts as they were asked. Two decimals are needed for a gap
        // such as 2.75 to be entered at all.
        const auto numbers = prompter.callsOf("integer");
        QCOMPARE(numbers[0].minimum, 0.0);
        QCOMPARE(numbers[0].maximum, 15.0);
        QCOMPARE(numbers[1].minimum, 1.0);
        QCOMPARE(numbers[1].maximum, 12.0);
        const auto gap = prompter.callsOf("decimal");
        QCOMPARE(gap[0].decimals, 2);
        QCOMPARE(gap[0].maximum, 100.0);
    }

    void proposedFileName_data()
    {
        QTest::addColumn<ExportCommandId>("id");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("zpl") << ExportCommandId::Zpl << "label.zpl";
        QTest::newRow("pdf") << ExportCommandId::Pdf << "orvo-label.pdf";
        QTest::newRow("tiff") << ExportCommandId::Tiff << "label.tiff";
    }

    void proposedFileName()
    {
        QFETCH(ExportCommandId, id);
        QFETCH(QString, fileName);
        QTemporaryDir folder;
        Window w;
        // A file called ".orvo" has a suffix but no base name. The proposal must then use the
        // command's fallback name while keeping the document's folder.
        w.window.model()->setFileName(folder.filePath(".orvo"));
        // Nothing is scripted, so the save prompt counts as cancelled and the command ends there.
        // The proposed path is read from the logged call.
        RecordingPrompter prompter;
        (w.window.*slotFor(id))();
        QCOMPARE(prompter.callsOf("saveFileName").value(0).detail, folder.filePath(fileName));
    }

    // Sets up its own window because the document must have no template, and the Window helper
    // always gives it one. The warning has to come before the user is asked for a file.
    void noDocument()
    {
        MainWindow window;
        window.setModel(new model::Model);
        RecordingPrompter prompter;
        window.fileExportZpl();
        const auto messages = prompter.callsOf("message");
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, QMessageBox::Warning);
        QCOMPARE(messages[0].title, QString("Export ZPL"));
        QCOMPARE(messages[0].text, QString("No label document is available to export."));
        QVERIFY(prompter.callsOf("saveFileName").isEmpty());
    }

    void pluginNotAvailable()
    {
        QTemporaryDir empty;
        // With false the usual plugin folders are left out, so the empty folder is the only place
        // searched. Otherwise the built plugins could be found and the export would succeed.
        PluginFoldersFirst only({empty.path()}, false);
        QTemporaryDir out;
        Window w;
        RecordingPrompter prompter;
        // Path and resolution still need answers here, since the plugin is looked for only after
        // the questions are done.
        prompter.answerPath(out.filePath("x.zpl"));
        prompter.answerText("203");
        w.window.fileExportZpl();
        const auto messages = prompter.callsOf("message");
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, QMessageBox::Critical);
        QCOMPARE(messages[0].text, QString("The ZPL export plugin is not available."));
    }

    void failures_data()
    {
        // The file name steers the recording plugin: "fail-log" makes it log an error and fail,
        // "fail-silent" makes it fail without logging anything.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("text");
        // Under the command's own sentence, every logged line as logged:
        // the plugins' start-up lines too.
        QTest::newRow("plugin logs its failure")
            << "fail-log.epl" << "Export failed.\n\n" + initLines() + "\nERROR cannot write fail-log.epl";
        QTest::newRow("plugin fails without a word") << "fail-silent.epl" << "Export failed.\n\n" + initLines();
    }

    void failures()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, text);
        QTemporaryDir plugins;
        QVERIFY(installRecordingExporters(plugins.path()));
        PluginFoldersFirst first({plugins.path()});
        QTemporaryDir out;
        Window w;
        RecordingPrompter prompter;
        prompter.answerPath(out.filePath(fileName));
        prompter.answerText("203");
        w.window.fileExportEpl();
        const auto messages = prompter.callsOf("message");
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, QMessageBox::Critical);
        QCOMPARE(messages[0].title, QString("Export EPL"));
        QCOMPARE(messages[0].text, text);
        // The status line is for exports that succeeded. After a failure it must stay empty, or
        // the user would see two outcomes.
        QVERIFY(w.window.statusBar()->currentMessage().isEmpty());
    }

    // A plugin held by a long-lived host reports to the command while the
    // command runs, and to the host again afterwards.
    void hostKeepsPluginWhileCommandRuns()
    {
        QTemporaryDir plugins;
        QVERIFY(installRecordingExporters(plugins.path()));
        PluginFoldersFirst first({plugins.path()});
        // Logger, context and manager each refer to the one before, so they are declared in this
        // order and destroyed in reverse.
        MainWindowExportLogger hostLogger;
        MainWindowPluginContext hostContext(&hostLogger);
        orvo::plugins::PluginManager host(&hostContext);
        orvo::plugins::IExportPlugin *hostZpl =
            loadExportPluginById(host, QStringLiteral("com.orvo.plugins.export.zpl"));
        QVERIFY(hostZpl);
        // Drops what was logged while the plugin was loaded, so that the later checks see only
        // what arrives after this point.
        hostLogger.mMessages.clear();

        QTemporaryDir out;
        Window w;
        RecordingPrompter prompter;
        prompter.answerPath(out.filePath("fail-log.zpl"));
        prompter.answerText("203");
        w.window.fileExportZpl();
        // The command must show its plugins' start-up lines and error in its own message, even
        // though the host already holds the plugin. The host's log staying empty shows that the
        // error was not sent there too.
        QCOMPARE(prompter.callsOf("message").value(0).text,
                 "Export failed.\n\n" + initLines() + "\nERROR cannot write fail-log.zpl");
        QVERIFY(hostLogger.warningsAndErrors().isEmpty());

        // Calls the host's plugin directly, without a command. The different file name makes this
        // error line distinct from the one the command received.
        QVERIFY(!hostZpl->exportDocument(*w.window.model(), {}, out.filePath("fail-log-2.zpl")));
        QCOMPARE(hostLogger.warningsAndErrors(), QStringList{"ERROR cannot write fail-log-2.zpl"});
    }

    void loaderPrefersEarlierFolder_data()
    {
        // "found" tells whether the loader returns a plugin, "fromEarlier" whether the first
        // folder supplies it. A plugin that fails to start lets the search go on to the later
        // folder, but one that starts with another interface ends it: nothing is returned although
        // the later folder has a fitting plugin.
        QTest::addColumn<QString>("earlierFixture");
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("fromEarlier");
        QTest::newRow("earlier loads") << "recexport" << true << true;
        QTest::newRow("earlier fails to initialise") << "initfail" << true << false;
        QTest::newRow("earlier has another interface") << "fakeprinter" << false << false;
    }

    void loaderPrefersEarlierFolder()
    {
        QFETCH(QString, earlierFixture);
        QFETCH(bool, found);
        QFETCH(bool, fromEarlier);
        const QString id = QStringLiteral("com.orvo.test.twice");
        QTemporaryDir earlier;
        QTemporaryDir later;
        // Both folders get a plugin under the same id, whichever fixture is used, so the order of
        // the folders alone decides which is tried first.
        QJsonObject manifest = orvo::test::fixtureManifest(earlierFixture);
        manifest["id"] = id;
        QVERIFY(orvo::test::installFixture(earlier.path(), "p", earlierFixture, manifest));
        QVERIFY(orvo::test::installFixture(later.path(), "p", "recexport", recexportManifest(id)));
        PluginFoldersFirst only({earlier.path(), later.path()}, false);

        MainWindowExportLogger logger;
        MainWindowPluginContext context(&logger);
        orvo::plugins::PluginManager manager(&context);
        QCOMPARE(loadExportPluginById(manager, id) != nullptr, found);
        bool laterScanned = false;
        bool earlierUsed = false;
        for (const auto &info : manager.loadedPlugins()) {
            laterScanned = laterScanned || info.directory.absolutePath().startsWith(later.path());
            earlierUsed = earlierUsed || info.directory.absolutePath().startsWith(earlier.path());
        }
        // Worked through for the three rows, later folder then earlier one: loads gives no and
        // yes, fails to initialise gives yes and no, another interface gives no and yes. In the
        // last case the unsuitable plugin stays loaded, which is why !found counts as the earlier
        // folder being used.
        QCOMPARE(laterScanned, found && !fromEarlier);
        QCOMPARE(earlierUsed, fromEarlier || !found);
    }

    // The bundled sample (12 records, 10 labels a sheet) through each command
    // and the built plugins: every record once, records following one
    // another, read back from what the printer or viewer gets.
    void mergeDocumentPrintsEachRecordOnce_data()
    {
        // Twelve records at ten to a sheet make two pages.
        QTest::addColumn<ExportCommandId>("id");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("pages");
        QTest::newRow("pdf") << ExportCommandId::Pdf << "sample.pdf" << 2;
        // An SVG file holds the first page only.
        QTest::newRow("svg") << ExportCommandId::Svg << "sample.svg" << 1;
        QTest::newRow("png") << ExportCommandId::Tiff << "sample.png" << 2;
        QTest::newRow("epl") << ExportCommandId::Epl << "sample.epl" << 2;
        QTest::newRow("zpl") << ExportCommandId::Zpl << "sample.zpl" << 2;
        QTest::newRow("tspl") << ExportCommandId::Tspl << "sample.tspl" << 2;
        QTest::newRow("cpcl") << ExportCommandId::Cpcl << "sample.cpcl" << 2;
        QTest::newRow("sbpl") << ExportCommandId::Sbpl << "sample.sbpl" << 2;
    }
    void mergeDocumentPrintsEachRecordOnce()
    {
        QFETCH(ExportCommandId, id);
        QFETCH(QString, fileName);
        QFETCH(int, pages);
        merge::Factory::init();
        Window w;
        // ORVO_SOURCE_DIR must be defined as a string literal, because it is joined to the rest of
        // the path at compile time.
        model::Model *sample =
            model::XmlLabelParser::readFile(QStringLiteral(ORVO_SOURCE_DIR "/batch/sample/sample-labels.orvo"));
        QVERIFY(sample);
        w.window.setModel(sample);
        // The check on symbols relies on one copy per record. With more, each value would be read
        // several times and the lists could not match.
        QCOMPARE(exportCopies(*sample), 1);
        // The first page holds ten records, the second the last two.
        const QStringList skus = recordSkus(*sample, pages == 1 ? 10 : -1);
        // Fixes the size of the sample, so a changed sample file fails here and not later as a
        // puzzling mismatch of symbols.
        QCOMPARE(skus.size(), pages == 1 ? 10 : 12);

        QTemporaryDir out;
        const QString path = out.filePath(fileName);
        RecordingPrompter prompter;
        prompter.answerPath(path);
        const ExportCommand &command = exportCommand(id);
        if (!command.resolutionItems.isEmpty())
            prompter.answerText("203");
        for (const ExportPrompt &prompt : command.prompts)
            prompter.answerNumber(prompt.value);
        if (id == ExportCommandId::Tiff)
            prompter.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
        (w.window.*slotFor(id))();
        // The SVG file says what it leaves out.
        const QString leftOut = id == ExportCommandId::Svg
                                    ? QStringLiteral("The file holds the first sheet only: 2 records are not in it.")
                                    : QString();
        for (const PromptCall &call : prompter.callsOf("message"))
            QVERIFY2(call.text == "Use an ICC profile from a printer media profile?" || call.text == leftOut,
                     qPrintable(call.text));

        // The pages as images: one PNG file each.
        QStringList images;
        // The suffix also tells printedPages() which printer language to interpret. The file names
        // in the data rows are therefore not free: sample.tspl cannot become sample.prn here.
        const QString key = QFileInfo(fileName).suffix();
        if (id == ExportCommandId::Pdf) {
            const QString info = run("pdfinfo", {path});
            QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
            // The PDF is read directly instead of through page images, so this branch does its own
            // comparison and returns before the image count.
            QStringList symbols = orvo::test::code39InPdf(path, out.path());
            symbols.sort();
            QCOMPARE(symbols, skus);
            return;
        } else if (id == ExportCommandId::Svg) {
            int code = -1;
            // An SVG without a background renders as transparent. The white background gives the
            // scanner the contrast it needs around the bars.
            run("rsvg-convert", {"-d", "203", "-p", "203", "-b", "white", "-o", out.filePath("svg.png"), path}, &code);
            QCOMPARE(code, 0);
            images << out.filePath("svg.png");
        } else if (id == ExportCommandId::Tiff) {
            // Several pages become numbered files, so the pattern looks for "sample_" and not for
            // the chosen name itself.
            for (const QString &name : QDir(out.path()).entryList({"sample_*.png"}, QDir::Files, QDir::Name))
                images << out.filePath(name);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The printer data is turned back into page images and saved, because the scanner
            // reads files. What is tested is therefore what a printer would draw, not the command
            // text.
            const QList<QImage> printed = orvo::test::printedPages(key, file.readAll());
            for (int i = 0; i < printed.size(); ++i) {
                images << out.filePath(QStringLiteral("printed-%1.png").arg(i));
                QVERIFY(printed.at(i).save(images.last()));
            }
        }
        QCOMPARE(images.size(), pages);
        QStringList symbols;
        // Only Code 39 symbols are kept, since these carry the "sku". The symbols of all pages go
        // into one list, so a record printed on both pages appears twice and fails the comparison.
        for (const QString &image : std::as_const(images))
            symbols << orvo::test::symbolsOf(orvo::test::scanBarcodes(image), "CODE-39");
        symbols.sort();
        QCOMPARE(symbols, skus);
    }

    // A long export shows its page over the window and can be cancelled:
    // then no file is written (an earlier one of the name stays as it
    // was), no temporary is left, and the status line says so. Left alone,
    // the export completes.
    void progressAndCancel_data()
    {
        QTest::addColumn<ExportCommandId>("id");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("title");
        // Questions asked before the export starts, and the status after it.
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("exportedText");
        QTest::newRow("zpl") << ExportCommandId::Zpl << "long.zpl" << "Export ZPL" << 0 << "Exported ";
        QTest::newRow("sbpl") << ExportCommandId::Sbpl << "long.sbpl" << "Export SBPL" << 0 << "Exported ";
        QTest::newRow("tspl") << ExportCommandId::Tspl << "long.tspl" << "Export TSPL" << 0 << "Exported ";
        // The printer media profile question.
        QTest::newRow("pdf") << ExportCommandId::Pdf << "long.pdf" << "Export PDF" << 1 << "Exported PDF ";
    }
    void progressAndCancel()
    {
        QFETCH(ExportCommandId, id);
        QFETCH(QString, fileName);
        QFETCH(QString, title);
        QFETCH(int, questions);
        QFETCH(QString, exportedText);
        merge::Factory::init();
        QTemporaryDir out;
        // Sixty records, six to a sheet: ten pages.
        QFile csv(out.filePath("records.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("name\n");
        for (int i = 1; i <= 60; ++i)
            csv.write(QByteArray::number(i) + "\n");
        csv.close();
        Window w;
        merge::Merge *source = merge::Factory::createMerge(QStringLiteral("Text/Comma/Line1Keys"));
        w.window.model()->setMerge(source);
        source->setSource(csv.fileName());
        const QString path = out.filePath(fileName);
        // An older file under the chosen name, with known content. After the cancelled run it must
        // still read "earlier".
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
        earlier.close();

        // With 0 the dialog opens without a delay, so the test does not depend on how fast the
        // machine exports. The setting is static and is put back at the end of the test.
        ExportProgress::setShowAfterMs(0);
        struct Seen
        {
            QString title;
            QStringList labels;
            int maximum = 0;
            bool modal = false;
        };
        // Runs the export once and returns the number of messages shown. A cancelAt of -1 never
        // presses Cancel. The name hides the tool runner above, which is why that one is called as
        // ::run further down.
        auto run = [&](int cancelAt, Seen &seen) {
            RecordingPrompter prompter;
            prompter.answerPath(path);
            // PDF asks for no resolution, so for that row this answer stays unused.
            prompter.answerText("203");
            for (const ExportPrompt &prompt : exportCommand(id).prompts)
                prompter.answerNumber(prompt.value);
            // The slot does not return until the export ends, so the dialog can only be observed
            // from inside it. A timer of 0 ms fires whenever the export lets events be processed.
            QTimer watcher;
            QObject::connect(&watcher, &QTimer::timeout, [&] {
                auto *dialog = w.window.findChild<QProgressDialog *>("exportProgress");
                if (!dialog || !dialog->isVisible())
                    return;
                seen.title = dialog->windowTitle();
                seen.maximum = dialog->maximum();
                seen.modal = dialog->windowModality() == Qt::WindowModal;
                if (!seen.labels.contains(dialog->labelText()))
                    seen.labels << dialog->labelText();
                // Uses "at least" because the timer may miss a value: for 3 the click may also
                // come at 4. Clicking the real button tests the same path a user takes.
                if (cancelAt >= 0 && dialog->value() >= cancelAt) {
                    if (auto *button = dialog->findChild<QPushButton *>())
                        QTest::mouseClick(button, Qt::LeftButton);
                }
            });
            watcher.start(0);
            (w.window.*slotFor(id))();
            watcher.stop();
            return prompter.callsOf("message").size();
        };

        Seen cancelled;
        // Cancelling must not raise a message of its own, so the count equals the questions asked
        // before the export started.
        QCOMPARE(run(3, cancelled), questions);
        QCOMPARE(cancelled.title, title);
        QCOMPARE(cancelled.maximum, 10);
        QVERIFY(cancelled.modal);
        // A click at 3 comes after page 2 was announced and long before page 10, so the first
        // label must have been seen and the last one not.
        QVERIFY2(cancelled.labels.contains("Exporting page 2 of 10…"), qPrintable(cancelled.labels.join('|')));
        QVERIFY2(!cancelled.labels.contains("Exporting page 10 of 10…"), qPrintable(cancelled.labels.join('|')));
        QCOMPARE(w.window.statusBar()->currentMessage(), "Export cancelled: " + path + " was not written.");
        // Hidden files are listed too, so that a leftover temporary with a leading dot would be
        // noticed. The expected names are in name order.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList({fileName, "records.csv"}));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
        earlier.close();
        // The dialog must be gone once the slot returns, or the watcher of the next run could pick
        // up the old one by its object name.
        QVERIFY(!w.window.findChild<QProgressDialog *>("exportProgress"));

        // The second run uses the same window and path, which shows that a cancelled export leaves
        // nothing behind that hinders the next, and that a completed one replaces the earlier
        // file.
        Seen completed;
        QCOMPARE(run(-1, completed), questions);
        QVERIFY(completed.labels.contains("Exporting page 10 of 10…"));
        QCOMPARE(w.window.statusBar()->currentMessage(), exportedText + path);
        if (id == ExportCommandId::Pdf) {
            const QString info = ::run("pdfinfo", {path});
            QVERIFY2(info.contains(QRegularExpression("Pages:\\s+10\\n")), qPrintable(info));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(orvo::test::printedPages(QFileInfo(fileName).suffix(), file.readAll()).size(), 10);
        }
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList({fileName, "records.csv"}));
        ExportProgress::setShowAfterMs(-1);
    }

    // An export that ends within the time shows nothing; the last step
    // never opens the dialog.
    void quickExportShowsNoProgress()
    {
        QWidget window;
        // A minute is far longer than the loop takes, so the limit is never reached. step()
        // returns true as long as the export may go on.
        ExportProgress::setShowAfterMs(60000);
        ExportProgress quick(&window, "Export ZPL");
        for (int done = 0; done <= 5; ++done)
            QVERIFY(quick.step(done, 5));
        QVERIFY(!quick.wasShown());
        QVERIFY(!window.findChild<QProgressDialog *>());
        ExportProgress::setShowAfterMs(0);
        ExportProgress last(&window, "Export ZPL");
        // The limit of 0 has already passed, so only the rule about the last step keeps the dialog
        // closed here. The call with 0 of 5 on the same object then opens it, which proves that
        // the limit was not the cause.
        QVERIFY(last.step(5, 5));
        QVERIFY(!last.wasShown());
        QVERIFY(last.step(0, 5));
        QVERIFY(last.wasShown());
        // A negative value brings back the default, which the next line pins at 1000 ms.
        ExportProgress::setShowAfterMs(-1);
        QCOMPARE(ExportProgress::showAfterMs(), 1000);
    }

    // The built plugins, checked with outside tools.
    void realPlugins()
    {
        // The blocks share one window and one folder, while each has its own prompter, so answers
        // and logged calls do not carry over. The merge block comes last because it changes the
        // document, and the others expect a single page.
        QTemporaryDir out;
        Window w;
        {
            RecordingPrompter prompter;
            prompter.answerPath(out.filePath("label.zpl"));
            prompter.answerText("203");
            w.window.fileExportZpl();
            QVERIFY2(prompter.callsOf("message").isEmpty(), qPrintable(prompter.callsOf("message").value(0).text));
            QFile zpl(out.filePath("label.zpl"));
            QVERIFY(zpl.open(QIODevice::ReadOnly));
            QVERIFY(zpl.readAll().startsWith("^XA"));
        }
        {
            RecordingPrompter prompter;
            prompter.answerPath(out.filePath("label.pdf"));
            w.window.fileExportPdf();
            QVERIFY2(prompter.callsOf("message").size() == 1, "only the media question");
            int code = -1;
            const QString check = run("qpdf", {"--check", out.filePath("label.pdf")}, &code);
            QVERIFY2(code == 0, qPrintable(check));
            const QString info = run("pdfinfo", {out.filePath("label.pdf")});
            // A4 is 595.28 x 841.89 points. The pattern allows 841 or 842, with or without
            // decimals, so rounding in the tool's output does not matter.
            QVERIFY2(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts")), qPrintable(info));
        }
        {
            RecordingPrompter prompter;
            prompter.answerPath(out.filePath("label.svg"));
            w.window.fileExportSvg();
            QVERIFY(prompter.callsOf("message").isEmpty());
            int code = -1;
            // With --noout the tool prints no document, only errors, so its output can serve as
            // the failure text.
            const QString lint = run("xmllint", {"--noout", out.filePath("label.svg")}, &code);
            QVERIFY2(code == 0, qPrintable(lint));
        }
        {
            RecordingPrompter prompter;
            prompter.answerPath(out.filePath("label.tiff"));
            prompter.answerText("300");
            prompter.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
            w.window.fileExportTiff();
            QVERIFY2(prompter.callsOf("message").size() == 1, qPrintable(prompter.callsOf("message").last().text));
            QStringList tiffs = QDir(out.path()).entryList({"*.tif*"}, QDir::Files);
            QVERIFY2(!tiffs.isEmpty(), qPrintable(QDir(out.path()).entryList().join(' ')));
            const QString info = run("tiffinfo", {out.filePath(tiffs.first())});
            // The 300 answered above must end up in the file's own resolution fields, not just in
            // the size of the image.
            QVERIFY2(info.contains(QRegularExpression("Resolution: 300, 300")), qPrintable(info));
        }
        {
            // Eight records following one another on 6-up sheets: two pages.
            QFile csv(out.filePath("records.csv"));
            QVERIFY(csv.open(QIODevice::WriteOnly));
            csv.write("name\n1\n2\n3\n4\n5\n6\n7\n8\n");
            csv.close();
            merge::Merge *source = merge::Factory::createMerge(QStringLiteral("Text/Comma/Line1Keys"));
            QVERIFY(source);
            w.window.model()->setMerge(source);
            source->setSource(csv.fileName());
            RecordingPrompter prompter;
            prompter.answerPath(out.filePath("merged.png"));
            prompter.answerText("203");
            prompter.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
            w.window.fileExportTiff();
            // Six records fill the first sheet and two go on the second. With more than one file
            // the status gives the count and the first name instead of the chosen path.
            QCOMPARE(w.window.statusBar()->currentMessage(),
                     "Exported 2 files, the first " + out.filePath("merged_0001.png"));
            // The pattern would also match merged.png, so the check shows that the unnumbered name
            // is not written as well.
            QCOMPARE(QDir(out.path()).entryList({"merged*"}, QDir::Files),
                     QStringList({"merged_0001.png", "merged_0002.png"}));
        }
    }
};

// The moc include below has to stay in this source file, after the class, because a class with
// Q_OBJECT defined in a .cpp file gets its meta-object code that way.
ORVO_TEST_MAIN(TestExportCommands)
#include "tst_export_commands.moc"
