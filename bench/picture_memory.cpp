// Peak memory of projects with large pictures, opened in the designer's main
// window (offscreen, shown and painted) and rendered to PDF by
// orvo-label-batch, each run in a child process of its own:
//
//   bombs          three embedded blank pictures of 16000 x 16000 pixels
//                  (a megabyte of PNG each, a gigabyte decoded)
//   artwork        three embedded 600 dpi A4 artworks (4960 x 7016 pixels)
//   artwork paste  the same, shown, then all selected, copied and pasted in
//                  the designer (417 MB decoded, inside the 512 MiB budget)
//   field bomb     ten labels whose merge field names a 16000 x 16000 file
//   field artwork  ten labels whose merge field names a 600 dpi A4 file
//   windows        projects of ten embedded 11000 x 11000 pictures each,
//                  one and then three of them open in designer windows
//
//   bench_picture_memory               make the projects and measure them all
//   bench_picture_memory --make DIR    only write the projects into DIR
//   bench_picture_memory --dir DIR     measure the projects already in DIR
//   bench_picture_memory --windows     only the windows case
//   bench_picture_memory --paste       only the artwork paste case
//
// Reports wall time, peak resident memory (getrusage of the child), the
// PDF's size and, for the designer, the warnings it showed.

#include "barcode/Backends.h"
#include "canvas/LabelEditor.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "model/Db.h"
#include "model/FrameRect.h"
#include "model/Layout.h"
#include "model/Model.h"
#include "model/ModelImageObject.h"
#include "model/Settings.h"
#include "model/Template.h"
#include "model/XmlLabelCreator.h"
#include "shell/File.h"
#include "shell/MainWindow.h"
#include "tests/support/BlankPng.h"
#include "tests/support/RecordingPrompter.h"

#include <QApplication>
#include <QBuffer>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRadialGradient>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

using namespace vestra;
using model::Distance;

namespace {

// A4 is 210 x 297 mm, which at 600 dpi gives 4960.6 x 7015.7 pixels. At four bytes a pixel one
// picture takes about 139 MB decoded.
constexpr int kArtWidth = 4960;
constexpr int kArtHeight = 7016;
constexpr int kBigSide = 11000;
constexpr int kBigPictures = 10;
// Sets both how many project files makeBigProjects writes and how many windows measureWindows
// opens in its second round, so the two stay in step.
constexpr int kBigProjects = 3;

// With RUSAGE_SELF this is the peak of the process itself. With RUSAGE_CHILDREN it is the largest
// peak among the children already waited for, not their sum.
long peakKiB(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_maxrss;
}

// Handling one batch of events can post more, such as a paint after a layout, so the queue is run
// a second time. It handles what is pending and does not wait for later events.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// A 600 dpi A4 picture with soft gradients, shapes and type, as artwork is.
QByteArray artworkPng(int seed)
{
    QImage art(kArtWidth, kArtHeight, QImage::Format_ARGB32);
    art.fill(Qt::white);
    QPainter painter(&art);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kArtHeight);
    // The seed shifts both hues, to 97 and 237 for seed 1 and to 194 and 334 for seed 2, so the
    // pictures differ in content.
    sky.setColorAt(0, QColor::fromHsv((seed * 97) % 360, 120, 250));
    sky.setColorAt(1, QColor::fromHsv((seed * 97 + 140) % 360, 200, 120));
    painter.fillRect(art.rect(), sky);
    for (int i = 0; i < 40; ++i) {
        // The remainders keep every centre on the page while spreading them out: with seed 1,
        // circle 7 lands at 5342 % 4960 = 382 and 9416 % 7016 = 2400.
        const QPointF centre((i * 733 + seed * 211) % kArtWidth, (i * 1291 + seed * 379) % kArtHeight);
        // The radius uses the same expression as the ellipse drawn below, so the glow reaches full
        // transparency exactly at the rim. If the two differed, the circle would show a hard edge
        // or the fade would be cut off.
        QRadialGradient glow(centre, 300 + (i * 37) % 600);
        glow.setColorAt(0, QColor::fromHsv((i * 29 + seed * 61) % 360, 220, 255, 200));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        painter.setBrush(glow);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(centre, 300 + (i * 37) % 600, 300 + (i * 37) % 600);
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(260);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int line = 0; line < 20; ++line)
        painter.drawText(200, 600 + line * 320, QStringLiteral("Artwork %1 line %2 - 600 dpi").arg(seed).arg(line));
    // Painting has to be finished before the image is encoded below.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    art.save(&buffer, "PNG");
    return bytes;
}

