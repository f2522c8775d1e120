/*
 * Checks what sets the Epson ColorWorks backend apart from the plain CUPS one: its option order,
 * the epsonOptions map, the destination filter and its own messages. With FakeLpTools in place,
 * jobs and lpstat texts go through the plugin and the outcome is compared exactly. The last case
 * prints through a private CUPS server. The plugin set, the log and the temporary directory are
 * shared by all cases, and initTestCase must have filled them first.
 */
#include "tests/support/CupsTestServer.h"
#include "plugins/printer_oki/tests/DevicePluginHarness.h"
#include "tests/support/TestMain.h"

#include <QPainter>
#include <QPdfWriter>

using namespace orvo::plugins;
using namespace orvo::test;

class TestPrintBackendEpsonColorWorks : public QObject
{
    Q_OBJECT

    LineContext mContext;
    // Owned here and deleted in cleanupTestCase; mEpson is obtained from it and must not be used
    // after that.
    DevicePlugins *mPlugins = nullptr;
    IPrintBackendPlugin *mEpson = nullptr;
    QTemporaryDir mDir;

    QString path(const QString &name) const { return mDir.filePath(name); }

private slots:
    void initTestCase()
    {
        // Set before any tool is started, because child processes inherit it and the C locale
        // keeps their messages untranslated.
        qputenv("LC_ALL", "C");
        mPlugins = new DevicePlugins(&mContext);
        mEpson = mPlugins->kind<IPrintBackendPlugin>("com.orvo.plugins.print-backend.epson-colorworks");
        QVERIFY2(mEpson, qPrintable(mPlugins->stateText("com.orvo.plugins.print-backend.epson-colorworks")));
        QVERIFY(writeTextFile(path("a.pdf"), "%PDF-1.4\n"));
    }

    void cleanupTestCase() { delete mPlugins; }

    // The named options in their order, then fit-to-page, then the
    // "epsonOptions" and "lpOptions" maps; "sides" only through a map.
    void arguments()
    {
        FakeLpTools tools;
        PrintJob job;
        job.filePath = path("a.pdf");
        job.printerName = "P";
        job.copies = 2;
        // QVariantMap sorts by key, so the order written here is lost. The order expected below
        // can only come from the backend.
        job.options = QVariantMap{{"orientation-requested", 3},
                                  {"finishings", "cut"},
                                  {"media-source", "roll"},
                                  {"print-color-mode", "color"},
                                  {"print-quality", "high"},
                                  {"media", "A6"},
                                  {"sides", "two-sided-long-edge"},
                                  {"fit-to-page", true},
                                  {"epsonOptions", QVariantMap{{"EPIJ_Cut", "1"}, {"EPIJ_Blank", ""}, {"Aa", true}}},
                                  {"lpOptions", QVariantMap{{"sides", "one-sided"}}}};
        const PrintResult result = mEpson->printFile(job);
        QVERIFY2(result.success, qPrintable(result.errors.join('\n')));
        // The empty EPIJ_Blank is dropped, and the top-level "sides" is not sent; only "one-sided"
        // from lpOptions arrives. Within epsonOptions the keys are sorted, so Aa precedes
        // EPIJ_Cut. A true value inside a map becomes "Aa=true", whereas the top-level fit-to-page
        // is sent as a bare word.
        QCOMPARE(tools.lpArguments(),
                 (QStringList{"-d", "P", "-n", "2", "-t", "a", "-o", "media=A6", "-o", "print-quality=high", "-o",
                              "print-color-mode=color", "-o", "media-source=roll", "-o", "finishings=cut", "-o",
                              "orientation-requested=3", "-o", "fit-to-page", "-o", "Aa=true", "-o", "EPIJ_Cut=1",
                              "-o", "sides=one-sided", "--", path("a.pdf")}));
        QCOMPARE(result.metadata.value("backend").toString(), QString("epson-colorworks-driver"));
        QCOMPARE(result.backendJobId, QString("fake-1"));

        // Makes the same job fail, to show that the backend name is in the metadata of a failed
        // result too.
        tools.setLp("", "lp: Unsupported document-format\n", 1);
        const PrintResult failed = mEpson->printFile(job);
        QCOMPARE(failed.errors, QStringList{"lp: Unsupported document-format"});
        QCOMPARE(failed.metadata.value("backend").toString(), QString("epson-colorworks-driver"));
    }

    void missingFile()
    {
        FakeLpTools tools;
        PrintJob job;
        job.filePath = path("gone.pdf");
        const PrintResult result = mEpson->printFile(job);
        QCOMPARE(result.errors, QStringList{"Input file does not exist: " + path("gone.pdf")});
        // The missing file is noticed before lp is started, so no arguments were recorded.
        QVERIFY(tools.lpArguments().isEmpty());
    }

    // The first three rows put the telling word in one place each: the queue name, the device URI
    // and the status line. Their mixed capitals show that case does not matter.
    void destinationFilter_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QStringList>("offered");

