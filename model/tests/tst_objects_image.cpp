/*
 * Checks the picture object: how it takes its content from memory, SVG data, a file or a record
 * field, how it sizes itself, and what it draws in the editor and in output. Pictures are written
 * to temporary folders, loaded through the object, and judged by their size or by the pixels of an
 * image drawn in memory. A literal file name is loaded when it is set, while a field name is
 * resolved against the record at drawing time. The decode counter is shared by all objects, so it
 * is compared as a difference.
 */
#include "model/PictureBudget.h"
#include "model/Model.h"
#include "model/ModelImageObject.h"
#include "model/Variables.h"
#include "merge/Record.h"
#include "tests/support/TestMain.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/types.h>

using namespace vestra;
using namespace vestra::model;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

// A solid blue picture with a ratio of 2:1; the size and colour checks of the SVG tests follow
// from it.
const QByteArray svgData =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" viewBox=\"0 0 40 20\">"
    "<rect width=\"40\" height=\"20\" fill=\"#0000ff\"/></svg>";

// Returns the path on success and an empty string if saving failed, so the result can be used
// directly as a file name. The suffix of the path decides the file format.
QString writeImage(const QString &path, int w, int h, const QColor &color)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(color);
    return image.save(path) ? path : QString();
}

// One point is one pixel, and the default 60 x 40 area matches the size of most objects drawn
// here. The image starts transparent, which isBlank() relies on.
QImage render(const ModelObject &object, bool inEditor, const merge::Record &record = {},
              int w = 60, int h = 40)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Variables variables;
    object.draw(&painter, inEditor, record, variables);
    return image;
}

// Judges by alpha alone, so a fully transparent pixel counts as blank whatever colour it carries.
bool isBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

} // namespace

class TestObjectsImage : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

