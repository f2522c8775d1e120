// The SVG and PDF import commands over a scripted import plugin installed
// under the import ids, and with the plugins delivered with the system.

#include "frontends/ImportCommands.h"
#include "frontends/tests/FrontendTestUtil.h"
#include "model/ModelImageObject.h"
#include "shell/MainWindow.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QStatusBar>

using namespace vestra;
using namespace vestra::test;

namespace {

// A single 100 x 50 mm label.
model::Template labelTemplate()
{
    using model::Distance;
    // The page size is given in millimetres and the model reports points, so the placement checks
    // convert: 100 mm is about 283.46 pt and 50 mm about 141.73 pt.
    model::Template tmplate("Test", "L1", "One label", "custom", Distance::mm(100), Distance::mm(50), Distance());
    model::FrameRect frame(Distance::mm(100), Distance::mm(50), Distance(), Distance(), Distance(), "0");
    // One by one with zero distances: the template holds a single label that fills the page, so
    // centring on the document and centring on the label come to the same thing.
    frame.addLayout(model::Layout(1, 1, Distance(), Distance(), Distance(), Distance()));
    tmplate.addFrame(frame);
    return tmplate;
}

// Main window under test, with a one-label document unless withDocument is false. document() asks
// the window for its model each time instead of keeping a pointer, so the checks see what the
// window holds after the command has run.
struct Window
{
    explicit Window(bool withDocument = true)
    {
        if (withDocument) {
            auto *document = new model::Model;
            // The template is set before the model reaches the window, so the window is given a
            // document that already has its label size.
            document->setTmplate(labelTemplate());
            window.setModel(document);
        }
    }
    model::Model *document() const { return window.model(); }
    MainWindow window;
};

// One entry of the script's "assets" array. w and h are the physical size in millimetres and may
// be negative for an unknown size, while 8 x 4 is the pixel size that placement() expects of a
// raster result. The data is a bare svg element whatever the format says, which is why the vector
// case can check that the text starts with "<svg".
QJsonObject asset(const QString &name, const QString &format, double w, double h)
{
    return {{"name", name}, {"format", format}, {"data", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"},
            {"widthMm", w},  {"heightMm", h},    {"imageWidth", 8},
            {"imageHeight", 4}};
}

// Writes the JSON into the very file that the test then hands over as the chosen artwork, so
// "art.svg" holds the script and not a drawing. The file is closed when the local QFile goes away
// on return, so the content is on disk before the import reads it.
QString writeScript(const QTemporaryDir &dir, const QString &name, const QJsonObject &script)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(script).toJson());
    return file.fileName();
}

