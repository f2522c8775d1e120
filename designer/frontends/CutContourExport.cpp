/*
 * Exports the cut path of the open label for plotters, CNC machines and cutters through an export
 * plugin. runCutContourExport asks for the output file first, because the options dialog picks its
 * starting format from the file name and the chosen file type. The dialog's machine presets fill
 * four of its number fields, which the user may then change. Format, page size and option map are
 * packed into one settings record for the plugin, and the messages logged during the run explain a
 * failure.
 */
#include "frontends/CutContourExport.h"

#include "frontends/ExportCommands.h"
#include "frontends/FrontendText.h"
#include "model/Frame.h"
#include "model/Model.h"
#include "plugins-api/PluginManager.h"
#include "services/OutputChecks.h"
#include "services/PluginCommandFrame.h"
#include "services/Prompter.h"
#include "services/StatusMessage.h"
#include "services/UsersRoles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace vestra {

namespace {

// Range and decimals must be set before the value. A new QDoubleSpinBox spans 0 to 99.99 with two
// decimals, so a feed rate of 1200 set first would be cut to 99.99 and a cut depth of -0.2 to 0. A
// step of 0 keeps Qt's default step of 1.
QDoubleSpinBox *numberField(double minimum, double maximum, int decimals, double step, const QString &suffix,
                            double value)
{
    auto *field = new QDoubleSpinBox;
    field->setRange(minimum, maximum);
    field->setDecimals(decimals);
    if (step > 0)
        field->setSingleStep(step);
    field->setSuffix(suffix);
    field->setValue(value);
    return field;
}

// The map becomes the item data of a preset entry. applyPreset reads the four numbers and
// options() reads the hint, so the keys must match in all three places.
QVariantMap preset(const char *hint, double units, double feed, double safe, double cut)
{
    return {{QStringLiteral("deviceHint"), QString::fromLatin1(hint)},
            {QStringLiteral("hpglUnitsPerMm"), units},
            {QStringLiteral("feedRate"), feed},
            {QStringLiteral("safeZ"), safe},
            {QStringLiteral("cutZ"), cut}};
}

} // namespace

CutContourOptionsDialog::CutContourOptionsDialog(QWidget *parent, const QString &selectedFilter,
                                                 const QString &outputPath)
    : QDialog(parent)
{
    setWindowTitle(FrontendText::tr("Cut Contour Export Options"));
    setObjectName(QStringLiteral("CutContourOptionsDialog"));

    // Each entry carries the format token that is passed to the exporter. The first carries an
    // empty string, which formatName() returns as it is.
    mFormat = new QComboBox;
    mFormat->addItem(FrontendText::tr("Auto from file extension"), QString());
    mFormat->addItem(FrontendText::tr("HPGL / PLT plotter"), QStringLiteral("HPGL"));
    mFormat->addItem(FrontendText::tr("G-code CNC / laser"), QStringLiteral("GCODE"));
    mFormat->addItem(FrontendText::tr("SVG cutline"), QStringLiteral("SVG"));
    mFormat->addItem(FrontendText::tr("Cut JSON"), QStringLiteral("CUTJSON"));
    // The file name wins over the file type: "job.nc" saved under the HPGL type starts at G-code,
    // while "job.cut" under the SVG type starts at SVG. When neither is known the search is for an
    // empty string, which finds the automatic entry at index 0.
    QString initialFormat = cutFormatForPath(outputPath);
    if (initialFormat.isEmpty())
        initialFormat = cutFormatForFilter(selectedFilter);
    mFormat->setCurrentIndex(qMax(0, mFormat->findData(initialFormat)));

    mPreset = new QComboBox;
    // The presets differ only in device hint and feed rate; units per millimetre and both Z
    // heights are the same in each.
    mPreset->addItem(FrontendText::tr("Generic HPGL plotter"), preset("generic-hpgl", 40, 1200, 5, -0.2));
    mPreset->addItem(FrontendText::tr("Graphtec / Silhouette HPGL"), preset("graphtec-hpgl", 40, 1200, 5, -0.2));
    mPreset->addItem(FrontendText::tr("Summa HPGL-compatible"), preset("summa-hpgl", 40, 1000, 5, -0.2));
    mPreset->addItem(FrontendText::tr("Brother ScanNCut SVG"), preset("brother-svg", 40, 900, 5, -0.2));
    mPreset->addItem(FrontendText::tr("Generic CNC / laser G-code"), preset("generic-gcode", 40, 800, 5, -0.2));

    mSource = new QComboBox;
    mSource->addItem(FrontendText::tr("Label frame / sheet layout"), QStringLiteral("label-frame"));
    mSource->addItem(FrontendText::tr("Visible object bounding boxes"), QStringLiteral("visible-object-bounds"));

    const QString mm = FrontendText::tr(" mm");
    mOffset = numberField(-25, 25, 2, 0, mm, 0);
    mKerf = numberField(0, 10, 3, 0.05, mm, 0);
    // The tolerance is in points, unlike the offset and kerf above it, and its option key ends in
    // "Pt" to say so.
    mSimplification = numberField(0, 5, 2, 0.05, FrontendText::tr(" pt"), 0.05);
    // The starting values of this field and the next three do not last: applyPreset at the end of
    // the constructor overwrites them with those of the first preset.
    mHpglUnits = numberField(1, 1000, 2, 0, QString(), 40);
    mFeedRate = numberField(1, 50000, 0, 0, FrontendText::tr(" mm/min"), 1200);
    mSafeZ = numberField(-100, 100, 2, 0, mm, 5);
    mCutZ = numberField(-100, 100, 2, 0, mm, -0.2);
    mRegistration = new QCheckBox(FrontendText::tr("Include registration marks"));
    mMarkSize = numberField(1, 50, 2, 0, mm, 6);
    mMarkMargin = numberField(0, 100, 2, 0, mm, 8);
    mOptimize = new QCheckBox(FrontendText::tr("Optimize cut order"));
    mOptimize->setChecked(true);

    auto *form = new QFormLayout;
    form->addRow(FrontendText::tr("Format:"), mFormat);
    form->addRow(FrontendText::tr("Machine preset:"), mPreset);
    form->addRow(FrontendText::tr("Cut source:"), mSource);
    form->addRow(FrontendText::tr("Cut offset:"), mOffset);
    form->addRow(FrontendText::tr("Blade/kerf compensation:"), mKerf);
    form->addRow(FrontendText::tr("Simplification:"), mSimplification);
    form->addRow(FrontendText::tr("HPGL units per mm:"), mHpglUnits);
    form->addRow(FrontendText::tr("G-code feed rate:"), mFeedRate);
    form->addRow(FrontendText::tr("G-code safe Z:"), mSafeZ);
    form->addRow(FrontendText::tr("G-code cut Z:"), mCutZ);
    form->addRow(mRegistration);
    form->addRow(FrontendText::tr("Registration mark size:"), mMarkSize);
    form->addRow(FrontendText::tr("Registration mark margin:"), mMarkMargin);
    form->addRow(mOptimize);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Connected only now because adding the first entry to a combo box already changes its current
    // index. An earlier connection would run applyPreset while the number fields are still null.
    // For the same reason the first preset has to be applied by hand on the next line.
    connect(mPreset, qOverload<int>(&QComboBox::currentIndexChanged), this, &CutContourOptionsDialog::applyPreset);
    applyPreset(mPreset->currentIndex());
}

