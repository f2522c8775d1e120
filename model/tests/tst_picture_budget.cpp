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
#include "tests/support/PaintRecorder.h"
#include "tests/support/TestMain.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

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
QImage drawLabel(const Model &model, const merge::Record &record)
{
    QImage image(60, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    model.draw(&painter, false, record, *model.constVariables());
    return image;
}

// A picture as artwork is: a colour of its own, a gradient and type.
constexpr int kArtWidth = 300;
constexpr int kArtHeight = 400;

QColor artColor(int seed)
{
    return QColor::fromHsv(seed * 110 % 360, 200, 220);
}

QImage artwork(int seed)
{
    QImage art(kArtWidth, kArtHeight, QImage::Format_ARGB32);
    art.fill(artColor(seed));
    QPainter painter(&art);
    QLinearGradient band(0, 0, kArtWidth, 0);
    band.setColorAt(0, Qt::white);
    band.setColorAt(1, Qt::black);
    painter.fillRect(0, 0, kArtWidth, 60, band);
    painter.setFont(QFont("DejaVu Sans", 20));
    painter.drawText(10, 380, QString("Artwork %1").arg(seed));
    return art;
}

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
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
    void cleanup()
    {
        PictureBudget::setProcessLimit(PictureBudget::PROCESS_BYTES);
        PictureBudget().releaseKeptFiles();
    }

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
                 "it needs 977 MB decoded, and 512 MB of the 512 MB this program may use for "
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
        PictureBudget::setProcessLimit(px(100, 100) * 5 / 2);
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
        QByteArray stream;
        {
            Model source;
            source.setTmplate(smallTemplate());
            QImage art(100, 100, QImage::Format_ARGB32);
            for (const char *name : {"a.png", "b.png", "c.png"}) {
                art.fill(QColor(name[0] == 'a' ? Qt::red : name[0] == 'b' ? Qt::green : Qt::blue));
                source.addObject(new ModelImageObject(pt(0), pt(0), pt(10), pt(10), false, name, art));
            }
            stream = XmlLabelCreator::serializeObjects(source.objectList(), &source);
        }

        Model target;
        target.setTmplate(smallTemplate());
        PictureBudget::setProcessLimit(px(100, 100) * 5 / 2);
        QImage art(100, 100, QImage::Format_ARGB32);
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

    // The documents of a process (one per window) draw from one budget: a
    // second document gets only what the first leaves, each names what it
    // refuses, and what the first gives back (its kept files too) is free
    // for the second again.
    void documentsShareOneBudget()
    {
        PictureBudget::setProcessLimit(px(100, 100) * 3 / 2);
        Model first;
        first.setTmplate(smallTemplate());
        Model second;
        second.setTmplate(smallTemplate());
        auto *a = new ModelImageObject();
        first.addObject(a);
        a->setFilenameNode(TextNode(false, picture("wa.png", 100, 100)));
        QVERIFY(!a->image().isNull());

        orvo::test::MessageCatcher catcher;
        auto *b = new ModelImageObject();
        second.addObject(b);
        b->setFilenameNode(TextNode(false, picture("wb.png", 100, 100)));
        QVERIFY(b->image().isNull());
        QVERIFY(b->isPictureTooLarge());
        QCOMPARE(second.pictureBudget().takeRefusals(), QStringList{mDir.filePath("wb.png")});
        QVERIFY(first.pictureBudget().takeRefusals().isEmpty());
        QCOMPARE(catcher.warnings().size(), 1);
        QVERIFY(catcher.warnings().first().contains("\"" + mDir.filePath("wb.png") + "\""));
        QCOMPARE(first.pictureBudget().held(), px(100, 100));
        QCOMPARE(second.pictureBudget().held(), px(100, 100));

        // The same file in the second document shares the first's pixels.
        auto *same = new ModelImageObject();
        second.addObject(same);
        same->setFilenameNode(TextNode(false, mDir.filePath("wa.png")));
        QVERIFY(!same->image().isNull());
        QCOMPARE(same->image().cacheKey(), a->image().cacheKey());
        QCOMPARE(second.pictureBudget().held(), px(100, 100));

        first.deleteObject(a);
        second.deleteObject(same);
        b->loadImage();
        QVERIFY(!b->image().isNull());
        QVERIFY(first.pictureBudget().held() <= first.pictureBudget().limit());
    }

    // A copy of a document (an undo step) holds its pictures too: pixels it
    // shares with the document count once, pixels only the copy still holds
    // count on their own until the copy goes.
    void documentCopiesCount()
    {
        PictureBudget::setProcessLimit(px(100, 100) * 5 / 2);
        Model doc;
        doc.setTmplate(smallTemplate());
        auto *object = new ModelImageObject();
        doc.addObject(object);
        object->setFilenameNode(TextNode(false, picture("ua.png", 100, 100)));
        std::unique_ptr<Model> step(doc.save());
        QCOMPARE(doc.pictureBudget().held(), px(100, 100));

        object->setFilenameNode(TextNode(false, picture("ub.png", 100, 100)));
        doc.pictureBudget().releaseKeptFiles();
        QVERIFY(!object->image().isNull());
        QCOMPARE(doc.pictureBudget().held(), 2 * px(100, 100));

        auto *third = new ModelImageObject();
        doc.addObject(third);
        third->setFilenameNode(TextNode(false, picture("uc.png", 100, 100)));
        QVERIFY(third->isPictureTooLarge());

        step.reset();
        QCOMPARE(doc.pictureBudget().held(), px(100, 100));
        third->loadImage();
        QVERIFY(!third->image().isNull());
    }

    // The premultiplied copy a shadow is drawn from counts against the
    // budget; without room for it the shadow is the object's box. The
    // picture itself is drawn without a copy.
    void shadowCopyCounts_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("copied");
        QTest::newRow("room for the copy") << px(100, 100) * 5 / 2 << true;
        QTest::newRow("no room") << px(100, 100) * 3 / 2 << false;
    }

    void shadowCopyCounts()
    {
        QFETCH(qint64, limit);
        QFETCH(bool, copied);
        PictureBudget::setProcessLimit(limit);
        Model model;
        model.setTmplate(smallTemplate());
        // A transparent picture: its own shadow is transparent too, the box
        // is not.
        auto *object = new ModelImageObject();
        model.addObject(object);
        object->setFilenameNode(TextNode(false, picture("clear.png", 100, 100)));
        object->setPosition(pt(0), pt(0));
        object->setSize(pt(20), pt(20));
        object->setShadow(true);
        object->setShadowX(pt(10));
        object->setShadowY(pt(10));
        object->setShadowOpacity(1.0);
        QVERIFY(!object->image().isNull());
        QVERIFY(object->image().hasAlphaChannel());

        QImage label(60, 40, QImage::Format_ARGB32_Premultiplied);
        label.fill(Qt::white);
        {
            QPainter painter(&label);
            model.draw(&painter, false, merge::Record(), *model.constVariables());
        }
        QCOMPARE(!object->shadowCopy().isNull(), copied);
        QCOMPARE(model.pictureBudget().held(), copied ? 2 * px(100, 100) : px(100, 100));
        QVERIFY(model.pictureBudget().held() <= limit);
        QCOMPARE(label.pixelColor(25, 25) == QColor(Qt::white), copied);
        QVERIFY(model.pictureBudget().takeRefusals().isEmpty());

        // The copy leaves room for no other picture.
        if (copied) {
            auto *other = new ModelImageObject();
            model.addObject(other);
            other->setFilenameNode(TextNode(false, picture("other.png", 100, 100, PngColor::Gray)));
            QVERIFY(other->isPictureTooLarge());
        }
    }

    // Field pictures are decoded once per file and kept while they fit, the
    // least recently drawn giving way; one too large for the document is
    // named once and not read again for the following labels.
    void fieldPicturesWithinBudget()
    {
        Model model;
        model.setTmplate(smallTemplate());
        PictureBudget::setProcessLimit(px(100, 100) * 5 / 2);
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
        PictureBudget::setProcessLimit(px(100, 100) * 5 / 2);
        QMimeData data;
        // Three different pictures of one size (the same bytes would share
        // their pixels), and one too large.
        data.setUrls({QUrl::fromLocalFile(picture("da.png", 100, 100, PngColor::Rgba)),
                      QUrl::fromLocalFile(picture("dhuge.png", 200, 200)),
                      QUrl::fromLocalFile(picture("db.png", 100, 100, PngColor::Rgb)),
                      QUrl::fromLocalFile(picture("dc.png", 100, 100, PngColor::Gray))});
        model.pasteAsUrls(&data, Point(pt(0), pt(0)));
        QCOMPARE(model.objectList().size(), 2);
        QCOMPARE(model.pictureBudget().takeRefusals(),
                 (QStringList{mDir.filePath("dhuge.png"), mDir.filePath("dc.png")}));

        // A file of the same bytes as one shown shares its pixels.
        const QString same = mDir.filePath("da-again.png");
        QVERIFY(QFile::copy(mDir.filePath("da.png"), same));
        data.setUrls({QUrl::fromLocalFile(same)});
        const int decodes = PictureBudget::decodeCount();
        model.pasteAsUrls(&data, Point(pt(0), pt(0)));
        QCOMPARE(model.objectList().size(), 3);
        QCOMPARE(model.objectList().last()->image().cacheKey(), model.objectList().first()->image().cacheKey());
        QCOMPARE(PictureBudget::decodeCount(), decodes);
        QVERIFY(model.pictureBudget().takeRefusals().isEmpty());
    }

    // Three pictures the document shows fill most of the budget; copied
    // and pasted (into the same document or another one) or duplicated,
    // they share the pixels already held: nothing is decoded or refused,
    // the memory held stays, and the copies draw and print.
    void pastedPicturesShareThePixelsShown_data()
    {
        QTest::addColumn<bool>("embedded");
        QTest::addColumn<bool>("otherDocument");
        QTest::newRow("embedded, same document") << true << false;
        QTest::newRow("embedded, another document") << true << true;
        QTest::newRow("files, same document") << false << false;
        QTest::newRow("files, another document") << false << true;
    }
    void pastedPicturesShareThePixelsShown()
    {
        QFETCH(bool, embedded);
        QFETCH(bool, otherDocument);
        PictureBudget::setProcessLimit(px(kArtWidth, kArtHeight) * 7 / 2);
        const QString project = mDir.filePath("three.orvo");
        std::unique_ptr<Model> source;
        if (embedded) {
            {
                Model writer;
                writer.setTmplate(smallTemplate());
                for (int i = 0; i < 3; ++i)
                    writer.addObject(new ModelImageObject(pt(0), pt(0), pt(60), pt(40), false,
                                                          QString("art-%1.png").arg(i), artwork(i)));
                QVERIFY(XmlLabelCreator::writeFile(&writer, project));
            }
            source.reset(XmlLabelParser::readFile(project));
            QVERIFY(source);
        } else {
            source = std::make_unique<Model>();
            source->setTmplate(smallTemplate());
            for (int i = 0; i < 3; ++i) {
                const QString file = mDir.filePath(QString("art-file-%1.png").arg(i));
                QFile out(file);
                QVERIFY(out.open(QIODevice::WriteOnly));
                out.write(pngOf(artwork(i)));
                out.close();
                auto *object = new ModelImageObject(pt(0), pt(0), pt(60), pt(40), false, TextNode(false, file));
                source->addObject(object);
            }
        }
        QList<qint64> shownKeys;
        for (const ModelObject *object : source->objectList()) {
            QVERIFY(!object->image().isNull());
            shownKeys << object->image().cacheKey();
        }
        const qint64 held = source->pictureBudget().held();
        QCOMPARE(held, 3 * px(kArtWidth, kArtHeight));

        Model other;
        other.setTmplate(smallTemplate());
        Model &target = otherDocument ? other : *source;
        const int decodes = PictureBudget::decodeCount();
        orvo::test::MessageCatcher catcher;
        source->selectAll();
        source->copySelection();
        target.paste(Point(pt(0), pt(0)));
        const QList<ModelObject *> pasted = target.objectList().mid(otherDocument ? 0 : 3);
        QCOMPARE(pasted.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const auto *copy = qobject_cast<const ModelImageObject *>(pasted.at(i));
            QVERIFY(copy);
            QVERIFY(!copy->isPictureTooLarge());
            QCOMPARE(copy->image().cacheKey(), shownKeys.at(i));
        }
        QCOMPARE(PictureBudget::decodeCount(), decodes);
        QCOMPARE(target.pictureBudget().held(), held);
        QVERIFY(source->pictureBudget().takeRefusals().isEmpty());
        QVERIFY(target.pictureBudget().takeRefusals().isEmpty());
        QVERIFY(catcher.warnings().isEmpty());

        target.duplicateSelection();
        QCOMPARE(target.objectList().size(), otherDocument ? 6 : 9);
        QCOMPARE(target.pictureBudget().held(), held);

        // The copies alone (the originals gone) draw their pictures; the
        // last one drawn lies on top.
        if (!otherDocument) {
            source->unselectAll();
            for (int i = 0; i < 3; ++i)
                source->deleteObject(source->objectList().first());
        }
        QCOMPARE(drawLabel(target, merge::Record()).pixel(30, 30), artColor(2).rgb());
        QCOMPARE(target.pictureBudget().held(), held);
    }

    // In the editor a picture left out for its size says so where it would
    // be; one with no picture at all says "No image".
    void refusedPictureSaysSoOnTheCanvas()
    {
        PictureBudget::setProcessLimit(px(100, 100));
        Model model;
        model.setTmplate(smallTemplate());
        orvo::test::MessageCatcher catcher;
        auto *large = new ModelImageObject();
        model.addObject(large);
        large->setFilenameNode(TextNode(false, picture("canvas-large.png", 200, 200)));
        QVERIFY(large->isPictureTooLarge());
        large->setSize(pt(60), pt(40));
        auto *none = new ModelImageObject();
        model.addObject(none);
        none->setFilenameNode(TextNode(false, mDir.filePath("nowhere.png")));
        none->setSize(pt(60), pt(40));

        orvo::test::PaintRecorder recorder;
        {
            QPainter painter(&recorder);
            model.draw(&painter, true, merge::Record(), *model.constVariables());
        }
        QCOMPARE(recorder.engine().texts, (QStringList{"Too large to show or print", "No image"}));
    }
};

ORVO_TEST_MAIN(TestPictureBudget)
#include "tst_picture_budget.moc"
