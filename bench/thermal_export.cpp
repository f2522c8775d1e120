// Thermal exports through the plugins (as the designer loads them) against
// poppler's `pdftoppm -mono` turning the same pages into 1-bit images, all
// on one core:
//
//   letter-100     100 US Letter sheets of ten 4 x 2 in labels (text, a Code
//                  39 and a Data Matrix each) at 203 dpi in every language
//   records-10000  the same sheet filled from 10,000 CSV records (1,000
//                  pages) to ZPL2 at 203 dpi
//   4x6            100 pages of 4 x 6 in shipping labels to ZPL2 at 203 and
//                  600 dpi
//
//   bench_thermal_export [--quick] [--only CASE] [--plugins FOLDER] [DIR]
//
// The files stay in DIR when one is given. --quick leaves out the 10,000
// records, --only runs one case; --plugins takes the plugin folders from FOLDER (an earlier build
// kept for comparison) instead of the build's. Prints seconds, pages per second, the ratio to pdftoppm, file
// sizes and peak memory.

#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "model/FrameRect.h"
#include "model/Layout.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelTextObject.h"
#include "model/Template.h"
#include "plugins-api/PluginManager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <sched.h>
#include <sys/resource.h>

using namespace vestra;
using namespace vestra::model;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

// On Linux ru_maxrss is in KiB. It is a high-water mark of this process alone: it never falls, so
// a later row also carries the peak of earlier ones, and pdftoppm's memory is not in it.
long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// This process and every program it starts run on the first core it may use.
int pinToOneCore()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    // Pid 0 stands for the calling thread. Threads and child processes started afterwards inherit
    // its mask, which is how pdftoppm ends up on the same core as the exports.
    if (sched_getaffinity(0, sizeof(set), &set) != 0)
        return -1;
    // Takes the lowest core in the allowed set instead of assuming core 0: with cores 4 to 7
    // allowed, it pins to 4 and returns 4. The result is -1 if the mask can't be read or set.
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &set)) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(cpu, &one);
            return sched_setaffinity(0, sizeof(one), &one) == 0 ? cpu : -1;
        }
    }
    return -1;
}

// The host object handed to the plugin manager. It offers no logging, so whoever asks for the
// logger gets null.
class Context : public orvo::plugins::PluginContext
{
public:
    orvo::plugins::ILogger *logger() override { return nullptr; }
};

// Gathers the wanted plugin folders in a temporary folder by links and lets the manager scan that,
// so other plugins lying beside them are not loaded. The links last as long as this object.
struct Plugins
{
    Plugins(Context *context, const QString &folder) : manager(context)
    {
        // Taken before the loop, whose variable hides the `folder` parameter.
        const QString built = folder + QLatin1Char('/');
        // A relative link target would be resolved from the temporary folder, so `folder` has to
        // be absolute. A plugin that does not load is not reported here; it shows up later as null
        // from exporter().
        for (const char *folder : {"export_zpl", "export_epl", "export_tspl", "export_cpcl", "export_sbpl",
                                   "export_pdf"})
            QFile::link(built + QLatin1String(folder), search.filePath(QLatin1String(folder)));
        QList<orvo::plugins::PluginManager::PluginInfo> found = manager.scanDirectory(QDir(search.path()));
        manager.loadPlugins(found);
    }

    // Finds the loaded plugin by its manifest id, then asks Qt for the root object of the same
    // library file. Loaders for one file share that object, and destroying the temporary loader
    // does not unload the library, so the pointer stays valid after the return. Null means that
    // the id is not loaded or the object is not an export plugin.
    orvo::plugins::IExportPlugin *exporter(const QString &id)
    {
        for (const auto &info : manager.loadedPlugins()) {
            if (info.manifest.id == id)
                return qobject_cast<orvo::plugins::IExportPlugin *>(QPluginLoader(info.libraryPath).instance());
        }
        return nullptr;
    }

