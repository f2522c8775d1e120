// The separation, white plate and CMYK plate proof commands, over recording
// plugins and the built plate plugins.

#include "frontends/PlateExports.h"
#include "frontends/tests/FrontendTestUtil.h"
#include "model/ColorNode.h"
#include "model/ModelBoxObject.h"
#include "model/Settings.h"
#include "plugins-api/PluginManager.h"
#include "render/SpotColor.h"
#include "services/UsersRoles.h"
#include "shell/MainWindow.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QFile>
#include <QProcess>
#include <QStatusBar>

using namespace vestra;
using namespace vestra::test;

// Runs the three plate export commands of a MainWindow with scripted answers, then checks the
// prompts shown, the settings a plugin received and the status bar text. A test row carries a
// PlateExportId; slotFor maps it to the window's command, and script queues the answers, which
// must be in place before the command runs because it asks while it executes. Recording plugins
// take the ids of the real ones, except in the last test, which reads the built plugins' output
// with jq. Registering the id as a metatype lets QTest hold it in a data column.
Q_DECLARE_METATYPE(PlateExportId)

namespace {

using Slot = void (MainWindow::*)();

// Gives the command as a member pointer, so one test body can serve all three ids. With no default
// label the compiler can warn when a new id lacks a case; the nullptr at the end must not be
// called through.
Slot slotFor(PlateExportId id)
{
    switch (id) {
    case PlateExportId::Separations: return &MainWindow::fileExportSeparations;
    case PlateExportId::WhitePlate: return &MainWindow::fileExportWhitePlate;
    case PlateExportId::CmykPlates: return &MainWindow::fileExportCmykPlates;
    }
    return nullptr;
}

const QStringList kPlateIds{QStringLiteral("com.orvo.plugins.export.separations"),
                            QStringLiteral("com.orvo.plugins.export.white-plate"),
                            QStringLiteral("com.orvo.plugins.export.cmyk-plates")};

bool installRecordingPlates(const QString &folder)
{
    for (const QString &id : kPlateIds) {
        // The part after the last dot names the folder: com.orvo.plugins.export.white-plate goes
        // into white-plate, which keeps the three copies of the one fixture apart.
        if (!orvo::test::installFixture(folder, id.section(QLatin1Char('.'), -1), QStringLiteral("recexport"),
                                        recexportManifest(id)))
            return false;
    }
    return true;
}

// Runs the jq tool on a JSON file and returns its output as text, so a count compares as "4". The
// -r option drops the quotes around strings. If jq cannot start, the result is empty and the
// caller's comparison fails.
QString jq(const QString &filter, const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("jq"), {QStringLiteral("-r"), filter, file});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// A main window that already has a document, since the commands stop with a warning without one.
// The tests expect its sheet to measure 210 x 297 mm.
struct Window
{
    Window()
    {
        auto *document = new model::Model;
        document->setTmplate(sheetTemplate());
        window.setModel(document);
    }
    MainWindow window;
};

// Answers every question of the command; the folder commands get a folder,
// the white plate a file.
void script(RecordingPrompter &prompter, PlateExportId id, const QString &path, const QString &format,
            const QString &dpi)
{
    prompter.answerPath(path);
    // Text answers are used in the order queued, format before resolution. The white plate asks
    // for no format, as its file suffix decides, so a format answer would be used up by the
    // resolution prompt.
    if (id != PlateExportId::WhitePlate)
        prompter.answerText(format);
    prompter.answerText(dpi);
    // The CMYK command shows one more dialog, accepted here with its fields untouched.
    if (id == PlateExportId::CmykPlates)
        prompter.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
}

// Turns the first user in the store into an operator with exactly these permissions. A QVERIFY
// that fails here returns from this helper alone, so the calling test runs on although it is
// already marked as failed.
void setOperatorPermissions(const QStringList &permissions)
{
    ensureUsersRolesStore();
    QJsonObject root = usersRolesRoot();
    QJsonArray users = root.value("users").toArray();
    QJsonObject user = users.at(0).toObject();
    user["role"] = "operator";
    user["permissions"] = QJsonArray::fromStringList(permissions);
    // Qt's JSON values are copies: the changed user goes back into the array and the array into
    // the root, or the write would save the old data.
    users[0] = user;
    root["users"] = users;
    QVERIFY(writeUsersRolesRoot(usersRolesStorePath(), root));
}

} // namespace

