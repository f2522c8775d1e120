// Project-file commands: new, open, save, save as, the close question, exit,
// the window title and the recent-files list.

#include "ShellFileTestUtil.h"
#include "model/Db.h"
#include "model/ModelImageObject.h"
#include "model/PictureBudget.h"
#include "model/Settings.h"
#include "model/XmlLabelCreator.h"
#include "shell/File.h"
#include "shell/MainWindow.h"
#include "shell/Startup.h"
#include "tests/support/BlankPng.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"
#include "views/SelectProductDialog.h"
#include "views/TemplatePicker.h"

#include <QDomDocument>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace vestra;
using namespace shelltest;
using model::Settings;

// Runs the File commands on real windows and on files in one temporary folder, while a
// RecordingPrompter takes the place of choosers and message boxes. A test first queues its answers
// in the order they will be asked for, then runs the command and reads the recorded calls and
// boxes. The recent list, the chooser folder, the picture limit and the set of open windows are
// process-wide: init() resets the first two, and a test that changes the limit or opens extra
// windows has to clean up itself.
class TestFileCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

    // Gives a name inside the temporary folder and creates nothing.
    QString path(const QString &name) const { return mDir.filePath(name); }

    // A project file on disk.
    QString writeProject(const QString &name)
    {
        // The document is gone on return and just its file remains. The result is the canonical
        // path, because the open command reports names that way and a temporary folder may be
        // reached through a link. An empty string means the write failed.
        std::unique_ptr<model::Model> doc(modifiedDocument());
        const QString file = path(name);
        if (!model::XmlLabelCreator::writeFile(doc.get(), file))
            return QString();
        return QFileInfo(file).canonicalFilePath();
    }

