// The cut contour command: its options dialog, the record it sends and the
// files the built plugin writes from it.

#include "frontends/CutContourExport.h"
#include "frontends/tests/FrontendTestUtil.h"
#include "shell/MainWindow.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QProcess>
#include <QStatusBar>

using namespace vestra;
using namespace vestra::test;

namespace {

// Compared as a whole with the filter the save dialog receives, so a change in wording, order or
// separators in the command needs the same change here.
const QString kFilters = "HPGL plotter (*.plt *.hpgl);;G-code (*.gcode *.nc);;SVG cutline (*.svg);;"
                         "Cut JSON (*.json);;All files (*)";

// Holds a main window that already has a document on sheetTemplate(), so the export command has
// something to work on in every test that uses it.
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

// Gives empty bytes when the file cannot be opened, so a missing output file fails the content
// checks in realPlugin.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCutContourExport : public QObject
{
    Q_OBJECT

private slots:
    void initialFormat_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("format");
        QTest::newRow("hpgl") << "HPGL plotter (*.plt *.hpgl)" << "HPGL / PLT plotter" << "HPGL";
        // The filter text is matched without regard to case and does not need the exact wording of
        // the save dialog.
        QTest::newRow("lower case hpgl") << "hpgl files" << "HPGL / PLT plotter" << "HPGL";
        QTest::newRow("gcode") << "G-code (*.gcode *.nc)" << "G-code CNC / laser" << "GCODE";
        QTest::newRow("svg") << "SVG cutline (*.svg)" << "SVG cutline" << "SVG";
        QTest::newRow("json") << "Cut JSON (*.json)" << "Cut JSON" << "CUTJSON";
        // A filter that names no format, or none at all, selects the automatic entry. Its format
        // name is empty, which leaves the choice to the file extension.
        QTest::newRow("all files") << "All files (*)" << "Auto from file extension" << "";
        QTest::newRow("none reported") << "" << "Auto from file extension" << "";
    }

    void initialFormat()
    {
        QFETCH(QString, filter);
        QFETCH(QString, entry);
        QFETCH(QString, format);
        // The filter passed here is the one picked in the save dialog, and it only sets the first
        // selection of the format box.
        CutContourOptionsDialog dialog(nullptr, filter);
        QCOMPARE(dialog.formatBox()->currentText(), entry);
        QCOMPARE(dialog.formatName(), format);
    }

    void dialogLayout()
    {
        CutContourOptionsDialog dialog(nullptr, QString());
        QCOMPARE(dialog.windowTitle(), QString("Cut Contour Export Options"));
        auto *form = dialog.findChild<QFormLayout *>();
        QVERIFY(form);
        QStringList labels;
        for (int row = 0; row < form->rowCount(); ++row) {
            auto *label = form->itemAt(row, QFormLayout::LabelRole);
            // A row without a label widget adds an empty string instead of being skipped, so each
            // entry keeps its row position. That is where the two empty entries in the expected
            // list come from.
            labels << (label && label->widget() ? qobject_cast<QLabel *>(label->widget())->text() : QString());
        }
        QCOMPARE(labels, (QStringList{"Format:", "Machine preset:", "Cut source:", "Cut offset:",
                                      "Blade/kerf compensation:", "Simplification:", "HPGL units per mm:",
                                      "G-code feed rate:", "G-code safe Z:", "G-code cut Z:", "",
                                      "Registration mark size:", "Registration mark margin:", ""}));
        QCOMPARE(dialog.presetBox()->count(), 5);
        QCOMPARE(dialog.kerfField()->decimals(), 3);
        // Three decimals with a step of 0.05 allow finer kerf values to be typed than the arrows
        // reach.
        QCOMPARE(dialog.kerfField()->singleStep(), 0.05);
        // The lower limit is negative, so the contour can be moved inwards as well as outwards.
        QCOMPARE(dialog.offsetField()->minimum(), -25.0);
        QCOMPARE(dialog.feedRateField()->maximum(), 50000.0);
        QCOMPARE(dialog.feedRateField()->suffix(), QString(" mm/min"));
        QCOMPARE(dialog.simplificationField()->suffix(), QString(" pt"));
        QVERIFY(!dialog.registrationBox()->isChecked());
        QVERIFY(dialog.optimizeBox()->isChecked());
        // The dialog is never shown, so it is given its preferred size before the picture is
        // taken. The picture goes to the current directory and is not compared with anything; only
        // a failed save fails the test.
        dialog.resize(dialog.sizeHint());
        QVERIFY(dialog.grab().save(QDir::currentPath() + "/cut-contour-options.png"));
    }