// Choosing another preset discards hand edits in these four fields: moving to the Summa entry sets
// the feed rate to 1000 whatever was typed. For an index without data the map is empty, and the
// fallbacks give 40, 1200, 5 and -0.2, the numbers of the generic HPGL preset.
void CutContourOptionsDialog::applyPreset(int index)
{
    const QVariantMap values = mPreset->itemData(index).toMap();
    mHpglUnits->setValue(values.value(QStringLiteral("hpglUnitsPerMm"), 40.0).toDouble());
    mFeedRate->setValue(values.value(QStringLiteral("feedRate"), 1200.0).toDouble());
    mSafeZ->setValue(values.value(QStringLiteral("safeZ"), 5.0).toDouble());
    mCutZ->setValue(values.value(QStringLiteral("cutZ"), -0.2).toDouble());
}

QString CutContourOptionsDialog::formatName() const
{
    return mFormat->currentData().toString();
}

// Every value is included whatever the format, so an HPGL export also carries the Z heights, and
// the mark size is present even when registration marks are off. The format itself is not in the
// map; it travels through formatName().
QMap<QString, QVariant> CutContourOptionsDialog::options() const
{
    const QString hint = mPreset->currentData().toMap().value(QStringLiteral("deviceHint")).toString();
    return {
        {QStringLiteral("sourceMode"), mSource->currentData().toString()},
        {QStringLiteral("offsetMm"), mOffset->value()},
        {QStringLiteral("bladeKerfMm"), mKerf->value()},
        {QStringLiteral("simplificationTolerancePt"), mSimplification->value()},
        {QStringLiteral("hpglUnitsPerMm"), mHpglUnits->value()},
        {QStringLiteral("feedRate"), mFeedRate->value()},
        {QStringLiteral("safeZ"), mSafeZ->value()},
        {QStringLiteral("cutZ"), mCutZ->value()},
        {QStringLiteral("strokeName"), QStringLiteral("CutContour")},
        {QStringLiteral("deviceHint"), hint.isEmpty() ? QStringLiteral("generic") : hint},
        {QStringLiteral("includeRegistrationMarks"), mRegistration->isChecked()},
        {QStringLiteral("registrationMarkSizeMm"), mMarkSize->value()},
        {QStringLiteral("registrationMarkMarginMm"), mMarkMargin->value()},
        {QStringLiteral("optimizeCutOrder"), mOptimize->isChecked()},
    };
}

