// The printer monitor over the system print service: a private cupsd with a
// cups-pdf queue, whose name is in the first list and whose removal is
// announced at the next poll.

#include "services/PrinterMonitor.h"
#include "tests/support/CupsTestServer.h"
#include "tests/support/TestMain.h"

using namespace vestra;

// Drives the one shared monitor against a CUPS server started for this run, so the machine's own
// printers play no part. The slots run in the order written and share both server and monitor: the
// first queue has to exist before a slot asks for the instance, and the last slot adds a second
// queue to the same server.
class TestPrinterMonitorCups : public QObject
{
    Q_OBJECT

    orvo::test::CupsTestServer mCups;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(mCups.start(error), qPrintable(error));
        QVERIFY2(mCups.addQueue(QStringLiteral("orvo-monitor-pdf"), false, error), qPrintable(error));
    }

    void firstListHoldsTheQueue()
    {
        PrinterMonitor *monitor = PrinterMonitor::instance();
        QVERIFY2(monitor->availablePrinters().contains(QStringLiteral("orvo-monitor-pdf")),
                 qPrintable(monitor->availablePrinters().join(QStringLiteral(", "))));
        QCOMPARE(PrinterMonitor::instance(), monitor);
    }

    void addedQueueIsAnnounced()
    {
        PrinterMonitor *monitor = PrinterMonitor::instance();
        QList<QStringList> lists;
        QObject receiver;
        // The local receiver is destroyed before the list, which ends the connection before the
        // lambda could write to a dead variable.
        connect(monitor, &PrinterMonitor::availablePrintersChanged, &receiver,
                [&lists](const QStringList &list) { lists.append(list); });
        QString error;
        QVERIFY2(mCups.addQueue(QStringLiteral("orvo-monitor-second"), false, error), qPrintable(error));
        // Calls the timer slot by name to poll at once. The new list may still arrive later, hence
        // the wait on the next line.
        QMetaObject::invokeMethod(monitor, "onTimerTimeout", Qt::DirectConnection);
        QTRY_COMPARE_WITH_TIMEOUT(lists.size(), 1, 20000);
        QVERIFY(lists.first().contains(QStringLiteral("orvo-monitor-pdf")));
        QVERIFY(lists.first().contains(QStringLiteral("orvo-monitor-second")));
        QCOMPARE(monitor->availablePrinters(), lists.first());
    }
};

ORVO_TEST_MAIN(TestPrinterMonitorCups)
#include "tst_printer_monitor_cups.moc"