        QTest::newRow("name") << QByteArray("printer Label-C6500 is idle.\nprinter office is idle.\n")
                              << QStringList{"Label-C6500"};
        // shop has no printer line at all and is still offered, because its device line alone
        // makes it a destination.
        QTest::newRow("device uri") << QByteArray("device for shop: usb://Epson/Label\nprinter office is idle.\n")
                                    << QStringList{"shop"};
        QTest::newRow("status line") << QByteArray("printer tm is idle. ColorWorks attached\n")
                                     << QStringList{"tm"};
        // Five of the names contain a known model number. c8000 is not one of the known words, so
        // f-c8000 is left out.
        QTest::newRow("models")
            << QByteArray("printer a-c3500 x\nprinter b-c4000 x\nprinter c-d3800 x\nprinter d-c6000 x\n"
                          "printer e-c7500 x\nprinter f-c8000 x\n")
            << QStringList{"a-c3500", "b-c4000", "c-d3800", "d-c6000", "e-c7500"};
        QTest::newRow("none") << QByteArray("printer office is idle.\n") << QStringList();
    }

    void destinationFilter()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QStringList, offered);
        FakeLpTools tools;
        // The default destination is office, which the filter removes, so none of the offered
        // entries may be marked as default.
        tools.setLpstat("system default destination: office\n", 0, lines, 0);
        QStringList names;
        for (const PrintBackendDestination &destination : mEpson->availableDestinations()) {
            names << destination.id;
            QCOMPARE(destination.attributes.value("backend").toString(), QString("epson-colorworks-driver"));
            QVERIFY(!destination.isDefault);
        }
        // Compares the order as well as the names.
        QCOMPARE(names, offered);
    }

    void noPrinterList()
    {
        FakeLpTools tools;
        tools.setLpstat("", 1, "", 1);
        // Earlier cases may have logged something; after clearing, the exact comparison sees only
        // this warning.
        mContext.log.lines.clear();
        QVERIFY(mEpson->availableDestinations().isEmpty());
        QCOMPARE(mContext.log.lines, QStringList{"warning: Epson backend: lpstat returned no printer list."});
    }

    // A private cupsd with an ordinary queue and one that looks like a
    // ColorWorks printer, both printing to PDF.
    void realCups()
    {
        CupsTestServer server;
        QString error;
        QVERIFY2(server.start(error), qPrintable(error));
        QVERIFY2(server.addQueue("orvo-office", true, error), qPrintable(error));
        // Both queues print through cups-pdf, so the device URI does not tell them apart and only
        // the queue name lets this one pass the filter.
        QVERIFY2(server.addQueue("orvo-colorworks-c6500", false, error), qPrintable(error));

        const QList<PrintBackendDestination> list = mEpson->availableDestinations();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).id, QString("orvo-colorworks-c6500"));
        QCOMPARE(list.at(0).name, QString("orvo-colorworks-c6500"));
        QCOMPARE(list.at(0).attributes.value("deviceUri").toString(), QString("cups-pdf:/"));
        QCOMPARE(list.at(0).attributes.value("backend").toString(), QString("epson-colorworks-driver"));
        QVERIFY(!list.at(0).isDefault);

        const QString token = QStringLiteral("orvo-colorworks-%1").arg(QCoreApplication::applicationPid());
        {
            // The inner block matters: the painter and then the writer are destroyed at its end,
            // which completes the file before it is printed.
            QPdfWriter writer(path("label.pdf"));
            writer.setPageSize(QPageSize(QSizeF(100, 60), QPageSize::Millimeter));
            QPainter painter(&writer);
            QVERIFY(painter.isActive());
            painter.drawText(QRect(100, 100, 4000, 1000), "Quillmark ColorWorks test label");
        }
        PrintJob job;
        job.filePath = path("label.pdf");
        job.printerName = list.at(0).name;
        job.copies = 1;
        job.options.insert("title", token);
        // Not forwarded by this backend as a top-level option; the job must succeed all the same.
        job.options.insert("sides", "two-sided-long-edge");
        job.options.insert("epsonOptions", QVariantMap{{"EPIJ_Cut", "1"}});
        const PrintResult result = mEpson->printFile(job);
        QVERIFY2(result.success, qPrintable(result.errors.join('\n') + server.log()));
        QVERIFY2(result.backendJobId.startsWith("orvo-colorworks-c6500-"), qPrintable(result.backendJobId));

        // The job is only queued when printFile returns, so the finished PDF is awaited by its
        // title, which holds the process id.
        const QString pdf = server.waitForPdf(token, 60000);
        QVERIFY2(!pdf.isEmpty(), qPrintable("no PDF from cups-pdf" + server.log()));
        QString info;
        const bool valid = CupsTestServer::run("pdfinfo", {pdf}, info);
        // Deleted before the result is checked, since a failing check returns early and would
        // leave the PDF lying around.
        QFile::remove(pdf);
        QVERIFY2(valid, qPrintable(info));
    }
};

ORVO_TEST_MAIN(TestPrintBackendEpsonColorWorks)
#include "tst_print_backend_epson_colorworks.moc"
