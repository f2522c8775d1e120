/*
 * Exercises the CUPS print backend through its plugin interface: jobs go in through printFile, and
 * results, lp arguments, destinations and log lines are compared with fixed expectations. Most
 * cases put FakeLpTools in place of lp and lpstat, so that output and exit codes can be chosen and
 * the received arguments read back. The last case runs against a private CUPS server and follows a
 * real job to its PDF. One plugin instance, one logging context and one temporary directory are
 * shared by the cases, so what a case leaves behind is visible to those after it.
 */
#include "tests/support/CupsTestServer.h"
#include "plugins/printer_oki/tests/DevicePluginHarness.h"
#include "tests/support/TestMain.h"

#include <QPainter>
#include <QPdfWriter>

using namespace orvo::plugins;
using namespace orvo::test;

namespace {

// Sample lpstat output with lines that must not become destinations: "printer" without a name and
// a device line without a colon. The scanner-only entry has a device but no printer line and must
// still be listed. office comes before epson-cw-6500 here, while destinations() expects them the
// other way round, so the order of the text is not the order of the result.
const QByteArray TwoPrinters = "printer office is idle.  enabled since Mon 01 Jan 2026\n"
                               "\tForm mounted:\n"
                               "printer epson-cw-6500 is idle.  enabled since Mon 01 Jan 2026\n"
                               "printer\n"
                               "device for office: ipp://office.local/ipp/print\n"
                               "device for epson-cw-6500: usb://EPSON/ColorWorks%20C6500\n"
                               "device for broken line without colon\n"
                               "device for scanner-only: socket://10.0.0.9:9100\n";

// Writes a one-page PDF that a real print queue can process, unlike the header-only files of
// initTestCase. The result is false when the painter cannot start on the file or cannot finish it.
bool writePdf(const QString &path, const QString &text)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QSizeF(100, 60), QPageSize::Millimeter));
    QPainter painter(&writer);
    if (!painter.isActive())
        return false;
    // The rectangle is in device units of the writer's resolution, not in the millimetres used for
    // the page size.
    painter.drawText(QRect(100, 100, 4000, 1000), text);
    // Ending the painter completes the document, so the file is ready to be printed when this
    // returns.
    return painter.end();
}

} // namespace

// Qt Test runs the slots in the order they are declared, and the cases count on it: initTestCase
// writes the files others print, and noPrinterList must initialize the plugin again before
// realCups uses it.
class TestPrintBackendCups : public QObject
{
    Q_OBJECT

    LineContext mContext;
    // Owned by the test: created in initTestCase and deleted in cleanupTestCase. It stays null if
    // set-up does not get that far, and deleting null does nothing.
    DevicePlugins *mPlugins = nullptr;
    // Obtained from mPlugins and not deleted here, so it must not be used after cleanupTestCase.
    IPrintBackendPlugin *mCups = nullptr;
    QTemporaryDir mDir;

    QString path(const QString &name) const { return mDir.filePath(name); }

private slots:
    void initTestCase()
    {
        // Child processes inherit this locale. The C locale keeps the messages of the real lp in
        // English, which realCups relies on when it looks for "does not exist".
        qputenv("LC_ALL", "C");
        mPlugins = new DevicePlugins(&mContext);
        mCups = mPlugins->kind<IPrintBackendPlugin>("com.orvo.plugins.print-backend.cups");
        QVERIFY2(mCups, qPrintable(mPlugins->stateText("com.orvo.plugins.print-backend.cups")));
        // A bare header is enough, because the cases with the fake lp need a file that exists, not
        // one that can be rendered.
        QVERIFY(writeTextFile(path("a.pdf"), "%PDF-1.4\n"));
        QVERIFY(writeTextFile(path("label.final.pdf"), "%PDF-1.4\n"));
    }

    void cleanupTestCase() { delete mPlugins; }

    void arguments_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("printer");
        QTest::addColumn<int>("copies");
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<QStringList>("expected");

