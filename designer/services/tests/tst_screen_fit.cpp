// Windows, columns, button rows and input fields that fit the screen they
// open on.

#include "services/ColumnFit.h"
#include "services/FlowLayout.h"
#include "services/Prompter.h"
#include "services/ScreenFit.h"
#include "services/WrappedCaption.h"
#include "tests/support/TestMain.h"

#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace vestra;

// Checks the size arithmetic that keeps windows, table columns, button rows, captions and input
// fields within the room they have. The pure calculations run on fixed numbers from data tables,
// while the widget tests derive their limits from the real screen, size hints and font metrics, so
// they do not depend on one style or resolution. Where a layout has to settle first, a test
// delivers the pending layout requests itself or waits for the window to be exposed before it
// measures.
class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void fitRectInto_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QRect>("expected");
        // The area is 1366×768 below a 24 px panel.
        QTest::newRow("inside stays") << QRect(100, 100, 400, 300) << QRect(100, 100, 400, 300);
        // Both sides exceed the area, so the result is the area itself, with its top at 24 and its
        // height 768 - 24 = 744.
        QTest::newRow("too large shrinks to the area")
            << QRect(0, 0, 1929, 876) << QRect(0, 24, 1366, 744);
        // The size is kept and the far edges are aligned: x = 1366 - 400 = 966 and y = 24 + 744 -
        // 300 = 468.
        QTest::newRow("past the right and bottom moves back")
            << QRect(1200, 700, 400, 300) << QRect(966, 468, 400, 300);
        QTest::newRow("above and left of the area moves in")
            << QRect(-50, 0, 400, 300) << QRect(0, 24, 400, 300);
        // Each axis is handled on its own: the height is cut from 900 to 744 and the top moves to
        // 24, while x and width stay because 300 + 500 is within 1366.
        QTest::newRow("too tall and below keeps its width")
            << QRect(300, 500, 500, 900) << QRect(300, 24, 500, 744);
    }

    void fitRectInto()
    {
        QFETCH(QRect, rect);
        QFETCH(QRect, expected);
        // The vestra:: prefix is needed because this slot has the same name and would hide the
        // free function.
        QCOMPARE(vestra::fitRectInto(rect, QRect(0, 24, 1366, 744)), expected);
    }

    void dialogSizesAreClampedToTheScreen()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QDialog big;
        // Sizes are taken relative to the real screen, so the request is too large whatever the
        // resolution is.
        resizeWithinScreen(&big, area.size() + QSize(500, 300));
        QCOMPARE(big.size(), area.size());

        QDialog tall;
        // Only the height is over the limit, so the width of 200 must come through unchanged.
        resizeWithinScreen(&tall, QSize(200, area.height() + 100));
        QCOMPARE(tall.size(), QSize(200, area.height()));

        QDialog small;
        resizeWithinScreen(&small, QSize(300, 200));
        QCOMPARE(small.size(), QSize(300, 200));

        QDialog offScreen;
        // right() is the last column inside the area, so 101 of the 400 pixels start on the screen
        // and 299 hang off. The window has to move and must not shrink.
        offScreen.setGeometry(QRect(QPoint(area.right() - 100, area.top() + 40), QSize(400, 300)));
        keepWithinScreen(&offScreen);
        QVERIFY(area.contains(offScreen.geometry()));
        QCOMPARE(offScreen.size(), QSize(400, 300));
    }

    void shareColumnWidths_data()
    {
        QTest::addColumn<QList<int>>("wanted");
        QTest::addColumn<int>("available");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<int>("yielding"); // the column narrowed first, or -1
        QTest::newRow("all fit") << QList<int>{50, 100, 80} << 300 << QList<int>{50, 100, 80} << -1;
        // The narrow columns keep their widths and the wide one gets the rest: 400 - 50 - 60 =
        // 290.
        QTest::newRow("one wide column takes what is left")
            << QList<int>{50, 60, 900} << 400 << QList<int>{50, 60, 290} << -1;
        // After 50 and 40 are served, 400 remain for two columns that both want more, which gives
        // 200 each.
        QTest::newRow("two wide columns share")
            << QList<int>{50, 500, 600, 40} << 490 << QList<int>{50, 200, 200, 40} << -1;
        // An even share would be 60 / 3 = 20, so the minimum of 48 wins and the sum of 144 exceeds
        // the available 60.
        QTest::newRow("never below the minimum")
            << QList<int>{300, 300, 300} << 60 << QList<int>{48, 48, 48} << -1;
        // A width of 0 marks a hidden column; it is not raised to the minimum and takes no share,
        // so the others get 300 / 2 = 150.
        QTest::newRow("hidden columns stay hidden")
            << QList<int>{0, 400, 400} << 300 << QList<int>{0, 150, 150} << -1;
        QTest::newRow("no columns") << QList<int>{} << 300 << QList<int>{} << -1;
        // The columns want 750 and have 600, so column 2 alone gives up the missing 150 and ends
        // at 250.
        QTest::newRow("yielding column gives up what is missing")
            << QList<int>{50, 300, 400} << 600 << QList<int>{50, 300, 250} << 2;
        // Column 3 can give up no more than 400 - 48 = 352, which is not enough. With it at 48,
        // the remaining 450 less the 50 of the first column leaves 200 for each of the two wide
        // ones.
        QTest::newRow("yielding column at its minimum, the others share")
            << QList<int>{50, 500, 600, 400} << 498 << QList<int>{50, 200, 200, 48} << 3;
        QTest::newRow("yielding, all fit") << QList<int>{50, 100, 80} << 300 << QList<int>{50, 100, 80} << 0;
    }

    void shareColumnWidths()
    {
        QFETCH(QList<int>, wanted);
        QFETCH(int, available);
        QFETCH(QList<int>, expected);
        QFETCH(int, yielding);
        // Rows without a yielding column also run the call without that argument, so leaving it
        // out must equal passing -1.
        if (yielding < 0)
            QCOMPARE(vestra::shareColumnWidths(wanted, available, 48), expected);
        QCOMPARE(vestra::shareColumnWidths(wanted, available, 48, yielding), expected);
    }

    // A row of buttons wraps into as many rows as the width needs; every
    // button keeps its size, its order and its place inside the layout.
    // A flow row keeps the rows its buttons wrap into as its least height,
    // so a parent that reads least sizes only never squeezes them.
    void flowRowKeepsItsRowsAsLeastHeight()
    {
        QWidget page;
        auto *column = new QVBoxLayout(&page);
        column->setContentsMargins(0, 0, 0, 0);
        auto *row = new FlowRow();
        QList<QPushButton *> buttons;
        for (int i = 0; i < 6; ++i) {
            buttons << new QPushButton(QStringLiteral("Copy Record Number %1").arg(i));
            row->flow()->addWidget(buttons.last());
        }
        column->addWidget(row);
        const int one = buttons.first()->sizeHint().height();
        // Room for about two buttons in a row, so six buttons need at least three rows.
        const int narrow = buttons.first()->sizeHint().width() * 2 + 10;
        // The height of 10 is far too small on purpose: the least height must come from the
        // wrapped rows and not from the space the page happens to have.
        page.resize(narrow, 10);
        page.show();
        // Delivers the queued layout requests now, since no event loop runs between the resize and
        // the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY2(row->minimumHeight() >= 3 * one, qPrintable(QString::number(row->minimumHeight())));
        QVERIFY(page.minimumSizeHint().height() >= 3 * one);
        // At exactly the least height the page reports, all the buttons must still lie inside the
        // row.
        page.resize(narrow, page.minimumSizeHint().height());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QPushButton *b : buttons)
            QVERIFY2(row->rect().contains(b->geometry()), qPrintable(b->text()));
        // Wide enough for one row: the least height is one row again.
        page.resize(narrow * 4, 200);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(row->minimumHeight(), one);
    }

    void wrapCaptionBreaksAtSpaces_data()
    {
        QTest::addColumn<QString>("caption");
        // Counts characters of room, which the test turns into pixels by measuring that many x
        // characters.
        QTest::addColumn<int>("words"); // of room
        QTest::addColumn<QString>("wrapped");
        QTest::newRow("fits") << QStringLiteral("aaa bbb") << 7 << QStringLiteral("aaa bbb");
        // "aaa bbb" fills the 7 characters exactly and still fits; adding " ccc" would make 11.
        QTest::newRow("two lines") << QStringLiteral("aaa bbb ccc") << 7 << QStringLiteral("aaa bbb\nccc");
        // The word of 12 characters is wider than the room of 5, yet it is not split and gets a
        // line of its own.
        QTest::newRow("long word alone") << QStringLiteral("aaa bbbbbbbbbbbb c") << 5
                                         << QStringLiteral("aaa\nbbbbbbbbbbbb\nc");
    }

    void wrapCaptionBreaksAtSpaces()
    {
        QFETCH(QString, caption);
        QFETCH(int, words);
        QFETCH(QString, wrapped);
        // A fixed-width font makes the measured x characters stand for any letters in the caption.
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        const QFontMetrics metrics(font);
        QCOMPARE(wrapCaption(caption, metrics, metrics.horizontalAdvance(QString(words, QLatin1Char('x')))), wrapped);
    }

    void flowLayoutWraps()
    {
        QWidget holder;
        auto *flow = new FlowLayout(&holder);
        flow->setContentsMargins(0, 0, 0, 0);
        flow->setSpacing(6);
        QList<QPushButton *> buttons;
        for (int i = 0; i < 12; ++i) {
            buttons << new QPushButton(QStringLiteral("Button number %1").arg(i));
            flow->addWidget(buttons.last());
        }
        int total = 0;
        // Counts a gap after the last button too, so a single row has 6 pixels to spare.
        for (QPushButton *b : buttons)
            total += b->sizeHint().width() + 6;

        QCOMPARE(flow->heightForWidth(total), buttons.first()->sizeHint().height());
        // A third of the one-row width cannot hold the buttons in two rows, hence at least three.
        const int narrow = total / 3;
        const int height = flow->heightForWidth(narrow);
        QVERIFY(height >= 3 * buttons.first()->sizeHint().height());
        // The least width must not be that of the single row, or a holder could never become
        // narrow enough to wrap.
        QVERIFY(flow->minimumSize().width() <= narrow);

        const QRect area(0, 0, narrow, height);
        flow->setGeometry(area);
        // Starts above and left of the area so that a first button at 0, 0 counts as being after
        // it.
        QPoint previous(-1, -1);
        for (QPushButton *b : buttons) {
            QVERIFY2(area.contains(b->geometry()), qPrintable(b->text()));
            QCOMPARE(b->size(), b->sizeHint());
            // Reading order: right of the previous one, or on a lower row.
            const QPoint at = b->geometry().topLeft();
            QVERIFY(at.y() > previous.y() || (at.y() == previous.y() && at.x() > previous.x()));
            previous = at;
        }
    }

    void inputDialogShowsTheWholeProposedValue()
    {
        const QString value = QStringLiteral("Reusable object 2024-05-01 12.30 for the cold chain line");
        QInputDialog dialog;
        dialog.setLabelText(QStringLiteral("Name"));
        dialog.setTextValue(value);
        fitInputDialogToValue(&dialog);
        dialog.show();
        // The field has its final width only once the dialog is laid out and shown, so measuring
        // waits for that.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *field = dialog.findChild<QLineEdit *>();
        QVERIFY(field);
        // The whole text shows: from its start to its end the cursor moves
        // by the whole text width, without the text scrolling.
        const auto cursorAt = [field](int position) {
            field->setCursorPosition(position);
            field->repaint(); // the field scrolls its text when it paints
            return field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        };
        const QRect start = cursorAt(0);
        const QRect end = cursorAt(int(value.size()));
        const int textWidth = field->fontMetrics().horizontalAdvance(value);
        // If the field had scrolled, the cursor would have travelled less than the width of the
        // text.
        QCOMPARE(end.left() - start.left(), textWidth);
        QVERIFY(end.right() <= field->width());

        // A short value keeps the field at its usual width.
        QInputDialog shortValue;
        shortValue.setTextValue(QStringLiteral("Box"));
        fitInputDialogToValue(&shortValue);
        auto *shortField = shortValue.findChild<QLineEdit *>();
        // A minimum no larger than the size hint means the call did not force the field wider.
        QVERIFY(shortField->minimumWidth() <= shortField->sizeHint().width());
    }
};

ORVO_TEST_MAIN(TestScreenFit)
#include "tst_screen_fit.moc"