private slots:
    // Settings and the template database are set up once for all tests; the product dialog needs
    // the latter to have products to offer.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        Settings::init();
        model::Db::init();
        QVERIFY(mDir.isValid());
    }

    // Removing the empty key inside a group deletes the whole group, which empties the recent
    // list. The folder goes back to "." because opening and saving move it, and several tests
    // expect the chooser to start there.
    void init()
    {
        auto *s = Settings::instance();
        s->beginGroup(QStringLiteral("Recent"));
        s->remove(QString());
        // The settings object is shared, so a group left open would shift every later key.
        s->endGroup();
        File::setCwd(QStringLiteral("."));
    }

    // First: the untitled counter is process-wide.
    void titleOfTheFirstNewDocument()
    {
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillmark"));
        QVERIFY(File::newLabelFromTemplate(&w, labelTemplate(60, 40)));
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillmark - Untitled1"));
        // Marking the model is enough; the window has to update its title by itself.
        w.model()->setModified();
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillmark - Untitled1 (modified)"));
    }

    void windowTitles()
    {
        QCOMPARE(File::windowTitle(false, QString(), false), QStringLiteral("Quillmark"));
        QCOMPARE(File::windowTitle(true, QStringLiteral("Shelf"), false),
                 QStringLiteral("Quillmark - Shelf"));
        QCOMPARE(File::windowTitle(true, QStringLiteral("Shelf"), true),
                 QStringLiteral("Quillmark - Shelf (modified)"));
    }

    // The extension counts only in this exact case: "a.ORVO" becomes "a.ORVO.orvo". It is looked
    // for at the end of the whole name, so the dot in the folder "y.z" does not pass for one.
    void saveAsNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::newRow("bare") << "a" << "a.orvo";
        QTest::newRow("with extension") << "a.orvo" << "a.orvo";
        QTest::newRow("other case") << "a.ORVO" << "a.ORVO.orvo";
        QTest::newRow("folder") << "/x/y.z/a" << "/x/y.z/a.orvo";
    }

    void saveAsNames()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        QCOMPARE(File::saveAsName(chosen), saved);
    }

    // The document is rotated only when the label is higher than wide: 50 x 80 is, 80 x 50 and the
    // square 50 x 50 are not.
    void newDocumentRotation_data()
    {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<bool>("rotated");
        QTest::newRow("portrait") << 50.0 << 80.0 << true;
        QTest::newRow("landscape") << 80.0 << 50.0 << false;
        QTest::newRow("square") << 50.0 << 50.0 << false;
    }

    void newDocumentRotation()
    {
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(bool, rotated);
        std::unique_ptr<model::Model> doc(File::newDocument(labelTemplate(w, h)));
        QVERIFY(doc);
        QCOMPARE(doc->rotate(), rotated);
        // Setting the template and the rotation must not count as an edit, or closing a fresh
        // document would ask about saving.
        QVERIFY(!doc->isModified());
        QCOMPARE(doc->tmplate().part(), QStringLiteral("T-1"));
    }

    void templateWithoutFrame()
    {
        MainWindow w;
        // The third argument leaves the frame out of the template. All three ways to a new
        // document must then refuse, before they fill the window or open another.
        QVERIFY(!File::newDocument(labelTemplate(50, 50, false)));
        QVERIFY(!File::newLabelWindowFromTemplate(&w, labelTemplate(50, 50, false)));
        QVERIFY(!File::newLabelFromTemplate(&w, labelTemplate(50, 50, false)));
        QVERIFY(w.isEmpty());
        QVERIFY(otherWindows({&w}).isEmpty());
    }

    void newFillsAnEmptyWindowElseOpensAnother()
    {
        MainWindow w;
        // An empty window is filled and returned itself; once it has a document, the same call
        // leaves it alone and returns a new one.
        QCOMPARE(File::newLabelWindowFromTemplate(&w, labelTemplate(50, 80)), &w);
        QVERIFY(w.model()->rotate());
        MainWindow *second = File::newLabelWindowFromTemplate(&w, labelTemplate(80, 50));
        QVERIFY(second && second != &w);
        QVERIFY(second->isVisible());
        QVERIFY(!second->model()->rotate());
        QCOMPARE(otherWindows({&w}), QList<MainWindow *>{second});
        // Nothing else owns the second window, and a survivor would be counted by otherWindows()
        // in later tests.
        delete second;
    }

    void newThroughTheProductDialog()
    {
        RecordingPrompter prompter;
        MainWindow w;
        // Cancelled: nothing.
        QVERIFY(!File::newLabel(&w));
        // With no answer queued the prompter cancels. value(0) gives an empty call if none was
        // recorded, so a missing dialog fails the comparison and does not crash.
        QCOMPARE(prompter.callsOf("exec").value(0).dialogClass,
                 QStringLiteral("vestra::SelectProductDialog"));
        QVERIFY(w.isEmpty());

        prompter.answerDialog([](QDialog *dialog) {
            auto *d = qobject_cast<SelectProductDialog *>(dialog);
            auto *model = d->templatePicker->model();
            // The product is found by its name, not by a fixed row, so the test does not depend on
            // the order of the list.
            for (int row = 0; row < model->rowCount(); ++row)
                if (model->index(row, 0).data().toString() == QLatin1String("Avery 5160"))
                    d->templatePicker->setCurrentIndex(model->index(row, 0));
            d->selectButton->click();
            // Rejected is returned although a product was picked, and newLabel() must still
            // succeed: the click on the button decides, not this code.
            return int(QDialog::Rejected);
        });
        QVERIFY(File::newLabel(&w));
        QCOMPARE(w.model()->tmplate().name(), QStringLiteral("Avery 5160"));
    }

    void openThroughTheChooser()
    {
        const QString file = writeProject(QStringLiteral("opened.orvo"));
        QVERIFY(!file.isEmpty());
        RecordingPrompter prompter;
        MainWindow w;
        prompter.answerPath(file);
        File::open(&w);
        const PromptCall call = prompter.callsOf("openFileName").value(0);
        QCOMPARE(call.title, QStringLiteral("Quillmark - Open Project"));
        QCOMPARE(call.filter, QStringLiteral("Quillmark files (*.orvo);;All files (*)"));
        // The chooser starts in the current folder, which init() set to "."; opening the file then
        // moves it to the file's own folder.
        QCOMPARE(call.detail, QStringLiteral("."));
        QVERIFY(!w.isEmpty());
        QCOMPARE(w.model()->fileName(), file);
        QCOMPARE(Settings::recentFileList(), QStringList{file});
        QCOMPARE(File::cwd(), QFileInfo(file).absolutePath());

        // From a window with a document: a second window, the chooser in its folder.
        prompter.answerPath(file);
        // The window already holds this very file, and still a second window is opened for it.
        File::open(&w);
        QCOMPARE(prompter.callsOf("openFileName").value(1).detail, QFileInfo(file).absolutePath());
        const QList<MainWindow *> others = otherWindows({&w});
        QCOMPARE(others.size(), 1);
        QCOMPARE(others.first()->model()->fileName(), file);
        // Removed here so that the next check sees just what the cancelled chooser did.
        qDeleteAll(others);

        // Cancelled chooser: nothing.
        File::open(&w);
        QVERIFY(otherWindows({&w}).isEmpty());
    }

    // A file that cannot be read leaves the window empty, is named in one message and drops out of
    // the recent list. The markup in its name must be shown as it stands, hence the plain text
    // format.
    void openFailure()
    {
        const QString bad = path(QStringLiteral("bad <b>name<b>.orvo"));
        QFile f(bad);
        QVERIFY(f.open(QFile::WriteOnly));
        f.write("not a project");
        f.close();
        Settings::addToRecentFileList(bad);
        // This file does not exist either, but was not tried, so it must stay in the list.
        Settings::addToRecentFileList(path(QStringLiteral("other.orvo")));

        RecordingPrompter prompter;
        QList<Box> boxes;
        prompter.answerDialog(answerBox(&boxes, QMessageBox::Ok));
        MainWindow w;
        File::open(bad, &w);
        QVERIFY(w.isEmpty());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Unable to open \"") + bad + QStringLiteral("\"."));
        QCOMPARE(boxes[0].title, QString());
        QCOMPARE(boxes[0].parent, nullptr);
        QCOMPARE(boxes[0].format, Qt::PlainText);
        QCOMPARE(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(boxes[0].defaultButton, QMessageBox::Ok);
        QCOMPARE(Settings::recentFileList(), QStringList{path(QStringLiteral("other.orvo"))});
        // A failed open does not move the chooser folder.
        QCOMPARE(File::cwd(), QStringLiteral("."));

        File::open(QString(), &w); // nothing
        // An empty name adds no second message to the one above.
        QCOMPARE(prompter.calls.size(), 1);
    }

    // The windows of the designer share one picture budget: a project opened
    // beside another gets only what the first leaves and names what it
    // leaves out; once the first window is gone, its pictures are free again.
    void windowsShareOnePictureBudget()
    {
        // One 100 x 100 picture at 4 bytes a pixel takes 40000 bytes; the limit is one and a half
        // times that, 60000. The first picture fits, both together (80000) do not. The qint64
        // keeps the product in 64 bits.
        model::PictureBudget::setProcessLimit(qint64(100) * 100 * 4 * 3 / 2);
        // A failing check returns from the test early; the guard restores the process-wide limit
        // even then.
        const auto restore = qScopeGuard([] {
            model::PictureBudget::setProcessLimit(model::PictureBudget::PROCESS_BYTES);
        });
        QStringList files;
        for (const QString &name : {QStringLiteral("left"), QStringLiteral("right")}) {
            model::Model doc;
            doc.setTmplate(labelTemplate(60, 40));
            QImage art(100, 100, QImage::Format_RGB32);
            // Different colours give the two projects different picture data.
            art.fill(name == QLatin1String("left") ? Qt::red : Qt::blue);
            doc.addObject(new model::ModelImageObject(model::Distance::pt(0), model::Distance::pt(0),
                                                      model::Distance::pt(40), model::Distance::pt(40), false,
                                                      name + QStringLiteral(".png"), art));
            files << path(name + QStringLiteral(".orvo"));
            doc.setFileName(files.last());
            QVERIFY(model::XmlLabelCreator::writeFile(&doc, files.last()));
        }

        RecordingPrompter prompter;
        QList<Box> boxes;
        prompter.answerDialog(answerBox(&boxes, QMessageBox::Ok));
        // Created on the heap so that it can be deleted in the middle of the test and give its
        // share back.
        auto *first = new MainWindow();
        File::open(files[0], first);
        QVERIFY(boxes.isEmpty());
        MainWindow w;
        File::open(files[1], &w);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].parent, &w);
        QCOMPARE(boxes[0].text, QStringLiteral("These images are too large to show or print:\nright.png"));
        // The message counts whole megabytes, so the 60000-byte limit reads as 0 MB.
        QVERIFY(boxes[0].informative.endsWith(QStringLiteral(
            "Decoded, they would need more than is left of the 0 MB of memory that the open projects share "
            "for their images.")));

        // The second window holds no picture memory, since its image was left out. With the first
        // gone the full 60000 bytes are free, and the same file now opens without another message.
        delete first;
        MainWindow again;
        File::open(files[1], &again);
        QCOMPARE(boxes.size(), 1);
    }

    // Images that show no picture are named once on opening: embedded bytes
    // that are no picture, and pictures too large for the document's memory
    // (a blank 16000 x 16000 picture: a megabyte of PNG, a gigabyte decoded).
    void unshownImagesAreNamedOnce_data()
    {
        const QString broken = QStringLiteral("bm90IGEgcG5n");
        // Decoded at 4 bytes a pixel, 16000 x 16000 needs 1024000000 bytes, well over the 512 MB
        // limit, however small the PNG itself is.
        const QString bomb = QString::fromLatin1(orvo::test::blankPng(16000, 16000).toBase64());
        const QString undecodedText = QStringLiteral("These embedded images could not be shown:\n");
        const QString tooLargeText = QStringLiteral("These images are too large to show or print:\n");
        const QString kept = QStringLiteral("They are kept unchanged and saved with the project.");
        const QString why = QStringLiteral(" Decoded, they would need more than is left of the 512 MB of "
                                           "memory that the open projects share for their images.");
        // "names" has one entry per image object, "contents" one per distinct name in name order.
        // In "both", three objects share two names, so the contents belong to a-bomb.png and
        // logo.png.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("contents");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("informative");
        // Two objects share one embedded image, a third has its own.
        QTest::newRow("undecodable") << QStringList{"logo.png", "logo.png", "seal.png"}
                                     << QStringList{broken, broken} << undecodedText + "logo.png\nseal.png"
                                     << kept;
        // The empty content leaves seal.png readable, so it must not appear in the message.
        QTest::newRow("too large") << QStringList{"bomb.png", "bomb.png", "seal.png"} << QStringList{bomb, QString()}
                                   << tooLargeText + "bomb.png" << kept + why;
        // Both kinds of trouble go into one box, the undecodable ones first although a-bomb.png
        // comes earlier by name. The memory explanation is added only when something was too
        // large.
        QTest::newRow("both") << QStringList{"a-bomb.png", "logo.png", "a-bomb.png"} << QStringList{bomb, broken}
                              << undecodedText + "logo.png\n\n" + tooLargeText + "a-bomb.png" << kept + why;
    }

    // Saves a project with valid little pictures, then swaps the embedded bytes in its XML and
    // opens the result.
    void unshownImagesAreNamedOnce()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, contents);
        QFETCH(QString, text);
        QFETCH(QString, informative);
        std::unique_ptr<model::Model> doc(new model::Model());
        doc->setTmplate(labelTemplate(60, 40));
        for (const QString &name : names) {
            QImage red(4, 4, QImage::Format_RGB32);
            red.fill(Qt::red);
            doc->addObject(new model::ModelImageObject(model::Distance::pt(0), model::Distance::pt(0),
                                                       model::Distance::pt(4), model::Distance::pt(4), false,
                                                       name, red));
        }
        const QString file = path(QStringLiteral("art.orvo"));
        doc->setFileName(file);
        QVERIFY(model::XmlLabelCreator::writeFile(doc.get(), file));
        QFile f(file);
        QVERIFY(f.open(QFile::ReadOnly));
        QDomDocument xml;
        QVERIFY(bool(xml.setContent(f.readAll())));
        f.close();
        // The File elements come in name order; an empty content stays as written.
        const QDomNodeList files = xml.elementsByTagName(QStringLiteral("File"));
        // Confirms that objects with the same name share one File element, and keeps the index
        // into contents within range below.
        QCOMPARE(files.size(), contents.size());
        for (int i = 0; i < files.size(); ++i) {
            if (!contents[i].isEmpty())
                files.at(i).replaceChild(xml.createTextNode(contents[i]), files.at(i).firstChild());
        }
        // The new content may be shorter than the old; without truncating, the tail of the old
        // file would remain.
        QVERIFY(f.open(QFile::WriteOnly | QFile::Truncate));
        f.write(xml.toByteArray(2));
        f.close();

        RecordingPrompter prompter;
        QList<Box> boxes;
        prompter.answerDialog(answerBox(&boxes, QMessageBox::Ok));
        MainWindow w;
        File::open(file, &w);
        // Bad pictures do not stop the project from opening.
        QVERIFY(!w.isEmpty());
        // One answer was queued and one box is expected, even where two objects use the same
        // broken image.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Open Project"));
        QCOMPARE(boxes[0].text, text);
        QCOMPARE(boxes[0].informative, informative);
        QCOMPARE(boxes[0].parent, &w);

        // Opened at start-up, the same message over the new window.
        prompter.answerDialog(answerBox(&boxes, QMessageBox::Ok));
        // Start-up opens its own window by another route, which must give the message with that
        // window as parent.
        const QList<MainWindow *> started = openStartupWindows({file});
        QCOMPARE(started.size(), 1);
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[1].text, boxes[0].text);
        QCOMPARE(boxes[1].parent, started.first());
        qDeleteAll(started);
    }

    void recentListKeepsFiveNewestFirst()
    {
        QStringList files;
        // Six files are one more than the list holds, so r0 has to fall out.
        for (int i = 0; i < 6; ++i)
            files << writeProject(QStringLiteral("r%1.orvo").arg(i));
        QList<MainWindow *> windows;
        for (const QString &file : files) {
            windows << new MainWindow();
            File::open(file, windows.last());
        }
        QCOMPARE(Settings::recentFileList(),
                 (QStringList{files[5], files[4], files[3], files[2], files[1]}));
        // An entry already in the list moves to the front and is not added twice: the size stays
        // 5. The first window has a document, so this opens a seventh one.
        File::open(files[3], windows.first());
        QCOMPARE(Settings::recentFileList().first(), files[3]);
        QCOMPARE(Settings::recentFileList().size(), 5);
        // An empty exclusion list returns every open window, including the seventh, which is not
        // in "windows".
        qDeleteAll(otherWindows({}));
    }

    void saveAs()
    {
        RecordingPrompter prompter;
        MainWindow w;
        w.setModel(modifiedDocument());

        prompter.answerPath(path(QStringLiteral("a")));
        QVERIFY(File::saveAs(&w));
        // Worked out after the save, because canonicalFilePath() is empty for a file that does not
        // exist.
        const QString saved = QFileInfo(path(QStringLiteral("a.orvo"))).canonicalFilePath();
        QCOMPARE(w.model()->fileName(), saved);
        QVERIFY(!w.model()->isModified());
        // Reads the root element back from disk, which shows that a project was really written.
        QCOMPARE(xmlRoot(saved), QStringLiteral("Vestra-document"));
        QCOMPARE(Settings::recentFileList(), QStringList{saved});
        QCOMPARE(File::cwd(), mDir.path());
        const PromptCall call = prompter.callsOf("saveFileName").value(0);
        QCOMPARE(call.title, QStringLiteral("Quillmark - Save Project As"));
        QCOMPARE(call.filter, QStringLiteral("Quillmark files (*.orvo);;All files (*)"));
        QCOMPARE(call.detail, QStringLiteral("."));

        // Other letter case: the extension is added.
        w.model()->setModified();
        // Now that the document has a name, the chooser starts on that file and no longer on the
        // folder.
        prompter.answerPath(path(QStringLiteral("b.ORVO")));
        QVERIFY(File::saveAs(&w));
        QVERIFY(QFileInfo::exists(path(QStringLiteral("b.ORVO.orvo"))));
        QCOMPARE(prompter.callsOf("saveFileName").value(1).detail, saved); // opens on the name

        // Cancelled: false, nothing written.
        QVERIFY(!File::saveAs(&w));
    }

    // An existing target leads to a question, and No leads back to the chooser, until the user
    // agrees or cancels. The answers are queued in just that order: path, No, path, Yes.
    void saveAsOverExistingFile()
    {
        const QString existing = path(QStringLiteral("exists.orvo"));
        QFile f(existing);
        QVERIFY(f.open(QFile::WriteOnly));
        f.write("old");
        f.close();

        RecordingPrompter prompter;
        QList<Box> boxes;
        MainWindow w;
        w.setModel(modifiedDocument());

        // No: the chooser again; then Yes replaces.
        prompter.answerPath(existing);
        prompter.answerDialog(answerBox(&boxes, QMessageBox::No));
        // Typed without the extension, yet the question must come again: existence is checked for
        // the completed name, exists.orvo. A check made on the typed name would miss it.
        prompter.answerPath(path(QStringLiteral("exists")));
        prompter.answerDialog(answerBox(&boxes, QMessageBox::Yes));
        QVERIFY(File::saveAs(&w));
        QCOMPARE(prompter.callsOf("saveFileName").size(), 2);
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0].title, QStringLiteral("Save Label As"));
        QCOMPARE(boxes[0].text, existing + QStringLiteral(" already exists."));
        QCOMPARE(boxes[0].informative, QStringLiteral("Do you want to replace it?"));
        QCOMPARE(boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(boxes[0].defaultButton, QMessageBox::No);
        QCOMPARE(boxes[0].parent, &w);
        // One question: the chooser's own is switched off.
        QVERIFY(!prompter.callsOf("saveFileName").first().chooserAskedOverwrite);
        QCOMPARE(xmlRoot(existing), QStringLiteral("Vestra-document"));

        // No and then cancel: false, file untouched.
        const QByteArray before = [&] {
            QFile r(existing);
            r.open(QFile::ReadOnly);
            return r.readAll();
        }();
        w.model()->setModified();
        prompter.answerPath(existing);
        prompter.answerDialog(answerBox(&boxes, QMessageBox::No));
        // After No the chooser opens again, finds no queued path and so counts as cancelled.
        QVERIFY(!File::saveAs(&w));
        QFile r(existing);
        QVERIFY(r.open(QFile::ReadOnly));
        QCOMPARE(r.readAll(), before);
    }

    void saveOfAnUnmodifiedNamedDocumentWritesNothing()
    {
        const QString file = writeProject(QStringLiteral("unchanged.orvo"));
        RecordingPrompter prompter;
        MainWindow w;
        File::open(file, &w);
        QVERIFY(!w.isEmpty());
        // With the file gone from disk, any write would make it reappear. Save still reports
        // success, as there was nothing to store.
        QVERIFY(QFile::remove(file));
        QVERIFY(File::save(&w));
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(prompter.calls.isEmpty());

        w.model()->setModified();
        // Once modified, the document is written back under its own name, without a chooser.
        QVERIFY(File::save(&w));
        QCOMPARE(xmlRoot(file), QStringLiteral("Vestra-document"));
        QVERIFY(!w.model()->isModified());
    }

    void saveOfAnUntitledDocumentAsks()
    {
        RecordingPrompter prompter;
        MainWindow w;
        // Fails before it asks anything: the single chooser call counted below comes from the
        // second save.
        QVERIFY(!File::save(&w)); // no document
        w.setModel(modifiedDocument());
        QVERIFY(!File::save(&w)); // chooser cancelled
        QCOMPARE(prompter.callsOf("saveFileName").size(), 1);
        QVERIFY(Settings::recentFileList().isEmpty());
    }

    // A regular file stands where the target needs a folder, so the write fails whatever rights
    // the user running the test has.
    void failedSave()
    {
        QFile blocker(path(QStringLiteral("plainfile")));
        QVERIFY(blocker.open(QFile::WriteOnly));
        blocker.close();
        const QString target = path(QStringLiteral("plainfile/x.orvo"));

        RecordingPrompter prompter;
        QList<Box> boxes;
        MainWindow w;
        w.setModel(modifiedDocument());
        prompter.answerPath(target);
        prompter.answerDialog(answerBox(&boxes, QMessageBox::Ok));
        QVERIFY(!File::saveAs(&w));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Save Project"));
        QCOMPARE(boxes[0].text, QStringLiteral("Unable to save \"%1\".").arg(target));
        QCOMPARE(boxes[0].format, Qt::PlainText);
        // The reason comes from outside this test and may differ by system, so it is only required
        // to be there.
        QVERIFY(!boxes[0].informative.isEmpty());
        QCOMPARE(boxes[0].parent, &w);
        // A failed save must leave everything as it was: still modified, still unnamed, not in the
        // recent list, and the chooser folder unmoved.
        QVERIFY(w.model()->isModified());
        QVERIFY(w.model()->fileName().isEmpty());
        QVERIFY(Settings::recentFileList().isEmpty());
        QCOMPARE(File::cwd(), QStringLiteral("."));

        // The close question's Save fails too: the window stays.
        prompter.answerDialog(answerBox(&boxes, QMessageBox::Save));
        // Three answers are used up in turn: Save for the question, the blocked path for the
        // chooser, OK for the error box. Closing now would lose the changes, so the result must be
        // false.
        prompter.answerPath(target);
        prompter.answerDialog(answerBox(&boxes, QMessageBox::Ok));
        QVERIFY(!w.isOkToClose());
    }

    void closeQuestion()
    {
        RecordingPrompter prompter;
        QList<Box> boxes;
        MainWindow w;
        QVERIFY(w.isOkToClose()); // empty
        w.setModel(modifiedDocument());
        const QString file = path(QStringLiteral("<i>odd<i> & name.orvo"));
        // Writing also gives the document the name that the question shows. It is marked modified
        // afterwards, since an unmodified one would close without a question.
        QVERIFY(model::XmlLabelCreator::writeFile(w.model(), file));
        w.model()->setModified();

        prompter.answerDialog(answerBox(&boxes, QMessageBox::Cancel));
        QVERIFY(!w.isOkToClose());
        QCOMPARE(boxes[0].title, QStringLiteral("Save project?"));
        // The bold sentence needs rich text, so the name has to be escaped: "&" appears as "&amp;"
        // and "<i>" as "&lt;i&gt;". The extension is dropped.
        QCOMPARE(boxes[0].format, Qt::RichText);
        QCOMPARE(boxes[0].text,
                 QStringLiteral("<b>Save changes to project \"&lt;i&gt;odd&lt;i&gt; &amp; name\" "
                                "before closing?</b><p>Your changes will be lost if you don't save "
                                "them.</p>"));
        QCOMPARE(boxes[0].buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(boxes[0].defaultButton, QMessageBox::Save);

        prompter.answerDialog(answerBox(&boxes, QMessageBox::Discard));
        QVERIFY(w.isOkToClose());
        // Discard allows closing but does not reset the flag, so the same question can be asked
        // again below.
        QVERIFY(w.model()->isModified());

        // Dismissing the box without a button counts as Cancel.
        prompter.answerDialog([](QDialog *) { return int(QMessageBox::NoButton); }); // box closed
        QVERIFY(!w.isOkToClose());

        prompter.answerDialog(answerBox(&boxes, QMessageBox::Save));
        QVERIFY(w.isOkToClose());
        QVERIFY(!w.model()->isModified());
        QCOMPARE(xmlRoot(w.model()->fileName()), QStringLiteral("Vestra-document"));

        // Close event follows the answer.
        w.show();
        // The Save above cleared the flag; without this the close would go through unasked.
        w.model()->setModified();
        prompter.answerDialog(answerBox(&boxes, QMessageBox::Cancel));
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        prompter.answerDialog(answerBox(&boxes, QMessageBox::Discard));
        // The window is closed but not destroyed, so it can still be looked at afterwards.
        QVERIFY(File::close(&w));
        QVERIFY(!w.isVisible());
    }

    void exitAsksEveryWindow()
    {
        RecordingPrompter prompter;
        QList<Box> boxes;
        auto *first = new MainWindow();
        auto *second = new MainWindow();
        first->setModel(modifiedDocument());
        second->setModel(modifiedDocument());
        first->show();
        second->show();
        prompter.answerDialog(answerBox(&boxes, QMessageBox::Cancel));
        prompter.answerDialog(answerBox(&boxes, QMessageBox::Cancel));
        File::exit();
        // A Cancel in one window does not end the round: the second window is asked too.
        QCOMPARE(boxes.size(), 2);
        QVERIFY(first->isVisible());
        QVERIFY(second->isVisible());

        prompter.answerDialog(answerBox(&boxes, QMessageBox::Cancel));
        prompter.answerDialog(answerBox(&boxes, QMessageBox::Discard));
        File::exit();
        QCOMPARE(boxes.size(), 4);
        // Which window is asked first is left open, so the test counts the visible ones: one was
        // discarded and closed, the other cancelled and stayed.
        QCOMPARE(int(first->isVisible()) + int(second->isVisible()), 1);
        // Closing did not delete either window, so both have to be freed here.
        delete first;
        delete second;
    }
};

ORVO_TEST_MAIN(TestFileCommands)
#include "tst_file_commands.moc"
