// Printing through the print-backend plugin: the built PDF and CUPS backend
// plugins over stand-in lp/lpstat tools, and once over a private cupsd with a
// cups-pdf queue.

#include "frontends/BackendPrint.h"
#include "frontends/tests/FrontendTestUtil.h"
#include "merge/Merge.h"
#include "model/XmlLabelParser.h"
#include "shell/MainWindow.h"
#include "tests/support/CupsTestServer.h"
#include "tests/support/PrintedLabels.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QDirIterator>
#include <QStatusBar>

using namespace vestra;
using namespace vestra::test;
using orvo::plugins::PrintBackendDestination;

namespace {

// Holds a main window with a fresh document built on sheetTemplate(). Passing false leaves the
// window without a document, so a test can set its own model or check what printing does when
// there is none.
struct Window
{
    explicit Window(bool withDocument = true)
    {
        if (withDocument) {
            auto *document = new model::Model;
            document->setTmplate(sheetTemplate());
            window.setModel(document);
        }
    }
    MainWindow window;
};

// Builds a destination with only a name and a default flag, the two things these tests vary; the
// other fields keep their default values.
PrintBackendDestination destination(const QString &name, bool isDefault)
{
    PrintBackendDestination result;
    result.name = name;
    result.isDefault = isDefault;
    return result;
}

// Copies one built plugin folder into `target`.
bool copyBuiltPlugin(const QString &folder, const QString &target)
{
    // The first search path that has the folder decides and later ones are not looked at. If no
    // path has it, the loop runs out and the result is false.
    for (const QString &path : pluginSearchPaths()) {
        const QDir source(path + QLatin1Char('/') + folder);
        if (!source.exists())
            continue;
        QDir().mkpath(target + QLatin1Char('/') + folder);
        // Only files directly in the folder are copied, not subfolders. QFile::copy never
        // overwrites, so a file of that name already in the target makes the copy fail.
        for (const QString &name : source.entryList(QDir::Files)) {
            if (!QFile::copy(source.filePath(name), target + QLatin1Char('/') + folder + QLatin1Char('/') + name))
                return false;
        }
        return true;
    }
    return false;
}

// Returns what the program printed, with stderr merged in so that a tool's complaint shows up in
// the failure text of the calling check. The exit code is not passed on, so callers must judge by
// the text.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAll());
}

const char *TwoPrinters = "printer alpha is idle.  enabled since now\n"
                          "printer beta is idle.  enabled since now\n"
                          "device for alpha: ipp://alpha/\ndevice for beta: ipp://beta/\n";

} // namespace