        const QVariantMap none;
        // Covers the whole argument order: printer, copies, title, named options, the bare word
        // fit-to-page, then the lpOptions map. timeoutMs steers the backend and is not passed to
        // lp, and the blank value of "blank" drops that option. The title "a" comes from the file
        // name a.pdf.
        QTest::newRow("full job")
            << "a.pdf" << "P" << 2
            << QVariantMap{{"media", "A6"},
                           {"sides", "two-sided-long-edge"},
                           {"fit-to-page", true},
                           {"timeoutMs", 20000},
                           {"lpOptions", QVariantMap{{"job-priority", 60}, {"blank", "   "}}}}
            << QStringList{"-d", "P", "-n", "2", "-t", "a", "-o", "media=A6", "-o", "sides=two-sided-long-edge",
                           "-o", "fit-to-page", "-o", "job-priority=60"};
        // Zero copies are sent as 1, and an empty printer name leaves out -d, so lp picks its own
        // default destination.
        QTest::newRow("no copies") << "a.pdf" << "" << 0 << none << QStringList{"-n", "1", "-t", "a"};
        // Copies of -3 also become 1, and a printer name made only of spaces counts as empty.
        QTest::newRow("negative copies") << "a.pdf" << "   " << -3 << none << QStringList{"-n", "1", "-t", "a"};
        // Only the outer spaces go: "  Office 2  " becomes the single argument "Office 2".
        QTest::newRow("five copies, trimmed printer")
            << "a.pdf" << "  Office 2  " << 5 << none << QStringList{"-d", "Office 2", "-n", "5", "-t", "a"};
        // Only the last suffix is cut off, so label.final.pdf gives "label.final" and not "label".
        QTest::newRow("title from last dot") << "label.final.pdf" << "" << 1 << none
                                             << QStringList{"-n", "1", "-t", "label.final"};
        // An empty title that is given explicitly suppresses -t. The fallback to the file name
        // applies only when the option is absent.
        QTest::newRow("empty title") << "a.pdf" << "" << 1 << QVariantMap{{"title", ""}} << QStringList{"-n", "1"};
        // Unlike the printer name and the option values, a title keeps its outer spaces.
        QTest::newRow("given title") << "a.pdf" << "" << 1 << QVariantMap{{"title", " My label "}}
                                     << QStringList{"-n", "1", "-t", " My label "};
        // A false media value is still a value and is sent as "media=false", while fit-to-page
        // with the text "false" is left out. "  color " is trimmed to "color". print-quality does
        // not appear because this backend does not forward it as a named option.
        QTest::newRow("values as text")
            << "a.pdf" << "" << 1
            << QVariantMap{{"media", false}, {"print-color-mode", "  color "}, {"orientation-requested", 4},
                           {"print-quality", 5}, {"fit-to-page", "false"}}
            << QStringList{"-n", "1", "-t", "a", "-o", "media=false", "-o", "orientation-requested=4", "-o",
                           "print-color-mode=color"};
        // A key given both by name and in lpOptions is sent twice, media=A6 first and media=A5
        // after it. The map part follows the sorted key order of QVariantMap: alpha, media, zeta.
        // The blank key is dropped, and epsonOptions is ignored by this backend.
        QTest::newRow("named and in the map")
            << "a.pdf" << "" << 1
            << QVariantMap{{"media", "A6"},
                           {"epsonOptions", QVariantMap{{"cut", "yes"}}},
                           {"lpOptions", QVariantMap{{"media", "A5"}, {" ", "x"}, {"zeta", 1}, {"alpha", "a"}}}}
            << QStringList{"-n", "1", "-t", "a", "-o", "media=A6", "-o", "alpha=a", "-o", "media=A5", "-o", "zeta=1"};
    }

    void arguments()
    {
        QFETCH(QString, file);
        QFETCH(QString, printer);
        QFETCH(int, copies);
        QFETCH(QVariantMap, options);
        QFETCH(QStringList, expected);

        FakeLpTools tools;
        PrintJob job;
        job.jobId = "orvo-1";
        job.filePath = path(file);
        job.format = "PDF";
        job.printerName = printer;
        job.copies = copies;
        job.options = options;
        const PrintResult result = mCups->printFile(job);
        QVERIFY2(result.success, qPrintable(result.errors.join('\n')));
        // The "--" ends option parsing, so a path that begins with a dash cannot be taken for an
        // option.
        const QStringList all = expected + QStringList{"--", path(file)};
        QCOMPARE(tools.lpArguments(), all);
        QCOMPARE(result.backendJobId, QString("fake-1"));
        QCOMPARE(result.metadata.value("backend").toString(), QString("cups"));
    }

    // A relative path must reach lp as an absolute one. The name "-n.pdf" is chosen because it
    // begins like lp's own -n option.
    void relativeFileBecomesAbsolute()
    {
        FakeLpTools tools;
        // The current directory belongs to the whole process and stays changed for the cases that
        // follow.
        QVERIFY(QDir::setCurrent(mDir.path()));
        QVERIFY(writeTextFile(path("-n.pdf"), "%PDF-1.4\n"));
        PrintJob job;
        job.filePath = "-n.pdf";
        job.copies = 1;
        QVERIFY(mCups->printFile(job).success);
        // The first four arguments are -n, 1, -t and the title. There is no -d because the job
        // names no printer, so position 4 is the "--".
        QCOMPARE(tools.lpArguments().mid(4), (QStringList{"--", path("-n.pdf")}));
    }

    // The exit code alone decides success, and the job id is read from lp's output when it can be
    // found.
    void results_data()
    {
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("jobId");
        QTest::addColumn<QStringList>("errors");

        // The id is the word after "is", so "request id is P-12 (1 file(s))" gives "P-12". The
        // next two rows show that capitals and the spelling "request-id" are accepted as well.
        QTest::newRow("request id") << QByteArray("request id is P-12 (1 file(s))\n") << QByteArray() << 0 << true
                                    << "P-12" << QStringList();
        QTest::newRow("capitals") << QByteArray("Request ID is P-13 (1 file(s))\n") << QByteArray() << 0 << true
                                  << "P-13" << QStringList();
        QTest::newRow("request-id") << QByteArray("request-id is 77\n") << QByteArray() << 0 << true << "77"
                                    << QStringList();
        // Output without an id is still a success. The caller gets an empty backendJobId and must
        // cope with that.
        QTest::newRow("no id") << QByteArray("queued\n") << QByteArray() << 0 << true << "" << QStringList();
        // With a failing exit code, stderr is preferred as the error text even though stdout holds
        // something too.
        QTest::newRow("stderr") << QByteArray("partial\n") << QByteArray("  lp: The printer or class does not exist. \n")
                                << 1 << false << "" << QStringList{"lp: The printer or class does not exist."};
        // With nothing on stderr, the trimmed stdout becomes the error text.
        QTest::newRow("stdout only") << QByteArray(" out text \n") << QByteArray() << 2 << false << ""
                                     << QStringList{"out text"};
        // A silent failure gives one empty error string, not an empty list.
        QTest::newRow("silent") << QByteArray() << QByteArray() << 2 << false << "" << QStringList{""};
    }

    void results()
    {
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QFETCH(int, code);
        QFETCH(bool, success);
        QFETCH(QString, jobId);
        QFETCH(QStringList, errors);
        FakeLpTools tools;
        tools.setLp(out, err, code);
        PrintJob job;
        job.filePath = path("a.pdf");
        const PrintResult result = mCups->printFile(job);
        QCOMPARE(result.success, success);
        QCOMPARE(result.backendJobId, jobId);
        QCOMPARE(result.errors, errors);
        QVERIFY(result.warnings.isEmpty());
        // Both streams are kept trimmed in the metadata, for failed jobs as well as for successful
        // ones.
        QCOMPARE(result.metadata.value("stdout").toString(), QString::fromLocal8Bit(out).trimmed());
        QCOMPARE(result.metadata.value("stderr").toString(), QString::fromLocal8Bit(err).trimmed());
        QCOMPARE(result.metadata.value("backend").toString(), QString("cups"));
    }

    void submissionFailures()
    {
        FakeLpTools tools;
        PrintJob job;
        job.filePath = path("missing.pdf");
        PrintResult result = mCups->printFile(job);
        QVERIFY(!result.success);
        QCOMPARE(result.errors, QStringList{"Input file does not exist: " + path("missing.pdf")});
        // An empty argument list shows that the file check comes before lp is started.
        QVERIFY(tools.lpArguments().isEmpty());

        // A directory exists but is not a file, so it gets the same message as a missing one.
        job.filePath = mDir.path();
        result = mCups->printFile(job);
        QCOMPARE(result.errors, QStringList{"Input file does not exist: " + mDir.path()});

        job.filePath = path("a.pdf");
        tools.hide("lp");
        result = mCups->printFile(job);
        QVERIFY(!result.success);
        QCOMPARE(result.errors, QStringList{"lp could not be started."});
        // No process ran, so there is no output to put into the metadata, not even the backend
        // name.
        QVERIFY(result.metadata.isEmpty());
    }

    // A timeoutMs that is not a number is expected to end in the timeout error, not to be ignored.
    // QVariant turns the text "soon" into 0 when asked for an int.
    void timeout()
    {
        FakeLpTools tools;
        PrintJob job;
        job.filePath = path("a.pdf");
        job.options.insert("timeoutMs", "soon");
        const PrintResult result = mCups->printFile(job);
        QVERIFY(!result.success);
        QCOMPARE(result.errors, QStringList{"lp did not finish before timeout."});
        QVERIFY(result.metadata.isEmpty());
    }

    void destinations()
    {
        FakeLpTools tools;
        // The first text and exit code answer the query for the default destination, the second
        // pair answers the printer list.
        tools.setLpstat("system default destination: office\n", 0, TwoPrinters, 0);
        const QList<PrintBackendDestination> list = mCups->availableDestinations();
        QCOMPARE(tools.lpstatArguments(), (QStringList{"-p", "-v"}));
        // office and epson-cw-6500 each merge a printer line with a device line, scanner-only
        // comes from its device line alone, and the two malformed lines add nothing.
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0).id, QString("epson-cw-6500"));
        QCOMPARE(list.at(0).name, QString("epson-cw-6500"));
        QCOMPARE(list.at(0).status, QString("printer epson-cw-6500 is idle.  enabled since Mon 01 Jan 2026"));
        QCOMPARE(list.at(0).attributes.value("deviceUri").toString(), QString("usb://EPSON/ColorWorks%20C6500"));
        QVERIFY(!list.at(0).isDefault);
        QCOMPARE(list.at(1).id, QString("office"));
        QVERIFY(list.at(1).isDefault);
        QCOMPARE(list.at(1).attributes.value("deviceUri").toString(), QString("ipp://office.local/ipp/print"));
        // This backend sets deviceUri and nothing else; the Epson backend adds its own "backend"
        // attribute on top.
        QCOMPARE(list.at(1).attributes.size(), 1);
        QCOMPARE(list.at(2).id, QString("scanner-only"));
        QVERIFY(list.at(2).status.isEmpty());
        QCOMPARE(list.at(2).attributes.value("deviceUri").toString(), QString("socket://10.0.0.9:9100"));

        // This line contains the words "system default destination" too, but must not mark a
        // default.
        tools.setLpstat("no system default destination\n", 0, TwoPrinters, 0);
        for (const PrintBackendDestination &destination : mCups->availableDestinations())
            QVERIFY(!destination.isDefault);
        // The text names office, yet the exit code of 1 makes the answer unusable, so no entry is
        // the default.
        tools.setLpstat("system default destination: office\n", 1, TwoPrinters, 0);
        for (const PrintBackendDestination &destination : mCups->availableDestinations())
            QVERIFY(!destination.isDefault);
        // No earlier case clears the log, so this check reaches back to the loading of the
        // plugins.
        QVERIFY(mContext.log.lines.filter("warning").isEmpty());
    }

    void noPrinterList()
    {
        FakeLpTools tools;
        tools.setLpstat("", 1, "lpstat: No destinations added.\n", 1);
        // Cleared so that the whole log can be compared with the single expected warning.
        mContext.log.lines.clear();
        QVERIFY(mCups->availableDestinations().isEmpty());
        QCOMPARE(mContext.log.lines, QStringList{"warning: CUPS print backend: lpstat returned no printer list."});

        tools.hide("lpstat");
        QVERIFY(mCups->availableDestinations().isEmpty());
        // A missing lpstat adds one more line to the log, just as the failing one did.
        QCOMPARE(mContext.log.lines.size(), 2);

        // Without a context nothing is logged.
        auto *plugin = static_cast<IPlugin *>(mCups);
        plugin->shutdown();
        // Drops anything shutdown logged, so that only the next two calls count.
        mContext.log.lines.clear();
        QVERIFY(mCups->availableDestinations().isEmpty());
        // Needed for realCups, which uses the same instance afterwards. Finding only the
        // initialization message in the log also proves that the listing before it wrote nothing.
        QVERIFY(plugin->initialize(&mContext));
        QCOMPARE(mContext.log.lines, QStringList{"info: CUPS print backend initialized."});
    }

    // The real thing: a private cupsd with cups-pdf queues.
    void realCups()
    {
        CupsTestServer server;
        QString error;
        QVERIFY2(server.start(error), qPrintable(error));
        QVERIFY2(server.addQueue("orvo-office", true, error), qPrintable(error));
        QVERIFY2(server.addQueue("orvo-test-pdf", false, error), qPrintable(error));

        const QList<PrintBackendDestination> list = mCups->availableDestinations();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).id, QString("orvo-office"));
        QVERIFY(list.at(0).isDefault);
        QCOMPARE(list.at(1).id, QString("orvo-test-pdf"));
        QVERIFY(!list.at(1).isDefault);
        QCOMPARE(list.at(1).attributes.value("deviceUri").toString(), QString("cups-pdf:/"));
        QVERIFY(list.at(1).status.startsWith("printer orvo-test-pdf "));

        // The process id in the title lets waitForPdf tell this run's output from that of another
        // run.
        const QString token = QStringLiteral("orvo-cups-%1").arg(QCoreApplication::applicationPid());
        QVERIFY(writePdf(path("label.pdf"), "Quillmark test label"));
        PrintJob job;
        job.jobId = "orvo-42";
        job.filePath = path("label.pdf");
        job.format = "PDF";
        job.printerName = list.at(1).name;
        job.copies = 1;
        job.options.insert("title", token);
        job.options.insert("media", "A6");
        const PrintResult result = mCups->printFile(job);
        QVERIFY2(result.success, qPrintable(result.errors.join('\n') + server.log()));
        QVERIFY2(result.backendJobId.startsWith("orvo-test-pdf-"), qPrintable(result.backendJobId));
        QVERIFY(result.metadata.value("stdout").toString().contains(result.backendJobId));

        // lp returns once the job is queued, and the PDF appears later, so the test has to wait
        // for it.
        const QString pdf = server.waitForPdf(token, 60000);
        QVERIFY2(!pdf.isEmpty(), qPrintable("no PDF from cups-pdf" + server.log()));
        QString info;
        const bool valid = CupsTestServer::run("pdfinfo", {pdf}, info);
        // Removed before the checks, because a failing check leaves the function at once and would
        // leave the file behind.
        QFile::remove(pdf);
        QVERIFY2(valid, qPrintable(info));
        // The word boundary keeps page counts such as 10 from matching.
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\b")), qPrintable(info));

        // An unknown destination is reported with lp's own words.
        job.printerName = "orvo-no-such-queue";
        const PrintResult refused = mCups->printFile(job);
        QVERIFY(!refused.success);
        QCOMPARE(refused.errors.size(), 1);
        QVERIFY2(refused.errors.at(0).contains("does not exist"), qPrintable(refused.errors.at(0)));
    }
};

ORVO_TEST_MAIN(TestPrintBackendCups)
#include "tst_print_backend_cups.moc"