// Reads the request recorded beside the script, for example art.svg.request.json for art.svg. If
// there is no such file the object is empty, and the caller's comparison of "format" fails with an
// empty string.
QJsonObject recordedRequest(const QString &path)
{
    QFile file(path + QStringLiteral(".request.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for the slot
// of the same name. The plugin folder is a member because it must outlive the single
// initTestCase() call and serve every later test.
class TestImportCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir mPlugins;

private slots:
    void initTestCase()
    {
        // The same fixture is installed twice and differs just in the manifest id. The folder name
        // is the last part of the id, so "com.orvo.plugins.import.svg" goes into "svg" and the two
        // copies don't overwrite each other.
        for (const QString id : {"com.orvo.plugins.import.svg", "com.orvo.plugins.import.pdf"}) {
            QJsonObject manifest = orvo::test::fixtureManifest(QStringLiteral("recimport"));
            manifest["id"] = id;
            QVERIFY(orvo::test::installFixture(mPlugins.path(), id.section('.', -1), "recimport", manifest));
        }
    }

    void placement_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("widthMm");
        QTest::addColumn<double>("heightMm");
        QTest::addColumn<double>("expectedW");
        QTest::addColumn<double>("expectedH");
        // Points per millimetre, 72 / 25.4.
        const double mm = 2.83464566929;
        // Art larger than the label is scaled to fit 90 % of it with its proportions kept: 200 mm
        // must become 90 mm, a factor of 0.45, and 50 mm then becomes 22.5 mm, well under the 45
        // mm allowed in height.
        QTest::newRow("shrunk") << "PNG" << 200.0 << 50.0 << 90 * mm << 22.5 * mm;
        // 20 x 10 mm already fits and keeps its size; the expected values are those lengths in
        // points.
        QTest::newRow("kept") << "PNG" << 20.0 << 10.0 << 56.69291 << 28.34646;
        // A negative size is not used as it stands: the object is expected to come out at 1 x 1
        // mm.
        QTest::newRow("unknown size") << "PNG" << -1.0 << -1.0 << mm << mm;
        // The format is matched without regard to case, so "svg" must still give a vector object.
        QTest::newRow("svg lower case") << "svg" << 20.0 << 10.0 << 20 * mm << 10 * mm;
    }
    void placement()
    {
        QFETCH(QString, format);
        QFETCH(double, widthMm);
        QFETCH(double, heightMm);
        QFETCH(double, expectedW);
        QFETCH(double, expectedH);
        // Must exist before the command runs, since it makes the folder filled by initTestCase()
        // the place where the import ids are found.
        PluginFoldersFirst folders({mPlugins.path()});
        QTemporaryDir dir;
        const QString path = writeScript(
            dir, "art.svg",
            {{"success", true},
             {"assets", QJsonArray{asset("first.svg", format, widthMm, heightMm), asset("second", "PNG", 5, 5)}}});
        Window w;
        RecordingPrompter prompter;
        // Answers are queued before the command is called, because the command asks its questions
        // while it runs and returns after they are done.
        prompter.answerPath(path);
        w.window.fileImportSvg();
        QVERIFY(prompter.callsOf("message").isEmpty());
        // The script offers two assets, yet one object is expected: the first is imported and the
        // second is ignored.
        QCOMPARE(w.document()->objectList().size(), 1);
        auto *image = dynamic_cast<model::ModelImageObject *>(w.document()->objectList().first());
        QVERIFY(image);
        QCOMPARE(image->filenameNode().data(), QStringLiteral("first.svg"));
        QVERIFY(qAbs(image->w().pt() - expectedW) < 0.001);
        QVERIFY(qAbs(image->h().pt() - expectedH) < 0.001);
        // The object is centred on the label. In the "shrunk" row that is (100 - 90) / 2 = 5 mm
        // from the left and (50 - 22.5) / 2 = 13.75 mm from the top.
        QVERIFY(qAbs(image->x0().pt() - (w.document()->w().pt() - expectedW) / 2) < 0.001);
        QVERIFY(qAbs(image->y0().pt() - (w.document()->h().pt() - expectedH) / 2) < 0.001);
        if (format == "svg")
            QVERIFY(image->svg().startsWith("<svg"));
        else
            QCOMPARE(image->image().size(), QSize(8, 4));
        // The new object must be the whole selection.
        QCOMPARE(w.document()->getSelection(), QList<model::ModelObject *>{image});
        QCOMPARE(w.window.statusBar()->currentMessage(), QStringLiteral("Imported SVG art.svg"));

        const QJsonObject request = recordedRequest(path);
        QCOMPARE(request["format"].toString(), QStringLiteral("SVG"));
        // An SVG import sends no options, unlike the PDF import with its page and resolution.
        QVERIFY(request["options"].toObject().isEmpty());
    }

    void failures_data()
    {
        QTest::addColumn<QJsonObject>("script");
        QTest::addColumn<QString>("text");
        QTest::newRow("no asset") << QJsonObject{{"success", true}} << "Could not import the SVG file.";
        // The success flag outranks the assets: a result marked as failed imports nothing even
        // when it carries a usable asset.
        QTest::newRow("failed with assets")
            << QJsonObject{{"success", false}, {"assets", QJsonArray{asset("a", "PNG", 5, 5)}}}
            << "Could not import the SVG file.";
        // Errors given by the plugin replace the general text and are joined with line breaks, one
        // error to a line.
        QTest::newRow("errors") << QJsonObject{{"success", false}, {"errors", QJsonArray{"bad header", "no paths"}}}
                                << "bad header\nno paths";
    }
    void failures()
    {
        QFETCH(QJsonObject, script);
        QFETCH(QString, text);
        PluginFoldersFirst folders({mPlugins.path()});
        QTemporaryDir dir;
        Window w;
        RecordingPrompter prompter;
        prompter.answerPath(writeScript(dir, "art.svg", script));
        w.window.fileImportSvg();
        // Exactly one message is allowed, so a failure may not be reported twice, and the document
        // must still be empty afterwards.
        const auto messages = prompter.callsOf("message");
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, QMessageBox::Critical);
        QCOMPARE(messages[0].title, QStringLiteral("Import SVG"));
        QCOMPARE(messages[0].text, text);
        QVERIFY(w.document()->objectList().isEmpty());
    }

    void pdfPageAndResolution_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("dpi");
        // The rows use both ends of the page range, 1 and 9999; 72 is also the lowest resolution
        // the prompt accepts.
        QTest::newRow("first page") << 1 << 300;
        QTest::newRow("last page") << 9999 << 72;
    }
    void pdfPageAndResolution()
    {
        QFETCH(int, page);
        QFETCH(int, dpi);
        PluginFoldersFirst folders({mPlugins.path()});
        QTemporaryDir dir;
        const QString path = writeScript(dir, "art.pdf",
                                         {{"success", true}, {"assets", QJsonArray{asset("p.png", "PNG", 5, 5)}}});
        Window w;
        RecordingPrompter prompter;
        prompter.answerPath(path);
        // Numbers are handed out in the order they were queued, so the page has to come before the
        // resolution, as the command asks for them.
        prompter.answerNumber(page);
        prompter.answerNumber(dpi);
        w.window.fileImportPdf();
        const auto open = prompter.callsOf("openFileName");
        QCOMPARE(open.size(), 1);
        QCOMPARE(open[0].title, QStringLiteral("Import PDF"));
        QCOMPARE(open[0].filter, QStringLiteral("PDF files (*.pdf);;All files (*)"));
        const QString folder = w.document()->dirPath();
        // The chooser opens in the document's folder, or in the home folder when the document has
        // none.
        QCOMPARE(open[0].detail, folder.isEmpty() ? QDir::homePath() : folder);
        const auto numbers = prompter.callsOf("integer");
        QCOMPARE(numbers.size(), 2);
        QCOMPARE(numbers[0].text, QStringLiteral("Page number:"));
        QCOMPARE(numbers[0].maximum, 9999.0);
        QCOMPARE(numbers[1].text, QStringLiteral("Raster resolution (DPI):"));
        QCOMPARE(numbers[1].minimum, 72.0);
        QCOMPARE(numbers[1].maximum, 1200.0);
        QCOMPARE(numbers[1].step, 50);
        const QJsonObject request = recordedRequest(path);
        QCOMPARE(request["format"].toString(), QStringLiteral("PDF"));
        // The user counts pages from 1 and the plugin from 0, so page 1 is sent as 0 and page 9999
        // as 9998.
        QCOMPARE(request["options"].toObject()["pageIndex"].toInt(), page - 1);
        QCOMPARE(request["options"].toObject()["dpi"].toInt(), dpi);
        // JSON has a single number type, so the request names the type of an option separately.
        QCOMPARE(request["optionTypes"].toObject()["pageIndex"].toString(), QStringLiteral("int"));
        QCOMPARE(w.window.statusBar()->currentMessage(),
                 QStringLiteral("Imported PDF page %1 from art.pdf").arg(page));
        QCOMPARE(w.document()->objectList().size(), 1);
    }

    void deliveredPluginsAndNoDocument()
    {
        // Only the delivered plugins: none imports.
        for (bool pdf : {false, true}) {
            // No plugin folder is put in front here, so the import ids installed by initTestCase()
            // are not found. Window and prompter are new in each round, which keeps the call
            // counts of the SVG and PDF rounds apart.
            Window w;
            RecordingPrompter prompter;
            prompter.answerPath(QStringLiteral("/nonexistent/art"));
            prompter.answerNumber(1);
            prompter.answerNumber(300);
            pdf ? w.window.fileImportPdf() : w.window.fileImportSvg();
            // A missing plugin is reported after the questions, not before: the chooser has opened
            // once, and for PDF both numbers have been asked. The SVG round leaves the queued
            // numbers unused.
            QCOMPARE(prompter.callsOf("openFileName").size(), 1);
            QCOMPARE(prompter.callsOf("integer").size(), pdf ? 2 : 0);
            const auto messages = prompter.callsOf("message");
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages[0].icon, QMessageBox::Critical);
            QCOMPARE(messages[0].text, pdf ? QStringLiteral("The PDF import plugin is not available.")
                                           : QStringLiteral("The SVG import plugin is not available."));
        }
        Window w(false);
        RecordingPrompter prompter;
        w.window.fileImportSvg();
        // A single call in total shows that the check for a document comes before the file
        // chooser.
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls[0].icon, QMessageBox::Warning);
        QCOMPARE(prompter.calls[0].text, QStringLiteral("No label document is available for import."));

        // Cancelling the file or a prompt ends quietly.
        Window other;
        // A path is queued but no number, and an unanswered prompt counts as cancelled. The page
        // question is therefore the last one: one integer call, no question about the resolution
        // and no message.
        RecordingPrompter cancelled;
        cancelled.answerPath(QStringLiteral("/nonexistent/art.pdf"));
        other.window.fileImportPdf();
        QCOMPARE(cancelled.callsOf("message").size(), 0);
        QCOMPARE(cancelled.callsOf("integer").size(), 1);
    }
};

ORVO_TEST_MAIN(TestImportCommands)
#include "tst_import_commands.moc"