// One label fills the whole sheet, so a project built on it prints as a single page.
model::Template onePageTemplate()
{
    model::Template tmplate(QStringLiteral("Bench"), QStringLiteral("A4-1"), QStringLiteral("Full page"),
                            QStringLiteral("A4"), Distance::mm(210), Distance::mm(297), Distance());
    model::FrameRect frame(Distance::mm(210), Distance::mm(297), Distance(), Distance(), Distance(),
                           QStringLiteral("0"));
    frame.addLayout(model::Layout(1, 1, Distance(), Distance(), Distance::mm(210), Distance::mm(297)));
    tmplate.addFrame(frame);
    return tmplate;
}

// Ten labels to a sheet, so the ten records of a field project fill exactly one page. The right
// column ends at 10 + 96 + 90 = 196 mm and the last row at 10 + 4 * 55 + 50 = 280 mm, inside A4.
model::Template tenUpTemplate()
{
    model::Template tmplate(QStringLiteral("Bench"), QStringLiteral("A4-10"), QStringLiteral("Ten up"),
                            QStringLiteral("A4"), Distance::mm(210), Distance::mm(297), Distance());
    model::FrameRect frame(Distance::mm(90), Distance::mm(50), Distance::mm(2), Distance(), Distance(),
                           QStringLiteral("0"));
    frame.addLayout(model::Layout(2, 5, Distance::mm(10), Distance::mm(10), Distance::mm(96), Distance::mm(55)));
    tmplate.addFrame(frame);
    return tmplate;
}

// A one-page project with three embedded pictures of the given PNG bytes.
bool writeEmbedded(const QString &path, const QList<QByteArray> &pictures)
{
    {
        // The project is first saved with a tiny placeholder for each picture, and the real PNG
        // bytes are put into the XML afterwards. They are thus never decoded here, which for a
        // 16000 x 16000 picture would take about a gigabyte. The block destroys the document
        // before the file is read back.
        model::Model doc;
        doc.setFileName(path);
        doc.setTmplate(onePageTemplate());
        QImage placeholder(4, 4, QImage::Format_ARGB32);
        placeholder.fill(Qt::red);
        for (int i = 0; i < pictures.size(); ++i) {
            // Each picture sits 5 mm further right and down than the one before, so they overlap
            // but do not coincide. Each has a file name of its own although they share one
            // placeholder.
            doc.addObject(new model::ModelImageObject(Distance::mm(10 + 5 * i), Distance::mm(10 + 5 * i),
                                                      Distance::mm(170), Distance::mm(240), false,
                                                      QStringLiteral("picture-%1.png").arg(i + 1), placeholder));
        }
        if (!model::XmlLabelCreator::writeFile(&doc, path))
            return false;
    }
    QFile file(path);
    QDomDocument xml;
    if (!file.open(QIODevice::ReadOnly) || !xml.setContent(file.readAll()))
        return false;
    file.close();
    // Elements come in document order and are paired with the pictures by index, so this relies on
    // the writer saving the File entries in the order in which the objects were added. The loop
    // ends with the shorter of the two lists.
    const QDomNodeList files = xml.elementsByTagName(QStringLiteral("File"));
    for (int i = 0; i < files.size() && i < pictures.size(); ++i)
        files.at(i).replaceChild(xml.createTextNode(QString::fromLatin1(pictures.at(i).toBase64())),
                                 files.at(i).firstChild());
    // The old content is already parsed into memory, so the same file can be emptied and written
    // again.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(xml.toByteArray(2));
    return true;
}