    // Must stay above `manager`: members are built in this order and destroyed in reverse, so the
    // links exist before the manager is made and until it is gone.
    QTemporaryDir search;
    orvo::plugins::PluginManager manager;
};

// A US Letter sheet of two columns of five 4 x 2 in labels.
std::unique_ptr<Model> letterSheet(bool merged)
{
    auto model = std::make_unique<Model>();
    Template tmplate("Bench", "Letter-10", "Shipping labels", "US-Letter", Distance::in(8.5), Distance::in(11),
                     Distance());
    FrameRect frame(Distance::in(4), Distance::in(2), pt(9), pt(0), pt(0), "0");
    // Across, 0.15625 in of margin, a 4.1875 in pitch and a 4 in label end at 8.34375 in, leaving
    // the same margin on the right of the 8.5 in sheet. Down, 0.5 in plus five 2 in labels ends at
    // 10.5 in, leaving 0.5 in.
    frame.addLayout(Layout(2, 5, Distance::in(0.15625), Distance::in(0.5), Distance::in(4.1875), Distance::in(2)));
    tmplate.addFrame(frame);
    model->setTmplate(tmplate);
    // The placeholder is a column of the CSV file when merged and a counting variable otherwise.
    // It goes into the text and both barcodes, so labels differ from each other and an exporter
    // can't reuse one label's output for all.
    const QString id = merged ? QStringLiteral("${sku}") : QStringLiteral("${serial}");
    // Starting at 100000, a run of 1,000 labels ends at 100999, so the number keeps six digits and
    // the barcodes the same amount of data.
    if (!merged)
        model->variables()->addVariable(Variable(Variable::Integer, "serial", "100000", Variable::PerItem, "1"));
    // The label is 288 x 144 pt. The text fills x 12 to 182 and y 10 to 70, the Code 39 lies below
    // it down to y 134, and the Data Matrix sits to the right from x 210 to 280, so nothing
    // overlaps.
    auto *text = new ModelTextObject();
    text->setPosition(pt(12), pt(10));
    text->setSize(pt(170), pt(60));
    text->setFontFamily("DejaVu Sans");
    text->setFontSize(10);
    text->setText(merged ? QStringLiteral("${name}\n${street}\n${city}\nItem ${sku}")
                         : QStringLiteral("Customer Name\n1234 Long Street\nSpringfield 10001\nItem ${serial}"));
    model->addObject(text);
    model->addObject(new ModelBarcodeObject(pt(12), pt(76), pt(180), pt(58), false,
                                            barcode::Backends::style("", "code39"), true, true, id,
                                            ColorNode(QColor(Qt::black))));
    model->addObject(new ModelBarcodeObject(pt(210), pt(20), pt(70), pt(70), false,
                                            barcode::Backends::style("", "datamatrix"), false, false,
                                            QStringLiteral("ITEM ") + id + QStringLiteral(" SPRINGFIELD"),
                                            ColorNode(QColor(Qt::black))));
    return model;
}

// One label per page, so the number of copies is also the number of pages. The label is 288 x 432
// pt and its three objects are stacked down to y 410 without overlapping.
std::unique_ptr<Model> shippingLabel()
{
    auto model = std::make_unique<Model>();
    Template tmplate("Bench", "4x6", "Shipping label", "Other", Distance::in(4), Distance::in(6), Distance());
    FrameRect frame(Distance::in(4), Distance::in(6), pt(0), pt(0), pt(0), "0");
    frame.addLayout(Layout(1, 1, pt(0), pt(0), Distance::in(4), Distance::in(6)));
    tmplate.addFrame(frame);
    model->setTmplate(tmplate);
    model->variables()->addVariable(Variable(Variable::Integer, "serial", "100000", Variable::PerItem, "1"));
    auto *text = new ModelTextObject();
    text->setPosition(pt(18), pt(18));
    text->setSize(pt(252), pt(120));
    text->setFontFamily("DejaVu Sans");
    text->setFontSize(14);
    text->setText("SHIP TO:\nCustomer Name\n1234 Long Street\nSpringfield 10001\nParcel ${serial}");
    model->addObject(text);
    model->addObject(new ModelBarcodeObject(pt(18), pt(160), pt(252), pt(90), false,
                                            barcode::Backends::style("", "code39"), true, true, "${serial}",
                                            ColorNode(QColor(Qt::black))));
    model->addObject(new ModelBarcodeObject(pt(18), pt(270), pt(140), pt(140), false,
                                            barcode::Backends::style("", "datamatrix"), false, false,
                                            "PARCEL ${serial} SPRINGFIELD", ColorNode(QColor(Qt::black))));
    return model;
}

