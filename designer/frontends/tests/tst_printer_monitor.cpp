// The printer monitor with injected name sources: what counts as a change,
// the first list, dropped ticks during a slow poll and the single instance.

#include "services/PrinterMonitor.h"
#include "tests/support/TestMain.h"

#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>

using namespace vestra;

namespace {

// Answers from a list that the test changes; counts its calls.
struct ScriptedNames
{
    // Guards names, which the test thread writes while a pool thread may be reading it. The call
    // counter is atomic and needs no lock.
    QMutex mutex;
    QStringList names;
    std::atomic<int> calls{0};

    void set(const QStringList &list)
    {
        QMutexLocker locker(&mutex);
        names = list;
    }

    // The returned function keeps a pointer to this object, so the object must outlive the
    // monitor. The tests ensure this by declaring it first.
    PrinterMonitor::NameSource source()
    {
        return [this]() {
            // Counted on entry, before the list is read. A higher count therefore means that a
            // poll has begun, not that it has ended.
            ++calls;
            QMutexLocker locker(&mutex);
            return names;
        };
    }
};

// Collects the announced lists on the GUI thread, as the print page does.
struct ChangeLog : QObject
{
    explicit ChangeLog(PrinterMonitor *monitor)
    {
        // With this object as context, a signal sent from a pool thread is queued to the thread
        // the object lives in. It arrives only while that thread runs its event loop, as in qWait
        // or the QTRY macros.
        connect(monitor, &PrinterMonitor::availablePrintersChanged, this, [this](const QStringList &list) {
            lists.append(list);
            threads.append(QThread::currentThread());
        });
    }
    QList<QStringList> lists;
    QList<QThread *> threads;
};

// One poll, started the way a timer tick starts it, waited for.
void tick(PrinterMonitor *monitor)
{
    // The direct call runs the slot before returning, but the poll it starts goes to another
    // thread, so callers still have to wait for the result. The slot is found by its name at run
    // time.
    QMetaObject::invokeMethod(monitor, "onTimerTimeout", Qt::DirectConnection);
}

} // namespace

class TestPrinterMonitor : public QObject
{
    Q_OBJECT

private slots:
    void constructorTakesTheFirstList()
    {
        ScriptedNames names;
        names.set({QStringLiteral("Office"), QStringLiteral("Labels")});
        PrinterMonitor monitor(names.source());
        // Already 1 without any waiting, so the constructor asks the source itself and does not
        // leave it to a later poll.
        QCOMPARE(names.calls.load(), 1);
        QCOMPARE(monitor.availablePrinters(), (QStringList{QStringLiteral("Office"), QStringLiteral("Labels")}));
        QVERIFY(!monitor.parent());
        auto *timer = monitor.findChild<QTimer *>();
        QVERIFY(timer);
        // Ten seconds, in milliseconds. The other tests call tick() so as not to wait for it.
        QCOMPARE(timer->interval(), 10000);
        QVERIFY(timer->isActive());
        QVERIFY(!timer->isSingleShot());

        // Before the first poll the constructor's list stands, also when the
        // service already answers otherwise.
        names.set({QStringLiteral("Other")});
        QCOMPARE(monitor.availablePrinters(), (QStringList{QStringLiteral("Office"), QStringLiteral("Labels")}));
    }