// Ten labels whose merge field names the picture file.
bool writeFieldProject(const QString &path, const QString &picture)
{
    // The records lie next to the project, as in field-bomb.orvo.csv, and the project refers to
    // them, so the two files belong together.
    const QString csv = path + QStringLiteral(".csv");
    QFile records(csv);
    if (!records.open(QIODevice::WriteOnly))
        return false;
    records.write("name,pic\n");
    // The picture path is written without quotes, so it has to be free of commas. All rows name
    // the same file, so one picture is needed ten times on the sheet.
    for (int i = 0; i < 10; ++i)
        records.write(QStringLiteral("Item %1,%2\n").arg(i).arg(picture).toUtf8());
    records.close();
    model::Model doc;
    doc.setFileName(path);
    doc.setTmplate(tenUpTemplate());
    // The node is a field reference, not a fixed file name, and its key has to match the second
    // column of the CSV header.
    doc.addObject(new model::ModelImageObject(Distance::mm(4), Distance::mm(4), Distance::mm(40), Distance::mm(40),
                                              false, model::TextNode(true, QStringLiteral("pic"))));
    merge::Merge *source = merge::Factory::createMerge(QStringLiteral("Text/Comma/Line1Keys"));
    doc.setMerge(source);
    source->setSource(csv);
    return model::XmlLabelCreator::writeFile(&doc, path);
}

// Used for both writing and measuring, so the names agree. Numbering starts at 1, giving
// ten-big-1.orvo to ten-big-3.orvo.
QString bigProject(const QDir &dir, int i)
{
    return dir.filePath(QStringLiteral("ten-big-%1.orvo").arg(i));
}

// Projects of ten embedded 11000 x 11000 pictures (462 MB decoded each).
bool makeBigProjects(const QDir &dir)
{
    const QByteArray big = orvo::test::blankPng(kBigSide, kBigSide);
    // QByteArray shares its data, so the ten entries refer to one PNG in memory. The copies only
    // multiply once they are written as base64 text.
    const QList<QByteArray> pictures(kBigPictures, big);
    for (int i = 1; i <= kBigProjects; ++i) {
        if (!writeEmbedded(bigProject(dir, i), pictures))
            return false;
    }
    return true;
}

// Writes every project that measure() expects, plus the two loose PNG files that the field
// projects name. Returns false at the first failure, and what was written until then stays in the
// directory.
bool makeProjects(const QDir &dir)
{
    std::printf("writing the projects into %s\n", qPrintable(dir.path()));
    std::fflush(stdout);
    const QByteArray bomb = orvo::test::blankPng(16000, 16000);
    QList<QByteArray> art;
    for (int i = 1; i <= 3; ++i)
        art << artworkPng(i);
    QFile bombFile(dir.filePath(QStringLiteral("bomb.png")));
    QFile artFile(dir.filePath(QStringLiteral("art.png")));
    // Comparing the count with the full size makes a partial write, as on a full disk, count as a
    // failure.
    if (!bombFile.open(QIODevice::WriteOnly) || bombFile.write(bomb) != bomb.size()
        || !artFile.open(QIODevice::WriteOnly) || artFile.write(art.first()) != art.first().size())
        return false;
    // Closing flushes the pictures to disk, where the field projects will look for them by name.
    bombFile.close();
    artFile.close();
    return writeEmbedded(dir.filePath(QStringLiteral("bombs.orvo")), {bomb, bomb, bomb})
           && writeEmbedded(dir.filePath(QStringLiteral("artwork.orvo")), art)
           && writeFieldProject(dir.filePath(QStringLiteral("field-bomb.orvo")), bombFile.fileName())
           && writeFieldProject(dir.filePath(QStringLiteral("field-artwork.orvo")), artFile.fileName())
           && makeBigProjects(dir);
}

// Child: opens the projects, each in a shown main window of its own, paints
// them, and prints "<ms> <peak KiB> <warnings shown>".
int openInDesigner(const QStringList &files)
{
    model::Settings::init();
    model::Db::init();
    barcode::Backends::init();
    merge::Factory::init();
    LabelEditor::setPhysicalDpiOverride(96);
    // Declared before the window and so destroyed after it. It collects the prompts raised while
    // projects open, and their number is reported below.
    RecordingPrompter prompter;
    MainWindow window;
    window.resize(1366, 768);
    window.show();
    // Startup of the first window is finished before the timer starts. It stays out of the time
    // but still counts towards the peak.
    settle();
    QElapsedTimer timer;
    timer.start();
    for (const QString &file : files) {
        File::open(file, &window);
        settle();
    }
    // A project may be shown in a window other than the one passed to File::open, so all top-level
    // windows are searched and other kinds of widget are skipped.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *shown = qobject_cast<MainWindow *>(widget)) {
            shown->resize(1366, 768);
            // Unlike update(), repaint() paints at once, so the cost of drawing falls inside the
            // measured time.
            if (auto *canvas = shown->findChild<LabelEditor *>())
                canvas->repaint();
        }
    }
    settle();
    const qint64 ms = timer.elapsed();
    QStringList warnings;
    for (const PromptCall &call : prompter.calls)
        warnings << call.text.simplified();
    // runChild splits this line at spaces, so the order of the fields matters, and a dash stands
    // for no warnings to keep the third field filled.
    std::printf("%lld %ld %s\n", static_cast<long long>(ms), peakKiB(RUSAGE_SELF),
                qPrintable(warnings.isEmpty() ? QStringLiteral("-") : QString::number(warnings.size())));
    return 0;
}

