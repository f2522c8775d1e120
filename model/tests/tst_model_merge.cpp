/*
 * Merges a label holding one object of each kind with a three-record CSV file and checks the drawn
 * pixels. The test writes pictures and CSV to a temporary directory, binds object colours, picture
 * and text to the CSV columns, then renders the label once per record. Sampled pixels must show
 * that record's values, and a last render checks the editor form.
 */
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelTextObject.h"
#include "model/Template.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "tests/support/TestMain.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

using namespace vestra;
using namespace vestra::model;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

// The image matches the 200 by 100pt frame at one pixel per point, so object positions can be used
// directly as pixel positions.
QImage render(const Model &model, bool inEditor, const merge::Record &record)
{
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    model.draw(&painter, inEditor, record, *model.constVariables());
    return image;
}

} // namespace

class TestModelMerge : public QObject
{
    Q_OBJECT

private slots:
    // One object of each kind, merged with a 3-record CSV file.
    void eachRecordDrawsDifferently()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The order matches the colour column of the CSV below, so record i must draw
        // colours.at(i).
        const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue};
        for (int i = 0; i < 3; ++i) {
            QImage picture(16, 16, QImage::Format_ARGB32);
            picture.fill(colours.at(i));
            QVERIFY(picture.save(dir.filePath(QString("pic%1.png").arg(i))));
        }
        QFile csv(dir.filePath("records.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        // The quoted name contains a comma. If it were split there, the colour and picture of the
        // second record would shift by one column.
        csv.write("name,colour,pic\n"
                  "Ann,#ff0000,pic0.png\n"
                  "\"Bob, Jr.\",#00ff00,pic1.png\n"
                  "Cy,#0000ff,pic2.png\n");
        // Closing flushes the data before the merge reads the file.
        csv.close();

        Model model;
        Template tmplate("Test", "M1", "Merge", "A4", Distance::mm(210), Distance::mm(297),
                         Distance());
        tmplate.addFrame(FrameRect(pt(200), pt(100), pt(0), pt(0), pt(0), "0"));
        model.setTmplate(tmplate);
        // Relative picture names are found beside the document.
        model.setFileName(dir.filePath("labels.orvo"));

        // A ColorNode made from a QString names a merge field, while one made from a QColor is
        // fixed. Here only the fill follows the record.
        model.addObject(new ModelBoxObject(pt(5), pt(5), pt(40), pt(30), false, pt(2),
                                           ColorNode(QColor(Qt::black)),
                                           ColorNode(QString("colour"))));
        model.addObject(new ModelEllipseObject(pt(50), pt(5), pt(40), pt(30), false, pt(1),
                                               ColorNode(QString("colour")),
                                               ColorNode(QColor(Qt::yellow))));
        // A height of zero makes the line horizontal at y = 90, and 3pt wide, so the sample at
        // (50, 90) falls inside it.
        model.addObject(new ModelLineObject(pt(5), pt(90), pt(90), pt(0), pt(3),
                                            ColorNode(QString("colour"))));
        // With true, the TextNode holds a field name, not a literal file name.
        model.addObject(new ModelImageObject(pt(100), pt(5), pt(30), pt(30), false,
                                             TextNode(true, "pic")));
        auto *text = new ModelTextObject();
        text->setPosition(pt(5), pt(40));
        text->setSize(pt(190), pt(40));
        text->setText("Dear ${name},");
        model.addObject(text);

        merge::Merge *merge = merge::Factory::createMerge("Text/Comma/Line1Keys");
        QCOMPARE(merge->id(), QString("Text/Comma/Line1Keys"));
        model.setMerge(merge);
        // The records are read from the source, so it is set before recordList() is called.
        merge->setSource(csv.fileName());
        const QList<merge::Record> records = model.merge()->recordList();
        QCOMPARE(records.size(), 3);

        QList<QImage> images;
        for (const merge::Record &record : records)
            images << render(model, false, record);
        QVERIFY(images.at(0) != images.at(1));
        QVERIFY(images.at(1) != images.at(2));
        QVERIFY(images.at(0) != images.at(2));

        // Each record's colour and picture are in place.
        for (int i = 0; i < 3; ++i) {
            // The samples lie well inside the shapes, away from edges blended by antialiasing. The
            // box covers x 5 to 45 and y 5 to 35, so (25, 20) is its centre.
            QCOMPARE(images.at(i).pixelColor(25, 20), colours.at(i));   // box fill
            QCOMPARE(images.at(i).pixelColor(115, 20), colours.at(i));  // picture
            QCOMPARE(images.at(i).pixelColor(50, 90), colours.at(i));   // line
        }

        // Drawing is repeatable; the editor form shows the placeholder picture.
        QCOMPARE(render(model, false, records.at(1)), images.at(1));
        const QImage editor = render(model, true, records.at(0));
        // (101, 6) is just inside the picture's corner at (100, 5). It shows the placeholder's
        // grey instead of record 0's red, while the box fill still follows the record.
        QCOMPARE(editor.pixelColor(101, 6), QColor(224, 224, 224));
        QCOMPARE(editor.pixelColor(25, 20), colours.at(0));
    }
};

ORVO_TEST_MAIN(TestModelMerge)
#include "tst_model_merge.moc"