    void defaultRecord()
    {
        CutContourOptionsDialog dialog(nullptr, QString());
        const QVariantMap options = dialog.options();
        // The record sent to the plugin by an untouched dialog. The whole map is compared, so a
        // renamed, missing or extra key fails as well as a changed default.
        const QVariantMap expected{{"sourceMode", "label-frame"},
                                   {"offsetMm", 0.0},
                                   {"bladeKerfMm", 0.0},
                                   {"simplificationTolerancePt", 0.05},
                                   {"hpglUnitsPerMm", 40.0},
                                   {"feedRate", 1200.0},
                                   {"safeZ", 5.0},
                                   {"cutZ", -0.2},
                                   {"strokeName", "CutContour"},
                                   {"deviceHint", "generic-hpgl"},
                                   {"includeRegistrationMarks", false},
                                   {"registrationMarkSizeMm", 6.0},
                                   {"registrationMarkMarginMm", 8.0},
                                   {"optimizeCutOrder", true}};
        QCOMPARE(options, expected);
        for (auto it = options.cbegin(); it != options.cend(); ++it) {
            // QVariant compares numbers by value, so an integer 40 would pass as equal to 40.0
            // above. This loop checks the stored type itself and names the key that is off.
            const int type = it.value().typeId();
            QVERIFY2(type == QMetaType::Double || type == QMetaType::Bool || type == QMetaType::QString,
                     qPrintable(it.key()));
        }
        // The format name is empty here because no filter was given. The 14 options counted below
        // match the 14 keys of the record, so nothing is added or lost on the way into the
        // settings.
        const auto settings = buildCutContourSettings(dialog.formatName(), QSizeF(210, 297), options);
        QCOMPARE(settings.dpi, 600);
        QCOMPARE(settings.options.size(), 14);
        QCOMPARE(settings.labelSizeMm, QSizeF(210, 297));
    }

    void presetThenEdit()
    {
        CutContourOptionsDialog dialog(nullptr, QString());
        // Values that differ from the preset are entered first, so the checks can tell that
        // choosing it really overwrites the fields: 333 becomes 1000 and -3 becomes -0.2.
        dialog.feedRateField()->setValue(333);
        dialog.cutZField()->setValue(-3);
        dialog.presetBox()->setCurrentText("Summa HPGL-compatible");
        QCOMPARE(dialog.hpglUnitsField()->value(), 40.0);
        QCOMPARE(dialog.feedRateField()->value(), 1000.0);
        QCOMPARE(dialog.safeZField()->value(), 5.0);
        QCOMPARE(dialog.cutZField()->value(), -0.2);
        // An edit made after the preset must survive in the record. Safe Z becomes 12, while the
        // feed rate and the device hint stay as the preset set them.
        dialog.safeZField()->setValue(12);
        const QVariantMap options = dialog.options();
        QCOMPARE(options.value("deviceHint").toString(), QString("summa-hpgl"));
        QCOMPARE(options.value("safeZ").toDouble(), 12.0);
        QCOMPARE(options.value("feedRate").toDouble(), 1000.0);
    }

    void defaultPath()
    {
        // The name is the document's base name plus a fixed ending. An empty base name is replaced
        // by "label", and an empty folder by the home directory, as the next two lines show.
        QCOMPARE(defaultCutContourPath("shop", "/data"), QString("/data/shop-cut-contour.plt"));
        QCOMPARE(defaultCutContourPath("", "/data"), QString("/data/label-cut-contour.plt"));
        QCOMPARE(defaultCutContourPath("shop", ""), QDir::home().filePath("shop-cut-contour.plt"));
    }