// Child: opens the project in a shown main window, selects everything,
// copies and pastes it with the window's commands, paints, and prints
// "<ms> <peak KiB> <warnings shown> <pasted pictures shown>/<pasted>".
int pasteInDesigner(const QString &file)
{
    model::Settings::init();
    model::Db::init();
    barcode::Backends::init();
    merge::Factory::init();
    LabelEditor::setPhysicalDpiOverride(96);
    RecordingPrompter prompter;
    MainWindow window;
    window.resize(1366, 768);
    window.show();
    settle();
    File::open(file, &window);
    settle();
    MainWindow *shown = nullptr;
    // The project may have opened in a new window, so the right one is found by its file name. The
    // path is made absolute first, since a relative argument would not equal an absolute name held
    // by the model.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *candidate = qobject_cast<MainWindow *>(widget);
        if (candidate && candidate->model() && candidate->model()->fileName() == QFileInfo(file).absoluteFilePath())
            shown = candidate;
    }
    if (!shown)
        return 1;
    shown->resize(1366, 768);
    settle();
    // The count before pasting marks where the new objects begin, which holds as long as pasting
    // appends to the list. With the three artworks, entries 3 to 5 are the pasted ones.
    const int before = int(shown->model()->objectList().size());
    QElapsedTimer timer;
    // Started after the project is open and painted, so the time covers only selecting, copying,
    // pasting and the repaint. The peak still includes the opening.
    timer.start();
    shown->editSelectAll();
    shown->editCopy();
    shown->editPaste();
    if (auto *canvas = shown->findChild<LabelEditor *>())
        canvas->repaint();
    settle();
    const qint64 ms = timer.elapsed();
    const QList<model::ModelObject *> objects = shown->model()->objectList();
    int drawn = 0;
    // A pasted picture counts as drawn if it has an image, so 3/3 means that every copy got one.
    for (const model::ModelObject *object : objects.mid(before))
        drawn += !object->image().isNull();
    std::printf("%lld %ld %lld %d/%lld\n", static_cast<long long>(ms), peakKiB(RUSAGE_SELF),
                static_cast<long long>(prompter.calls.size()), drawn, static_cast<long long>(objects.size() - before));
    return 0;
}

// Child: renders the project to PDF with the batch renderer and prints
// "<ms> <peak KiB> <exit code>".
int renderWithBatch(const QString &file, const QString &pdf)
{
    QProcess process;
    // This process's own output carries the figures to runChild, so the renderer's output is
    // dropped to keep it from mixing in. Its error output goes to a log beside the PDF, where the
    // parent counts the warnings.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(pdf + QStringLiteral(".log"));
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(ORVO_BATCH_PROGRAM), {QStringLiteral("-o"), pdf, file});
    process.waitForFinished(-1);
    // The renderer is the only child this process starts, so the children's peak is the renderer's
    // alone. It is available only once the child has been waited for, and a second render in the
    // same process would report the larger of the two.
    std::printf("%lld %ld %d\n", static_cast<long long>(timer.elapsed()), peakKiB(RUSAGE_CHILDREN),
                process.exitCode());
    return 0;
}

