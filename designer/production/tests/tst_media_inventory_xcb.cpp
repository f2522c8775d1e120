// The media inventory tool on a real X server (xvfb-run, 1366 x 768, platform
// xcb): a movement file with a number that cannot be represented, or one that
// does not parse, is listed under the roll it names and refused, when
// applied, by the real message box that names the file and the number. The
// boxes are photographed into the build folder.

#include "InventoryFixture.h"
#include "production/MediaInventoryDialog.h"
#include "shell/tests/XcbTestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTimer>

#include <functional>

using namespace vestra;
using namespace inventorytest;

namespace {

// What the user saw of a message box.
struct ShownBox
{
    QString title;
    QString text;
    // Starts at NoIcon, so the later compare with Warning also fails when no box was seen.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QRect geometry;
};

// Watches for the next application-modal message box; once it is on the
// screen, `seen` looks at it and its OK button closes it, as the user would.
// A box that never shows within 10 s leaves `shown` empty.
void answerNextMessageBox(ShownBox *shown, const std::function<void(QMessageBox *)> &seen)
{
    // Timer and deadline live on the heap because this function returns before the box opens. The
    // lambda holds copies of the pointers and frees both objects on either way out. `shown` is
    // captured as a bare pointer, so the caller's ShownBox must outlive the wait.
    auto *timer = new QTimer;
    auto *deadline = new QElapsedTimer;
    deadline->start();
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // isVisible() turns true as soon as Qt shows the widget; isExposed() waits until the
        // window system has put the window on the screen. Without it the photograph could miss the
        // box. Another kind of modal widget gives a null cast here and the polling goes on.
        if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed()) {
            if (deadline->elapsed() > 10000) {
                timer->deleteLater();
                delete deadline;
            }
            return;
        }
        // Stopped before qWait() below, which runs the event loop: another tick in there would
        // enter this lambda again and use the deleted deadline.
        timer->stop();
        timer->deleteLater();
        delete deadline;
        // Pending layout requests are delivered now, so the box has its final size before its
        // geometry is read and the picture is taken.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QTest::qWait(50);
        shown->title = box->windowTitle();
        shown->text = box->text();
        shown->icon = box->icon();
        // frameGeometry() includes the window manager's frame, so the later on-screen check covers
        // the title bar too.
        shown->geometry = box->frameGeometry();
        // The mnemonic mark is dropped, so a button labelled "&OK" is recorded as "OK".
        for (QAbstractButton *button : box->buttons())
            shown->buttons << button->text().remove(QLatin1Char('&'));
        // Has to come before the click, which closes the box.
        seen(box);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    timer->start();
}

} // namespace

