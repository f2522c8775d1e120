/*
 * Lets a user enter the values measured on a printed target, has the calibration plugin turn them
 * into a correction, and moves those values in and out of JSON profiles. The model list decides
 * which targets are offered, and the selected model and target go into each measurement.
 * calculateCorrection() stores the measurement and the plugin's result as a pair, and the profile
 * code reads that pair rather than the input fields. Exporting or saving therefore recalculates
 * first, while loading fills the fields and then recalculates. Target sheets take a separate path
 * that needs a selected target but no measurement.
 */
#include "frontends/PrinterCalibrationDialog.h"

#include "frontends/CalibrationProfile.h"
#include "frontends/CalibrationTargetSheet.h"
#include "plugins-api/CalibrationProfile.h"
#include "plugins-api/PluginManager.h"
#include "services/PluginCommandFrame.h"
#include "services/Prompter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace orvo::plugins;

namespace vestra {

namespace {

const char *kCalibrationPluginId = "com.orvo.plugins.calibration.oki";

// The "All files" entry lets a profile be picked whatever its extension; loadProfile() decides by
// content, not by name.
QString profileFilter()
{
    return QStringLiteral("Calibration profiles (*.json);;JSON files (*.json);;All files (*)");
}

} // namespace

// The plugin is borrowed, not owned, so it has to outlive the dialog. A null plugin is accepted:
// the lists stay empty, the result view says the plugin is not available, and the two profile
// output buttons are disabled.
PrinterCalibrationDialog::PrinterCalibrationDialog(ICalibrationPlugin *plugin, QWidget *parent)
    : QDialog(parent)
    , mPlugin(plugin)
{
    // Without a plugin, calculateCorrection() returns before it stores a measurement, so
    // profileJson() would still pass on these values. A scale of 1 means no change in size.
    mLastMeasurement.measuredScaleX = 1;
    mLastMeasurement.measuredScaleY = 1;

    setWindowTitle(tr("Printer Calibration"));
    setMinimumWidth(520);
    auto *layout = new QVBoxLayout(this);
    // The row of seven buttons is wider than 520 pixels; an explicit minimum
    // alone would let the window squeeze their texts.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    auto *setup = new QGroupBox(tr("Setup"), this);
    auto *setupForm = new QFormLayout(setup);
    mModelCombo = new QComboBox(setup);
    mTargetCombo = new QComboBox(setup);
    mMediaEdit = new QLineEdit(QStringLiteral("default"), setup);
    setupForm->addRow(tr("Printer model:"), mModelCombo);
    setupForm->addRow(tr("Calibration target:"), mTargetCombo);
    setupForm->addRow(tr("Media profile id:"), mMediaEdit);
    // The models are added before the signal is connected further down, so filling the list does
    // not trigger updateTargets() while the dialog is half built.
    if (mPlugin)
        mModelCombo->addItems(mPlugin->supportedPrinterModels());
    layout->addWidget(setup);

    auto *measured = new QGroupBox(tr("Measured values"), this);
    auto *measuredForm = new QFormLayout(measured);
    const QString mm = QStringLiteral(" mm");
    mOffsetXSpin = createMeasurementSpinBox(-100, 100, 0, 3, mm);
    mOffsetYSpin = createMeasurementSpinBox(-100, 100, 0, 3, mm);
    // Scales are plain factors without a unit. The lower bound of 0.1 keeps a zero or negative
    // scale from reaching the plugin through these fields, and six decimals resolve one part in a
    // million, or 0.001 mm over a length of 1000 mm.
    mScaleXSpin = createMeasurementSpinBox(0.1, 10, 1, 6, QString());
    mScaleYSpin = createMeasurementSpinBox(0.1, 10, 1, 6, QString());
    mWhiteSpreadSpin = createMeasurementSpinBox(-20, 20, 0, 3, mm);
    measuredForm->addRow(tr("Offset X:"), mOffsetXSpin);
    measuredForm->addRow(tr("Offset Y:"), mOffsetYSpin);
    measuredForm->addRow(tr("Scale X:"), mScaleXSpin);
    measuredForm->addRow(tr("Scale Y:"), mScaleYSpin);
    measuredForm->addRow(tr("White spread/choke:"), mWhiteSpreadSpin);
    layout->addWidget(measured);

    mResultView = new QTextEdit(this);
    mResultView->setReadOnly(true);
    mResultView->setAccessibleName(tr("Calibration result"));
    mResultView->setMinimumHeight(130);
    layout->addWidget(mResultView);

    // The added buttons have the action role, so clicking them leaves the dialog open. Only Close
    // has the reject role, which raises the rejected signal connected below.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    mCalculateButton = buttons->addButton(tr("Calculate"), QDialogButtonBox::ActionRole);
    mExportTargetButton = buttons->addButton(tr("Export Target PDF..."), QDialogButtonBox::ActionRole);
    mImportButton = buttons->addButton(tr("Import Profile..."), QDialogButtonBox::ActionRole);
    mLoadLocalButton = buttons->addButton(tr("Load Local Profile..."), QDialogButtonBox::ActionRole);
    mExportProfileButton = buttons->addButton(tr("Export Profile..."), QDialogButtonBox::ActionRole);
    mSaveLocalButton = buttons->addButton(tr("Save Local Profile"), QDialogButtonBox::ActionRole);
    layout->addWidget(buttons);

    // No measured value field is connected to a recalculation, so the result view can lag behind
    // the fields until Calculate is pressed or another action recalculates.
    connect(mModelCombo, &QComboBox::currentTextChanged, this, [this] { updateTargets(); });
    connect(mCalculateButton, &QPushButton::clicked, this, [this] { calculateCorrection(); });
    connect(mExportTargetButton, &QPushButton::clicked, this, [this] { exportTargetPdf(); });
    connect(mImportButton, &QPushButton::clicked, this, [this] { importProfile(); });
    connect(mLoadLocalButton, &QPushButton::clicked, this, [this] { loadLocalProfile(); });
    connect(mExportProfileButton, &QPushButton::clicked, this, [this] { exportProfile(); });
    connect(mSaveLocalButton, &QPushButton::clicked, this, [this] { saveLocalProfile(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The first model was selected before the connection existed, so the target list has to be
    // filled by hand here. It must come before the calculation, which reads the selected target
    // id.
    updateTargets();
    calculateCorrection();
}

// The range and decimals are set before the value because the spin box clamps and rounds what it
// is given. With the default range of 0 to 99.99, a negative value set first would become 0.
QDoubleSpinBox *PrinterCalibrationDialog::createMeasurementSpinBox(double minimum, double maximum, double value,
                                                                   int decimals, const QString &suffix)
{
    auto *spin = new QDoubleSpinBox(this);
    spin->setRange(minimum, maximum);
    spin->setDecimals(decimals);
    spin->setValue(value);
    spin->setSuffix(suffix);
    return spin;
}

// Covers just the two actions that write a profile; importing, loading and target export stay
// available after a failed calculation, so the user can recover from it.
void PrinterCalibrationDialog::setProfileButtonsEnabled(bool enabled)
{
    mExportProfileButton->setEnabled(enabled);
    mSaveLocalButton->setEnabled(enabled);
}

// Empty when no target is listed, which exportTargetPdf() uses to refuse the export.
QString PrinterCalibrationDialog::currentTargetId() const
{
    if (mTargetCombo->count() == 0)
        return QString();
    return mTargetCombo->currentData().toString();
}

// Asks the plugin again and matches by id, since the list keeps only the text, id and tooltip of a
// target. Without a plugin or a match the result is a default-constructed target, so callers need
// no null check.
CalibrationTarget PrinterCalibrationDialog::currentTarget() const
{
    if (!mPlugin)
        return CalibrationTarget();
    const QString id = currentTargetId();
    for (const CalibrationTarget &target : mPlugin->targets(mModelCombo->currentText())) {
        if (target.id == id)
            return target;
    }
    return CalibrationTarget();
}

// Rebuilding drops the previous selection and goes back to the first target, so code that wants a
// certain target must select it after this call, as loadProfile() does.
void PrinterCalibrationDialog::updateTargets()
{
    mTargetCombo->clear();
    if (!mPlugin)
        return;
    for (const CalibrationTarget &target : mPlugin->targets(mModelCombo->currentText())) {
        // Both texts go into one arg() call, so a "%2" inside a category name stays literal; two
        // chained calls would replace it with the target name. The id is stored as the item's user
        // data, where currentTargetId() and loadProfile() look for it.
        mTargetCombo->addItem(QStringLiteral("%1 - %2").arg(target.category, target.name), target.id);
        mTargetCombo->setItemData(mTargetCombo->count() - 1,
                                  target.options.value(QStringLiteral("instruction")).toString(),
                                  Qt::ToolTipRole);
    }
    if (mTargetCombo->count() > 0)
        mTargetCombo->setCurrentIndex(0);
}

void PrinterCalibrationDialog::calculateCorrection()
{
    if (!mPlugin) {
        mResultView->setPlainText(tr("Calibration plugin is not available."));
        setProfileButtonsEnabled(false);
        return;
    }
    CalibrationMeasurement measurement;
    measurement.printerModel = mModelCombo->currentText();
    measurement.mediaId = mMediaEdit->text();
    measurement.targetId = currentTargetId();
    measurement.measuredOffsetXMm = mOffsetXSpin->value();
    measurement.measuredOffsetYMm = mOffsetYSpin->value();
    measurement.measuredScaleX = mScaleXSpin->value();
    measurement.measuredScaleY = mScaleYSpin->value();
    measurement.whiteSpreadMm = mWhiteSpreadSpin->value();

    const CalibrationResult result = mPlugin->applyMeasurement(measurement);
    // A failed result is stored as well, together with its measurement. exportProfile() and
    // saveLocalProfile() test the success flag afterwards, so keeping the older successful result
    // here would let them write values that no longer match the fields.
    mLastMeasurement = measurement;
    mLastResult = result;
    if (result.success) {
        setProfileButtonsEnabled(true);
        mResultView->setPlainText(calibrationCorrectionText(result, currentTarget()));
    } else {
        setProfileButtonsEnabled(false);
        mResultView->setPlainText(result.errors.join(QLatin1Char('\n')));
    }
}

// Combines the stored measurement and result with the target selected at the time of the call.
// They belong together only if calculateCorrection() ran after the last change of selection, which
// is why both save actions call it first.
QJsonObject PrinterCalibrationDialog::profileJson() const
{
    return calibrationProfileObject(mLastMeasurement, mLastResult, currentTarget());
}

QString PrinterCalibrationDialog::defaultProfileFileName() const
{
    return calibrationProfileFileName(mLastMeasurement);
}

QString PrinterCalibrationDialog::localProfileDirectoryPath() const
{
    return calibrationProfileDirectory();
}

bool PrinterCalibrationDialog::writeProfile(const QString &path, const QString &title)
{
    if (!writeCalibrationProfileFile(path, profileJson())) {
        prompter().critical(this, title, tr("Could not write the calibration profile."));
        return false;
    }
    return true;
}

bool PrinterCalibrationDialog::loadProfile(const QString &path, const QString &title)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        prompter().critical(this, title, tr("Could not read the calibration profile."));
        return false;
    }
    // Malformed JSON, or a document whose top level is an array, yields an empty object here, so
    // such files go through the format check below like any other.
    const QJsonObject profile = QJsonDocument::fromJson(file.readAll()).object();
    if (!isCalibrationProfileJson(profile)) {
        prompter().critical(this, title, tr("Unsupported calibration profile format."));
        return false;
    }
    // The name must match exactly, including case: "Model A" does not find "model a". This check
    // comes before any field is changed, so a profile for an unknown model leaves the inputs as
    // they were.
    const int modelIndex = mModelCombo->findText(calibrationProfilePrinterModel(profile), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (modelIndex < 0) {
        prompter().critical(this, title,
                            tr("The calibration profile printer model is not supported by the current plugin."));
        return false;
    }
    mModelCombo->setCurrentIndex(modelIndex);
    // Selecting the model that is already current emits no signal, so the targets are rebuilt
    // explicitly. Either way the list belongs to the profile's model before its target id is
    // looked up.
    updateTargets();
    const int targetIndex = mTargetCombo->findData(calibrationProfileTargetId(profile), Qt::UserRole,
                                                   Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (targetIndex < 0) {
        prompter().critical(this, title,
                            tr("The calibration profile target is not supported by the selected printer model."));
        return false;
    }
    mTargetCombo->setCurrentIndex(targetIndex);
    mMediaEdit->setText(calibrationProfileMediaId(profile));
    const CalibrationProfileValues values = calibrationProfileMeasuredValues(profile);
    // The spin boxes clamp and round what the file holds: an offset of 150 mm becomes 100, and a
    // scale of 1.2345678 becomes 1.234568.
    mOffsetXSpin->setValue(values.offsetXMm);
    mOffsetYSpin->setValue(values.offsetYMm);
    mScaleXSpin->setValue(values.scaleX);
    mScaleYSpin->setValue(values.scaleY);
    mWhiteSpreadSpin->setValue(values.whiteSpreadMm);
    // The correction is computed afresh by the current plugin from the values in the fields. The
    // true returned below means the profile was taken into the fields; a measurement the plugin
    // rejects shows its errors in the result view.
    calculateCorrection();
    return true;
}

void PrinterCalibrationDialog::importProfile()
{
    const QString title = tr("Import Calibration Profile");
    const QString path = prompter().openFileName(this, title, QString(), profileFilter(), nullptr);
    if (!path.isEmpty())
        loadProfile(path, title);
}

void PrinterCalibrationDialog::exportProfile()
{
    // Picks up edits made since the last calculation. If the plugin now rejects them, its errors
    // are already in the result view, so the return below needs no message box.
    calculateCorrection();
    if (!mLastResult.success)
        return;
    const QString title = tr("Export Calibration Profile");
    const QString path = prompter().saveFileName(this, title, defaultProfileFileName(), profileFilter(), nullptr);
    if (!path.isEmpty())
        writeProfile(path, title);
}

void PrinterCalibrationDialog::saveLocalProfile()
{
    calculateCorrection();
    if (!mLastResult.success)
        return;
    const QString title = tr("Save Calibration Profile");
    const QString folder = localProfileDirectoryPath();
    if (folder.isEmpty()) {
        prompter().critical(this, title, tr("Could not locate the application data directory."));
        return;
    }
    // mkpath() also succeeds when the folder already exists, so this works for the first save and
    // for later ones.
    if (!QDir().mkpath(folder)) {
        prompter().critical(this, title, tr("Could not create the calibration profile directory."));
        return;
    }
    const QString path = QDir(folder).filePath(defaultProfileFileName());
    if (writeProfile(path, title))
        prompter().information(this, title, tr("Saved calibration profile:\n%1").arg(path));
}

void PrinterCalibrationDialog::loadLocalProfile()
{
    const QString title = tr("Load Local Calibration Profile");
    const QString folder = localProfileDirectoryPath();
    if (folder.isEmpty()) {
        prompter().critical(this, title, tr("Could not locate the application data directory."));
        return;
    }
    // A folder that does not exist yet gives an empty list, so the state before the first save
    // ends in the plain notice below rather than an error.
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    if (names.isEmpty()) {
        prompter().information(this, title, tr("No local calibration profile has been saved yet."));
        return;
    }
    bool ok = false;
    const QString chosen = prompter().item(this, title, tr("Calibration profile:"), names, 0, false, &ok);
    if (ok && !chosen.isEmpty())
        loadProfile(QDir(folder).filePath(chosen), title);
}

void PrinterCalibrationDialog::exportTargetPdf()
{
    const QString title = tr("Export Calibration Target");
    const QString targetId = currentTargetId();
    if (targetId.isEmpty()) {
        prompter().critical(this, title, tr("No calibration target is selected."));
        return;
    }
    const QString path = prompter().saveFileName(this, title,
                                                 calibrationTargetFileName(mModelCombo->currentText(), targetId),
                                                 QStringLiteral("PDF files (*.pdf);;All files (*)"), nullptr);
    if (path.isEmpty())
        return;
    // The sheet is built from the current selection and media id alone; measured values play no
    // part, since the target is printed before anything can be measured on it.
    CalibrationTargetSheet sheet;
    sheet.printerModel = mModelCombo->currentText();
    sheet.targetText = mTargetCombo->currentText();
    sheet.targetId = targetId;
    sheet.mediaId = mMediaEdit->text();
    sheet.instruction = currentTarget().options.value(QStringLiteral("instruction")).toString();
    if (!writeCalibrationTargetPdf(path, sheet))
        prompter().critical(this, title, tr("Could not write the calibration target PDF."));
}

// This and the two methods below only forward the painter and area; no dialog state is passed to
// the drawing.
void PrinterCalibrationDialog::drawPositionTarget(QPainter &painter, const QRect &area) const
{
    paintPositionTarget(painter, area);
}

void PrinterCalibrationDialog::drawCmykDensityTarget(QPainter &painter, const QRect &area) const
{
    paintCmykDensityTarget(painter, area);
}

void PrinterCalibrationDialog::drawWhiteDensityTarget(QPainter &painter, const QRect &area) const
{
    paintWhiteDensityTarget(painter, area);
}

void runPrinterCalibration(QWidget *parent, QObject *pluginInstance)
{
    const QString title = PrinterCalibrationDialog::tr("Printer Calibration");
    // A missing instance and one that lacks the calibration interface both end as null, so they
    // share one message.
    auto *plugin = pluginInstance ? qobject_cast<ICalibrationPlugin *>(pluginInstance) : nullptr;
    if (!plugin) {
        prompter().critical(parent, title, PrinterCalibrationDialog::tr("The printer calibration plugin is not available."));
        return;
    }
    if (plugin->supportedPrinterModels().isEmpty()) {
        prompter().critical(parent, title,
                            PrinterCalibrationDialog::tr(
                                "The printer calibration plugin does not expose any supported printer model."));
        return;
    }
    // The dialog lives on the stack and is destroyed before this function returns, so its borrowed
    // plugin pointer is not kept beyond the call.
    PrinterCalibrationDialog dialog(plugin, parent);
    prompter().exec(&dialog);
}

void toolsPrinterCalibration(QWidget *mainWindow)
{
    // The declaration order matters: locals are destroyed in reverse, so the manager goes before
    // the context it points to, and the context before the logger. The dialog is already gone by
    // then. A null plugin object is reported by runPrinterCalibration().
    MainWindowExportLogger logger;
    MainWindowPluginContext context(&logger);
    PluginManager manager(&context);
    runPrinterCalibration(mainWindow, loadPluginObjectById(manager, QString::fromLatin1(kCalibrationPluginId)));
}

} // namespace vestra
