// The printer calibration dialog over the build's OKI calibration plugin and
// small stand-in plugins: the form, the correction, profiles (checked with jq)
// and target sheets (checked with pdfinfo and pdftotext).

#include "frontends/CalibrationProfile.h"
#include "frontends/CalibrationTargetSheet.h"
#include "frontends/PrinterCalibrationDialog.h"
#include "plugins-api/PluginManager.h"
#include "services/PluginCommandFrame.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace vestra;
using namespace orvo::plugins;

namespace {

// Offers the given models with no targets; answers measurements through
// another plugin when one is given.
class StandInCalibrationPlugin : public QObject, public ICalibrationPlugin
{
    Q_OBJECT
    Q_INTERFACES(orvo::plugins::IPlugin orvo::plugins::ICalibrationPlugin)

public:
    // The same id as the real OKI plugin, so a lookup or check by id sees no difference between
    // the two.
    QString id() const override { return QStringLiteral("com.orvo.plugins.calibration.oki"); }
    QString name() const override { return QStringLiteral("Stand-in"); }
    QString version() const override { return QStringLiteral("1.0.0"); }
    QString type() const override { return QStringLiteral("tool"); }
    bool initialize(PluginContext *) override { return true; }
    void shutdown() override {}
    QStringList capabilities() const override { return {}; }
    QStringList supportedPrinterModels() const override { return models; }
    QList<CalibrationTarget> targets(const QString &) const override { return {}; }
    // Notes the target id before doing anything else, so a test can see what the dialog asked for
    // even without a delegate. In that case the answer is a default-constructed result.
    CalibrationResult applyMeasurement(const CalibrationMeasurement &measurement) const override
    {
        lastTargetId = measurement.targetId;
        return delegate ? delegate->applyMeasurement(measurement) : CalibrationResult();
    }

