// Prints a 10-up sheet of merged labels to PDF for 1,000 and 10,000 records
// and reports pages per second and peak memory for each (every size runs in
// a child process of its own so that the peaks are its own). Then times a
// 100 x 50 mm white-ink mask at 1200 dpi with a 0.5 mm spread.

#include "merge/Factory.h"
#include "merge/Merge.h"
#include "model/FrameRect.h"
#include "model/Layout.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/ModelTextObject.h"
#include "model/Template.h"
#include "model/WhiteInkSettings.h"
#include "render/PageRenderer.h"
#include "render/WhiteInkMaskRenderer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <ctime>
#include <sys/resource.h>

using namespace vestra;
using namespace vestra::model;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

// Returns the high-water mark of this process, which Linux gives in KiB. It does not fall when
// memory is freed, so a reading covers everything the process did before it.
long peakKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Writes a CSV, builds a sheet that merges it and prints that sheet to PDF. Returns 1 if the
// directory, the CSV or a print run fails, which the parent process counts through the exit code.
int printRecords(int records)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    QFile csv(dir.filePath("records.csv"));
    if (!csv.open(QIODevice::WriteOnly))
        return 1;
    csv.write("name,street,city,code\n");
    // No field contains a comma, so nothing needs quoting. Record 200 gets street number 1400 %
    // 900 + 1 = 501 and code 10200.
    for (int i = 0; i < records; ++i)
        csv.write(QString("Customer %1,%2 Long Street,Springfield,%3\n")
                      .arg(i)
                      .arg(i * 7 % 900 + 1)
                      .arg(10000 + i)
                      .toUtf8());
    // Closing flushes the buffered rows, which the merge later reads through the file name.
    csv.close();

    Model model;
    Template tmplate("Bench", "B10", "Bench", "A4", Distance::mm(210), Distance::mm(297),
                     Distance());
    FrameRect frame(Distance::mm(99.1), Distance::mm(57), Distance::mm(3), pt(0), pt(0), "0");
    // Two columns of five make the ten labels. The right column starts at 4.65 + 101.6 = 106.25 mm
    // and ends at 205.35 mm, and the last row ends at 6 + 5 * 57 = 291 mm, both inside A4.
    frame.addLayout(Layout(2, 5, Distance::mm(4.65), Distance::mm(6), Distance::mm(101.6),
                           Distance::mm(57)));
    tmplate.addFrame(frame);
    model.setTmplate(tmplate);
    // One variable steps per item and the other per page, and the serial text below uses both, so
    // label text differs even apart from the merged fields.
    model.variables()->addVariable(
        Variable(Variable::Integer, "serial", "1000", Variable::PerItem, "1"));
    model.variables()->addVariable(
        Variable(Variable::Integer, "sheet", "1", Variable::PerPage, "1"));

    model.addObject(new ModelBoxObject(pt(6), pt(6), pt(268), pt(150), false, pt(1),
                                       ColorNode(QColor(Qt::black)),
                                       ColorNode(QColor(230, 240, 255))));
    auto *text = new ModelTextObject();
    text->setPosition(pt(14), pt(14));
    text->setSize(pt(250), pt(100));
    text->setFontFamily("DejaVu Sans");
    text->setFontSize(11);
    // The placeholders have to match the names in the CSV header line written above.
    text->setText("${name}\n${street}\n${code} ${city}");
    model.addObject(text);
    auto *serial = new ModelTextObject();
    serial->setPosition(pt(14), pt(124));
    serial->setSize(pt(250), pt(24));
    serial->setFontFamily("DejaVu Sans");
    serial->setFontSize(8);
    serial->setText("No. ${serial} / sheet ${sheet}");
    model.addObject(serial);

    merge::Merge *merge = merge::Factory::createMerge("Text/Comma/Line1Keys");
    model.setMerge(merge);
    merge->setSource(csv.fileName());

    // Warm up fonts, text layout and the PDF writer once with a one-label job
    // of its own, so that the figures compare the per-page cost of both sizes.
    {
        PageRenderer warmUp(&model);
        warmUp.setNCopies(1);
        QPrinter scratch(QPrinter::HighResolution);
        scratch.setOutputFormat(QPrinter::PdfFormat);
        scratch.setOutputFileName(dir.filePath("warm-up.pdf"));
        // Declared after the printer, the painter is destroyed first and so finishes the page
        // while the printer still exists.
        QPainter painter(&scratch);
        warmUp.printPage(&painter, 0);
    }

    // Best of three runs, each with a renderer and printer of its own: the
    // machine may be busy with other work.
    double best = 0;
    int pages = 0;
    for (int run = 0; run < 3; ++run) {
        PageRenderer renderer(&model);
        renderer.setNCopies(1);
        renderer.setAreGroupsContiguous(true); // records run on: 10 per sheet
        renderer.setPrintOutlines(true);
        // The page count is taken before the timer starts and so stays out of the measured time.
        // 1000 records at ten per sheet make 100 pages.
        pages = renderer.nPages();

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // Each run writes to the same name, so the size reported at the end is that of the last
        // run.
        printer.setOutputFileName(dir.filePath("out.pdf"));

        QElapsedTimer timer;
        timer.start();
        if (!renderer.print(&printer))
            return 1;
        const double seconds = timer.nsecsElapsed() / 1e9;
        // Best means the highest rate: 100 pages in 2 s count as 50 pages/s, and a slower run
        // leaves the figure alone.
        best = std::max(best, pages / seconds);
    }
    // The peak covers the CSV, the warm-up and all three runs, not the best run alone.
    std::printf("%6d records: %5d pages, best of 3: %7.1f pages/s, peak memory %ld KiB, "
                "PDF %lld KiB\n",
                records, pages, best, peakKiB(),
                QFileInfo(dir.filePath("out.pdf")).size() / 1024);
    return 0;
}

