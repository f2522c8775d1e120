// Printing a project through the system print service: a private cupsd with
// a cups-pdf queue receives the job and writes the PDF.

#include "batch/PrintBackend.h"
#include "batch/tests/BatchTestSupport.h"
#include "tests/support/CupsTestServer.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>

using namespace orvo::test;

namespace {

// This scheduler's PDF files with their change times (a new job may reuse an
// old name).
QMap<QString, QDateTime> cupsPdfFiles(const CupsTestServer &server)
{
    QMap<QString, QDateTime> files;
    for (const QFileInfo &file : server.ownPdfFiles())
        files.insert(file.absoluteFilePath(), file.lastModified());
    return files;
}

// The first complete PDF of the scheduler that was not there before.
QString waitForNewPdf(const CupsTestServer &server, const QMap<QString, QDateTime> &before, int timeoutMs)
{
    // The loop ends at the first match or at the timeout. The condition is tested only between
    // passes, so the wait can overrun by one scan and one sleep.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        const QMap<QString, QDateTime> now = cupsPdfFiles(server);
        for (auto it = now.begin(); it != now.end(); ++it) {
            // For a path absent from the earlier snapshot, value() gives an invalid QDateTime,
            // which differs from a real change time, so new and rewritten files pass the same
            // test. A PDF that is still being written is passed over and looked at again 250 ms
            // later.
            if (before.value(it.key()) != it.value() && CupsTestServer::isCompletePdf(it.key()))
                return it.key();
        }
        QThread::msleep(250);
    }
    return {};
}

} // namespace

// The scheduler, its single queue and the project file are set up once and shared by the test
// functions. A second queue would break toolkitBackend(), which expects exactly one printer.
class TestBatchCups : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    CupsTestServer mServer;

private slots:
    void initTestCase()
    {
        // If a check here fails, Qt Test runs none of the test functions.
        QVERIFY(mDir.isValid());
        QString error;
        QVERIFY2(mServer.start(error), qPrintable(error));
        QVERIFY2(mServer.addQueue("orvo-batch-pdf", true, error), qPrintable(error));
        ProjectSpec spec;
        // The run fills in ${n} through "-D n=7", which gives the "Printed 7" that the label count
        // relies on.
        spec.text = "Printed ${n}";
        QVERIFY(writeProject(mDir.filePath("ten.orvo"), spec));
    }

    void printToQueue_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<int>("pages");
        QTest::newRow("named queue, two sheets") << QStringList{"-p", "orvo-batch-pdf", "-s", "2"}
                                                 << "Printer = \"orvo-batch-pdf\"" << 2;
        QTest::newRow("default printer, one sheet") << QStringList{}
                                                    << "Batch mode.  printer = \"orvo-batch-pdf\"" << 1;
    }

    void printToQueue()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, firstLine);
        QFETCH(int, pages);
        // Taken before the run, as a PDF finished before the snapshot would count as old and the
        // wait would time out.
        const QMap<QString, QDateTime> before = cupsPdfFiles(mServer);
        const BatchRun run = runBatch(arguments + QStringList{"-D", "n=7", mDir.filePath("ten.orvo")}, mDir.path());
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY2(run.errLines().contains(firstLine), run.err.constData());
        QVERIFY(!QFileInfo::exists(mDir.filePath("output.pdf")));

        // The renderer's exit does not mean that the PDF is there: the print service writes it on
        // its own time.
        const QString pdf = waitForNewPdf(mServer, before, 60000);
        QVERIFY2(!pdf.isEmpty(), qPrintable("no PDF from cups-pdf" + mServer.log()));
        const int count = pdfPageCount(pdf);
        const QString text = pdfText(pdf);
        // Removed before the comparisons, because a failing QCOMPARE returns at once and would
        // leave the PDF behind.
        QFile::remove(pdf);
        QCOMPARE(count, pages);
        // The queue's filter keeps the glyphs but not their text: count the
        // labels ("Printed 7") by their shape.
        int labels = 0;
        // Matches a word, one space and a single character followed by whitespace, so n must stay
        // one character long: "Printed 12" would not match. With two sheets, 20 matches are
        // expected.
        for (auto it = QRegularExpression("\\S+ \\S(?=\\s)").globalMatch(text); it.hasNext(); it.next())
            ++labels;
        QCOMPARE(labels, 10 * pages);
    }

    void unknownPrinter()
    {
        const BatchRun run = runBatch({"-p", "orvo-no-such-queue", mDir.filePath("ten.orvo")}, mDir.path());
        QCOMPARE(run.exitCode, 255);
        QCOMPARE(run.lastErrLine(), QString("Error: could not print to printer \"orvo-no-such-queue\""));
    }

    // The toolkit backend lists the queue but takes no files.
    void toolkitBackend()
    {
        const orvo::print::PrintBackendManager manager = orvo::print::createNativePrintBackendManager();
        const QList<orvo::print::PrinterInfo> printers = manager.listPrinters("com.orvo.print.qt");
        // Also guards the first() calls below, which need a non-empty list.
        QCOMPARE(printers.size(), 1);
        QCOMPARE(printers.first().id, QString("orvo-batch-pdf"));
        QCOMPARE(printers.first().kind, QString("qt-print-support"));
        QCOMPARE(printers.first().attributes.value("default").toBool(), true);
        QVERIFY(printers.first().state != orvo::print::Unavailable);

        // The source exists, so the refusal below can't be put down to a missing file.
        QVERIFY(writeFile(mDir.filePath("some.pdf"), "%PDF-1.4\n"));
        orvo::print::PrintResult result;
        QVERIFY(!manager.printFile(QString(), "orvo-batch-pdf", mDir.filePath("some.pdf"), orvo::print::PrintSettings(), result));
        QCOMPARE(result.errors, QStringList{"Qt print backend requires rendered page integration before printing files."});
        // A refused job must still report which backend, printer and source it concerned.
        QCOMPARE(result.details.value("backendId").toString(), QString("com.orvo.print.qt"));
        QCOMPARE(result.details.value("printerId").toString(), QString("orvo-batch-pdf"));
        QCOMPARE(result.details.value("sourcePath").toString(), mDir.filePath("some.pdf"));
    }
};

ORVO_TEST_MAIN(TestBatchCups)
#include "tst_batch_cups.moc"
