#include "merge/Record.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelImageObject.h"
#include "model/PictureBudget.h"
#include "model/Template.h"
#include "model/Variables.h"
#include "model/XmlLabelCreator.h"
#include "model/XmlLabelParser.h"
#include "tests/support/BlankPng.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/TestMain.h"

#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QUrl>

using namespace vestra;
using namespace vestra::model;
using orvo::test::PngColor;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

// Bytes of a picture of w x h pixels at 4 bytes each.
constexpr qint64 px(int w, int h)
{
    return qint64(w) * h * 4;
}

Template smallTemplate()
{
    Template tmplate("Test", "B1", "Budget", "A4", Distance::mm(210), Distance::mm(297), Distance());
    tmplate.addFrame(FrameRect(pt(60), pt(40), pt(0), pt(0), pt(0), "0"));
    return tmplate;
}

// Draws one label of the document with a record.
void drawLabel(const Model &model, const merge::Record &record)
{
    QImage image(60, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    model.draw(&painter, false, record, *model.constVariables());
}

} // namespace

class TestPictureBudget : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDir;

    QString picture(const QString &name, int w, int h, PngColor color = PngColor::Rgba)
    {
        const QString path = mDir.filePath(name);
        if (!QFileInfo::exists(path))
            orvo::test::writeBlankPngFile(path, w, h, color);
        return path;
    }

