// Autosave and recovery copies: copy names, the autosave tick, cleanup, the
// once-per-process offer and the recovery manager.

#include "ShellFileTestUtil.h"
#include "model/Db.h"
#include "model/Settings.h"
#include "model/XmlLabelCreator.h"
#include "services/Opener.h"
#include "shell/AutoSave.h"
#include "shell/MainWindow.h"
#include "shell/RecoveryCopiesDialog.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace vestra;
using namespace shelltest;

namespace {

// Drives real main windows and the autosave helpers against the program's own autosave folder, and
// checks the files and dialogs that result. Slots are called by name rather than waited for, so a
// test decides when a tick or an offer happens. The folder and the once-per-process offer flag are
// shared by the whole run: the folder is emptied before each test, but the flag is not lowered, so
// the order of the tests matters. Dialogs are answered by callbacks given to a prompter, which
// read the widgets and click buttons while the dialog is up.
const QString kId = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");

// Calls the slot through the meta-object, so it need not be public. The window lives in the
// calling thread, which makes the call direct: the copy and the status message are there on
// return. A failed QVERIFY here leaves only this helper, not the test that called it.
void tick(MainWindow &w)
{
    QVERIFY(QMetaObject::invokeMethod(&w, "onAutoSaveTimeout"));
}

// Asks for the offer at a chosen moment, by the same direct call by name as tick().
void offer(MainWindow &w)
{
    QVERIFY(QMetaObject::invokeMethod(&w, "promptRecoveryCopiesIfAvailable"));
}

// Empties the autosave folder but keeps the folder itself. Directories must go too, because
// failedTickIsNotSuccess() leaves one under the name of a copy.
void clearFolder()
{
    QDir dir(autosave::directoryPath());
    for (const QString &name : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFileInfo info(dir.filePath(name));
        if (info.isDir())
            QDir(info.filePath()).removeRecursively();
        else
            QFile::remove(info.filePath());
    }
}

// Makes a file of an exact size and age, so that tests of order and size need no waiting.
void writeBytes(const QString &path, int size, const QDateTime &time)
{
    QFile f(path);
    QVERIFY(f.open(QFile::WriteOnly));
    f.write(QByteArray(size, 'x'));
    // The bytes must reach the file before its time is set; a buffered write at close would move
    // the time to now again.
    f.flush();
    QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
    f.close();
}

} // namespace

// The private slots run in the order they are declared, and noOfferWithoutCopies() depends on
// that: it has to see the offer flag before offerOncePerProcess() raises it.
class TestAutoSave : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