    QStringList models;
    // Borrowed, not owned: whoever sets it must keep the other plugin alive as long as this one
    // may be asked.
    ICalibrationPlugin *delegate = nullptr;
    // Mutable because applyMeasurement is const. The starting text differs from an empty id, which
    // lets a test tell a call with no target from no call at all.
    mutable QString lastTargetId = QStringLiteral("unset");
};

// Gives tests access to the dialog's widgets without accessors on the dialog. Widgets are found by
// type and order, buttons by their text, so reordering fields or renaming a button affects the
// tests that use this form.
struct Form
{
    explicit Form(PrinterCalibrationDialog *dialog)
    {
        const QList<QComboBox *> combos = dialog->findChildren<QComboBox *>();
        // The model box must come before the target box in the dialog's child order. value()
        // yields null instead of failing when there are fewer boxes.
        model = combos.value(0);
        target = combos.value(1);
        // findChild returns the first match, and spin boxes contain line edits of their own, so
        // this relies on the media field being met before those.
        media = dialog->findChild<QLineEdit *>();
        spins = dialog->findChildren<QDoubleSpinBox *>();
        result = dialog->findChild<QTextEdit *>();
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            buttons.insert(button->text(), button);
    }
    QComboBox *model = nullptr;
    QComboBox *target = nullptr;
    QLineEdit *media = nullptr;
    QList<QDoubleSpinBox *> spins; // offset X, offset Y, scale X, scale Y, white spread
    QTextEdit *result = nullptr;
    QMap<QString, QPushButton *> buttons;
};

// Runs a tool to its end and returns its standard output. A tool that does not start, takes longer
// than 30 seconds or exits with an error yields a "<failed: ...>" text instead, so the caller's
// comparison fails and shows the tool's error output.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<failed: %1>").arg(QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The file is closed when the function returns, so its bytes are written out before the dialog
// under test reads them.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Each test gets a newly built plugin manager, the OKI plugin looked up through it and no saved
// local profiles. The dialog is then driven through its widgets or public methods while a
// RecordingPrompter answers choosers and records messages.
class TestPrinterCalibration : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Built from the bottom up, since the context takes the logger and the manager takes the
        // context as plain pointers. The previous manager is already gone by now, because cleanup
        // dropped it, so nothing still uses the objects replaced here.
        mLogger = std::make_unique<MainWindowExportLogger>();
        mContext = std::make_unique<MainWindowPluginContext>(mLogger.get());
        mManager = std::make_unique<PluginManager>(mContext.get());
        mOki = qobject_cast<ICalibrationPlugin *>(
            loadPluginObjectById(*mManager, QStringLiteral("com.orvo.plugins.calibration.oki")));
        // A failure here makes QtTest skip the test function, so the tests can use mOki without a
        // null check.
        QVERIFY2(mOki, "the OKI calibration plugin is not built");
        // Local profiles are files that would outlive a test. The single-file count after saving
        // and the messages for an empty folder both depend on starting with none.
        QDir(calibrationProfileDirectory()).removeRecursively();
    }
    void cleanup()
    {
        mManager.reset();
        // The German row changes the default locale of the whole process, so it is restored here,
        // even when a check in that row failed and returned early.
        QLocale::setDefault(QLocale::c());
    }

    // Opens the dialog through the Tools command, which is given a parent window and no plugin, so
    // the command has to find the plugin itself.
    void commandOpensOnFirstModel()
    {
        RecordingPrompter prompter;
        // The texts are copied while the answer runs and compared afterwards, when the dialog may
        // no longer exist.
        QStringList seen;
        prompter.answerDialog([&](QDialog *dialog) {
            Form form(static_cast<PrinterCalibrationDialog *>(dialog));
            seen << form.model->currentText() << form.target->currentText() << form.media->text()
                 << form.result->toPlainText() << dialog->windowTitle();
            dialog->resize(dialog->sizeHint());
            // Leaves a picture of the dialog in the working directory for viewing. The result of
            // saving is not checked.
            dialog->grab().save(QStringLiteral("printer-calibration.png"));
            return QDialog::Rejected;
        });
        QWidget window;
        toolsPrinterCalibration(&window);
        QCOMPARE(prompter.callsOf(QStringLiteral("message")).size(), 0);
        // Guards the indexing below. An answer that never ran would leave the list empty.
        QCOMPARE(seen.size(), 5);
        QCOMPARE(seen[0], QStringLiteral("OKI Pro330"));
        QCOMPARE(seen[1], QStringLiteral("position - Position crosshair target"));
        QCOMPARE(seen[2], QStringLiteral("default"));
        QVERIFY(seen[3].startsWith(QStringLiteral("Print this target and measure")));
        // Nobody pressed Calculate, so the dialog works out a first result on opening, from a
        // scale of 1 that needs no correction.
        QVERIFY(seen[3].contains(QStringLiteral("Correction scale X: 1.000000")));
        QVERIFY(seen[3].contains(QStringLiteral("\n\nProfile options:\ncalibrationTargetId=position-crosshair\n")));
        QCOMPARE(seen[4], QStringLiteral("Printer Calibration"));
    }

    void correctionUsesPointInAnyLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << QStringLiteral("C");
        QTest::newRow("German") << QStringLiteral("de_DE");
    }
    void correctionUsesPointInAnyLocale()
    {
        QFETCH(QString, locale);
        // Set before the dialog is built, so that its widgets and texts are created under the
        // tested locale.
        QLocale::setDefault(QLocale(locale));
        PrinterCalibrationDialog dialog(mOki);
        Form form(&dialog);
        // The correction undoes the measured error: an offset is negated, 0.5 to -0.500 mm, and a
        // scale is inverted, 1 / 1.25 = 0.800000. Under German rules the numbers would carry a
        // comma, which the checks would not find.
        form.spins[0]->setValue(0.5);
        form.spins[2]->setValue(1.25);
        QVERIFY(form.buttons.value(QStringLiteral("Export Profile...")));
        form.buttons.value(QStringLiteral("Calculate"))->click();
        const QString text = form.result->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("Correction offset X: -0.500 mm")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Correction scale X: 0.800000")));
        QVERIFY(form.buttons.value(QStringLiteral("Export Profile..."))->isEnabled());
        QVERIFY(form.buttons.value(QStringLiteral("Save Local Profile"))->isEnabled());
    }

    // Three ways to have no usable plugin: none at all, one that lists no printer models, and an
    // object without the calibration interface. Each ends in one message, and the last check makes
    // sure that no dialog was executed.
    void missingOrEmptyPluginShowsNoDialog()
    {
        RecordingPrompter prompter;
        runPrinterCalibration(nullptr, nullptr);
        StandInCalibrationPlugin empty;
        runPrinterCalibration(nullptr, &empty);
        QObject notCalibration;
        runPrinterCalibration(nullptr, &notCalibration);
        const QList<PromptCall> messages = prompter.callsOf(QStringLiteral("message"));
        QCOMPARE(messages.size(), 3);
        QCOMPARE(messages[0].text, QStringLiteral("The printer calibration plugin is not available."));
        QCOMPARE(messages[0].icon, QMessageBox::Critical);
        QCOMPARE(messages[0].title, QStringLiteral("Printer Calibration"));
        QCOMPARE(messages[1].text,
                 QStringLiteral("The printer calibration plugin does not expose any supported printer model."));
        QCOMPARE(messages[2].text, QStringLiteral("The printer calibration plugin is not available."));
        QCOMPARE(prompter.callsOf(QStringLiteral("exec")).size(), 0);
    }

    void modelWithoutTargets()
    {
        RecordingPrompter prompter;
        StandInCalibrationPlugin plugin;
        plugin.models = {QStringLiteral("OKI Pro330")};
        // The real plugin answers the measurement, so the error text checked below is its own
        // reply to a missing target id.
        plugin.delegate = mOki;
        PrinterCalibrationDialog dialog(&plugin);
        Form form(&dialog);
        QCOMPARE(form.target->count(), 0);
        // An empty string instead of "unset" shows that the dialog already applied a measurement
        // while being built, with no target selected.
        QCOMPARE(plugin.lastTargetId, QString());
        QCOMPARE(form.result->toPlainText(), QStringLiteral("Calibration target is required."));
        // A failed result leaves nothing worth saving, so both ways of storing a profile are
        // disabled.
        QVERIFY(!form.buttons.value(QStringLiteral("Export Profile..."))->isEnabled());
        QVERIFY(!form.buttons.value(QStringLiteral("Save Local Profile"))->isEnabled());

        // click() does nothing on a disabled button, so the message below also shows that this one
        // stays enabled. The missing target is reported before any file name is asked for.
        form.buttons.value(QStringLiteral("Export Target PDF..."))->click();
        QCOMPARE(prompter.callsOf(QStringLiteral("saveFileName")).size(), 0);
        const QList<PromptCall> messages = prompter.callsOf(QStringLiteral("message"));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].title, QStringLiteral("Export Calibration Target"));
        QCOMPARE(messages[0].text, QStringLiteral("No calibration target is selected."));
    }

    // The dialog accepts a null plugin and explains itself in the result field. Importing stays
    // enabled although saving is not.
    void dialogWithoutPlugin()
    {
        PrinterCalibrationDialog dialog(nullptr);
        Form form(&dialog);
        QCOMPARE(form.model->count(), 0);
        QCOMPARE(form.result->toPlainText(), QStringLiteral("Calibration plugin is not available."));
        QVERIFY(!form.buttons.value(QStringLiteral("Save Local Profile"))->isEnabled());
        QVERIFY(form.buttons.value(QStringLiteral("Import Profile..."))->isEnabled());
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("media");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("sheet");
        // In a profile name the model is put in lower case with blanks turned into hyphens: "OKI
        // Pro1050" becomes "oki-pro1050". Media and target follow, then a fixed ending. The sheet
        // name leaves out the media.
        QTest::newRow("plain") << "OKI Pro1050" << "default" << "position-crosshair"
                               << "oki-pro1050-default-position-crosshair-calibration.json"
                               << "oki-pro1050-position-crosshair-target.pdf";
        QTest::newRow("slashes") << "OKI Pro1050" << "roll/white" << "density-cmyk-ramp"
                                 << "oki-pro1050-roll-white-density-cmyk-ramp-calibration.json"
                                 << "oki-pro1050-density-cmyk-ramp-target.pdf";
        QTest::newRow("empty") << "OKI PLAVI ES9542R" << "" << ""
                               << "oki-plavi-es9542r-default-calibration-calibration.json"
                               << "oki-plavi-es9542r--target.pdf";
        // Media and target keep their case and blanks in the profile name. Slashes and backslashes
        // are replaced by hyphens, so "Roll 2\x" becomes "Roll 2-x".
        QTest::newRow("case kept") << "A/B c" << "Roll 2\\x" << "T 1"
                                   << "a-b-c-Roll 2-x-T 1-calibration.json" << "a/b-c-T 1-target.pdf";
    }
    void fileNames()
    {
        QFETCH(QString, model);
        QFETCH(QString, media);
        QFETCH(QString, target);
        QFETCH(QString, profile);
        QFETCH(QString, sheet);
        CalibrationMeasurement measurement;
        measurement.printerModel = model;
        measurement.mediaId = media;
        measurement.targetId = target;
        QCOMPARE(calibrationProfileFileName(measurement), profile);
        QCOMPARE(calibrationTargetFileName(model, target), sheet);
    }

    void saveLocalAndLoadBack()
    {
        RecordingPrompter prompter;
        PrinterCalibrationDialog dialog(mOki);
        Form form(&dialog);
        // The model is chosen before the target, because the targets on offer depend on the model
        // and the index below counts within that list.
        form.model->setCurrentText(QStringLiteral("OKI Pro1050"));
        form.target->setCurrentIndex(2);
        form.media->setText(QStringLiteral("roll/white"));
        // Five different values in the order of Form::spins, so that two fields swapped while
        // saving or loading would be noticed.
        const double values[] = {1.25, -2.5, 1.02, 0.98, -0.3};
        for (int i = 0; i < 5; ++i)
            form.spins[i]->setValue(values[i]);
        // Pressed without Calculate first, so the saved profile has to reflect the fields as they
        // stand.
        form.buttons.value(QStringLiteral("Save Local Profile"))->click();
        // Saving again replaces the file.
        form.buttons.value(QStringLiteral("Save Local Profile"))->click();

        const QString path = QDir(calibrationProfileDirectory())
                                 .filePath(QStringLiteral("oki-pro1050-roll-white-density-white-ramp-calibration.json"));
        const QList<PromptCall> messages = prompter.callsOf(QStringLiteral("message"));
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0].icon, QMessageBox::Information);
        QCOMPARE(messages[0].title, QStringLiteral("Save Calibration Profile"));
        QCOMPARE(messages[0].text, QStringLiteral("Saved calibration profile:\n") + path);
        // Both saves were reported, but one file remains, because the name depends on model, media
        // and target alone and these did not change.
        QCOMPARE(QDir(calibrationProfileDirectory()).entryList(QDir::Files).size(), 1);

        // The file is read by an independent tool. Its media id keeps the slash that the file name
        // lost. The measured scale X of 1.02 gives a correction of 1 / 1.02 = 0.98039, which times
        // 1000 rounds to 980, and the offset 1.25 appears negated.
        QCOMPARE(run(QStringLiteral("jq"), {QStringLiteral("-r"),
                                            QStringLiteral("[.format, .schemaVersion, .printerModel, .mediaId, "
                                                           ".targetId, .target.category, .target.options.instruction, "
                                                           "(.profileOptions.scaleX * 1000 | round | tostring), "
                                                           "(.correction.offsetXMm|tostring), "
                                                           "(.measurement.measuredOffsetYMm|tostring)] | join(\"|\")"),
                                            path}).trimmed(),
                 QStringLiteral("ORVO_CALIBRATION_PROFILE|1.0|OKI Pro1050|roll/white|density-white-ramp|white|"
                                "Print on transparent or dark media and inspect white opacity across the ramp.|"
                                "980|-1.25|-2.5"));
        // Keys appear sorted at every level.
        QCOMPARE(run(QStringLiteral("jq"), {QStringLiteral("-c"), QStringLiteral("[keys_unsorted, (.measurement|keys_unsorted)]"), path}).trimmed(),
                 QStringLiteral("[[\"correction\",\"format\",\"measurement\",\"mediaId\",\"printerModel\",\"profileOptions\","
                                "\"schemaVersion\",\"target\",\"targetId\"],[\"measuredOffsetXMm\",\"measuredOffsetYMm\","
                                "\"measuredScaleX\",\"measuredScaleY\",\"mediaId\",\"printerModel\",\"targetId\",\"whiteSpreadMm\"]]"));

        // A fresh dialog loads it through the local chooser.
        PrinterCalibrationDialog other(mOki);
        Form otherForm(&other);
        // The result text of the first dialog, kept so that the second can be held to the same
        // correction after loading.
        const QString before = form.result->toPlainText();
        // The chooser offers bare file names, so the answer is the name without its folder.
        prompter.answerText(QFileInfo(path).fileName());
        otherForm.buttons.value(QStringLiteral("Load Local Profile..."))->click();
        const QList<PromptCall> items = prompter.callsOf(QStringLiteral("item"));
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0].title, QStringLiteral("Load Local Calibration Profile"));
        QCOMPARE(items[0].text, QStringLiteral("Calibration profile:"));
        QCOMPARE(otherForm.model->currentText(), QStringLiteral("OKI Pro1050"));
        QCOMPARE(otherForm.target->currentData().toString(), QStringLiteral("density-white-ramp"));
        QCOMPARE(otherForm.media->text(), QStringLiteral("roll/white"));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(otherForm.spins[i]->value(), values[i]);
        QCOMPARE(otherForm.result->toPlainText(), before);
        // Still the two messages from saving: a successful load is silent.
        QCOMPARE(prompter.callsOf(QStringLiteral("message")).size(), 2);
    }

    void loadLocalFromEmptyFolder()
    {
        RecordingPrompter prompter;
        PrinterCalibrationDialog dialog(mOki);
        // The folder does not exist for this first call, since init removed it. The second call
        // finds it present but empty. Both must give the same message and open no chooser.
        dialog.loadLocalProfile();
        QDir().mkpath(calibrationProfileDirectory());
        dialog.loadLocalProfile();
        const QList<PromptCall> messages = prompter.callsOf(QStringLiteral("message"));
        QCOMPARE(messages.size(), 2);
        for (const PromptCall &call : messages) {
            QCOMPARE(call.title, QStringLiteral("Load Local Calibration Profile"));
            QCOMPARE(call.text, QStringLiteral("No local calibration profile has been saved yet."));
        }
        QCOMPARE(prompter.callsOf(QStringLiteral("item")).size(), 0);
    }

    void loadProfileCases_data()
    {
        // An empty error marks a row that must load. The other columns are what the form shows
        // afterwards, which for failing rows is its state before the load.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("target");
        QTest::addColumn<double>("offsetX");
        QTest::addColumn<double>("scaleX");
        // The opening fields of an acceptable profile, shared by the rows that test something
        // further in.
        const QByteArray head = R"("format": "ORVO_CALIBRATION_PROFILE", "schemaVersion": "1.0", )";
        // The version must be the string "1.0". The same value as a JSON number is refused,
        // although the format name and the model are right.
        QTest::newRow("numeric version")
            << QByteArray(R"({"format": "ORVO_CALIBRATION_PROFILE", "schemaVersion": 1.0, "printerModel": "OKI Pro1050"})")
            << "Unsupported calibration profile format." << "OKI Pro330" << "position-crosshair" << 0.0 << 1.0;
        QTest::newRow("not an object") << QByteArray("[1, 2]") << "Unsupported calibration profile format."
                                       << "OKI Pro330" << "position-crosshair" << 0.0 << 1.0;
        // Empty bytes mean that no file is written at all, so this row tests a path that does not
        // exist.
        QTest::newRow("unreadable") << QByteArray() << "Could not read the calibration profile." << "OKI Pro330"
                                    << "position-crosshair" << 0.0 << 1.0;
        // Model names are compared with regard to case, so "oki pro1050" does not match "OKI
        // Pro1050".
        QTest::newRow("unknown model")
            << QByteArray("{" + head + R"("measurement": {"printerModel": "oki pro1050", "targetId": "position-crosshair"}})")
            << "The calibration profile printer model is not supported by the current plugin." << "OKI Pro330"
            << "position-crosshair" << 0.0 << 1.0;
        // When the measurement lacks the model and target, those at the top level are used
        // instead. The remaining values still come from the measurement.
        QTest::newRow("model at top level only")
            << QByteArray("{" + head + R"("printerModel": "OKI Pro1050", "targetId": "density-white-ramp",)"
                          R"( "measurement": {"measuredOffsetXMm": 1.5, "measuredScaleX": 2}})")
            << "" << "OKI Pro1050" << "density-white-ramp" << 1.5 << 2.0;
        // The offset of 250 ends at the upper limit of 100. The scale is given as a string, not a
        // number, so it counts as missing and becomes 1.
        QTest::newRow("scale missing, offset clamped")
            << QByteArray("{" + head + R"("measurement": {"printerModel": "OKI Pro1050", "targetId": "position-crosshair",)"
                          R"( "measuredOffsetXMm": 250, "measuredScaleX": "3"}})")
            << "" << "OKI Pro1050" << "position-crosshair" << 100.0 << 1.0;
        // A number that is too small is raised to the lowest allowed scale, 0.01 to 0.1, and the
        // load still succeeds.
        QTest::newRow("scale clamped")
            << QByteArray("{" + head + R"("measurement": {"printerModel": "OKI Pro330", "targetId": "density-cmyk-ramp",)"
                          R"( "measuredScaleX": 0.01}})")
            << "" << "OKI Pro330" << "density-cmyk-ramp" << 0.0 << 0.1;
        // The target id exists for the OKI Pro1050 but is not offered for the OKI Pro330, so a
        // target is checked against the targets of its own model.
        QTest::newRow("unknown target keeps the model")
            << QByteArray("{" + head + R"("measurement": {"printerModel": "OKI Pro330", "targetId": "density-white-ramp"}})")
            << "The calibration profile target is not supported by the selected printer model." << "OKI Pro330"
            << "position-crosshair" << 0.0 << 1.0;
    }
    void loadProfileCases()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        QFETCH(QString, model);
        QFETCH(QString, target);
        QFETCH(double, offsetX);
        QFETCH(double, scaleX);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("profile.json"));
        if (!json.isEmpty())
            writeFile(path, json);

        RecordingPrompter prompter;
        PrinterCalibrationDialog dialog(mOki);
        Form form(&dialog);
        // Switching away and back ends on the OKI Pro330 through real changes of model, so the
        // rows that expect it start from a target list refilled by a change.
        form.model->setCurrentText(QStringLiteral("OKI Pro1050"));
        form.model->setCurrentText(QStringLiteral("OKI Pro330"));
        QCOMPARE(dialog.loadProfile(path, QStringLiteral("Title")), error.isEmpty());
        const QList<PromptCall> messages = prompter.callsOf(QStringLiteral("message"));
        if (error.isEmpty()) {
            QCOMPARE(messages.size(), 0);
            QCOMPARE(dialog.lastMeasurement().printerModel, model);
        } else {
            // One message and no more per failure, under the title that the caller passed to
            // loadProfile.
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages[0].icon, QMessageBox::Critical);
            QCOMPARE(messages[0].title, QStringLiteral("Title"));
            QCOMPARE(messages[0].text, error);
        }
        QCOMPARE(form.model->currentText(), model);
        QCOMPARE(form.target->currentData().toString(), target);
        QCOMPARE(form.spins[0]->value(), offsetX);
        QCOMPARE(form.spins[2]->value(), scaleX);
    }

    void exportProfileThroughChooser()
    {
        QTemporaryDir dir;
        RecordingPrompter prompter;
        PrinterCalibrationDialog dialog(mOki);
        Form form(&dialog);
        // An empty media name appears as "default" in the suggested file name, but that word is
        // not written into the profile: the query below joins two empty ids and leaves just the
        // separator.
        form.media->setText(QString());
        const QString path = dir.filePath(QStringLiteral("chosen.json"));
        prompter.answerPath(path);
        form.buttons.value(QStringLiteral("Export Profile..."))->click();
        const QList<PromptCall> choosers = prompter.callsOf(QStringLiteral("saveFileName"));
        QCOMPARE(choosers.size(), 1);
        QCOMPARE(choosers[0].title, QStringLiteral("Export Calibration Profile"));
        QCOMPARE(choosers[0].detail, QStringLiteral("oki-pro330-default-position-crosshair-calibration.json"));
        QCOMPARE(choosers[0].filter, QStringLiteral("Calibration profiles (*.json);;JSON files (*.json);;All files (*)"));
        QCOMPARE(run(QStringLiteral("jq"), {QStringLiteral("-r"), QStringLiteral(".mediaId + \"|\" + .measurement.mediaId"), path}).trimmed(),
                 QStringLiteral("|"));
        QCOMPARE(prompter.callsOf(QStringLiteral("message")).size(), 0);

        // A failed write keeps no partial file and says so.
        prompter.answerPath(dir.filePath(QStringLiteral("missing/folder/x.json")));
        dialog.exportProfile();
        const QList<PromptCall> messages = prompter.callsOf(QStringLiteral("message"));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, QStringLiteral("Could not write the calibration profile."));
        // Hidden entries are listed as well, so a temporary file left by the failed write would be
        // noticed. The profile exported before must be the one remaining file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("chosen.json")});
    }

    void targetSheets_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("targetIndex");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("position") << "OKI Pro1050" << 0 << "oki-pro1050-position-crosshair-target.pdf"
                                  << QStringList{"OKI Pro1050 - position - Position crosshair target",
                                                 "Media profile: default", "Measure X/Y offset from printed center lines.",
                                                 "Print this target and measure"};
        // The single letters name the ink rows, and the percentages are the two ends of the ramp.
        QTest::newRow("cmyk") << "OKI Pro330" << 1 << "oki-pro330-density-cmyk-ramp-target.pdf"
                              << QStringList{"OKI Pro330 - density - CMYK density ramp", "C", "M", "Y", "K", "10%", "100%"};
        QTest::newRow("white") << "OKI PLAVI ES9542R" << 2 << "oki-plavi-es9542r-density-white-ramp-target.pdf"
                               << QStringList{"White density ramp - outlined for visibility on screen/PDF.", "10%",
                                              "100%"};
    }
    void targetSheets()
    {
        QFETCH(QString, model);
        QFETCH(int, targetIndex);
        QFETCH(QString, name);
        QFETCH(QStringList, texts);
        QTemporaryDir dir;
        RecordingPrompter prompter;
        PrinterCalibrationDialog dialog(mOki);
        Form form(&dialog);
        form.model->setCurrentText(model);
        form.target->setCurrentIndex(targetIndex);
        // The chosen name has no extension, and the tools below open this exact path, so the
        // dialog must not append one.
        const QString path = dir.filePath(QStringLiteral("sheet"));
        prompter.answerPath(path);
        form.buttons.value(QStringLiteral("Export Target PDF..."))->click();
        const QList<PromptCall> choosers = prompter.callsOf(QStringLiteral("saveFileName"));
        QCOMPARE(choosers.size(), 1);
        QCOMPARE(choosers[0].detail, name);
        QCOMPARE(choosers[0].filter, QStringLiteral("PDF files (*.pdf);;All files (*)"));
        QCOMPARE(prompter.callsOf(QStringLiteral("message")).size(), 0);

        const QString info = run(QStringLiteral("pdfinfo"), {path});
        // The line break in the pattern matters: without it, a count of 10 or more pages would
        // match too.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
        // The text shaper sets ligatures; read them back as their letters.
        QString text = run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        // Words such as "profile" and "offset" may come back with one character standing for "fi"
        // or "ff", and a plain search would then miss them.
        text.replace(QChar(0xFB01), QStringLiteral("fi")).replace(QChar(0xFB00), QStringLiteral("ff"));
        for (const QString &expected : texts)
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in ") + text));
        // Leaves a small picture of each sheet for viewing, named after the data row so that rows
        // do not overwrite each other. The exit code is ignored, so a missing tool does not fail
        // the test.
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                                                       QStringLiteral("-singlefile"), path,
                                                       QStringLiteral("target-sheet-") + QString::fromLatin1(QTest::currentDataTag())});
    }

    void unwritableSheetKeepsOldFile()
    {
        QTemporaryDir dir;
        RecordingPrompter prompter;
        PrinterCalibrationDialog dialog(mOki);
        // The parent folder is missing, so the PDF cannot be created. The test expects one message
        // and no file at that path.
        prompter.answerPath(dir.filePath(QStringLiteral("missing/sheet.pdf")));
        dialog.exportTargetPdf();
        QList<PromptCall> messages = prompter.callsOf(QStringLiteral("message"));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].title, QStringLiteral("Export Calibration Target"));
        QCOMPARE(messages[0].text, QStringLiteral("Could not write the calibration target PDF."));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing/sheet.pdf"))));
    }

    void drawingsOnImages()
    {
        PrinterCalibrationDialog dialog(mOki);
        // The size makes positions easy to work out: the points tested below put CMYK patch n near
        // x = n * 100, which leaves the first hundred pixels outside the patches.
        QImage image(1100, 1200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            // The painter lives in its own block so that drawing has ended before the pixels are
            // read and before the image is filled again or replaced.
            QPainter painter(&image);
            dialog.drawCmykDensityTarget(painter, QRect(0, 0, 1100, 1200));
        }
        // Row C at y = 66..165; patch 10 is full cyan, patch 1 a light tint.
        QCOMPARE(image.pixelColor(1010, 75), QColor(0, 174, 239));
        // Limits instead of exact colours for the light tint. A linear tenth of (0, 174, 239) on
        // white would be about (230, 247, 253), well inside both.
        QVERIFY(image.pixelColor(110, 75).red() > 200);
        QVERIFY(image.pixelColor(110, 75).blue() > 240);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            dialog.drawWhiteDensityTarget(painter, QRect(0, 0, 1100, 1200));
        }
        // White would not show on white, so the ramp is previewed in greys that darken with
        // density. The two ends fit an even step of 12 per patch, since 233 - 9 * 12 = 125. These
        // patches start at the left edge, and the area past the tenth stays white.
        QCOMPARE(image.pixelColor(10, 130), QColor(233, 233, 233));
        QCOMPARE(image.pixelColor(910, 130), QColor(125, 125, 125));
        QCOMPARE(image.pixelColor(1010, 130), QColor(Qt::white));
        // Wide and short: arms of a quarter of the height around the centre.
        image = QImage(1000, 400, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            dialog.drawPositionTarget(painter, QRect(0, 0, 1000, 400));
        }
        // QRect::center() of 1000 x 400 rounds down to (499, 199). A quarter of the height is 100,
        // so 95 pixels out is still on the arm and 110 is past it. Arms of a quarter of the width
        // would reach 250 and fail the second check.
        QCOMPARE(image.pixelColor(499 + 95, 199), QColor(Qt::black));
        QCOMPARE(image.pixelColor(499 + 110, 199), QColor(Qt::white));
        QCOMPARE(image.pixelColor(499, 199 - 95), QColor(Qt::black));
    }

private:
    // Members are destroyed in reverse order, so the manager goes before the context it was given,
    // and the context before the logger.
    std::unique_ptr<MainWindowExportLogger> mLogger;
    std::unique_ptr<MainWindowPluginContext> mContext;
    std::unique_ptr<PluginManager> mManager;
    // Borrowed from the plugin that init loads through mManager. It is looked up again for each
    // test and must not be deleted here.
    ICalibrationPlugin *mOki = nullptr;
};

ORVO_TEST_MAIN(TestPrinterCalibration)
#include "tst_printer_calibration.moc"