// Runs this program again in one of its child modes, waits for it and returns its output split at
// spaces, so "5120 834560 -" becomes three strings. Errors go straight to the parent's error
// output. Callers read the fields with value(), which gives an empty string for a missing one, so
// such a number prints as 0.
QStringList runChild(const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(-1);
    return QString::fromLatin1(child.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
}

// The designer's peak with one and with three picture-heavy projects open,
// and the batch renderer's with one.
void measureWindows(const QDir &dir)
{
    for (int open : {1, kBigProjects}) {
        QStringList arguments{QStringLiteral("--designer")};
        for (int i = 1; i <= open; ++i)
            arguments << bigProject(dir, i);
        const QStringList figures = runChild(arguments);
        // Field 1 is the peak in KiB and field 0 the time in milliseconds, converted here to MiB
        // and seconds. The file size is that of one project, also in the row for three windows.
        std::printf("%-14s %-9s %9.1f %10.0f %9.2f %9s  %d window(s), warnings shown: %s\n", "ten-big",
                    "designer", QFileInfo(bigProject(dir, 1)).size() / 1048576.0,
                    figures.value(1).toDouble() / 1024.0, figures.value(0).toDouble() / 1000.0, "-", open,
                    qPrintable(figures.value(2)));
        std::fflush(stdout);
    }
    const QString pdf = dir.filePath(QStringLiteral("ten-big.pdf"));
    // Removes a PDF left by an earlier run over the same directory, so that a render that writes
    // nothing shows size 0 and not the old size.
    QFile::remove(pdf);
    const QStringList figures = runChild({QStringLiteral("--batch"), bigProject(dir, 1), pdf});
    QFile log(pdf + QStringLiteral(".log"));
    int named = 0;
    // Counts by the wording of the renderer's messages, so a change of that text has to be
    // repeated here. The count stays 0 if there is no log.
    if (log.open(QIODevice::ReadOnly))
        named = QString::fromUtf8(log.readAll()).count(QStringLiteral("Warning: picture"));
    std::printf("%-14s %-9s %9.1f %10.0f %9.2f %9.1f  exit %s, pictures named in the log: %d\n", "ten-big",
                "batch", QFileInfo(bigProject(dir, 1)).size() / 1048576.0, figures.value(1).toDouble() / 1024.0,
                figures.value(0).toDouble() / 1000.0, QFileInfo(pdf).size() / 1048576.0,
                qPrintable(figures.value(2)), named);
    std::fflush(stdout);
}

// Prints one table row for each measurement, every one taken in a fresh child so that no peak
// carries over from the row before. The projects must already be in the directory under the names
// makeProjects gives them.
int measure(const QDir &dir)
{
    std::printf("%-14s %-9s %9s %10s %9s %9s  %s\n", "project", "program", "file MiB", "peak MiB", "wall s",
                "pdf MiB", "notes");
    const QStringList projects{QStringLiteral("bombs"), QStringLiteral("artwork"), QStringLiteral("field-bomb"),
                               QStringLiteral("field-artwork")};
    for (const QString &name : projects) {
        const QString file = dir.filePath(name + QStringLiteral(".orvo"));
        const double fileMiB = QFileInfo(file).size() / 1048576.0;
        // Projects with a picture field are measured in the batch renderer only.
        if (!name.startsWith(QLatin1String("field"))) {
            const QStringList figures = runChild({QStringLiteral("--designer"), file});
            std::printf("%-14s %-9s %9.1f %10.0f %9.2f %9s  warnings shown: %s\n", qPrintable(name), "designer",
                        fileMiB, figures.value(1).toDouble() / 1024.0, figures.value(0).toDouble() / 1000.0, "-",
                        qPrintable(figures.value(2)));
            std::fflush(stdout);
        }
        // Pasting is measured on the artwork project alone, whose figures go into a row of their
        // own.
        if (name == QLatin1String("artwork")) {
            const QStringList pasted = runChild({QStringLiteral("--designer-paste"), file});
            std::printf("%-14s %-9s %9.1f %10.0f %9.2f %9s  warnings shown: %s, pasted pictures drawn: %s\n",
                        "artwork paste", "designer", fileMiB, pasted.value(1).toDouble() / 1024.0,
                        pasted.value(0).toDouble() / 1000.0, "-", qPrintable(pasted.value(2)),
                        qPrintable(pasted.value(3)));
            std::fflush(stdout);
        }
        const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
        QFile::remove(pdf);
        const QStringList figures = runChild({QStringLiteral("--batch"), file, pdf});
        QFile log(pdf + QStringLiteral(".log"));
        int named = 0;
        if (log.open(QIODevice::ReadOnly))
            named = QString::fromUtf8(log.readAll()).count(QStringLiteral("Warning: picture"));
        std::printf("%-14s %-9s %9.1f %10.0f %9.2f %9.1f  exit %s, pictures named in the log: %d\n",
                    qPrintable(name), "batch", fileMiB, figures.value(1).toDouble() / 1024.0,
                    figures.value(0).toDouble() / 1000.0, QFileInfo(pdf).size() / 1048576.0,
                    qPrintable(figures.value(2)), named);
        // Shows each row as soon as it is measured, since the next project can take a while.
        std::fflush(stdout);
    }
    measureWindows(dir);
    return 0;
}

} // namespace