private slots:
    // Narrow pixels count as 32-bit ones, since drawing widens them; wider
    // ones count as they are.
    void decodedBytes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("format");
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("1-bit") << QSize(100, 10) << int(QImage::Format_Mono) << qint64(4000);
        QTest::newRow("grey") << QSize(100, 10) << int(QImage::Format_Grayscale8) << qint64(4000);
        QTest::newRow("RGB888") << QSize(100, 10) << int(QImage::Format_RGB888) << qint64(4000);
        QTest::newRow("ARGB32") << QSize(100, 10) << int(QImage::Format_ARGB32) << qint64(4000);
        QTest::newRow("16-bit RGBA") << QSize(100, 10) << int(QImage::Format_RGBA64) << qint64(8000);
        QTest::newRow("format not told") << QSize(100, 10) << int(QImage::Format_Invalid) << qint64(4000);
        QTest::newRow("no size") << QSize() << int(QImage::Format_ARGB32) << qint64(0);
        QTest::newRow("beyond 32 bits") << QSize(100000, 100000) << int(QImage::Format_ARGB32)
                                        << qint64(40000000000);
    }

    void decodedBytes()
    {
        QFETCH(QSize, size);
        QFETCH(int, format);
        QFETCH(qint64, bytes);
        QCOMPARE(PictureBudget::decodedBytes(size, QImage::Format(format)), bytes);
    }

    // The header alone decides: a file that claims 16000 x 16000 pixels but
    // holds a few rows is refused as too large, not tried and found broken.
    void headerDecidesBeforeDecoding()
    {
        PictureBudget budget;
        QImage image;
        const int decodes = PictureBudget::decodeCount();
        orvo::test::MessageCatcher catcher;
        QCOMPARE(budget.decode(orvo::test::blankPng(16000, 16000, PngColor::Rgba, 4), "PNG",
                               "claims.png", image),
                 PictureBudget::Result::TooLarge);
        QVERIFY(image.isNull());
        QCOMPARE(PictureBudget::decodeCount(), decodes);
        QCOMPARE(catcher.warnings().size(), 1);
        QCOMPARE(catcher.warnings().first(),
                 "Warning: picture \"claims.png\" (16000 x 16000 pixels) is not shown or printed: "
                 "it needs 977 MB decoded, and 512 MB of the 512 MB a document may use for "
                 "pictures are left.");

        QCOMPARE(budget.decode(QByteArray("not a picture"), "PNG", "broken.png", image),
                 PictureBudget::Result::NotDecodable);
        QCOMPARE(budget.decode(orvo::test::blankPng(30, 20, PngColor::Gray), QByteArray(), "ok.png",
                               image),
                 PictureBudget::Result::Decoded);
        QCOMPARE(image.size(), QSize(30, 20));
        QCOMPARE(PictureBudget::decodeCount(), decodes + 1);
        QCOMPARE(budget.takeRefusals(), QStringList{"claims.png"});
        QVERIFY(budget.takeRefusals().isEmpty());
    }

    // The pictures of one document share its budget, shared pixels counted
    // once; what a deleted object held is free again.
    void documentShareTheBudget_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<QList<bool>>("shown");
        QTest::newRow("all fit") << QStringList{"a", "b"} << QList<QSize>{{100, 100}, {100, 100}}
                                 << QList<bool>{true, true};
        QTest::newRow("third over") << QStringList{"a", "b", "c"}
                                    << QList<QSize>{{100, 100}, {100, 100}, {100, 100}}
                                    << QList<bool>{true, true, false};
        QTest::newRow("exactly full") << QStringList{"a", "b", "c"}
                                      << QList<QSize>{{150, 150}, {50, 50}, {1, 1}}
                                      << QList<bool>{true, true, false};
        QTest::newRow("one alone too large") << QStringList{"a", "b"}
                                             << QList<QSize>{{200, 200}, {100, 100}}
                                             << QList<bool>{false, true};
        // Read once, held once.
        QTest::newRow("same file twice") << QStringList{"a", "a"}
                                         << QList<QSize>{{120, 120}, {120, 120}}
                                         << QList<bool>{true, true};
    }

    void documentShareTheBudget()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<QSize>, sizes);
        QFETCH(QList<bool>, shown);
        Model model;
        model.setTmplate(smallTemplate());
        model.pictureBudget().setLimit(px(100, 100) * 5 / 2);
        QList<ModelImageObject *> objects;
        for (int i = 0; i < sizes.size(); ++i) {
            auto *object = new ModelImageObject();
            model.addObject(object);
            const QString name = QString("%1-%2x%3.png").arg(names[i]).arg(sizes[i].width()).arg(sizes[i].height());
            object->setFilenameNode(TextNode(false, picture(name, sizes[i].width(), sizes[i].height())));
            objects << object;
        }
        for (int i = 0; i < objects.size(); ++i) {
            QCOMPARE(!objects[i]->image().isNull(), shown[i]);
            QCOMPARE(objects[i]->isPictureTooLarge(), !shown[i]);
        }
        QVERIFY(model.pictureBudget().held() <= model.pictureBudget().limit());

        // A duplicate shares its pixels: no more memory, nothing refused.
        const qint64 held = model.pictureBudget().held();
        model.addObject(objects.first()->clone());
        QCOMPARE(model.pictureBudget().held(), held);

        // Deleting the shown pictures makes room for a refused one.
        const int refused = shown.indexOf(false);
        if (refused < 0)
            return;
        for (int i = 0; i < objects.size(); ++i) {
            if (shown[i])
                model.deleteObject(objects[i]);
        }
        model.deleteObject(model.objectList().last());
        if (PictureBudget::decodedBytes(QSize(sizes[refused]), QImage::Format_ARGB32)
            > model.pictureBudget().limit())
            return;
        objects[refused]->loadImage();
        QVERIFY(!objects[refused]->image().isNull());
        QVERIFY(!objects[refused]->isPictureTooLarge());
    }

    // Objects read from a stream are charged to the document they go to,
    // together with those it already holds.
    void readingChargesTheTargetDocument()
    {
        Model source;
        source.setTmplate(smallTemplate());
        QImage art(100, 100, QImage::Format_ARGB32);
        for (const char *name : {"a.png", "b.png", "c.png"}) {
            art.fill(QColor(name[0] == 'a' ? Qt::red : name[0] == 'b' ? Qt::green : Qt::blue));
            source.addObject(new ModelImageObject(pt(0), pt(0), pt(10), pt(10), false, name, art));
        }
        const QByteArray stream = XmlLabelCreator::serializeObjects(source.objectList(), &source);

        Model target;
        target.setTmplate(smallTemplate());
        target.pictureBudget().setLimit(px(100, 100) * 5 / 2);
        art.fill(Qt::black);
        target.addObject(new ModelImageObject(pt(0), pt(0), pt(10), pt(10), false, "held.png", art));
        const QList<ModelObject *> objects = XmlLabelParser::deserializeObjects(stream, &target);
        QCOMPARE(objects.size(), 3);
        QList<bool> shown;
        for (ModelObject *object : objects)
            shown << !object->image().isNull();
        QCOMPARE(shown, (QList<bool>{true, false, false}));
        const auto *refused = qobject_cast<ModelImageObject *>(objects.at(1));
        QVERIFY(refused->isPictureTooLarge());
        QVERIFY(!refused->embeddedPng().isEmpty());
        QCOMPARE(target.pictureBudget().takeRefusals(), (QStringList{"b.png", "c.png"}));
        qDeleteAll(objects);
    }

    // Field pictures are decoded once per file and kept while they fit, the
    // least recently drawn giving way; one too large for the document is
    // named once and not read again for the following labels.
    void fieldPicturesWithinBudget()
    {
        Model model;
        model.setTmplate(smallTemplate());
        model.pictureBudget().setLimit(px(100, 100) * 5 / 2);
        model.addObject(new ModelImageObject(pt(0), pt(0), pt(60), pt(40), false, TextNode(true, "pic")));
        const QString a = picture("fa.png", 100, 100);
        const QString b = picture("fb.png", 100, 100);
        const QString c = picture("fc.png", 100, 100);
        const QString huge = picture("fhuge.png", 200, 200);

        orvo::test::MessageCatcher catcher;
        const int start = PictureBudget::decodeCount();
        QList<int> decodes;
        for (const QString &file : {a, b, a, b, c, a, huge, huge, huge, a}) {
            merge::Record record;
            record.insert("pic", file);
            const int before = PictureBudget::decodeCount();
            drawLabel(model, record);
            decodes << PictureBudget::decodeCount() - before;
            QVERIFY(model.pictureBudget().held() <= model.pictureBudget().limit());
        }
        QCOMPARE(decodes, (QList<int>{1, 1, 0, 0, 1, 1, 0, 0, 0, 0}));
        QCOMPARE(PictureBudget::decodeCount() - start, 4);
        QCOMPARE(catcher.warnings().filter("fhuge.png").size(), 1);
        QCOMPARE(model.pictureBudget().takeRefusals(), QStringList{huge});

        model.pictureBudget().releaseKeptFiles();
        QCOMPARE(model.pictureBudget().held(), qint64(0));
    }

    // Dropped files are decoded only while they fit; the others are left out
    // and listed.
    void droppedFilesWithinBudget()
    {
        Model model;
        model.setTmplate(smallTemplate());
        model.pictureBudget().setLimit(px(100, 100) * 5 / 2);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(picture("da.png", 100, 100)),
                      QUrl::fromLocalFile(picture("dhuge.png", 200, 200)),
                      QUrl::fromLocalFile(picture("db.png", 100, 100)),
                      QUrl::fromLocalFile(picture("dc.png", 100, 100))});
        model.pasteAsUrls(&data, Point(pt(0), pt(0)));
        QCOMPARE(model.objectList().size(), 2);
        QCOMPARE(model.pictureBudget().takeRefusals(),
                 (QStringList{mDir.filePath("dhuge.png"), mDir.filePath("dc.png")}));
    }
};

ORVO_TEST_MAIN(TestPictureBudget)
#include "tst_picture_budget.moc"
