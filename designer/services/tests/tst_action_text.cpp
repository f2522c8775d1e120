// Menu entry texts reused as plain words and plain words put into entries.

#include "services/AccessKey.h"
#include "tests/support/TestMain.h"

#include <QKeySequence>

using namespace vestra;

// Checks withoutAccessKey() on its own through a table of entries, then together with
// inMenuEntry() on a description placed inside a translated entry.
class TestActionText : public QObject
{
    Q_OBJECT

private slots:
    void withoutAccessLetter_data()
    {
        // The column names must match the names used in QFETCH and QTEST, which look the values up
        // by text.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("plain");
        QTest::newRow("letter") << "&Undo" << "Undo";
        QTest::newRow("inside") << "Save &As..." << "Save As...";
        // Both uses of "&" in one entry: the doubled one becomes a single "&", the one before "R"
        // disappears.
        QTest::newRow("doubled and letter") << "Users && &Roles..." << "Users & Roles...";
        QTest::newRow("and before a blank") << "Print & Export" << "Print & Export";
        // Here the letter is not part of the word, so the brackets go with it.
        QTest::newRow("cjk") << QString::fromUtf8("ファイル(&F)") << QString::fromUtf8("ファイル");
        QTest::newRow("cjk with ellipsis") << QString::fromUtf8("開く(&O)...") << QString::fromUtf8("開く...");
        QTest::newRow("none") << "Guides" << "Guides";
        QTest::newRow("trailing") << "Fish &" << "Fish &";
    }
    void withoutAccessLetter()
    {
        QFETCH(QString, entry);
        QTEST(withoutAccessKey(entry), "plain");
    }

    // A description with "&" shows as itself in "Undo %1" and takes no letter
    // from the entry.
    void inMenuEntryKeepsTheEntrysLetter()
    {
        const QString entry = QStringLiteral("&Annuler %1").arg(inMenuEntry(QStringLiteral("Users & Roles")));
        // The letter must come from "&Annuler", giving Alt+A, and not from the inserted
        // description.
        QCOMPARE(QKeySequence::mnemonic(entry), QKeySequence(Qt::ALT | Qt::Key_A));
        QCOMPARE(withoutAccessKey(entry), QStringLiteral("Annuler Users & Roles"));
    }
};

ORVO_TEST_MAIN(TestActionText)
#include "tst_action_text.moc"
