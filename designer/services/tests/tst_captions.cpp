// Captions as screen readers read them, and check boxes whose caption is
// shortened to the room they get.

#include "services/AccessKey.h"
#include "services/ElidingCheckBox.h"

#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include "tests/support/TestMain.h"

using namespace vestra;

class TstCaptions : public QObject
{
    Q_OBJECT

private slots:
    void accessKeys_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<bool>("marked");
        QTest::newRow("leading") << "&Editor" << "Editor" << true;
        QTest::newRow("inside") << QString::fromUtf8("É&diteur") << QString::fromUtf8("Éditeur") << true;
        QTest::newRow("bracketed") << QString::fromUtf8("エディター(&E)") << QString::fromUtf8("エディター") << true;
        QTest::newRow("bracketed before dots")
            << QString::fromUtf8("開く(&O)...") << QString::fromUtf8("開く...") << true;
        QTest::newRow("doubled") << "Fish && Chips" << "Fish & Chips" << false;
        QTest::newRow("plain ampersand") << "Fish & Chips" << "Fish & Chips" << false;
        QTest::newRow("none") << "Objects" << "Objects" << false;
        QTest::newRow("trailing") << "Save &" << "Save &" << false;
    }

    // The spoken caption keeps no access letter; a caption without one stays.
    void accessKeys()
    {
        QFETCH(QString, caption);
        QFETCH(QString, spoken);
        QFETCH(bool, marked);
        QCOMPARE(withoutAccessKey(caption), spoken);
        QCOMPARE(hasAccessKeyMark(caption), marked);
        QVERIFY(!hasAccessKeyMark(withoutAccessKey(caption)));
    }

    // In a narrow column the caption is shortened with "…" and whole in the
    // tool tip; with room again it shows whole without a tool tip. Screen
    // readers and the layout always get the whole caption.
    void elidesToItsWidth()
    {
        QWidget column;
        auto *layout = new QVBoxLayout(&column);
        const QString caption = QString::fromUtf8("ファイルフォルダー用ラベル and a long English tail");
        auto *check = new ElidingCheckBox(caption);
        layout->addWidget(check);
        const int whole = check->sizeHint().width();
        QVERIFY(check->minimumSizeHint().width() < whole / 2);

        column.resize(whole / 2, 40);
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(&column));
        QVERIFY(check->width() < whole);
        QVERIFY(check->isElided());
        QVERIFY(check->text().endsWith(QChar(0x2026)));
        QVERIFY(check->fontMetrics().horizontalAdvance(check->text()) < check->width());
        QCOMPARE(check->toolTip(), caption);
        QCOMPARE(check->accessibleName(), caption);
        QCOMPARE(check->sizeHint().width(), whole);

        column.resize(whole + 40, 40);
        QTRY_VERIFY(!check->isElided());
        QCOMPARE(check->text(), caption);
        QVERIFY(check->toolTip().isEmpty());

        // Checking it still works through the shortened caption.
        column.resize(whole / 2, 40);
        QTRY_VERIFY(check->isElided());
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
        QVERIFY(check->isChecked());
    }
};

ORVO_TEST_MAIN(TstCaptions)
#include "tst_captions.moc"