// Looks for a word in the file type's text, and the first hit wins. The results must equal the
// item data set in the dialog's constructor, or findData would fall back to the automatic entry.
// "All files (*)" matches nothing and gives an empty string.
QString cutFormatForFilter(const QString &selectedFilter)
{
    if (selectedFilter.contains(QLatin1String("HPGL"), Qt::CaseInsensitive))
        return QStringLiteral("HPGL");
    if (selectedFilter.contains(QLatin1String("G-code"), Qt::CaseInsensitive))
        return QStringLiteral("GCODE");
    if (selectedFilter.contains(QLatin1String("SVG"), Qt::CaseInsensitive))
        return QStringLiteral("SVG");
    if (selectedFilter.contains(QLatin1String("JSON"), Qt::CaseInsensitive))
        return QStringLiteral("CUTJSON");
    return QString();
}

QString cutFormatForPath(const QString &outputPath)
{
    // suffix() takes only what follows the last dot, so "label.svg.JSON" counts as "json" and
    // gives CUTJSON.
    const QString suffix = QFileInfo(outputPath).suffix().toLower();
    if (suffix == QLatin1String("plt") || suffix == QLatin1String("hpgl"))
        return QStringLiteral("HPGL");
    if (suffix == QLatin1String("gcode") || suffix == QLatin1String("nc"))
        return QStringLiteral("GCODE");
    if (suffix == QLatin1String("svg"))
        return QStringLiteral("SVG");
    if (suffix == QLatin1String("json"))
        return QStringLiteral("CUTJSON");
    return QString();
}

QString defaultCutContourPath(const QString &shortName, const QString &dirPath)
{
    // The short name is tested before the ending is added; otherwise an empty name would become
    // "-cut-contour" and the fallback would never be used. "parcel" in "/jobs" gives
    // "/jobs/parcel-cut-contour.plt", and an empty name gives "label-cut-contour.plt" there.
    return defaultExportPath(shortName.isEmpty() ? QString() : shortName + QStringLiteral("-cut-contour"), dirPath,
                             QStringLiteral("label-cut-contour"), QStringLiteral(".plt"));
}

// The resolution is fixed at 600 because this dialog does not ask for one. An empty format is
// passed on unchanged.
orvo::plugins::ExportSettings buildCutContourSettings(const QString &format, const QSizeF &pageSizeMm,
                                                      const QMap<QString, QVariant> &options)
{
    orvo::plugins::ExportSettings settings;
    settings.format = format;
    settings.dpi = 600;
    settings.labelSizeMm = pageSizeMm;
    settings.options = options;
    return settings;
}

void runCutContourExport(QWidget *window, model::Model *document)
{
    const QString title = FrontendText::tr("Export Cut Contour");
    if (!requireActiveOperatorPermission(window, QStringLiteral("export"), FrontendText::tr("cut contour export")))
        return;
    // After this test the document is known to exist and to have its frame, and the code below
    // dereferences it without asking again.
    if (!document || !document->frame(QStringLiteral("0"))) {
        prompter().warning(window, title, FrontendText::tr("No label document is available to export."));
        return;
    }
    if (!OutputChecks::mergeAllowsOutput(window, document, title))
        return;

    QString selectedFilter;
    // The chosen file type is needed as well as the path, since the dialog falls back on it when
    // the extension says nothing.
    const QString outputPath = prompter().saveFileName(
        window, title, defaultCutContourPath(document->shortName(), document->dirPath()),
        FrontendText::tr("HPGL plotter (*.plt *.hpgl);;G-code (*.gcode *.nc);;SVG cutline (*.svg);;Cut JSON (*.json);;"
                   "All files (*)"),
        &selectedFilter);
    if (outputPath.isEmpty())
        return;

    CutContourOptionsDialog dialog(window, selectedFilter, outputPath);
    if (prompter().exec(&dialog) != QDialog::Accepted)
        return;

    // The order of declaration matters: the context is given the logger and the manager is given
    // the context. They are destroyed in reverse, so neither outlives what it was given.
    MainWindowExportLogger logger;
    MainWindowPluginContext context(&logger);
    orvo::plugins::PluginManager manager(&context);
    // The plugin is obtained through the manager and is not deleted here. It is used only while
    // the manager is in scope.
    orvo::plugins::IExportPlugin *plugin =
        loadExportPluginById(manager, QStringLiteral("com.orvo.plugins.export.cut-contour"));
    if (!plugin) {
        prompter().critical(window, title, FrontendText::tr("The cut contour export plugin is not available."));
        return;
    }
    const orvo::plugins::ExportSettings settings =
        buildCutContourSettings(dialog.formatName(), templatePageSizeMm(*document), dialog.options());
    if (plugin->exportDocument(*document, settings, outputPath)) {
        showStatusMessage(window, FrontendText::tr("Exported %1").arg(outputPath));
    } else {
        // The logger has collected messages since before the plugin was loaded, so they can be
        // added to the general failure text.
        prompter().critical(window, title, pluginFailureText(FrontendText::tr("Export failed."), logger.mMessages));
    }
}

} // namespace vestra
