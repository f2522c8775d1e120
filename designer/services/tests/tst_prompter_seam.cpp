// The prompter and opener seams answer tests from scripts.

#include "services/Opener.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QDialog>
#include <QTemporaryDir>

using namespace vestra;

class TestPrompterSeam : public QObject
{
    Q_OBJECT

private slots:
    void unscriptedCallsAnswerAsCancel()
    {
        RecordingPrompter p;
        QCOMPARE(Prompter::instance(), &p);
        QCOMPARE(prompter().question(nullptr, "T", "Q?"), QMessageBox::No);
        QCOMPARE(prompter().question(nullptr, "T", "Q?", QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::Yes),
                 QMessageBox::Yes);
        QVERIFY(prompter().openFileName(nullptr, "Open", "/tmp", "*.orvo", nullptr).isEmpty());
        // Starts as true so that the check proves the cancelled call wrote false.
        bool ok = true;
        prompter().text(nullptr, "Name", "Name:", QLineEdit::Normal, "x", &ok);
        QVERIFY(!ok);
        QDialog dialog;
        dialog.setWindowTitle("D");
        QCOMPARE(prompter().exec(&dialog), int(QDialog::Rejected));
        // Two questions, one file chooser, one text input and one exec make five, so index 4 is
        // the dialog.
        QCOMPARE(p.calls.size(), 5);
        QCOMPARE(p.calls.at(4).dialogClass, QString("QDialog"));
    }

    void scriptedAnswersAreUsedInOrder()
    {
        RecordingPrompter p;
        p.answerButton(QMessageBox::Save);
        p.answerPath("/tmp/a.orvo");
        p.answerSelectedFilter("PNG images (*.png)");
        p.answerText("alice");
        // The handler gets the very dialog passed to exec(), and its return value becomes the
        // result of exec().
        p.answerDialog([](QDialog *d) {
            d->setObjectName("seen");
            return int(QDialog::Accepted);
        });
        QCOMPARE(prompter().warning(nullptr, "W", "text"), QMessageBox::Save);
        QString filter;
        // One save call uses up two queued answers, the path and the selected filter.
        QCOMPARE(prompter().saveFileName(nullptr, "Save", "", "", &filter), QString("/tmp/a.orvo"));
        QCOMPARE(filter, QString("PNG images (*.png)"));
        bool ok = false;
        // Index 0 preselects "bob", so getting "alice" shows the queued text won over the default.
        QCOMPARE(prompter().item(nullptr, "T", "L", {"bob", "alice"}, 0, false, &ok),
                 QString("alice"));
        QVERIFY(ok);
        QDialog dialog;
        QCOMPARE(prompter().exec(&dialog), int(QDialog::Accepted));
        QCOMPARE(dialog.objectName(), QString("seen"));
        QCOMPARE(p.callsOf("message").at(0).icon, QMessageBox::Warning);
        QCOMPARE(p.pendingAnswers(), 0);
    }

    // The recorded save chooser tells where the real one would have asked its
    // own replace question, so a caller that also asks is caught asking twice.
    void saveChooserRecordsItsOwnOverwriteQuestion()
    {
        QTemporaryDir dir;
        const QString existing = dir.filePath("old.orvo");
        QFile file(existing);
        // The file must really exist on disk, because the overwrite question depends on that.
        QVERIFY(file.open(QFile::WriteOnly));
        file.close();
        const QString fresh = dir.filePath("new.orvo");

        RecordingPrompter p;
        p.answerPath(existing);
        p.answerPath(existing);
        p.answerPath(fresh);
        // An empty path stands for a cancelled chooser, which has nothing to overwrite.
        p.answerPath(QString());
        prompter().saveFileName(nullptr, "Save", "", "", nullptr);
        prompter().saveFileName(nullptr, "Save", "", "", nullptr, QFileDialog::DontConfirmOverwrite);
        prompter().saveFileName(nullptr, "Save", "", "", nullptr);
        prompter().saveFileName(nullptr, "Save", "", "", nullptr);
        const QList<PromptCall> calls = p.callsOf("saveFileName");
        QCOMPARE(calls.size(), 4);
        QVERIFY(calls[0].chooserAskedOverwrite);
        QVERIFY(!calls[1].chooserAskedOverwrite);
        QCOMPARE(calls[1].options, QFileDialog::Options(QFileDialog::DontConfirmOverwrite));
        QVERIFY(!calls[2].chooserAskedOverwrite);
        QVERIFY(!calls[3].chooserAskedOverwrite);
    }

    void recordingOpenerRecordsAndUninstalls()
    {
        {
            // The inner scope destroys the recorder, after which the desktop opener must be back
            // in place.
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
