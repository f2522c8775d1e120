// The production queue audit on a real X server (xvfb-run, 1366 x 768,
// platform xcb) over a print that the real server held as possibly printed:
// a one-shot dispatch is killed while a stand-in lp sends it, the next one
// holds it. In English and in French the held row reads "may have printed:
// check the printer" in full, is named by its automation job, is found by
// that id in the search, and the summary counts it. Resume refuses a sidecar
// planted beside it that names the job log, in a real message box, and
// still releases the held print. Photographed into the build folder.

#include "production/ProductionQueueAudit.h"
#include "production/ProductionQueueAuditDialog.h"
#include "production/ProductionWorkspace.h"
#include "model/FileUtil.h"
#include "shell/tests/XcbTestMain.h"
#include "tests/support/RecordingPrompter.h"

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <csignal>
#include <sys/types.h>

using namespace vestra;

namespace {

const QString kServer = QStringLiteral(ORVO_BINARY_DIR "/bin/orvo-label-server");

// Creates the missing parent folders and replaces old content. False means that the file could not
// be opened or that fewer bytes than given were taken.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The slots share one workspace, and their order matters. initTestCase() brings the print S-J08
// into hold once, heldRow() looks at it in two languages without moving it, and
// resumeRefusesAPayloadNotBesideItsSidecar() plants a second held sidecar and then releases S-J08.
// Run earlier, that last slot would take away the row and the count of one that heldRow() expects.
class TestProductionQueueHeldXcb : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    QString mWorkspace;
    QByteArray mOldPath;

private slots:
    void initTestCase()
    {
        // Exposed windows, frame geometry and pictures of the screen are checked below, so another
        // platform plugin must fail here and not somewhere later.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QCoreApplication::setOrganizationName(QStringLiteral("ORVO"));
        QCoreApplication::setApplicationName(QStringLiteral("orvo-quillmark"));
        setProductionPermissionCheck([](QWidget *, const QString &, const QString &) { return true; });
        // Printer checks answer at once.
        setProbeRunner([](const QString &, const QStringList &, int) {
            // Whatever program and arguments are asked for, the outcome is the same finished run
            // with exit code 0. The dialog therefore does not depend on the printers of the
            // machine.
            ProbeOutcome outcome;
            outcome.finished = true;
            outcome.exitCode = 0;
            outcome.standardOutput = "printer P1 is idle.";
            return outcome;
        });

        // An lp that notes its process and waits; the job it sends, for
        // automation job J08, is the only one.
        const QString bin = mDir.filePath(QStringLiteral("bin"));
        const QString started = mDir.filePath(QStringLiteral("lp-started"));
        // $$ is the process number of the shell, written before the sleep: once the note has
        // content, lp is running and can be killed by that number. Sixty seconds outlast the wait
        // of twenty below, so the dispatch is still busy with lp when it is killed.
        QVERIFY(writeFile(bin + QStringLiteral("/lp"), "#!/bin/sh\necho $$ > '" + started.toUtf8() + "'\nsleep 60\n"));
        // A file written through QFile is not executable, and a search along PATH runs only what
        // is.
        QVERIFY(QFile::setPermissions(bin + QStringLiteral("/lp"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        mOldPath = qgetenv("PATH");
        qputenv("PATH", bin.toUtf8() + ':' + mOldPath);
        mWorkspace = mDir.filePath(QStringLiteral("ws"));
        // The pair is laid straight into processing, so no claim or render run is needed before
        // the dispatch.
        const QString payload = mWorkspace + QStringLiteral("/print-spool/processing/S-J08.pdf");
        QVERIFY(writeFile(mWorkspace + QStringLiteral("/automation/done/J08.json"), "{\"jobId\": \"J08\"}"));
        QVERIFY(writeFile(payload, "%PDF-1.4\n% S-J08\n%%EOF\n"));
        // The print calls itself S-J08 and names J08 only in options.automationJobId. heldRow()
        // expects J08 in the table, so the name shown there has to come from that option and not
        // from jobId.
        const QJsonObject sidecar{{"format", "ORVO_FILE_PRINT_JOB"}, {"schemaVersion", "1.0"}, {"jobId", "S-J08"},
                                  {"payloadReady", true},           {"payloadPath", payload},  {"outputPath", payload},
                                  {"payloadFileName", "S-J08.pdf"}, {"outputRoute", "official-driver"},
                                  {"printerName", "P1"},            {"options", QJsonObject{{"automationJobId", "J08"}}}};
        QVERIFY(writeFile(payload + QStringLiteral(".job.json"), QJsonDocument(sidecar).toJson()));

        QProcess killed;
        killed.start(kServer, {QStringLiteral("--workspace"), mWorkspace, QStringLiteral("--dispatch-print-spool")});
        // The note proves that the dispatch has reached lp. Killed any earlier, the server would
        // leave a print that had not been handed over, and nothing would be in doubt.
        QTRY_VERIFY_WITH_TIMEOUT(!readFile(started).trimmed().isEmpty(), 20000);
        // SIGKILL cannot be caught, so the server gets no chance to tidy up or to record how the
        // print ended.
        QCOMPARE(::kill(pid_t(killed.processId()), SIGKILL), 0);
        QVERIFY(killed.waitForFinished(10000));
        QCOMPARE(::kill(pid_t(readFile(started).trimmed().toLongLong()), SIGKILL), 0);

        QProcess again;
        // The second run meets a print whose outcome is unknown, and sending it again could print
        // it twice. It is expected to end normally, say so on standard error and leave the sidecar
        // in hold.
        again.start(kServer, {QStringLiteral("--workspace"), mWorkspace, QStringLiteral("--dispatch-print-spool")});
        QVERIFY(again.waitForFinished(20000));
        QCOMPARE(again.exitCode(), 0);
        QVERIFY2(again.readAllStandardError().contains("may have printed"), "the second run did not hold the print");
        QVERIFY(QFileInfo::exists(mWorkspace + QStringLiteral("/print-spool/hold/S-J08.pdf.job.json")));
    }

    void cleanupTestCase()
    {
        qputenv("PATH", mOldPath);
        setProbeRunner({});
        setProductionPermissionCheck({});
    }

    void heldRow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("held");
        QTest::newRow("en") << "en" << "may have printed: check the printer" << "Held: 1";
        // These texts must match the French catalogue to the letter, the space before the colon
        // included. The state is compared whole, while the held count is looked for inside the
        // summary.
        QTest::newRow("fr") << "fr" << "peut-être déjà imprimée : vérifiez l'imprimante" << "Suspendues : 1";
    }

    void heldRow()
    {
        QFETCH(QString, language);
        QFETCH(QString, state);
        QFETCH(QString, held);
        QTranslator catalogue;
        if (language != QLatin1String("en")) {
            // For "fr" the name parts make vestra_fr, looked up in the translations folder.
            // English needs no catalogue, since the source texts are then shown as they are.
            QVERIFY(catalogue.load(QLocale(language), QStringLiteral("vestra"), QStringLiteral("_"),
                                   model::FileUtil::translationsDir().canonicalPath()));
            QCoreApplication::installTranslator(&catalogue);
        }
        // Declared after the translator, the guard runs before the translator is destroyed, also
        // when a check returns early. In the English run nothing was installed, and the removal
        // has no effect.
        const auto removeCatalogue = qScopeGuard([&catalogue] { QCoreApplication::removeTranslator(&catalogue); });

        RecordingPrompter prompter;
        prompter.answerPath(mWorkspace);
        // Set inside the callback and checked at the end. Otherwise a tool that returned without
        // opening its dialog would pass with none of the checks made.
        bool shown = false;
        prompter.answerDialog([&](QDialog *dialog) {
            [&] {
                shown = true;
                // show() does not wait for a user as exec() would, so the checks run straight
                // through on a dialog that is really on the screen.
                dialog->show();
                QVERIFY(QTest::qWaitForWindowExposed(dialog));
                QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(dialog->frameGeometry()));
                auto *jobs = dialog->findChild<QTableWidget *>(QStringLiteral("jobsTable"));
                QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("summaryLabel"))->text().contains(held));
                // The row is found by its sidecar name, as no order of rows is assumed; -1 stays
                // if there is none.
                int row = -1;
                for (int r = 0; r < jobs->rowCount(); ++r) {
                    if (jobs->item(r, 3)->text() == QLatin1String("S-J08.pdf.job.json"))
                        row = r;
                }
                QVERIFY(row >= 0);
                QCOMPARE(jobs->item(row, 0)->text(), QStringLiteral("print-spool.hold"));
                QCOMPARE(jobs->item(row, 1)->text(), state);
                // The cell shows the short state in the chosen language, while the tooltip is
                // expected in English in both runs. The text compared stops before the process
                // number, which differs from run to run.
                QVERIFY(jobs->item(row, 1)->toolTip().startsWith(QStringLiteral(
                    "may have printed: the one-shot run --dispatch-print-spool (process ")));
                QCOMPARE(jobs->item(row, 2)->text(), QStringLiteral("J08"));
                // The search by the job id finds the held print beside the
                // automation job.
                dialog->findChild<QLineEdit *>(QStringLiteral("jobSearch"))->setText(QStringLiteral("J08"));
                // The search hides rows and leaves them in the table, so the row number found
                // above still holds for setCurrentCell() below.
                QStringList found;
                for (int r = 0; r < jobs->rowCount(); ++r) {
                    if (!jobs->isRowHidden(r))
                        found << jobs->item(r, 0)->text();
                }
                QCOMPARE(found, (QStringList{QStringLiteral("automation.done"), QStringLiteral("print-spool.hold")}));
                jobs->setCurrentCell(row, 0);
                QTest::qWait(100);
                QVERIFY(dialog->grab().save(QStringLiteral(ORVO_BINARY_DIR "/production-queue-held-%1.png").arg(language)));
                // The state is read whole.
                QVERIFY2(jobs->columnWidth(1) >= jobs->fontMetrics().horizontalAdvance(state),
                         qPrintable(QStringLiteral("%1 < %2").arg(jobs->columnWidth(1)).arg(jobs->fontMetrics().horizontalAdvance(state))));
            }();
            return int(QDialog::Rejected);
        });
        toolsProductionQueueAudit(nullptr);
        QVERIFY(shown);
    }

    // A sidecar planted in hold that names the workspace's job log: Resume
    // shows the refusal in French, naming the sidecar and the path, and
    // moves nothing; the print the server held still resumes beside its
    // payload.
    void resumeRefusesAPayloadNotBesideItsSidecar()
    {
        const QString hold = mWorkspace + QStringLiteral("/print-spool/hold");
        const QString incoming = mWorkspace + QStringLiteral("/print-spool/incoming");
        const QString log = mWorkspace + QStringLiteral("/logs/jobs.jsonl");
        const QString planted = hold + QStringLiteral("/Z.pdf.job.json");
        // The payload path and the payload file name agree with each other and the log does exist.
        // What is wrong is the folder alone.
        const QJsonObject sidecar{{"format", "ORVO_FILE_PRINT_JOB"}, {"jobId", "Z"}, {"payloadPath", log},
                                  {"payloadFileName", "jobs.jsonl"}, {"printerName", "P1"}};
        QVERIFY(writeFile(planted, QJsonDocument(sidecar).toJson()));
        const QByteArray plantedBytes = readFile(planted);
        const QByteArray logBytes = readFile(log);
        // Two reads of a missing file would be equal as well, so the later comparison says
        // something only if the log has content now.
        QVERIFY(!logBytes.isEmpty());
        const QStringList incomingBefore = QDir(incoming).entryList(QDir::Files);

        QTranslator catalogue;
        QVERIFY(catalogue.load(QLocale(QLocale::French), QStringLiteral("vestra"), QStringLiteral("_"),
                               model::FileUtil::translationsDir().canonicalPath()));
        QCoreApplication::installTranslator(&catalogue);
        const auto removeCatalogue = qScopeGuard([&catalogue] { QCoreApplication::removeTranslator(&catalogue); });

        RecordingPrompter prompter;
        prompter.answerPath(mWorkspace);
        QString boxTitle;
        // Filled by the timer below. It also tells later ticks that the box has been dealt with,
        // and at the end it proves that a box appeared.
        QString boxText;
        prompter.answerDialog([&](QDialog *dialog) {
            [&] {
                dialog->show();
                QVERIFY(QTest::qWaitForWindowExposed(dialog));
                auto *jobs = dialog->findChild<QTableWidget *>(QStringLiteral("jobsTable"));
                auto select = [&](const QString &name) {
                    for (int r = 0; r < jobs->rowCount(); ++r) {
                        if (jobs->item(r, 3)->text() == name) {
                            jobs->setCurrentCell(r, 0);
                            return true;
                        }
                    }
                    return false;
                };
                QVERIFY(select(QStringLiteral("Z.pdf.job.json")));

                // The real message box, looked at and closed as a user would.
                Prompter::setInstance(nullptr);
                // With the recorder taken out, Resume opens a real message box. The guard puts the
                // recorder back when the inner lambda ends, also after a failed check.
                const auto back = qScopeGuard([&prompter] { Prompter::setInstance(&prompter); });
                // click() on Resume does not return while the modal box is open. The box runs an
                // event loop of its own, and this timer fires inside it to read, photograph and
                // close the box.
                QTimer watcher;
                QObject::connect(&watcher, &QTimer::timeout, [&] {
                    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                    // Ticks before the box is exposed do nothing, so the picture is not taken of
                    // an undrawn window.
                    if (!box || !box->windowHandle() || !box->windowHandle()->isExposed() || !boxText.isEmpty())
                        return;
                    QTest::qWait(100);
                    boxTitle = box->windowTitle();
                    boxText = box->text();
                    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(box->frameGeometry()));
                    // Window 0 stands for the whole screen, so the picture shows the box together
                    // with the dialog behind it.
                    QGuiApplication::primaryScreen()->grabWindow(0).save(
                        QStringLiteral(ORVO_BINARY_DIR "/production-queue-refused-payload-fr.png"));
                    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                });
                watcher.start(20);
                dialog->findChild<QPushButton *>(QStringLiteral("resumeButton"))->click();
                watcher.stop();
                QCOMPARE(boxTitle, QStringLiteral("Reprendre"));
                QCOMPARE(boxText, QStringLiteral("La tâche du spouleur d'impression %1 désigne comme contenu %2, qui "
                                                 "n'est pas un fichier à côté d'elle : le contenu d'une tâche du "
                                                 "spouleur d'impression doit être un fichier ordinaire avec un seul "
                                                 "lien dans le dossier de la tâche.")
                                      .arg(planted, log));
                // An unchanged sidecar shows that no resume key was written before the refusal,
                // and an unchanged log shows that no operator line was added.
                QCOMPARE(readFile(planted), plantedBytes);
                QCOMPARE(readFile(log), logBytes);
                QCOMPARE(QDir(incoming).entryList(QDir::Files), incomingBefore);

                // The held print goes back to incoming with its payload.
                QVERIFY(select(QStringLiteral("S-J08.pdf.job.json")));
                dialog->findChild<QPushButton *>(QStringLiteral("resumeButton"))->click();
            }();
            return int(QDialog::Rejected);
        });
        toolsProductionQueueAudit(nullptr);
        QVERIFY2(prompter.callsOf("message").isEmpty(), qPrintable(prompter.callsOf("message").value(0).text));
        QVERIFY(!boxText.isEmpty());
        // Both files kept their names and the path follows them into incoming. The payload has the
        // bytes written in initTestCase() and is gone from hold, so it was moved and not copied.
        const QJsonObject resumed =
            QJsonDocument::fromJson(readFile(incoming + QStringLiteral("/S-J08.pdf.job.json"))).object();
        QCOMPARE(resumed.value("payloadPath").toString(), incoming + QStringLiteral("/S-J08.pdf"));
        QCOMPARE(readFile(incoming + QStringLiteral("/S-J08.pdf")), QByteArray("%PDF-1.4\n% S-J08\n%%EOF\n"));
        QVERIFY(!QFileInfo::exists(hold + QStringLiteral("/S-J08.pdf")));
    }
};

int main(int argc, char *argv[])
{
    return orvo::test::runOnXcb<TestProductionQueueHeldXcb>(argc, argv);
}

#include "tst_production_queue_held_xcb.moc"