    // The command over the built plugin, one run per output type.
    void realPlugin_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("filter");
        QTest::newRow("hpgl") << "cut.plt" << "HPGL plotter (*.plt *.hpgl)";
        // "All files" names no format, so the .svg ending alone has to lead to SVG output.
        QTest::newRow("svg by suffix") << "cut.svg" << "All files (*)";
        // The typed extension decides over the file type left chosen.
        QTest::newRow("svg typed under hpgl") << "cut.svg" << "HPGL plotter (*.plt *.hpgl)";
    }

    void realPlugin()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, filter);
        QTemporaryDir out;
        const QString path = out.filePath(fileName);
        Window w;
        // The document need not exist on disk. Its folder and base name only feed the suggested
        // path, so shop.orvo leads to shop-cut-contour.plt in the same folder.
        w.window.model()->setFileName(out.filePath("shop.orvo"));
        RecordingPrompter prompter;
        prompter.answerPath(path);
        prompter.answerSelectedFilter(filter);
        QString shownTitle;
        // Accepts the options without touching them, so the plugin gets the dialog's defaults. The
        // title is stored in a local variable and checked after the command has returned.
        prompter.answerDialog([&](QDialog *dialog) {
            shownTitle = dialog->windowTitle();
            return int(QDialog::Accepted);
        });
        w.window.fileExportCutContour();
        QCOMPARE(shownTitle, QString("Cut Contour Export Options"));
        const auto save = prompter.callsOf("saveFileName");
        QCOMPARE(save.size(), 1);
        QCOMPARE(save[0].title, QString("Export Cut Contour"));
        // The suggested path ends in .plt in every row; the format that gets written follows from
        // the path the user answers with.
        QCOMPARE(save[0].detail, out.filePath("shop-cut-contour.plt"));
        QCOMPARE(save[0].filter, kFilters);
        QVERIFY2(prompter.callsOf("message").isEmpty(), qPrintable(prompter.callsOf("message").value(0).text));
        QCOMPARE(w.window.statusBar()->currentMessage(), "Exported " + path);

        const QByteArray written = readAll(path);
        if (fileName.endsWith(".plt")) {
            // Only the opening HPGL command is checked. On failure the first 40 bytes are printed,
            // which is enough to see what was written instead.
            QVERIFY2(written.startsWith("IN;"), written.left(40).constData());
        } else {
            QProcess xmllint;
            // With --noout the tool only parses the file and reports errors through its exit code,
            // so this proves well-formed XML and not a correct drawing.
            xmllint.start("xmllint", {"--noout", path});
            QVERIFY(xmllint.waitForFinished(30000));
            QCOMPARE(xmllint.exitCode(), 0);
            // CutContour is the default strokeName in the options record, so finding it shows that
            // this option reached the written file.
            QVERIFY(written.contains("CutContour"));
        }
    }

    void pluginMissing()
    {
        QTemporaryDir empty;
        // An empty folder with the usual ones left out gives a search that finds no plugin at all.
        PluginFoldersFirst only({empty.path()}, false);
        QTemporaryDir out;
        Window w;
        RecordingPrompter prompter;
        prompter.answerPath(out.filePath("x.plt"));
        // A path and an accepted dialog are both supplied, so the missing plugin is the only thing
        // left that can stop the export.
        prompter.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
        w.window.fileExportCutContour();
        const auto messages = prompter.callsOf("message");
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, QMessageBox::Critical);
        QCOMPARE(messages[0].title, QString("Export Cut Contour"));
        QCOMPARE(messages[0].text, QString("The cut contour export plugin is not available."));
        QVERIFY(!QFile::exists(out.filePath("x.plt")));
    }

    void cancelOptionsWritesNothing()
    {
        QTemporaryDir out;
        Window w;
        RecordingPrompter prompter;
        // A path is supplied but no answer for the options dialog, which then counts as cancelled.
        // One recorded "exec" proves the dialog was reached, so the empty folder is due to the
        // cancel and not to an earlier stop.
        prompter.answerPath(out.filePath("x.plt"));
        w.window.fileExportCutContour();
        QCOMPARE(prompter.callsOf("exec").size(), 1);
        // Cancelling is a normal way out, so no message may appear.
        QVERIFY(prompter.callsOf("message").isEmpty());
        QVERIFY(QDir(out.path()).isEmpty());
    }
};

ORVO_TEST_MAIN(TestCutContourExport)
#include "tst_cut_contour_export.moc"