bool writeRecords(const QString &path, int count)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // These column names must match the placeholders that letterSheet(true) puts into its objects.
    file.write("sku,name,street,city\n");
    // Record 9999 becomes "SKU109999,Customer 9999,1000 Long Street,Springfield 10499". No value
    // holds a comma or a quote, so no CSV quoting is needed.
    for (int i = 0; i < count; ++i)
        file.write(QStringLiteral("SKU%1,Customer %2,%3 Long Street,Springfield %4\n")
                       .arg(100000 + i)
                       .arg(i)
                       .arg(1 + i % 9000)
                       .arg(10000 + i % 500)
                       .toUtf8());
    return true;
}

// Times the plugin call alone, with the settings made beforehand. The seconds come back even when
// the export fails, so the caller has to look at `ok`. The plugin must not be null; main checks
// that before the first case.
double exportSeconds(orvo::plugins::IExportPlugin *plugin, const Model &model, int copies, int dpi,
                     const QString &path, bool *ok)
{
    orvo::plugins::ExportSettings settings;
    settings.format = QStringLiteral("BENCH");
    settings.dpi = dpi;
    // With zero or fewer copies the option is left unset, and the plugin's own default applies.
    if (copies > 0)
        settings.options[QStringLiteral("nCopies")] = copies;
    QElapsedTimer timer;
    timer.start();
    *ok = plugin->exportDocument(model, settings, path);
    return timer.nsecsElapsed() / 1e9;
}

// pdftoppm -mono at the resolution, into a folder of its own that is
// emptied afterwards; the seconds it took, or -1.
double pdftoppmSeconds(const QString &pdf, int dpi, const QDir &dir)
{
    // Also emptied before the run, so that pages left by an interrupted one don't mix with the new
    // ones.
    QDir(dir.filePath(QStringLiteral("ppm"))).removeRecursively();
    dir.mkpath(QStringLiteral("ppm"));
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-mono"), QStringLiteral("-r"), QString::number(dpi),
                                               pdf, dir.filePath(QStringLiteral("ppm/page"))});
    // Waits without a time limit, as 1,000 pages can take longer than Qt's default of 30 seconds.
    // A program that can't be started makes the wait return false; the exit code only means
    // something after a normal exit, so that is tested first.
    const bool done = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
                      && process.exitCode() == 0;
    // Read before the images are deleted, so the cleanup doesn't count. The program's own startup
    // does.
    const double seconds = timer.nsecsElapsed() / 1e9;
    QDir(dir.filePath(QStringLiteral("ppm"))).removeRecursively();
    return done ? seconds : -1;
}

// Prints one line of the table. The ratio is seconds over reference, so 5 s against 2 s prints
// 2.50x and values above 1 are slower than pdftoppm. A reference of zero or less, as for the PDF
// rows or after a failed pdftoppm, prints a dash.
void row(const char *name, const char *what, int pages, double seconds, double reference, qint64 bytes, bool ok)
{
    std::printf("%-14s %-12s %6d %9.2f %9.1f %8s %10.1f %9ld%s\n", name, what, pages, seconds, pages / seconds,
                reference > 0 ? qPrintable(QString::number(seconds / reference, 'f', 2) + QLatin1Char('x')) : "-",
                bytes / 1048576.0, peakKiB() / 1024, ok ? "" : "  FAILED");
    // Shows each row at once even when the output goes to a pipe or file, since the next
    // measurement may take long.
    std::fflush(stdout);
}

} // namespace