// One data-driven test over four movement files. Each data row holds the file's bytes, the seven
// table cells expected for it, the end of the status line and the exact text of the refusal.
class TestMediaInventoryXcb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the test functions. The screen size counts because the
        // box must later fit on that screen.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1366, 768));
    }

    void unreadableMovementsAreRefusedByName_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("statusNote");
        QTest::addColumn<QString>("message");
        // An object left open: each data row appends its own numbers and the closing brace.
        const QByteArray head = R"({"format": "ORVO_INVENTORY_MOVEMENT", "movementId": "odd", "rollId": "r1", )";
        const QString fileName = "odd.movement.json";
        const QString relative = "movements/incoming/" + fileName;
        const QString numbers = "The movement file %1 cannot be applied. These numbers cannot be read:\n%2";
        // 1e400 is correct JSON grammar but beyond the largest double, about 1.8e308. The readable
        // numbers still appear as 100 and 50.00, and the box quotes the number as it was written
        // in the file.
        QTest::newRow("1e400") << head + R"("quantity": 100, "labelLengthMm": 50, "setupWasteMm": 1e400})"
                               << QStringList{"Incoming", "odd", "r1", "100", "50.00", "", fileName}
                               << " Numbers that cannot be read: " + relative + " (setupWasteMm)."
                               << numbers.arg(fileName, "setupWasteMm = 1e400 (allowed: 0 to 1000000)");
        // A bare NaN is not JSON, yet this file is expected to be listed with its movement id,
        // roll and label length, unlike the last data row, where only the roll is recovered.
        QTest::newRow("NaN") << head + R"("quantity": NaN, "labelLengthMm": 50})"
                             << QStringList{"Incoming", "odd", "r1", "", "50.00", "", fileName}
                             << " Numbers that cannot be read: " + relative + " (quantity)."
                             << numbers.arg(fileName,
                                            "quantity = NaN (allowed: a whole number from 1 to 10000000)");
        // In quotes NaN is an ordinary JSON string, so the file parses. The quantity then shows as
        // 0, the status line reports nothing unreadable, and the refusal names the movement id and
        // the allowed range instead of the file.
        QTest::newRow("NaN as text")
            << head + R"("quantity": "NaN", "labelLengthMm": 50})"
            << QStringList{"Incoming", "odd", "r1", "0", "50.00", "0.0", fileName} << " low-stock rolls."
            << "The movement odd cannot be applied. These values are missing, not numbers or outside their "
               "ranges:\nquantity: a whole number from 1 to 10000000";
        // The comma before the closing brace breaks the syntax. The second cell falls back to the
        // file name without its last suffix, "odd.movement", while r1 still stands in the roll
        // column.
        QTest::newRow("does not parse") << head + R"("quantity": 100, "labelLengthMm": 50,})"
                                        << QStringList{"Incoming", "odd.movement", "", "", "", "", fileName}
                                        << " Unreadable: " + relative + "."
                                        << "The movement file " + fileName
                                               + " cannot be parsed: it holds no JSON object.";
    }

    void unreadableMovementsAreRefusedByName()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, row);
        QFETCH(QString, statusNote);
        QFETCH(QString, message);
        Workspace ws;
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 50000, 5000));
        // Written as raw text because not every row's content is valid JSON.
        writeText(ws.file("movements/incoming/odd.movement.json"), content);

        MediaInventoryDialog dialog;
        dialog.findChild<QLineEdit *>("workspaceEdit")->setText(ws.root());
        dialog.refreshInventoryView();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *table = dialog.findChild<QTableView *>("movementTable");
        QStringList cells;
        // Comparing whole lists also pins the column count: an added or dropped column changes the
        // length.
        for (int c = 0; c < table->model()->columnCount(); ++c)
            cells << table->model()->index(0, c).data().toString();
        QCOMPARE(cells, row);
        const QString status = dialog.findChild<QLabel *>("statusLine")->text();
        QVERIFY2(status.endsWith(statusNote), qPrintable(status));

        // Taken before the first click, so a write caused by selecting the row would show up as
        // well.
        const QString before = allFiles(ws.dir.path());
        // The cells are drawn on the viewport and visualRect() answers in its coordinates, so the
        // click goes there and not to the table itself.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(0, 1)).center());
        QCOMPARE(table->currentIndex().row(), 0);
        ShownBox shown;
        const QString shot = QStringLiteral(ORVO_BINARY_DIR "/media-inventory-refusal-%1.png")
                                 .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        // Armed before the click, because the box is modal: the checks below run straight after
        // the click and count on the box having been seen and closed by then. grabWindow(0) takes
        // the whole screen, not just the box.
        answerNextMessageBox(&shown, [&](QMessageBox *) {
            QGuiApplication::primaryScreen()->grabWindow(0).save(shot);
        });
        QTest::mouseClick(dialog.findChild<QPushButton *>("applyMovementButton"), Qt::LeftButton);

        QCOMPARE(shown.title, QString("Apply Movement"));
        QCOMPARE(shown.text, message);
        QCOMPARE(shown.icon, QMessageBox::Warning);
        QCOMPARE(shown.buttons, QStringList{"OK"});
        QVERIFY2(QGuiApplication::primaryScreen()->availableGeometry().contains(shown.geometry),
                 qPrintable(QString("box at %1,%2 %3x%4").arg(shown.geometry.x()).arg(shown.geometry.y())
                                .arg(shown.geometry.width()).arg(shown.geometry.height())));
        // QFileInfo gives size 0 for a file that does not exist, so this also catches a picture
        // that was not saved.
        QVERIFY(QFileInfo(shot).size() > 0);
        // Nothing was written; the box closed and the tool takes the next command.
        QCOMPARE(allFiles(ws.dir.path()), before);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(jq(".remainingMm", {ws.file("rolls/r1.json")}), QString("50000"));
    }
};

int main(int argc, char *argv[])
{
    return orvo::test::runOnXcb<TestMediaInventoryXcb>(argc, argv);
}

#include "tst_media_inventory_xcb.moc"