// Picks the mode from the first argument. The modes that open windows or run the renderer are
// handled first and return at once, so those children do nothing beyond what they measure, and
// arguments that match no mode lead to the full run.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ORVO"));
    QCoreApplication::setApplicationName(QStringLiteral("orvo-quillmark-bench"));
    const QStringList args = app.arguments().mid(1);
    if (args.size() >= 2 && args.at(0) == QLatin1String("--designer")) {
        // The parent forwards a child's error output, so Qt's own messages are dropped here to
        // keep them out of the table.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return openInDesigner(args.mid(1));
    }
    if (args.size() == 2 && args.at(0) == QLatin1String("--designer-paste")) {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return pasteInDesigner(args.at(1));
    }
    if (args.size() == 3 && args.at(0) == QLatin1String("--batch"))
        return renderWithBatch(args.at(1), args.at(2));
    // Needed by the modes that write projects with a merge. The designer modes have returned by
    // now and do this setup themselves.
    merge::Factory::init();
    if (args.size() == 2 && args.at(0) == QLatin1String("--make"))
        return makeProjects(QDir(args.at(1))) ? 0 : 1;
    if (args.size() == 2 && args.at(0) == QLatin1String("--dir"))
        return measure(QDir(args.at(1)));
    if (args.size() == 2 && args.at(0) == QLatin1String("--make-windows"))
        return makeBigProjects(QDir(args.at(1))) ? 0 : 1;
    // Only noted here and acted on at the end, because this case still needs its projects made
    // first.
    const bool windowsOnly = args.size() == 1 && args.at(0) == QLatin1String("--windows");
    if (args.size() == 1 && args.at(0) == QLatin1String("--paste")) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("artwork.orvo"));
        QProcess maker;
        maker.setProcessChannelMode(QProcess::ForwardedChannels);
        // Drawing three artworks takes hundreds of megabytes, so a separate process does it and
        // this one stays small before it starts the measured child.
        maker.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--make-artwork"), file});
        if (!dir.isValid() || !maker.waitForFinished(-1) || maker.exitCode() != 0)
            return 1;
        const QStringList pasted = runChild({QStringLiteral("--designer-paste"), file});
        std::printf("artwork paste: peak %.0f MiB, %.2f s, warnings shown: %s, pasted pictures drawn: %s\n",
                    pasted.value(1).toDouble() / 1024.0, pasted.value(0).toDouble() / 1000.0,
                    qPrintable(pasted.value(2)), qPrintable(pasted.value(3)));
        return 0;
    }
    // Used by the paste case above, which starts this program again to write its one project.
    if (args.size() == 2 && args.at(0) == QLatin1String("--make-artwork"))
        return writeEmbedded(args.at(1), {artworkPng(1), artworkPng(2), artworkPng(3)}) ? 0 : 1;
    // The projects are made by a child of their own: a child started later
    // would inherit this process's peak along with its memory.
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    QProcess maker;
    maker.setProcessChannelMode(QProcess::ForwardedChannels);
    maker.start(QCoreApplication::applicationFilePath(),
                {windowsOnly ? QStringLiteral("--make-windows") : QStringLiteral("--make"), dir.path()});
    // The wait also fails if the child could not be started, so measuring begins only after a
    // complete set of projects.
    if (!maker.waitForFinished(-1) || maker.exitCode() != 0)
        return 1;
    // Prints the column heads that measure() would otherwise print, then only the rows for the
    // windows case. The projects, PDFs and logs go with the temporary directory on return.
    if (windowsOnly) {
        std::printf("%-14s %-9s %9s %10s %9s %9s  %s\n", "project", "program", "file MiB", "peak MiB", "wall s",
                    "pdf MiB", "notes");
        measureWindows(QDir(dir.path()));
        return 0;
    }
    return measure(QDir(dir.path()));
}
