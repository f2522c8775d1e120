// The prompter and opener seams answer tests from scripts.

#include "shell/Opener.h"
#include "shell/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QDialog>

using namespace vestra;

// Checks that calls made through prompter() and opener() reach the recorder a test has on its
// stack, not a real dialog or desktop. Constructing the recorder puts it in place, so each test
// creates it before the first call. Answers are queued up front, used up by the calls, and the
// calls are then read back from the recorder.
class TestPrompterSeam : public QObject
{
    Q_OBJECT

private slots:
    void unscriptedCallsAnswerAsCancel()
    {
        RecordingPrompter p;
        QCOMPARE(Prompter::instance(), &p);
        QCOMPARE(prompter().question(nullptr, "T", "Q?"), QMessageBox::No);
        // With Yes passed as the default button the unscripted answer is Yes; without one, above,
        // it is No.
        QCOMPARE(prompter().question(nullptr, "T", "Q?", QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::Yes),
                 QMessageBox::Yes);
        QVERIFY(prompter().openFileName(nullptr, "Open", "/tmp", "*.orvo", nullptr).isEmpty());
        // Starts true, so the check below fails unless text() itself clears it.
        bool ok = true;
        prompter().text(nullptr, "Name", "Name:", QLineEdit::Normal, "x", &ok);
        QVERIFY(!ok);
        QDialog dialog;
        dialog.setWindowTitle("D");
        QCOMPARE(prompter().exec(&dialog), int(QDialog::Rejected));
        // Two questions, one file name, one text and one dialog make 5, so the dialog is at index
        // 4.
        QCOMPARE(p.calls.size(), 5);
        QCOMPARE(p.calls.at(4).dialogClass, QString("QDialog"));
    }

    void scriptedAnswersAreUsedInOrder()
    {
        RecordingPrompter p;
        p.answerButton(QMessageBox::Save);
        p.answerPath("/tmp/a.orvo");
        // Taken by the same saveFileName() call as the path: five answers serve four calls.
        p.answerSelectedFilter("PNG images (*.png)");
        p.answerText("alice");
        p.answerDialog([](QDialog *d) {
            d->setObjectName("seen");
            return int(QDialog::Accepted);
        });
        QCOMPARE(prompter().warning(nullptr, "W", "text"), QMessageBox::Save);
        QString filter;
        QCOMPARE(prompter().saveFileName(nullptr, "Save", "", "", &filter), QString("/tmp/a.orvo"));
        QCOMPARE(filter, QString("PNG images (*.png)"));
        bool ok = false;
        // Index 0 is "bob", so "alice" can only come from the queued text.
        QCOMPARE(prompter().item(nullptr, "T", "L", {"bob", "alice"}, 0, false, &ok),
                 QString("alice"));
        QVERIFY(ok);
        QDialog dialog;
        QCOMPARE(prompter().exec(&dialog), int(QDialog::Accepted));
        QCOMPARE(dialog.objectName(), QString("seen"));
        QCOMPARE(p.callsOf("message").at(0).icon, QMessageBox::Warning);
        QCOMPARE(p.pendingAnswers(), 0);
    }

    void recordingOpenerRecordsAndUninstalls()
    {
        {
            // The inner scope destroys the recorder before the check that the desktop opener is
            // back.
            RecordingOpener o;
            o.result = false;
            QVERIFY(!opener().openUrl(QUrl("https://example.invalid/")));
            QCOMPARE(o.urls.size(), 1);
        }
        QVERIFY(dynamic_cast<DesktopOpener *>(Opener::instance()));
    }
};

ORVO_TEST_MAIN(TestPrompterSeam)
#include "tst_prompter_seam.moc"