private slots:
    void initTestCase()
    {
        // The names come before the init calls, since Qt builds its standard settings and data
        // locations from them.
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        model::Settings::init();
        model::Db::init();
        QVERIFY(mDir.isValid());
        QVERIFY(autosave::directoryPath().endsWith(QStringLiteral("/autosave")));
        // The folder has to exist by now, as later tests write into it without creating it.
        QVERIFY(QFileInfo(autosave::directoryPath()).isDir());
        QVERIFY(autosave::directoryPath().startsWith(QDir::homePath()));
    }

    // QtTest runs this before each test function and each data row, so no copy leaks from one test
    // into the next.
    void init() { clearFolder(); }

    // First: no copies, no offer; the flag stays down for later windows.
    void noOfferWithoutCopies()
    {
        // The prompter is in place before the window, so a dialog asked for at any point after
        // that would show up in its calls.
        RecordingPrompter prompter;
        MainWindow w;
        offer(w);
        QVERIFY(prompter.calls.isEmpty());
        QVERIFY(!autosave::offerMade());
    }

    // Letters and digits of any script, '-' and '_' are kept; blanks, dots and separators each
    // become one '_'.
    void copyNames_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dots and blanks") << "Shelf tag.final" << "Shelf_tag_final";
        QTest::newRow("letters outside ASCII") << QStringLiteral("Café ラベル") << QStringLiteral("Café_ラベル");
        // This letter is a surrogate pair, two UTF-16 units in a QString. A check made unit by
        // unit would see no letter and spoil the name.
        QTest::newRow("letter outside the BMP") << QStringLiteral("a\U00020000b") << QStringLiteral("a\U00020000b");
        QTest::newRow("separators") << "a/b:c.d e" << "a_b_c_d_e";
        QTest::newRow("kept marks") << "x-y_z9" << "x-y_z9";
        QTest::newRow("blanks only") << "   " << "untitled";
        QTest::newRow("empty") << "" << "untitled";
        // Outer blanks are replaced, not trimmed, although a name of blanks alone counts as empty
        // and becomes "untitled".
        QTest::newRow("blanks inside kept") << " a " << "_a_";
    }

    void copyNames()
    {
        QFETCH(QString, base);
        QFETCH(QString, expected);
        // The id follows the cleaned name unchanged, so two documents with the same name still get
        // different copies.
        QCOMPARE(autosave::copyFileName(base, kId), expected + "-" + kId + ".autosave.orvo");
    }

    // Sizes are whole units of 1024 bytes, rounded down but never below 1: 5000 / 1024 is 4.88 and
    // gives "4 KB", 2047 gives "1 KB", and 0 is raised to "1 KB".
    void sizes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "1 KB";
        QTest::newRow("1500") << qint64(1500) << "1 KB";
        QTest::newRow("2047") << qint64(2047) << "1 KB";
        QTest::newRow("4096") << qint64(4096) << "4 KB";
        QTest::newRow("5000") << qint64(5000) << "4 KB";
    }

    void sizes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(autosave::sizeText(bytes), text);
    }

    // Copies are listed newest first by modification time. The files are created in another order
    // (old, new, mid), so creation order cannot pass for the right one.
    void listing()
    {
        QTemporaryDir folder;
        const QDateTime now = QDateTime::currentDateTime();
        writeBytes(folder.filePath("old.autosave.orvo"), 10, now.addSecs(-300));
        writeBytes(folder.filePath("new.autosave.orvo"), 5000, now.addSecs(-10));
        writeBytes(folder.filePath("mid.autosave.orvo"), 20, now.addSecs(-100));
        // The newest file of all, yet left out because its name lacks the ".autosave" part.
        writeBytes(folder.filePath("project.orvo"), 20, now);
        // A directory is left out even when its name fits the pattern.
        QVERIFY(QDir(folder.path()).mkdir("dir.autosave.orvo"));
        const QList<autosave::Copy> copies = autosave::listCopies(folder.path());
        QStringList names;
        for (const autosave::Copy &c : copies)
            names << c.project;
        // The project name drops only the last suffix, so "new.autosave.orvo" is shown as
        // "new.autosave".
        QCOMPARE(names, (QStringList{"new.autosave", "mid.autosave", "old.autosave"}));
        QCOMPARE(copies.first().size, qint64(5000));
        QCOMPARE(copies.first().path, QFileInfo(folder.filePath("new.autosave.orvo")).absoluteFilePath());
    }

    // Follows one document through the three cases of a tick (no document, unmodified, modified)
    // and then through a save.
    void tickWritesACopy()
    {
        MainWindow w;
        tick(w); // no document
        QVERIFY(QDir(autosave::directoryPath()).isEmpty());

        auto *doc = modifiedDocument();
        const QString saved = mDir.filePath(QStringLiteral("Shelf tag.final.orvo"));
        // Writing gives the document its file name and clears its modified state; the next tick
        // relies on both.
        QVERIFY(model::XmlLabelCreator::writeFile(doc, saved));
        w.setModel(doc);
        tick(w); // not modified
        QVERIFY(QDir(autosave::directoryPath()).isEmpty());

        doc->setModified();
        tick(w);
        const QString copy = w.autoSavePath();
        QVERIFY(QFileInfo(copy).isFile());
        // Only ".orvo" is taken off the file name. The blank and the dot left in "Shelf tag.final"
        // become '_', and the 36 characters after the '-' are the id.
        QVERIFY(QRegularExpression(QStringLiteral("^Shelf_tag_final-[0-9a-f-]{36}\\.autosave\\.orvo$"))
                    .match(QFileInfo(copy).fileName())
                    .hasMatch());
        QVERIFY(QFileInfo(copy).fileName().contains(w.autoSaveId()));
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Autosaved recovery copy"));
        QCOMPARE(xmlRoot(copy), QStringLiteral("Vestra-document"));
        // The document is untouched.
        QVERIFY(doc->isModified());
        // The copy must not become the document's own file, or the next save would go to the
        // autosave folder.
        QCOMPARE(doc->fileName(), QFileInfo(saved).canonicalFilePath());

        // Save removes the copy.
        RecordingPrompter prompter;
        w.fileSave();
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!doc->isModified());
    }

    // A document without a file uses its short name for the copy, and the copy lives until the
    // window gets another document.
    void untitledCopyAndSetModel()
    {
        MainWindow w;
        auto *doc = modifiedDocument();
        w.setModel(doc);
        tick(w);
        // The path is kept here, because the window is given another document before the last
        // check.
        const QString copy = w.autoSavePath();
        QVERIFY(QFileInfo(copy).fileName().startsWith(doc->shortName() + "-"));
        QVERIFY(doc->shortName().startsWith(QStringLiteral("Untitled")));
        QVERIFY(QFileInfo::exists(copy));

        // Discard keeps the copy.
        RecordingPrompter prompter;
        // Discard lets the window close, but the unsaved work can still be recovered from the
        // copy.
        prompter.answerDialog([](QDialog *) { return int(QMessageBox::Discard); });
        QVERIFY(w.isOkToClose());
        QVERIFY(QFileInfo::exists(copy));

        // Another document removes it.
        w.setModel(modifiedDocument());
        QVERIFY(!QFileInfo::exists(copy));
    }

    void failedTickIsNotSuccess()
    {
        MainWindow w;
        w.setModel(modifiedDocument());
        // The path is known before any tick has written to it, which lets the test block it first.
        const QString copy = w.autoSavePath();
        // A directory under the copy's name makes the write fail, since a file cannot take its
        // place.
        QVERIFY(QDir().mkpath(copy)); // something is in the way
        // The catcher has to exist before the tick to see its warning.
        orvo::test::MessageCatcher catcher;
        tick(w);
        // A failed tick must not leave the success message in the status bar.
        QVERIFY(w.statusBar()->currentMessage().isEmpty());
        bool logged = false;
        for (const QString &m : catcher.warnings())
            logged = logged || m.startsWith(QStringLiteral("Autosave failed:"));
        QVERIFY2(logged, qPrintable(catcher.warnings().join('\n')));
        w.setModel(nullptr); // no copy of its own to remove
        QVERIFY(QFileInfo(copy).isDir());
    }

    // A first window holds a copy, a second one offers it, and a third stays silent although the
    // copy is still there.
    void offerOncePerProcess()
    {
        {
            MainWindow writer;
            writer.setModel(modifiedDocument());
            tick(writer);
            // A window built after a copy appeared offers it.
            RecordingPrompter prompter;
            QList<Box> boxes;
            QString informative;
            QStringList buttons;
            // Runs in place of the user: it records the texts, then clicks "Later" and hands back
            // the result the click produced.
            prompter.answerDialog([&](QDialog *dialog) {
                auto *box = qobject_cast<QMessageBox *>(dialog);
                Box b;
                b.title = box->windowTitle();
                b.text = box->text();
                b.informative = box->informativeText();
                boxes << b;
                for (QAbstractButton *b : box->buttons())
                    buttons << b->text();
                for (QAbstractButton *b : box->buttons())
                    if (b->text() == QLatin1String("Later"))
                        b->click();
                return box->result();
            });
            MainWindow w;
            offer(w);
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes[0].title, QStringLiteral("Recovery Copies Available"));
            QCOMPARE(boxes[0].text, QStringLiteral("1 autosaved recovery copy is available."));
            QCOMPARE(boxes[0].informative,
                     QStringLiteral("Open the recovery manager to review, open or delete them."));
            // Sorted so that the check does not depend on the order in which the box returns its
            // buttons.
            buttons.sort();
            QCOMPARE(buttons, (QStringList{"Later", "Open Recovery Manager"}));
            QCOMPARE(prompter.callsOf("exec").size(), 1); // Later: no manager

            MainWindow third;
            offer(third);
            // The count is still 1, so the flag belongs to the process and not to a window.
            QCOMPARE(prompter.callsOf("exec").size(), 1);
            writer.setModel(nullptr);
        }
    }

    // Three copies of known size and age go through the manager in one visit: list, open the
    // folder, delete all, close.
    void managerLists()
    {
        const QDir dir(autosave::directoryPath());
        const QDateTime now = QDateTime::currentDateTime();
        writeBytes(dir.filePath("a.autosave.orvo"), 1500, now.addSecs(-30));
        writeBytes(dir.filePath("b.autosave.orvo"), 4096, now.addSecs(-20));
        writeBytes(dir.filePath("c.autosave.orvo"), 5000, now.addSecs(-10));

        RecordingPrompter prompter;
        RecordingOpener opener;
        QStringList sizes, projects, label;
        bool enabled = false;
        int selected = -1;
        QString title, modified, shownPath;
        QSize size;
        // The values are collected here and compared after the dialog has closed, as a failed
        // check inside the callback could not simply return from it.
        prompter.answerDialog([&](QDialog *dialog) {
            auto *d = qobject_cast<RecoveryCopiesDialog *>(dialog);
            for (int row = 0; row < d->table()->rowCount(); ++row) {
                projects << d->table()->item(row, 0)->text();
                sizes << d->table()->item(row, 2)->text();
            }
            selected = d->table()->currentRow();
            label << d->label()->text();
            enabled = d->openButton()->isEnabled() && d->deleteButton()->isEnabled();
            title = d->windowTitle();
            size = d->size();
            modified = d->table()->item(0, 1)->text();
            shownPath = d->table()->item(0, 3)->text();
            d->folderButton()->click();
            d->deleteButton()->click();
            // No row is chosen between the clicks, so a delete has to leave another row selected
            // for the next one to work on.
            d->deleteButton()->click();
            label << d->label()->text();
            d->deleteButton()->click();
            label << d->label()->text();
            // Holds only if both buttons were enabled with rows present and both are disabled once
            // the table is empty.
            enabled = enabled && !d->openButton()->isEnabled() && !d->deleteButton()->isEnabled();
            d->closeButton()->click();
            return d->result();
        });
        MainWindow w;
        w.fileRecoveryCopies();
        QCOMPARE(projects, (QStringList{"c.autosave", "b.autosave", "a.autosave"}));
        QCOMPARE(sizes, (QStringList{"4 KB", "4 KB", "1 KB"}));
        QCOMPARE(selected, 0);
        QCOMPARE(title, QStringLiteral("Recovery Copies"));
        QCOMPARE(size, QSize(820, 420));
        // The ISO text has whole seconds, so the milliseconds in the time that was set do not
        // matter.
        QCOMPARE(modified, now.addSecs(-10).toString(Qt::ISODate));
        QCOMPARE(shownPath, dir.absoluteFilePath("c.autosave.orvo"));
        // Taken with three rows, with one row and with none; the text changes only when the last
        // copy is gone.
        QCOMPARE(label, (QStringList{"Select a recovery copy to open it as a project.",
                                     "Select a recovery copy to open it as a project.",
                                     "No autosaved recovery copies were found."}));
        QVERIFY(enabled);
        QVERIFY(dir.entryList(QDir::Files).isEmpty());
        QCOMPARE(opener.urls, QList<QUrl>{QUrl::fromLocalFile(dir.path())});
        // Looking through and deleting copies must not load anything into the window.
        QVERIFY(w.isEmpty());
    }

    void managerEmptyAndOpen()
    {
        RecordingPrompter prompter;
        bool disabled = false;
        QString label;
        prompter.answerDialog([&](QDialog *dialog) {
            auto *d = qobject_cast<RecoveryCopiesDialog *>(dialog);
            label = d->label()->text();
            disabled = !d->openButton()->isEnabled() && !d->deleteButton()->isEnabled()
                       && d->table()->rowCount() == 0;
            // A click on a disabled button does nothing, so the dialog ends without a choice.
            d->openButton()->click(); // nothing without a row
            return d->result();
        });
        MainWindow w;
        w.fileRecoveryCopies();
        QCOMPARE(label, QStringLiteral("No autosaved recovery copies were found."));
        QVERIFY(disabled);
        QVERIFY(w.isEmpty());

        // A copy opens into the empty window under its own name.
        {
            MainWindow writer;
            writer.setModel(modifiedDocument());
            tick(writer);
            // Made canonical because the loaded document reports its file name in that form.
            const QString copy = QFileInfo(writer.autoSavePath()).canonicalFilePath();
            // A new answer for the second dialog. Open is clicked without choosing a row, so it
            // takes the one selected at the start.
            prompter.answerDialog([](QDialog *dialog) {
                auto *d = qobject_cast<RecoveryCopiesDialog *>(dialog);
                d->openButton()->click();
                return d->result();
            });
            w.fileRecoveryCopies();
            QVERIFY(!w.isEmpty());
            QCOMPARE(w.model()->fileName(), copy);
            // An opened copy goes to the head of the recent files like any other project.
            QCOMPARE(model::Settings::recentFileList().first(), copy);
            writer.setModel(nullptr);
        }
    }
};

// The Q_OBJECT class is defined in a source file, so the moc output has to be included below it.
ORVO_TEST_MAIN(TestAutoSave)
#include "tst_autosave.moc"