// Sets up the libraries, reads the options, pins the core and loads the plugins before any case
// runs. Exit status 1 stands for a missing plugin or a CSV file that can't be written; a failed
// export only marks its own row.
int main(int argc, char **argv)
{
    // Set before QApplication is constructed, because the platform is chosen there; no display is
    // needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    barcode::Backends::init();
    merge::Factory::init();
    // Read from the application, which has already taken out the options Qt handles itself. Each
    // option found below is removed from the list, so what remains first is DIR.
    QStringList args = app.arguments().mid(1);
    const bool quick = args.removeAll(QStringLiteral("--quick")) > 0;
    QString pluginFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/../plugins");
    QString only;
    const int onlyAt = args.indexOf(QStringLiteral("--only"));
    if (onlyAt >= 0 && onlyAt + 1 < args.size()) {
        only = args.at(onlyAt + 1);
        // Drops the option together with its value: "--only 4x6 out" leaves just "out".
        args.remove(onlyAt, 2);
    }
    const auto runs = [&only](const char *name) { return only.isEmpty() || only == QLatin1String(name); };
    // Looked up only now, because the removal above shifts the positions.
    const int pluginsAt = args.indexOf(QStringLiteral("--plugins"));
    if (pluginsAt >= 0 && pluginsAt + 1 < args.size()) {
        // Made absolute because Plugins uses it as a link target.
        pluginFolder = QFileInfo(args.at(pluginsAt + 1)).absoluteFilePath();
        args.remove(pluginsAt, 2);
    }
    // Done before the plugins load and any child starts, so that they inherit the pinning.
    const int cpu = pinToOneCore();

    // Declared before `plugins`, which keeps a pointer to it through the manager, and therefore
    // destroyed after it.
    Context context;
    Plugins plugins(&context, pluginFolder);
    struct Language
    {
        const char *name;
        const char *id;
        const char *suffix;
    };
    const Language languages[] = {
        {"ZPL2", "com.orvo.plugins.export.zpl", "zpl"},   {"EPL2", "com.orvo.plugins.export.epl", "epl"},
        {"TSPL", "com.orvo.plugins.export.tspl", "tspl"}, {"CPCL", "com.orvo.plugins.export.cpcl", "cpcl"},
        {"SBPL", "com.orvo.plugins.export.sbpl", "sbpl"},
    };
    orvo::plugins::IExportPlugin *pdf = plugins.exporter(QStringLiteral("com.orvo.plugins.export.pdf"));
    // All five languages and the PDF plugin are required, even if --only picks a case that needs
    // fewer. The cases below can then pass exporter() results on without a null check.
    for (const Language &language : languages) {
        if (!plugins.exporter(QLatin1String(language.id)) || !pdf) {
            std::fprintf(stderr, "plugin %s or the PDF plugin not found beside the program\n", language.id);
            return 1;
        }
    }

    QTemporaryDir scratch;
    // Without DIR the files go to the scratch folder, which is deleted at the end.
    const QDir dir(args.isEmpty() ? scratch.path() : args.first());
    std::printf("on core %d; seconds, pages/s, ratio to pdftoppm -mono on the same pages\n", cpu);
    // The column widths match those in row(); change both together.
    std::printf("%-14s %-12s %6s %9s %9s %8s %10s %9s\n", "case", "output", "pages", "seconds", "pages/s", "ratio",
                "file MiB", "peak MiB");

    // 100 Letter sheets.
    if (runs("letter-100")) {
        const auto sheet = letterSheet(false);
        const QString pdfPath = dir.filePath(QStringLiteral("letter-100.pdf"));
        bool ok = false;
        // 1,000 labels at ten per sheet make the 100 pages given to row(). That count is written
        // by hand and not read from the output, so it has to follow any change to the copies or
        // the layout. The PDF comes first because pdftoppm reads it.
        const double pdfSeconds = exportSeconds(pdf, *sheet, 1000, 600, pdfPath, &ok);
        row("letter-100", "PDF", 100, pdfSeconds, -1, QFileInfo(pdfPath).size(), ok);
        const double reference = pdftoppmSeconds(pdfPath, 203, dir);
        // Passed as its own reference, so a successful run shows 1.00x.
        row("letter-100", "pdftoppm", 100, reference, reference, 0, reference > 0);
        for (const Language &language : languages) {
            const QString out = dir.filePath(QStringLiteral("letter-100.%1").arg(QLatin1String(language.suffix)));
            const double seconds =
                exportSeconds(plugins.exporter(QLatin1String(language.id)), *sheet, 1000, 203, out, &ok);
            row("letter-100", language.name, 100, seconds, reference, QFileInfo(out).size(), ok);
        }
    }

    // 10,000 records on the same sheet.
    if (!quick && runs("records-10000")) {
        const QString csv = dir.filePath(QStringLiteral("records-10000.csv"));
        if (!writeRecords(csv, 10000))
            return 1;
        const auto sheet = letterSheet(true);
        merge::Merge *source = merge::Factory::createMerge(QStringLiteral("Text/Comma/Line1Keys"));
        sheet->setMerge(source);
        source->setSource(csv);
        const QString pdfPath = dir.filePath(QStringLiteral("records-10000.pdf"));
        bool ok = false;
        // One copy per record: 10,000 records at ten labels per sheet give 1,000 pages.
        const double pdfSeconds = exportSeconds(pdf, *sheet, 1, 600, pdfPath, &ok);
        row("records-10000", "PDF", 1000, pdfSeconds, -1, QFileInfo(pdfPath).size(), ok);
        const double reference = pdftoppmSeconds(pdfPath, 203, dir);
        row("records-10000", "pdftoppm", 1000, reference, reference, 0, reference > 0);
        const QString out = dir.filePath(QStringLiteral("records-10000.zpl"));
        const double seconds =
            exportSeconds(plugins.exporter(QStringLiteral("com.orvo.plugins.export.zpl")), *sheet, 1, 203, out, &ok);
        row("records-10000", "ZPL2", 1000, seconds, reference, QFileInfo(out).size(), ok);
    }

    // 100 shipping labels, 4 x 6 in.
    if (runs("4x6")) {
        const auto label = shippingLabel();
        const QString pdfPath = dir.filePath(QStringLiteral("4x6.pdf"));
        bool ok = false;
        // One PDF serves both resolutions, so it is exported once outside the loop, and its time
        // gets no row.
        exportSeconds(pdf, *label, 100, 600, pdfPath, &ok);
        for (int dpi : {203, 600}) {
            // Measured again for each resolution, so the 600 dpi export is not held against a 203
            // dpi rendering.
            const double reference = pdftoppmSeconds(pdfPath, dpi, dir);
            const QByteArray what = "pdftoppm " + QByteArray::number(dpi);
            row("4x6", what.constData(), 100, reference, reference, 0, reference > 0);
            const QString out = dir.filePath(QStringLiteral("4x6-%1.zpl").arg(dpi));
            const double seconds = exportSeconds(plugins.exporter(QStringLiteral("com.orvo.plugins.export.zpl")),
                                                 *label, 100, dpi, out, &ok);
            const QByteArray zpl = "ZPL2 " + QByteArray::number(dpi);
            row("4x6", zpl.constData(), 100, seconds, reference, QFileInfo(out).size(), ok);
        }
    }
    return 0;
}