int whiteMask()
{
    Model model;
    Template tmplate("Bench", "W1", "White", "A4", Distance::mm(210), Distance::mm(297),
                     Distance());
    tmplate.addFrame(FrameRect(Distance::mm(100), Distance::mm(50), pt(0), pt(0), pt(0), "0"));
    model.setTmplate(tmplate);
    WhiteInkSettings white;
    white.printInWhite = true;
    white.spread = Distance::mm(0.5);
    // The box leaves 10 mm free on each side of the 100 x 50 mm label, so the 0.5 mm spread can
    // grow in every direction without meeting the edge.
    auto *box = new ModelBoxObject(Distance::mm(10), Distance::mm(10), Distance::mm(80),
                                   Distance::mm(30), false, pt(2), ColorNode(QColor(Qt::black)),
                                   ColorNode(QColor(Qt::white)));
    box->setWhiteInkSettings(white);
    model.addObject(box);

    QElapsedTimer timer;
    timer.start();
    // The clock counts processor time over all threads of the process. A CPU figure above the wall
    // time therefore points to parallel work, and one below it to waiting.
    const std::clock_t cpuStart = std::clock();
    const QImage mask = WhiteInkMaskRenderer::renderLabelMask(model, QSizeF(100, 50), 1200);
    const double maskMs = timer.nsecsElapsed() / 1e6;
    const double maskCpuMs = double(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC;
    std::printf("white mask 100 x 50 mm at 1200 dpi (%d x %d px), spread 0.5 mm: %.1f ms "
                "(%.1f ms CPU)\n",
                mask.width(), mask.height(), maskMs, maskCpuMs);

    // 0.5 mm at 1200 dpi is about 23.6 pixels, so radius 24 is close to the spread used above. The
    // next two are four times larger each and show how the cost grows with the radius.
    for (int radius : {24, 96, 384}) {
        timer.restart();
        // Each pass starts from the finished mask, not from the previous result, so the radii do
        // not add up.
        const QImage grown = WhiteInkMaskRenderer::dilate(mask, radius);
        std::printf("  dilate alone, radius %3d px: %.1f ms\n", radius,
                    timer.nsecsElapsed() / 1e6);
    }
    return mask.isNull() ? 1 : 0;
}

} // namespace

// The same program is parent and child: with --records or --white-mask it does one job and exits,
// otherwise it starts itself once for each job.
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == "--records")
        return printRecords(args.at(2).toInt());
    if (args.size() == 2 && args.at(1) == "--white-mask")
        return whiteMask();

    // Each size runs twice: with the default heap, and with glibc told to keep
    // freed memory instead of trimming and re-growing the heap around every
    // page, which on a busy machine costs more than the page itself.
    int failures = 0;
    // Glibc reads these tunables when a program starts, so they can only be given to a child and
    // not switched on here. The values are 256, 32 and 16 MiB.
    const QString steadyHeap = QStringLiteral(
        "glibc.malloc.trim_threshold=268435456:glibc.malloc.mmap_threshold=33554432:"
        "glibc.malloc.top_pad=16777216");
    for (bool steady : {false, true}) {
        std::printf("%s heap:\n", steady ? "steady" : "default");
        // The child writes straight to the same output, so a heading still in this buffer could
        // appear after the child's figures.
        std::fflush(stdout);
        for (const QString &records : {QStringLiteral("1000"), QStringLiteral("10000")}) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            // The default pass also removes the variable, so that a setting from the caller's
            // shell does not change its result.
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            if (steady)
                env.insert("GLIBC_TUNABLES", steadyHeap);
            else
                env.remove("GLIBC_TUNABLES");
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {"--records", records});
            // Waits without a time limit, so the children run one after another and do not compete
            // for the processor.
            child.waitForFinished(-1);
            failures += child.exitCode() != 0;
        }
    }
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--white-mask"});
    child.waitForFinished(-1);
    failures += child.exitCode() != 0;
    return failures ? 1 : 0;
}