private slots:
    // Qt Test calls this before the other slots and skips them if it fails, so they can write to
    // the folder without checking it again.
    void initTestCase() { QVERIFY(mDir.isValid()); }

    void setImage()
    {
        ModelImageObject object;
        QVERIFY(object.lockAspectRatio());
        QCOMPARE(object.handles().size(), 8);
        QSignalSpy changed(&object, &ModelObject::changed);
        // A null image given to an empty object changes nothing: no signal is sent and no name is
        // made up.
        object.setImage(QImage());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(object.filenameNode(), TextNode());

        object.setSvg("a.svg", svgData);
        QVERIFY(!object.svg().isEmpty());
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // An object holds either SVG data or a pixel image, so setting one has to drop the other.
        object.setImage(picture);
        QVERIFY(object.svg().isEmpty());
        QCOMPARE(object.image(), picture);
        // An unnamed picture is named after a checksum of its pixel bytes. Only %1 is replaced by
        // arg(), so the outer percent signs stay in the name. Equal pixels give equal names, as
        // the second object shows.
        const quint16 sum = qChecksum(QByteArrayView(
            reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes()));
        QCOMPARE(object.filenameNode(), TextNode(false, QString("%image_%1%").arg(sum)));
        QCOMPARE(changed.count(), 2);

        ModelImageObject other;
        QImage same(4, 3, QImage::Format_RGB32);
        same.fill(Qt::red);
        other.setImage(same);
        QCOMPARE(other.filenameNode(), object.filenameNode());

        object.setImage("named.png", picture);
        QCOMPARE(object.filenameNode(), TextNode(false, "named.png"));
    }

    void setSvg()
    {
        ModelImageObject object;
        QSignalSpy changed(&object, &ModelObject::changed);
        // Empty data is ignored, whereas unreadable data below counts as a change: it drops the
        // old picture and keeps the new name, with no content behind it.
        object.setSvg("x.svg", QByteArray());
        QCOMPARE(changed.count(), 0);
        object.setImage(QImage(2, 2, QImage::Format_RGB32));
        object.setSvg("bad.svg", "this is not svg");
        QVERIFY(object.image().isNull());
        QVERIFY(object.svg().isEmpty());
        QCOMPARE(object.filenameNode(), TextNode(false, "bad.svg"));
        QCOMPARE(changed.count(), 2);
    }

    void naturalSize()
    {
        ModelImageObject object;
        // Without any picture the size falls back to 72 x 72 pt. A pixel image counts one point
        // per pixel, and SVG data gives its own size of 40 x 20.
        QCOMPARE(object.naturalSize(), Size(pt(72), pt(72)));
        object.setImage(QImage(300, 200, QImage::Format_RGB32));
        QCOMPARE(object.naturalSize(), Size(pt(300), pt(200)));
        object.setSvg("a.svg", svgData);
        QCOMPARE(object.naturalSize(), Size(pt(40), pt(20)));
    }

    void sizedFromFile_data()
    {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("expectedW");
        QTest::addColumn<double>("expectedH");
        // The file is 200 x 100. It fits into 50 x 50 by width, giving 50 x 25, and into 50 x 10
        // by height, giving 20 x 10.
        QTest::newRow("50x50") << 50.0 << 50.0 << 50.0 << 25.0;
        QTest::newRow("50x10") << 50.0 << 10.0 << 20.0 << 10.0;
    }

    void sizedFromFile()
    {
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(double, expectedW);
        QFETCH(double, expectedH);
        const QString path = writeImage(mDir.filePath("wide.png"), 200, 100, Qt::red);
        ModelImageObject object;
        // The size is set before the spy is created, so its signal is not counted. Loading the
        // picture and adapting the size must then arrive as a single change.
        object.setSize(pt(w), pt(h));
        QSignalSpy changed(&object, &ModelObject::changed);
        object.setFilenameNode(TextNode(false, path));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(object.image().size(), QSize(200, 100));
        QCOMPARE(object.w().pt(), expectedW);
        QCOMPARE(object.h().pt(), expectedH);
        // Setting the same name again is silent.
        object.setFilenameNode(TextNode(false, path));
        QCOMPARE(changed.count(), 1);
    }

    void svgBySuffix()
    {
        // The upper case suffix shows that SVG files are recognised regardless of case.
        QFile file(mDir.filePath("logo.SVG"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(svgData);
        // Closing writes out the buffered data before the object reads the file.
        file.close();
        ModelImageObject object;
        object.setSize(pt(100), pt(100));
        object.setFilenameNode(TextNode(false, file.fileName()));
        QCOMPARE(object.svg(), svgData);
        QVERIFY(object.image().isNull());
        // The ratio of 2:1 fits into 100 x 100 as 100 x 50, so the pixel (50, 25) is the centre.
        QCOMPARE(object.h(), pt(50));
        QCOMPARE(render(object, false, {}, 110, 60).pixelColor(50, 25), QColor(Qt::blue));
    }

    // Relative names: the document's folder first, then the current folder.
    void relativeNames()
    {
        QTemporaryDir docDir;
        QTemporaryDir workDir;
        // The two files with the same name differ in width, 10 against 20, so the width tells
        // which folder was used.
        writeImage(docDir.filePath("pic.png"), 10, 10, Qt::red);
        writeImage(workDir.filePath("pic.png"), 20, 10, Qt::green);
        writeImage(workDir.filePath("only.png"), 30, 10, Qt::green);
        // The current folder belongs to the whole process, so it is remembered here and put back
        // at the end for the tests that follow.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(workDir.path()));

        Model model;
        model.setFileName(docDir.filePath("doc.orvo"));
        auto *object = new ModelImageObject();
        // Being part of a model gives the object its document folder. The document file itself
        // need not exist; its path is enough.
        model.addObject(object);
        QImage image;
        QByteArray svg;
        QVERIFY(object->readImageFile("pic.png", image, svg));
        QCOMPARE(image.width(), 10);
        QVERIFY(object->readImageFile("only.png", image, svg));
        QCOMPARE(image.width(), 30);
        QVERIFY(!object->readImageFile("missing.png", image, svg));
        // A failed read must clear the image left over from the previous call, which was 30 pixels
        // wide.
        QVERIFY(image.isNull());
        QVERIFY(!object->readImageFile(QString(), image, svg));

        // Without a document only the current folder counts.
        ModelImageObject loose;
        QVERIFY(loose.readImageFile("pic.png", image, svg));
        QCOMPARE(image.width(), 20);

        // An absolute name is read directly.
        QVERIFY(loose.readImageFile(docDir.filePath("pic.png"), image, svg));
        QCOMPARE(image.width(), 10);
        QDir::setCurrent(previous);
    }

    // Only regular files of bounded size are opened.
    void onlyRegularFiles()
    {
        const QString fifo = mDir.filePath("pipe.png");
        // Opening a pipe for reading normally blocks until a writer appears, so the file type has
        // to be checked before opening.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString big = mDir.filePath("big.png");
        QFile bigFile(big);
        QVERIFY(bigFile.open(QIODevice::WriteOnly));
        // Resizing creates a file one byte above the limit without writing its content.
        QVERIFY(bigFile.resize(PictureBudget::MAX_FILE_SIZE + 1));
        bigFile.close();

        ModelImageObject object;
        QImage image;
        QByteArray svg;
        QElapsedTimer timer;
        timer.start();
        // /dev/zero never ends, and a folder is not a regular file either. Each name must be
        // refused quickly, which the time limit checks for the whole loop.
        for (const QString &name : {fifo, big, QString("/dev/zero"), mDir.path()})
            QVERIFY2(!object.readImageFile(name, image, svg), qPrintable(name));
        QVERIFY(timer.elapsed() < 5000);
    }

    void placeholder()
    {
        ModelImageObject field(pt(0), pt(0), pt(60), pt(40), false, TextNode(true, "logo"));
        // The checkerboard: light grey at the top left, darker squares beside.
        const QImage editor = render(field, true);
        QCOMPARE(editor.pixelColor(0, 0), QColor(224, 224, 224));
        bool hasCaptionBox = false;
        // One match in the middle rows is enough. At the last column x + 1 would lie outside the
        // image, so x itself is used again.
        for (int x = 0; x < 60; ++x)
            hasCaptionBox |= editor.pixelColor(x, 20) == QColor(224, 224, 224)
                && editor.pixelColor(x, 19) == QColor(224, 224, 224)
                && editor.pixelColor(x + 1 < 60 ? x + 1 : x, 20) == QColor(224, 224, 224);
        QVERIFY(hasCaptionBox);
        // In output a field without a value leaves no trace, not even the checkerboard.
        QVERIFY(isBlank(render(field, false)));

        // 12 pt wide is too narrow for a caption: checkerboard only.
        ModelImageObject narrow(pt(0), pt(0), pt(12), pt(20), false, TextNode(true, "logo"));
        const QImage narrowImage = render(narrow, true, {}, 12, 20);
        // The expected picture is the default image stretched to the object's size, so a single
        // caption pixel would break the comparison.
        QImage board(12, 20, QImage::Format_ARGB32);
        board.fill(Qt::transparent);
        QPainter painter(&board);
        painter.drawImage(QRectF(0, 0, 12, 20), ModelImageObject::defaultImage());
        painter.end();
        QCOMPARE(narrowImage, board);

        // An object without a picture shows the placeholder in the editor only.
        ModelImageObject empty(pt(0), pt(0), pt(60), pt(40), false,
                               TextNode(false, mDir.filePath("absent.png")));
        QVERIFY(!isBlank(render(empty, true)));
        QVERIFY(isBlank(render(empty, false)));
    }

    void fieldImagesPerRecord()
    {
        const QString red = writeImage(mDir.filePath("red.png"), 8, 8, Qt::red);
        ModelImageObject object(pt(0), pt(0), pt(60), pt(40), false, TextNode(true, "pic"));
        object.setShadow(true);
        merge::Record record;
        // The blanks around the path check that the field value is trimmed before it is used as a
        // file name.
        record.insert("pic", "  " + red + " ");
        QCOMPARE(render(object, false, record).pixelColor(30, 20), QColor(Qt::red));

        // A missing or empty file name draws neither picture nor shadow.
        record.insert("pic", mDir.filePath("nothing.png"));
        // The shadow is still switched on, so a blank result shows that it is dropped along with
        // the picture.
        QVERIFY(isBlank(render(object, false, record)));
        record.insert("pic", "");
        QVERIFY(isBlank(render(object, false, record)));
    }

    // One decode per distinct file, shadow included; a rewritten file is read anew.
    void decodedOncePerFile()
    {
        const QString path = writeImage(mDir.filePath("cached.png"), 8, 8, Qt::green);
        ModelImageObject object(pt(0), pt(0), pt(60), pt(40), false, TextNode(true, "pic"));
        object.setShadow(true);
        merge::Record record;
        record.insert("pic", path);
        // Earlier tests may already have raised the counter, hence the difference.
        const int before = PictureBudget::decodeCount();
        for (int i = 0; i < 5; ++i)
            render(object, false, record);
        QCOMPARE(PictureBudget::decodeCount() - before, 1);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime);
        file.close();
        writeImage(path, 8, 8, Qt::blue);
        QFile touched(path);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        // The two writes may follow each other closely, so the modification time is moved 20
        // seconds ahead to differ clearly from that of the first version. setFileTime() needs an
        // open file.
        touched.setFileTime(QDateTime::currentDateTime().addSecs(20),
                            QFileDevice::FileModificationTime);
        touched.close();
        QCOMPARE(render(object, false, record).pixelColor(30, 20), QColor(Qt::blue));
        // The second decode belongs to the rewritten file; the five earlier drawings shared the
        // first.
        QCOMPARE(PictureBudget::decodeCount() - before, 2);
    }

    void shadows()
    {
        // A 32-bit picture with transparent corners casts a shadow with them.
        QImage picture(10, 10, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        for (int y = 2; y < 8; ++y)
            for (int x = 2; x < 8; ++x)
                picture.setPixel(x, y, qRgba(255, 0, 0, 200));
        const QImage shadow = ModelImageObject::createShadowImage(picture, QColor(0, 0, 255, 128));
        QCOMPARE(shadow.pixel(0, 0), qRgba(0, 0, 255, 0));
        // The alpha of the shadow colour is scaled by that of the picture: 128 * 200 / 255 gives
        // 100 in whole numbers. The corner keeps the colour with alpha 0.
        QCOMPARE(shadow.pixel(5, 5), qRgba(0, 0, 255, 128 * 200 / 255));

        ModelImageObject object(pt(0), pt(0), pt(10), pt(10), false, "p.png", picture,
                                QTransform(), true, pt(20), pt(0), 1.0, ColorNode(QColor(Qt::black)));
        QImage image = render(object, false, {}, 40, 10);
        // The shadow lies 20 pt to the right, so (20, 0) shows the clear corner of the picture and
        // (25, 5) its centre with alpha 200.
        QCOMPARE(qAlpha(image.pixel(20, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(25, 5)), 200);

        // Without an alpha channel the shadow is a full rectangle.
        QImage opaque(10, 10, QImage::Format_RGB32);
        opaque.fill(Qt::red);
        // RGB32 has no alpha channel, so the same corner at (20, 0) is now fully covered.
        object.setImage(opaque);
        image = render(object, false, {}, 40, 10);
        QCOMPARE(qAlpha(image.pixel(20, 0)), 255);
    }
};

ORVO_TEST_MAIN(TestObjectsImage)
#include "tst_objects_image.moc"
