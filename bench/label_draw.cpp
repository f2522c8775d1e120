// Draws 10,000 merged labels of a document with text, shapes and a field
// image into one QImage and prints the labels per second.

#include "model/FrameRect.h"
#include "model/PictureBudget.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelTextObject.h"
#include "model/Template.h"
#include "merge/Factory.h"
#include "merge/Merge.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdlib>

using namespace vestra;
using namespace vestra::model;

namespace {

// Measures how many merged labels per second can be drawn into one reused image, and which objects
// take the time. Setup writes a picture and a CSV file into a temporary folder, builds a document
// whose text, fill colour and image come from the record fields, and reads the records through a
// merge source. The main loop then draws the whole model for one record after another, starting
// again at the first when they run out. Afterwards each object is drawn alone with the same
// painter and records, and the page fill is timed by itself.
Distance pt(double v)
{
    return Distance::pt(v);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // The number of labels may be given as the first argument.
    const int labels = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    const double dpi = 300;

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    // A photo-sized field image with transparency, named by every record.
    QImage picture(600, 400, QImage::Format_ARGB32);
    // The leftmost 20 columns are fully transparent and the rest opaque, so drawing has to honour
    // the alpha channel. PNG keeps that channel when the picture is saved.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x % 256, y % 256, (x + y) % 256, x < 20 ? 0 : 255));
    picture.save(dir.filePath("logo.png"));

    QFile csv(dir.filePath("records.csv"));
    if (!csv.open(QIODevice::WriteOnly))
        return 1;
    csv.write("name,street,city,code,colour,pic\n");
    for (int i = 0; i < 500; ++i) {
        // The colour is written as six hex digits after a hash. Multiplication and remainder bind
        // before the addition, so i = 1 gives 0x102030 + 997 = 0x102415, written as #102415. The
        // house number stays between 1 and 900: i = 200 gives 1400 % 900 + 1 = 501.
        csv.write(QString("Customer %1,%2 Long Street,Springfield,%3,#%4,logo.png\n")
                      .arg(i)
                      .arg(i * 7 % 900 + 1)
                      .arg(10000 + i)
                      .arg(QString::number(0x102030 + i * 997 % 0xefefef, 16).rightJustified(6, '0'))
                      .toUtf8());
    }
    // Closing flushes the buffered rows to disk, so the merge source below reads a complete file.
    csv.close();

    Model model;
    Template tmplate("Bench", "B1", "Bench", "A4", Distance::mm(210), Distance::mm(297),
                     Distance());
    tmplate.addFrame(FrameRect(pt(288), pt(144), pt(0), pt(0), pt(0), "0"));
    model.setTmplate(tmplate);
    // Places the document in the same folder as logo.png, which the records name without a
    // directory.
    model.setFileName(dir.filePath("bench.orvo"));

    model.addObject(new ModelBoxObject(pt(4), pt(4), pt(280), pt(136), false, pt(1),
                                       ColorNode(QColor(Qt::black)),
                                       ColorNode(QColor(Qt::transparent))));
    // The fill names the CSV column "colour" instead of holding a fixed colour, so it differs from
    // record to record. The image below names the column "pic" in the same way.
    model.addObject(new ModelEllipseObject(pt(230), pt(90), pt(40), pt(40), false, pt(1),
                                           ColorNode(QColor(Qt::black)),
                                           ColorNode(QString("colour"))));
    model.addObject(new ModelLineObject(pt(10), pt(80), pt(200), pt(0), pt(0.5),
                                        ColorNode(QColor(Qt::gray))));
    auto *image = new ModelImageObject(pt(200), pt(10), pt(75), pt(50), false,
                                       TextNode(true, "pic"));
    image->setShadow(true);
    model.addObject(image);
    auto *address = new ModelTextObject();
    address->setPosition(pt(10), pt(10));
    address->setSize(pt(185), pt(70));
    address->setText("${name}\n${street}\n${code} ${city}");
    address->setFontSize(11);
    model.addObject(address);
    auto *code = new ModelTextObject();
    code->setPosition(pt(10), pt(90));
    code->setSize(pt(200), pt(40));
    // The %08d format, in printf notation, pads the code to eight digits, so 10000 becomes
    // 00010000. Together with the 24 pt font and auto-shrink, this makes the text a fitting case
    // as well as a merge case.
    code->setText("No. ${code:%08d}");
    code->setTextAutoShrink(true);
    code->setFontSize(24);
    model.addObject(code);

    merge::Merge *merge = merge::Factory::createMerge("Text/Comma/Line1Keys");
    model.setMerge(merge);
    merge->setSource(csv.fileName());
    const QList<merge::Record> records = merge->recordList();
    // Leaves early because the loops below take i % records.size(), which needs at least one
    // record.
    if (records.isEmpty())
        return 1;

    const double scale = dpi / 72.0;
    // The 288 × 144 pt label at 300 dpi becomes 1200 × 600 pixels. The painter gets the same
    // scale, so the objects can be drawn in points.
    QImage page(int(288 * scale), int(144 * scale), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    // A baseline for the decode counter, so that the figure printed after the main loop leaves out
    // decoding done during setup.
    const int decodesBefore = PictureBudget::decodeCount();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < labels; ++i) {
        // Wipes the previous label, since all of them share one image; the fill therefore counts
        // towards the labels per second.
        page.fill(Qt::white);
        model.draw(&painter, false, records.at(i % records.size()), *model.constVariables());
    }
    const qint64 ms = timer.elapsed();

    QTextStream out(stdout);
    // The elapsed time is raised to at least 1 ms so that a very short run can't divide by zero.
    // For example, 10,000 labels in 2,000 ms print as 5000.0 labels/s.
    out << "labels: " << labels << " at " << dpi << " dpi, " << ms << " ms, "
        << QString::number(labels * 1000.0 / std::max<qint64>(ms, 1), 'f', 1)
        << " labels/s, image decodes: " << PictureBudget::decodeCount() - decodesBefore
        << Qt::endl;

    // Where the time goes: each object alone, and the page fill.
    const int rounds = std::max(1, labels / 10);
    // These names are matched to objects by position, so they must follow the order of the
    // addObject calls above. An object beyond the list would print with an empty name.
    const QStringList names = {"box", "ellipse", "line", "field image + shadow", "address text",
                               "auto-shrink text"};
    for (int k = 0; k < model.objectList().size(); ++k) {
        const ModelObject *object = model.objectList().at(k);
        timer.restart();
        // The page isn't cleared between rounds, so the figure is for the object's own drawing;
        // the fill is measured separately below.
        for (int i = 0; i < rounds; ++i)
            object->draw(&painter, false, records.at(i % records.size()), *model.constVariables());
        out << "  " << names.value(k) << ": "
            << QString::number(timer.nsecsElapsed() / 1000.0 / rounds, 'f', 1) << " us/label"
            << Qt::endl;
    }
    timer.restart();
    for (int i = 0; i < rounds; ++i)
        page.fill(Qt::white);
    out << "  page fill: " << QString::number(timer.nsecsElapsed() / 1000.0 / rounds, 'f', 1)
        << " us/label" << Qt::endl;
    painter.end();
    return 0;
}