    // Lists are compared exactly, so a changed order or letter case is a change. An empty list is
    // an ordinary value: going to or from it is announced, staying empty is not.
    void changes_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("announced");
        const QStringList two{QStringLiteral("Office"), QStringLiteral("Labels")};
        QTest::newRow("same list") << two << two << false;
        QTest::newRow("other order") << two << QStringList{QStringLiteral("Labels"), QStringLiteral("Office")} << true;
        QTest::newRow("letter case") << two << QStringList{QStringLiteral("office"), QStringLiteral("Labels")} << true;
        QTest::newRow("emptied") << two << QStringList() << true;
        QTest::newRow("first printer") << QStringList() << QStringList{QStringLiteral("New")} << true;
        QTest::newRow("still none") << QStringList() << QStringList() << false;
        QTest::newRow("one more") << two << (two + QStringList{QStringLiteral("Third")}) << true;
    }

    void changes()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(bool, announced);
        ScriptedNames names;
        names.set(before);
        PrinterMonitor monitor(names.source());
        ChangeLog changes(&monitor);
        names.set(after);
        tick(&monitor);
        // One call by the constructor plus one by the first tick.
        QTRY_COMPARE(names.calls.load(), 2);
        // A second poll of the same answer announces nothing more.
        QTest::qWait(50);
        // The count of 2 was reached when the first poll began. Without the pause above, this tick
        // could fall into that poll and be dropped, and the count would never reach 3.
        tick(&monitor);
        QTRY_COMPARE(names.calls.load(), 3);
        // That nothing more is announced cannot be waited for as a condition, so a fixed time is
        // given for a wrongly queued signal to arrive.
        QTest::qWait(100);
        QCOMPARE(changes.lists.size(), announced ? 1 : 0);
        if (announced) {
            QCOMPARE(changes.lists.first(), after);
            QCOMPARE(changes.threads.first(), QThread::currentThread());
        }
        QCOMPARE(monitor.availablePrinters(), after);
    }

    // The signal comes from the pool thread that ran the poll.
    void announcedFromThePollThread()
    {
        ScriptedNames names;
        PrinterMonitor monitor(names.source());
        QThread *emitter = nullptr;
        QStringList seen;
        // The direct connection runs the lambda in whichever thread emits, which is what makes the
        // emitter visible. ChangeLog would be called on the test thread instead.
        connect(&monitor, &PrinterMonitor::availablePrintersChanged, &monitor,
                [&](const QStringList &list) {
                    emitter = QThread::currentThread();
                    seen = list;
                },
                Qt::DirectConnection);
        // The monitor began with an empty list, so a single name is enough to be a change.
        names.set({QStringLiteral("P")});
        tick(&monitor);
        QTRY_VERIFY(emitter);
        QVERIFY(emitter != QThread::currentThread());
        QCOMPARE(seen, QStringList{QStringLiteral("P")});
    }

    // Ticks while a poll runs are dropped; the next tick after it polls.
    void slowPoll()
    {
        // "entered" tells the test that the poll is inside the source, and "release" holds it
        // there until the test lets go.
        QSemaphore entered;
        QSemaphore release;
        std::atomic<int> calls{0};
        std::atomic<bool> slow{false};
        int starts = 0;
        PrinterMonitor monitor(
            [&]() {
                ++calls;
                // Still false while the constructor runs. Otherwise its own query would block the
                // test thread, with nobody left to release it.
                if (slow) {
                    entered.release();
                    release.acquire();
                    return QStringList{QStringLiteral("Slow")};
                }
                return QStringList();
            },
            [&](std::function<void()> task) {
                // Counts the polls actually started, then hands the task to the usual pool. The
                // constructor's query does not pass through here, so the first tick gives 1.
                ++starts;
                return PrinterMonitor::startOnSharedPool(std::move(task));
            });
        ChangeLog changes(&monitor);
        QCOMPARE(calls.load(), 1);
        slow = true;
        tick(&monitor);
        // Makes sure that the poll is under way before the next two ticks; otherwise they would
        // not be testing the overlap.
        QVERIFY(entered.tryAcquire(1, 10000));
        tick(&monitor);
        tick(&monitor);
        // One start after three ticks: the two that came during the poll were neither run nor kept
        // for later.
        QCOMPARE(starts, 1);
        QCOMPARE(calls.load(), 2);
        // Cleared before the release so that the next poll returns at once with an empty list. The
        // held poll is already past the check and still answers "Slow".
        slow = false;
        release.release();
        QTRY_COMPARE(changes.lists.size(), 1);
        QCOMPARE(changes.lists.first(), QStringList{QStringLiteral("Slow")});
        // The announcement can arrive before the pool task has finished, and a tick in that gap
        // would be dropped too.
        QThreadPool::globalInstance()->waitForDone();
        tick(&monitor);
        QCOMPARE(starts, 2);
        QTRY_COMPARE(calls.load(), 3);
        QTRY_COMPARE(changes.lists.size(), 2);
        QCOMPARE(changes.lists.last(), QStringList());
    }

    // One monitor per process, and one query by its constructor.
    void singleInstance()
    {
        std::atomic<int> calls{0};
        // Has to be set before the first instance() call, because creating the monitor queries it.
        // The count stays at 1 after the second call, which returns the same object.
        PrinterMonitor::setInstanceNameSource([&calls]() {
            ++calls;
            return QStringList{QStringLiteral("Only")};
        });
        PrinterMonitor *first = PrinterMonitor::instance();
        PrinterMonitor *second = PrinterMonitor::instance();
        QCOMPARE(first, second);
        QCOMPARE(calls.load(), 1);
        QCOMPARE(first->availablePrinters(), QStringList{QStringLiteral("Only")});
        QVERIFY(!first->parent());
        PrinterMonitor::setInstanceNameSource({});
    }

    // Callers on any thread get the cache while polls replace it.
    void readersOnOtherThreads()
    {
        ScriptedNames names;
        names.set({QStringLiteral("A")});
        PrinterMonitor monitor(names.source());
        std::atomic<bool> stop{false};
        std::atomic<int> bad{0};
        QThread *reader = QThread::create([&]() {
            while (!stop) {
                const QStringList list = monitor.availablePrinters();
                // A reader may see the old or the new list, but never an empty or mixed one.
                if (list.size() != 1 || (list.first() != QLatin1String("A") && list.first() != QLatin1String("B")))
                    ++bad;
            }
        });
        reader->start();
        for (int i = 0; i < 50; ++i) {
            // Starts with "B" at i = 0, which differs from the initial "A", and then alternates,
            // so each poll replaces the cached list.
            names.set({i % 2 ? QStringLiteral("A") : QStringLiteral("B")});
            tick(&monitor);
            // The constructor made call 1, so tick i makes call i + 2: 2 for the first round and
            // 51 for the last, i = 49.
            QTRY_VERIFY(names.calls.load() == i + 2);
            // Lets the poll end before the next tick, which would otherwise be dropped and leave
            // the count one short.
            QThreadPool::globalInstance()->waitForDone();
        }
        // The reader loops until this is set, so it must come before wait(); the thread object is
        // deleted only once the thread has finished.
        stop = true;
        reader->wait();
        delete reader;
        QCOMPARE(bad.load(), 0);
    }
};

ORVO_TEST_MAIN(TestPrinterMonitor)
#include "tst_printer_monitor.moc"