class TestBackendPrint : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and every data row, including failed ones, so a
    // temporary root set by one test cannot leak into the next.
    void cleanup() { setBackendPrintTemporaryRoot(QString()); }

    void preselection_data()
    {
        QTest::addColumn<QList<bool>>("defaults");
        QTest::addColumn<int>("expected");
        // With several defaults flagged the last one wins: entries 1 and 2 are both flagged and 2
        // is expected. With none flagged the choice falls back to index 0.
        QTest::newRow("second and third") << QList<bool>{false, true, true} << 2;
        QTest::newRow("first") << QList<bool>{true, false, false} << 0;
        QTest::newRow("none") << QList<bool>{false, false} << 0;
    }
    void preselection()
    {
        QFETCH(QList<bool>, defaults);
        QFETCH(int, expected);
        QList<PrintBackendDestination> destinations;
        // The list size before the append numbers the entry, which gives p0, p1, p2.
        for (bool isDefault : defaults)
            destinations << destination(QStringLiteral("p%1").arg(destinations.size()), isDefault);
        QCOMPARE(preselectedPrinterIndex(destinations), expected);
    }

    void jobRecord()
    {
        // The last argument goes unchanged into the job id behind the "orvo-" prefix. Passing a
        // fixed number instead of the current time makes the id predictable.
        const auto job = backendPrintJob("/tmp/x.pdf", "queue", "labels", 1714572187000);
        QCOMPARE(job.jobId, QStringLiteral("orvo-1714572187000"));
        QCOMPARE(job.copies, 1);
        QCOMPARE(job.format, QStringLiteral("PDF"));
        QCOMPARE(job.printerName, QStringLiteral("queue"));
        QCOMPARE(job.options, (QMap<QString, QVariant>{{"title", "labels"}}));
        // An empty title is replaced by a fixed fallback, so a job does not go out with an empty
        // title.
        QCOMPARE(backendPrintJob("/tmp/x.pdf", "queue", "", 1).options.value("title").toString(),
                 QStringLiteral("ORVO Quillmark"));
    }

    void submitted_data()
    {
        QTest::addColumn<QByteArray>("lpOut");
        QTest::addColumn<QByteArray>("lpErr");
        QTest::addColumn<int>("lpCode");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("box");
        // The id is cut out of the lp reply: "request id is beta-7 (1 file(s))" gives beta-7. The
        // next row also exits with 0 but has no id in its reply, so the status message leaves the
        // id out and still counts as a success.
        QTest::newRow("job id") << QByteArray("request id is beta-7 (1 file(s))\n") << QByteArray() << 0
                                << "Submitted print job beta-7 to beta" << "";
        QTest::newRow("no job id") << QByteArray("queued\n") << QByteArray() << 0 << "Submitted print job to beta"
                                   << "";
        // On a non-zero exit the stderr text follows the fixed sentence after a blank line,
        // without its trailing newline. When lp printed nothing, as in the last row, the blank
        // line is dropped too.
        QTest::newRow("error") << QByteArray() << QByteArray("lp: printer is gone\n") << 1 << ""
                               << "The CUPS print command failed.\n\nlp: printer is gone";
        QTest::newRow("silent failure") << QByteArray() << QByteArray() << 1 << ""
                                        << "The CUPS print command failed.";
    }
    void submitted()
    {
        QFETCH(QByteArray, lpOut);
        QFETCH(QByteArray, lpErr);
        QFETCH(int, lpCode);
        QFETCH(QString, status);
        QFETCH(QString, box);
        orvo::test::FakeLpTools tools;
        // The first pair is the reply and exit code for the default destination, the second pair
        // the same for the printer list. Beta is the default here, which is why index 1 is
        // expected to be preselected below.
        tools.setLpstat("system default destination: beta\n", 0, TwoPrinters, 0);
        tools.setLp(lpOut, lpErr, lpCode);
        Window w;
        RecordingPrompter prompter;
        // The answer has to be in place before the print command runs, because the command asks
        // for the printer while it is running.
        prompter.answerText(QStringLiteral("beta"));
        w.window.filePrintViaMacosBackend();

        const auto items = prompter.callsOf("item");
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0].title, QStringLiteral("macOS/CUPS Print Backend"));
        QCOMPARE(items[0].text, QStringLiteral("Printer:"));
        QCOMPARE(items[0].items, (QStringList{"alpha", "beta"}));
        QCOMPARE(items[0].current, 1);
        const QStringList args = tools.lpArguments();
        QVERIFY2(args.join(' ').contains("-d beta"), qPrintable(args.join(' ')));
        QVERIFY(args.contains("-t"));
        // The PDF path is the last lp argument, and the check at the end of this test relies on
        // that position.
        QVERIFY(args.last().endsWith("/orvo-print-job.pdf"));
        const auto messages = prompter.callsOf("message");
        // An empty box column marks a success row, which must report in the status bar and show no
        // message. For failure rows only the message box is compared; their status column is not
        // used.
        if (box.isEmpty()) {
            QVERIFY(messages.isEmpty());
            QCOMPARE(w.window.statusBar()->currentMessage(), status);
        } else {
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages[0].icon, QMessageBox::Critical);
            QCOMPARE(messages[0].text, box);
        }
        // The temporary PDF is gone with its folder.
        QVERIFY(!QFileInfo::exists(args.last()));
    }

    // The bundled sample (12 records, 10 labels a sheet): the printer gets
    // each record once on two sheets, not a sheet of copies of each record.
    void mergeDocumentPrintsEachRecordOnce()
    {
        orvo::test::FakeLpTools tools;
        tools.setLpstat("system default destination: beta\n", 0, TwoPrinters, 0);
        // Starts without a document because the sample file supplies its own template and merge
        // data.
        Window w(false);
        model::Model *sample =
            model::XmlLabelParser::readFile(QStringLiteral(ORVO_SOURCE_DIR "/batch/sample/sample-labels.orvo"));
        QVERIFY(sample);
        w.window.setModel(sample);
        RecordingPrompter prompter;
        prompter.answerText(QStringLiteral("beta"));
        w.window.filePrintViaMacosBackend();
        // QVERIFY2 may build its failure text even when the check passes, and the list is then
        // empty. value(0) returns a default entry in that case, where indexing would be out of
        // range.
        QVERIFY2(prompter.callsOf("message").isEmpty(), qPrintable(prompter.callsOf("message").value(0).text));
        const QString pdf = tools.lpFile();
        const QString info = run("pdfinfo", {pdf});
        // Twelve records at ten a sheet fill one page and put two on a second. The newline in the
        // pattern keeps a count such as 20 from matching.
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
        QTemporaryDir pages;
        QStringList symbols = orvo::test::code39InPdf(pdf, pages.path());
        // Both lists are sorted, so the order of the labels on the sheets does not matter. A
        // record that is missing or printed twice still makes the lists differ.
        symbols.sort();
        QStringList skus;
        for (const merge::Record &record : sample->merge()->recordList())
            skus << record.value(QStringLiteral("sku"));
        skus.sort();
        // Pins the record count, so that two empty lists cannot pass as equal in the next check.
        QCOMPARE(skus.size(), 12);
        QCOMPARE(symbols, skus);
    }

    void noPrinter()
    {
        orvo::test::FakeLpTools tools;
        // Both lpstat queries fail with no output. The failed list query is what adds the WARN
        // line to the message below.
        tools.setLpstat("", 1, "", 1);
        Window w;
        RecordingPrompter prompter;
        w.window.filePrintViaMacosBackend();
        // Counts every kind of call, so this also proves that no printer question was asked before
        // the warning.
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls[0].icon, QMessageBox::Warning);
        QCOMPARE(prompter.calls[0].text, QStringLiteral("No printer is available through CUPS lp/lpstat.\n\n"
                                                        "WARN  CUPS print backend: lpstat returned no printer list."));

        // An empty list without a logged line.
        tools.setLpstat("", 1, "", 0);
        // A new prompter starts with an empty record, so the count of one below covers the second
        // run alone.
        RecordingPrompter second;
        w.window.filePrintViaMacosBackend();
        QCOMPARE(second.calls.size(), 1);
        QCOMPARE(second.calls[0].text, QStringLiteral("No printer is available through CUPS lp/lpstat."));
    }

    void earlyFailures()
    {
        {
            Window w(false);
            RecordingPrompter prompter;
            w.window.filePrintViaMacosBackend();
            QCOMPARE(prompter.calls.size(), 1);
            QCOMPARE(prompter.calls[0].icon, QMessageBox::Warning);
            QCOMPARE(prompter.calls[0].text, QStringLiteral("No label document is available to print."));
        }
        {
            QTemporaryDir onlyPdf;
            QVERIFY(copyBuiltPlugin(QStringLiteral("export_pdf"), onlyPdf.path()));
            // The false keeps the usual plugin folders out of the search. Otherwise the built CUPS
            // backend would be found and the missing-plugin message would not appear.
            PluginFoldersFirst folders({onlyPdf.path()}, false);
            Window w;
            RecordingPrompter prompter;
            w.window.filePrintViaMacosBackend();
            QCOMPARE(prompter.calls.size(), 1);
            QCOMPARE(prompter.calls[0].icon, QMessageBox::Critical);
            QCOMPARE(prompter.calls[0].text,
                     QStringLiteral("The PDF export plugin or CUPS print backend plugin is not available."));
        }
        {
            orvo::test::FakeLpTools tools;
            // The default query fails but the list succeeds. Printing goes on with no default
            // known, so the first printer is preselected.
            tools.setLpstat("", 1, TwoPrinters, 0);
            setBackendPrintTemporaryRoot(QStringLiteral("/nonexistent/print-root"));
            Window w;
            RecordingPrompter prompter;
            prompter.answerText(QStringLiteral("alpha"));
            w.window.filePrintViaMacosBackend();
            QCOMPARE(prompter.callsOf("item").at(0).current, 0);
            const auto messages = prompter.callsOf("message");
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages[0].text, QStringLiteral("Could not create a temporary print workspace."));
            // The printer question has been answered by now, yet lp must not have been started,
            // since there is no PDF to hand over.
            QVERIFY(tools.lpArguments().isEmpty());
        }
    }

    void pdfRenderingFails_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("text");
        // The two rows differ in the log as well as the name: information lines are left out of
        // the message box, while an error line is added below the fixed sentence.
        QTest::newRow("only information lines") << "fail-silent" << "Could not render the temporary PDF.";
        QTest::newRow("logged error") << "fail-log"
                                      << "Could not render the temporary PDF.\n\nERROR cannot write orvo-print-job.pdf";
    }
    void pdfRenderingFails()
    {
        QFETCH(QString, folder);
        QFETCH(QString, text);
        QTemporaryDir plugins;
        QVERIFY(orvo::test::installFixture(plugins.path(), "pdf", "recexport",
                                           recexportManifest("com.orvo.plugins.export.pdf")));
        PluginFoldersFirst folders({plugins.path()});
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(folder));
        setBackendPrintTemporaryRoot(root.filePath(folder));
        orvo::test::FakeLpTools tools;
        tools.setLpstat("", 1, TwoPrinters, 0);
        Window w;
        RecordingPrompter prompter;
        prompter.answerText(QStringLiteral("alpha"));
        w.window.filePrintViaMacosBackend();
        const auto messages = prompter.callsOf("message");
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, QMessageBox::Critical);
        QCOMPARE(messages[0].text, text);
        QVERIFY(tools.lpArguments().isEmpty());
    }

    void printsThroughPrivateCups()
    {
        orvo::test::CupsTestServer cups;
        QString error;
        // The error string is filled by the server helper and shown if the start fails. The same
        // string is used again for the queue.
        QVERIFY2(cups.start(error), qPrintable(error));
        const QString queue = QStringLiteral("orvo-backend-pdf");
        QVERIFY2(cups.addQueue(queue, false, error), qPrintable(error));

        Window w;
        // The time in milliseconds makes the document name unique to this run. The printed PDF is
        // later found by this token, so output of an earlier run is not mistaken for it.
        const QString token = QStringLiteral("backendprint%1").arg(QDateTime::currentMSecsSinceEpoch());
        w.window.model()->setFileName(QDir::temp().filePath(token + QStringLiteral(".quillmark")));
        RecordingPrompter prompter;
        prompter.answerText(queue);
        w.window.filePrintViaMacosBackend();
        // The server log is added to the message text, because a failure here may come from the
        // print server and not from the command.
        QVERIFY2(prompter.callsOf("message").isEmpty(), qPrintable(prompter.callsOf("message").value(0).text + cups.log()));
        QVERIFY(prompter.callsOf("item").at(0).items.contains(queue));
        const QString status = w.window.statusBar()->currentMessage();
        // The server assigns the job number, so only the text around it is fixed, as in "Submitted
        // print job orvo-backend-pdf-1 to orvo-backend-pdf".
        QVERIFY2(status.startsWith(QStringLiteral("Submitted print job ") + queue + QLatin1Char('-'))
                     && status.endsWith(QStringLiteral(" to ") + queue),
                 qPrintable(status));
        // The command returns once the job is queued, and the PDF appears later. The wait is
        // therefore limited to a minute, and an empty path means it did not arrive.
        const QString pdf = cups.waitForPdf(token, 60000);
        QVERIFY2(!pdf.isEmpty(), qPrintable(cups.log()));
        QVERIFY2(run("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(run("pdfinfo", {pdf})));
        QFile::remove(pdf);
    }
};

ORVO_TEST_MAIN(TestBackendPrint)
#include "tst_backend_print.moc"