class TestPlateExports : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before every test function and data row. A leftover plugin event would
    // break the empty-log check in cancelResolutionLoadsNothing, and a leftover users file would
    // keep the restricted operator.
    void init()
    {
        model::Settings::setSoftProofSourceIccPath(QString());
        model::Settings::setSoftProofDestinationIccPath(QString());
        QFile::remove(usersRolesStorePath());
        orvo::test::clearPluginEvents();
    }

    // An operator holding just the export permission is turned away by all three commands. The
    // refusal has to come before any path or list prompt, hence the zero counts next to a single
    // exec call.
    void exportWithoutRipOutputIsRefused()
    {
        setOperatorPermissions({"export"});
        for (PlateExportId id : {PlateExportId::Separations, PlateExportId::WhitePlate, PlateExportId::CmykPlates}) {
            Window w;
            RecordingPrompter prompter;
            (w.window.*slotFor(id))();
            QCOMPARE(prompter.callsOf("saveFileName").size() + prompter.callsOf("existingDirectory").size(), 0);
            QCOMPARE(prompter.callsOf("item").size(), 0);
            QCOMPARE(prompter.callsOf("exec").size(), 1); // the gate's refusal
        }
        QFile::remove(usersRolesStorePath());
    }

    // Separations and CMYK plates take the format from a prompt, the white plate from the file
    // suffix, so its formatChoice stays empty. Case does not matter there: x.Tif and x.TIFF both
    // give WHITE_PLATE_TIFF, while x.jpg and a bare x fall back to WHITE_PLATE_PNG.
    void formats_data()
    {
        QTest::addColumn<PlateExportId>("id");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("formatChoice");
        QTest::addColumn<QString>("dpi");
        QTest::addColumn<QString>("format");
        QTest::newRow("separations tiff") << PlateExportId::Separations << "seps" << "TIFF" << "300"
                                          << "SEPARATIONS_TIFF";
        QTest::newRow("separations png") << PlateExportId::Separations << "seps" << "PNG" << "96"
                                         << "SEPARATIONS_PNG";
        QTest::newRow("white Tif") << PlateExportId::WhitePlate << "x.Tif" << "" << "300" << "WHITE_PLATE_TIFF";
        QTest::newRow("white TIFF") << PlateExportId::WhitePlate << "x.TIFF" << "" << "300" << "WHITE_PLATE_TIFF";
        QTest::newRow("white jpg") << PlateExportId::WhitePlate << "x.jpg" << "" << "300" << "WHITE_PLATE_PNG";
        QTest::newRow("white bare") << PlateExportId::WhitePlate << "x" << "" << "203" << "WHITE_PLATE_PNG";
        QTest::newRow("cmyk png") << PlateExportId::CmykPlates << "plates" << "PNG" << "600" << "CMYK_PLATES_PNG";
        QTest::newRow("cmyk 1200") << PlateExportId::CmykPlates << "plates" << "TIFF" << "1200"
                                   << "CMYK_PLATES_TIFF";
    }

    void formats()
    {
        QFETCH(PlateExportId, id);
        QFETCH(QString, fileName);
        QFETCH(QString, formatChoice);
        QFETCH(QString, dpi);
        QFETCH(QString, format);

        QTemporaryDir plugins;
        QVERIFY(installRecordingPlates(plugins.path()));
        // The recording plugins share their ids with the built ones, so their folder has to come
        // first in the search. A named local keeps the object alive until the command has run.
        PluginFoldersFirst first({plugins.path()});
        QTemporaryDir out;
        const QString path = out.filePath(fileName);
        Window w;
        // The proposed path comes from the document's name: shop.orvo gives shop-white.png for the
        // white plate, and shop plus the command's suffix for the folder commands.
        w.window.model()->setFileName(out.filePath("shop.orvo"));
        RecordingPrompter prompter;
        script(prompter, id, path, formatChoice, dpi);
        (w.window.*slotFor(id))();
        // No answer may be left over, which shows that each scripted prompt really appeared.
        QCOMPARE(prompter.pendingAnswers(), 0);

        const PlateExport &command = plateExport(id);
        const QString title = command.title;
        if (id == PlateExportId::WhitePlate) {
            const auto save = prompter.callsOf("saveFileName");
            QCOMPARE(save.size(), 1);
            QCOMPARE(save[0].title, title);
            QCOMPARE(save[0].detail, out.filePath("shop-white.png"));
            QCOMPARE(save[0].filter, QString("PNG images (*.png);;TIFF images (*.tiff *.tif);;All files (*)"));
        } else {
            const auto folder = prompter.callsOf("existingDirectory");
            QCOMPARE(folder.size(), 1);
            QCOMPARE(folder[0].detail, out.filePath("shop" + command.suffix));
        }
        const auto items = prompter.callsOf("item");
        // Serves as a count and as a condition: a folder command shows two lists, format then
        // resolution, and the white plate shows one.
        const int formatAsked = id == PlateExportId::WhitePlate ? 0 : 1;
        QCOMPARE(items.size(), formatAsked + 1);
        if (formatAsked) {
            QCOMPARE(items[0].text, QString("Proof image format:"));
            QCOMPARE(items[0].items, (QStringList{"PNG", "TIFF"}));
            QCOMPARE(items[0].current, 0);
            QVERIFY(!items[0].editable);
        }
        QCOMPARE(items.last().title, title);
        QCOMPARE(items.last().text, QString("Resolution (DPI):"));
        QCOMPARE(items.last().items, (QStringList{"96", "203", "300", "600", "1200"}));
        // 300 is preselected even in rows that answer 96 or 1200. value() gives an empty string
        // for an index out of range, so a missing preselection fails the check instead of
        // asserting.
        QCOMPARE(items.last().items.value(items.last().current), QString("300"));

        const QJsonObject record = recordedSettings(path);
        QVERIFY2(!record.isEmpty(), "the plugin was not called");
        QCOMPARE(record["format"].toString(), format);
        QCOMPARE(record["dpi"].toInt(), dpi.toInt());
        const QJsonArray size = record["labelSizeMm"].toArray();
        QVERIFY(qAbs(size[0].toDouble() - 210.0) < 1e-6 && qAbs(size[1].toDouble() - 297.0) < 1e-6);
        const QJsonObject options = record["options"].toObject();
        QCOMPARE(options["dpi"].toInt(), dpi.toInt());
        // JSON has a single number type, so the record notes the option's own type separately; the
        // text picked in the prompt must have become an int.
        QCOMPARE(record["optionTypes"].toObject()["dpi"].toString(), QString("int"));
        // CMYK plates carry colour settings besides the resolution; for two of the keys it is
        // enough that they are present. The other commands must send dpi and nothing else.
        if (id == PlateExportId::CmykPlates) {
            QCOMPARE(options["mode"].toString(), QString("CMYK"));
            QVERIFY(options.contains("renderingIntent"));
            QVERIFY(options.contains("blackPointCompensation"));
        } else {
            QCOMPARE(options.keys(), QStringList{"dpi"});
        }
        QCOMPARE(w.window.statusBar()->currentMessage(), QString(command.successText).arg(path));
    }

    // The colour keys are copied over the record's own "dpi".
    void extraOptionsFollowDpi()
    {
        // The extra keys bring dpi 72 against an argument of 300: the option ends as 72, while the
        // dpi field stays 300.
        const auto settings = buildPlateSettings("CMYK_PLATES_PNG", 300, QSizeF(10, 20),
                                                 {{"mode", "CMYK"}, {"dpi", 72}, {"renderingIntent", "perceptual"}});
        QCOMPARE(settings.options.value("dpi").toInt(), 72);
        QCOMPARE(settings.options.value("mode").toString(), QString("CMYK"));
        QCOMPARE(settings.dpi, 300);
        QCOMPARE(settings.labelSizeMm, QSizeF(10, 20));
    }

    void cancelResolutionLoadsNothing_data()
    {
        QTest::addColumn<PlateExportId>("id");
        QTest::newRow("separations") << PlateExportId::Separations;
        QTest::newRow("white plate") << PlateExportId::WhitePlate;
        QTest::newRow("cmyk") << PlateExportId::CmykPlates;
    }

    // No answer is queued for the resolution, which the prompter treats as a cancel. The path and
    // format are used up first, so the command is known to have got that far; it must then end
    // without a message, a loaded plugin or a written file.
    void cancelResolutionLoadsNothing()
    {
        QFETCH(PlateExportId, id);
        QTemporaryDir plugins;
        QVERIFY(installRecordingPlates(plugins.path()));
        PluginFoldersFirst first({plugins.path()});
        QTemporaryDir out;
        Window w;
        RecordingPrompter prompter;
        prompter.answerPath(out.filePath("x"));
        if (id != PlateExportId::WhitePlate)
            prompter.answerText("PNG");
        (w.window.*slotFor(id))();
        QCOMPARE(prompter.pendingAnswers(), 0);
        QVERIFY(prompter.callsOf("message").isEmpty());
        QVERIFY(orvo::test::pluginEvents().isEmpty());
        QVERIFY(QDir(out.path()).isEmpty());
    }

    // The first three rows have no plugin installed and expect each command's own sentence. In the
    // last two the plugin loads and the file name makes it fail, with or without an error line in
    // the log.
    void failures_data()
    {
        QTest::addColumn<PlateExportId>("id");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("text");
        QTest::newRow("separations missing") << PlateExportId::Separations << false << "x"
                                             << "The separation proof export plugin is not available.";
        QTest::newRow("white missing") << PlateExportId::WhitePlate << false << "x.png"
                                       << "The white plate proof export plugin is not available.";
        QTest::newRow("cmyk missing") << PlateExportId::CmykPlates << false << "x"
                                      << "The CMYK plate proof export plugin is not available.";
        // Loading logs one information line per plugin: the box lists every
        // logged line under its own sentence.
        QTest::newRow("silent failure") << PlateExportId::WhitePlate << true << "fail-silent.png"
                                        << "Export failed.\n\n"
                                           "INFO  initialize com.orvo.test.recexport\n"
                                           "INFO  initialize com.orvo.test.recexport\n"
                                           "INFO  initialize com.orvo.test.recexport";
        // All three installed copies load, so three information lines come before the error. They
        // read alike because the copies are the same fixture, which logs its own name and not the
        // id from the manifest.
        QTest::newRow("logged failure") << PlateExportId::Separations << true << "fail-log"
                                        << "Export failed.\n\n"
                                           "INFO  initialize com.orvo.test.recexport\n"
                                           "INFO  initialize com.orvo.test.recexport\n"
                                           "INFO  initialize com.orvo.test.recexport\n"
                                           "ERROR cannot write fail-log";
    }

    void failures()
    {
        QFETCH(PlateExportId, id);
        QFETCH(bool, installed);
        QFETCH(QString, fileName);
        QFETCH(QString, text);
        QTemporaryDir plugins;
        if (installed)
            QVERIFY(installRecordingPlates(plugins.path()));
        // With false the default plugin folders are left out; otherwise the built plugins could be
        // found and the rows with nothing installed would not fail.
        PluginFoldersFirst only({plugins.path()}, false);
        QTemporaryDir out;
        Window w;
        RecordingPrompter prompter;
        script(prompter, id, out.filePath(fileName), "PNG", "300");
        (w.window.*slotFor(id))();
        const auto messages = prompter.callsOf("message");
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, QMessageBox::Critical);
        QCOMPARE(messages[0].title, QString(plateExport(id).title));
        QCOMPARE(messages[0].text, text);
        QVERIFY(w.window.statusBar()->currentMessage().isEmpty());
    }

    void noDocument()
    {
        MainWindow window;
        RecordingPrompter prompter;
        window.fileExportSeparations();
        const auto messages = prompter.callsOf("message");
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, QMessageBox::Warning);
        QCOMPARE(messages[0].text, QString("No label document is available to export."));
    }

    // The built plugins: four CMYK plates, and a spot plate with its manifest.
    void realPlugins()
    {
        QTemporaryDir out;
        Window w;
        // One box filled with a spot colour is enough to give the separation command a single spot
        // plate.
        model::SpotColor spot;
        spot.name = "PANTONE 185 C";
        spot.library = "Pantone";
        spot.alternateColor = QColor(0xE4, 0x00, 0x2B);
        spot.tintPercent = 100;
        model::ColorNode fill(spot.alternateColor);
        fill.setSpotColor(spot);
        w.window.model()->addObject(new model::ModelBoxObject(model::Distance::mm(5), model::Distance::mm(5),
                                                              model::Distance::mm(20), model::Distance::mm(10), false,
                                                              model::Distance(), model::ColorNode(), fill));

        const QString cmyk = out.filePath("cmyk");
        QVERIFY(QDir().mkpath(cmyk));
        {
            // Each command gets its own prompter in its own block, so the second one's call list
            // starts empty.
            RecordingPrompter prompter;
            script(prompter, PlateExportId::CmykPlates, cmyk, "PNG", "96");
            prompter.answerButton(QMessageBox::No); // no media ICC profile
            w.window.fileExportCmykPlates();
            // The profile question is the one message allowed; an error box would make it two.
            QCOMPARE(prompter.callsOf("message").size(), 1);
            QCOMPARE(prompter.callsOf("message")[0].text, QString("Use an ICC profile from a printer media profile?"));
            QCOMPARE(w.window.statusBar()->currentMessage(), "Exported CMYK plate proofs to " + cmyk);
        }
        const QString cmykManifest = cmyk + "/cmyk-plates-manifest.json";
        QCOMPARE(jq(".plates | length", cmykManifest), QString("4"));
        QCOMPARE(QDir(cmyk).entryList({"*.png"}, QDir::Files).size(), 4);

        const QString seps = out.filePath("seps");
        QVERIFY(QDir().mkpath(seps));
        {
            RecordingPrompter prompter;
            script(prompter, PlateExportId::Separations, seps, "PNG", "96");
            w.window.fileExportSeparations();
            // value(0) returns a default entry for an empty list, so the failure text can be built
            // even when no message was shown.
            QVERIFY2(prompter.callsOf("message").isEmpty(), qPrintable(prompter.callsOf("message").value(0).text));
            QCOMPARE(w.window.statusBar()->currentMessage(), "Exported separation proofs to " + seps);
        }
        const QStringList plates = QDir(seps).entryList({"01_*.png"}, QDir::Files);
        QCOMPARE(plates.size(), 1);
        QCOMPARE(jq(".spotCount", seps + "/separations-manifest.json"), QString("1"));
        // jq's // takes the right side when the left is null or missing, so either key may hold
        // the file name. Reading plates[0] relies on the size check above.
        QCOMPARE(jq(".plates[0].fileName // .plates[0].file", seps + "/separations-manifest.json"), plates[0]);
    }
};

ORVO_TEST_MAIN(TestPlateExports)
#include "tst_plate_exports.moc"
