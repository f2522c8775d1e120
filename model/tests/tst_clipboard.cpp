/*
 * Checks how label objects travel as an XML stream and through the clipboard. The first tests call
 * XmlLabelCreator and XmlLabelParser directly, and the later ones go through copySelection(),
 * cutSelection() and paste() of a Model. The system clipboard is state shared by the tests, so
 * init() empties it before each run. Pasted objects are found at the end of the model's object
 * list, and the tests compare their positions, ids and selection. Warnings are collected by a
 * MessageCatcher, which has to be in place before the call that issues them.
 */
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelTextObject.h"
#include "model/XmlLabelCreator.h"
#include "model/XmlLabelParser.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/TestMain.h"

#include <QClipboard>
#include <QDomDocument>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <cmath>
#include <memory>

using namespace vestra;
using namespace vestra::model;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

// The frame is 200 pt wide and 100 pt high. pasteUrlsCascade() depends on that width for its
// wrapped position.
Template rectTemplate()
{
    Template tmplate("Test", "R1", "Rectangles", "A4", Distance::mm(210), Distance::mm(297),
                     Distance());
    tmplate.addFrame(FrameRect(pt(200), pt(100), Distance(), Distance(), Distance(), "0"));
    return tmplate;
}

// Returns an object that nobody owns yet: the caller must add it to a Model or hold it in a
// unique_ptr.
ModelBoxObject *box(double x, double y)
{
    return new ModelBoxObject(pt(x), pt(y), pt(10), pt(20), false, pt(1),
                              ColorNode(QColor(Qt::black)), ColorNode(QColor(Qt::red)));
}

// The 4 x 3 pixels match the 4 x 3 pt image objects built in streamBetweenFolders().
QImage testImage(QColor color)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

QClipboard *clipboard()
{
    return QGuiApplication::clipboard();
}

// Keeps the list order, so a comparison also checks the order of the objects.
QList<QPointF> positions(const QList<ModelObject *> &objects)
{
    QList<QPointF> result;
    for (const ModelObject *object : objects)
        result << QPointF(object->x0().pt(), object->y0().pt());
    return result;
}

} // namespace

class TestClipboard : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so content left by one run
    // cannot reach the next.
    void init() { clipboard()->clear(); }

    void streamBetweenFolders()
    {
        // Source and target models get files in different folders, so an image path relative to
        // one does not resolve from the other.
        QTemporaryDir tmp;
        const QDir root(tmp.path());
        root.mkpath("src");
        root.mkpath("dst");
        Model source;
        source.setFileName(root.absoluteFilePath("src/a.vestra"));
        auto *first = box(1, 2);
        first->setGroupId(7);
        auto *second = box(3, 4);
        second->setGroupId(7);
        source.addObject(first);
        // pic.png is never written to disk, only handed over as an image in memory. The green
        // pixel checked later must therefore come from the data inside the stream.
        source.addObject(new ModelImageObject(pt(5), pt(6), pt(4), pt(3), false,
                                              root.absoluteFilePath("src/pic.png"),
                                              testImage(Qt::green)));
        source.addObject(new ModelImageObject(pt(5), pt(6), pt(4), pt(3), false,
                                              TextNode(true, "field")));
        source.addObject(second);
        // The label's rotation must not travel with the objects: the stream is expected to say
        // "false" although the source is rotated.
        source.setRotate(true);

        const QByteArray stream = XmlLabelCreator::serializeObjects(source.objectList(), &source);
        QDomDocument doc;
        QVERIFY(doc.setContent(stream));
        const QDomElement docRoot = doc.documentElement();
        QCOMPARE(docRoot.tagName(), QString("Vestra-objects"));
        QCOMPARE(docRoot.firstChildElement().tagName(), QString("Data"));
        QCOMPARE(docRoot.lastChildElement().tagName(), QString("Objects"));
        QCOMPARE(docRoot.lastChildElement().attribute("rotate"), QString("false"));
        // There are two image objects but one File entry, because the second takes its name from a
        // merge field and has no fixed picture to embed.
        QCOMPARE(docRoot.firstChildElement("Data").elementsByTagName("File").size(), 1);

        Model target;
        target.setFileName(root.absoluteFilePath("dst/b.vestra"));
        orvo::test::MessageCatcher catcher;
        // The returned objects belong to the caller and are not added to the target model, hence
        // the qDeleteAll() at the end.
        const QList<ModelObject *> objects = XmlLabelParser::deserializeObjects(stream, &target);
        QCOMPARE(catcher.warnings(), QStringList());
        QCOMPARE(objects.size(), 4);
        QCOMPARE(objects.at(0)->groupId(), 7);
        QCOMPARE(objects.at(3)->groupId(), 7);
        // The group number survives the trip, but the object gets a new id, so it can live beside
        // its source.
        QVERIFY(objects.at(0)->id() != first->id());
        QCOMPARE(objects.at(1)->filenameNode().data(), QString("pic.png"));
        QCOMPARE(objects.at(1)->image().pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(objects.at(2)->filenameNode(), TextNode(true, "field"));
        qDeleteAll(objects);
    }

    void streamRefusals_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QString>("warning");
        // This stream is well-formed XML with a foreign root, while the next one fails in the XML
        // parser because its root is not closed.
        QTest::newRow("project root") << QByteArray("<Vestra-document version=\"4.0\"/>")
                                      << "Error: Not a Vestra-objects stream";
        QTest::newRow("malformed") << QByteArray("<Vestra-objects>") << "Error: Parse error";
    }

    void streamRefusals()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QString, warning);
        orvo::test::MessageCatcher catcher;
        QVERIFY(XmlLabelParser::deserializeObjects(stream, nullptr).isEmpty());
        QCOMPARE(catcher.warnings().size(), 1);
        // Compares the start only, so a message may go on with details after the expected words.
        QVERIFY2(catcher.warnings().first().startsWith(warning),
                 qPrintable(catcher.warnings().first()));
    }

    void lastObjectsWins()
    {
        Model source;
        std::unique_ptr<ModelBoxObject> original(box(1, 1));
        const QByteArray one = XmlLabelCreator::serializeObjects({original.get()}, &source);
        QDomDocument doc;
        QVERIFY(doc.setContent(one));
        QDomElement objects = doc.documentElement().firstChildElement("Objects");
        // A deep copy, so the edits below leave the first Objects element with its single box at x
        // = 1.
        QDomElement second = objects.cloneNode(true).toElement();
        second.firstChildElement().setAttribute("x", "42pt");
        // The box is duplicated after x was set to 42pt, so both boxes carry it. A result of 2
        // objects means the second element replaced the first: the first alone would give 1, and
        // both together 3.
        second.appendChild(second.firstChildElement().cloneNode(true));
        doc.documentElement().appendChild(second);
        const QList<ModelObject *> result =
            XmlLabelParser::deserializeObjects(doc.toByteArray(), &source);
        QCOMPARE(result.size(), 2);
        QCOMPARE(result.first()->x0(), pt(42));
        qDeleteAll(result);

        // An empty list round-trips to an empty list.
        const QByteArray empty = XmlLabelCreator::serializeObjects({}, &source);
        // The Data element is written even when there is nothing to embed.
        QVERIFY(empty.contains("<Data/>"));
        QVERIFY(XmlLabelParser::deserializeObjects(empty, &source).isEmpty());
    }

    void copyPaste_data()
    {
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::newRow("in place") << 0.0 << 0.0;
        QTest::newRow("shifted") << 20.0 << 30.0;
    }

    void copyPaste()
    {
        QFETCH(double, dx);
        QFETCH(double, dy);
        Model model;
        model.setTmplate(rectTemplate());
        auto *a = box(1, 2);
        auto *b = box(5, 6);
        auto *c = box(9, 9);
        model.addObject(a);
        model.addObject(b);
        model.addObject(c);
        // The middle object stays unselected, so a paste that brought three copies or the wrong
        // ones would show up below.
        model.selectObjects({a, c});
        model.copySelection();
        QVERIFY(model.canPaste());
        QVERIFY(clipboard()->mimeData()->hasFormat(Model::MIME_TYPE));
        // The private type must be the single format offered, so a copy of objects puts no text or
        // image beside it.
        QCOMPARE(clipboard()->mimeData()->formats(), QStringList({Model::MIME_TYPE}));

        model.paste(Point(pt(dx), pt(dy)));
        const QList<ModelObject *> &list = model.objectList();
        QCOMPARE(list.size(), 5);
        QVERIFY(list.at(3)->id() != a->id() && list.at(4)->id() != c->id());
        // The copies are moved by the given offset and keep their distance from each other. In the
        // shifted row (1, 2) becomes (21, 32) and (9, 9) becomes (29, 39).
        QCOMPARE(positions({list.at(3), list.at(4)}),
                 QList<QPointF>({QPointF(1 + dx, 2 + dy), QPointF(9 + dx, 9 + dy)}));
        // The selection moves from the originals to the copies.
        QCOMPARE(model.getSelection(), QList<ModelObject *>({list.at(3), list.at(4)}));
    }

    void emptySelectionKeepsClipboard()
    {
        Model model;
        model.addObject(box(0, 0));
        // Stands for content from another program: copying or cutting with nothing selected must
        // not overwrite it.
        clipboard()->setText("keep");
        model.copySelection();
        model.cutSelection();
        QCOMPARE(clipboard()->text(), QString("keep"));
        QCOMPARE(model.objectList().size(), 1);
    }

    void cut()
    {
        Model model;
        model.setTmplate(rectTemplate());
        auto *a = box(1, 2);
        model.addObject(a);
        model.addObject(box(3, 4));
        model.selectObject(a);
        // After this call the model no longer lists the object, so the test does not use the
        // pointer again and checks the pasted copy instead.
        model.cutSelection();
        QCOMPARE(model.objectList().size(), 1);
        QVERIFY(clipboard()->mimeData()->hasFormat(Model::MIME_TYPE));
        model.paste(Point());
        QCOMPARE(model.objectList().size(), 2);
        QCOMPARE(model.objectList().last()->x0(), pt(1));
    }

    void pastePriority()
    {
        QTemporaryDir tmp;
        const QString png = tmp.filePath("p.png");
        // The file must exist on disk, because pasting a link to a missing file is refused with a
        // warning.
        testImage(Qt::blue).save(png);
        Model model;
        model.setTmplate(rectTemplate());

        // Native objects win over text.
        Model source;
        std::unique_ptr<ModelBoxObject> original(box(1, 1));
        auto *mime = new QMimeData;
        mime->setData(Model::MIME_TYPE,
                      XmlLabelCreator::serializeObjects({original.get()}, &source));
        mime->setText("text");
        // The clipboard takes ownership of the mime data, so each step below allocates a new
        // object instead of reusing this one.
        clipboard()->setMimeData(mime);
        model.paste(Point());
        QVERIFY(qobject_cast<ModelBoxObject *>(model.objectList().last()));

        // A link wins over text.
        mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(png)});
        mime->setText("text");
        clipboard()->setMimeData(mime);
        model.paste(Point());
        QVERIFY(qobject_cast<ModelImageObject *>(model.objectList().last()));
        // The object keeps the full path of the linked file; this model was given no file name of
        // its own.
        QCOMPARE(model.objectList().last()->filenameNode().data(), png);

        // An image, then text.
        mime = new QMimeData;
        mime->setImageData(testImage(Qt::red));
        clipboard()->setMimeData(mime);
        model.paste(Point(pt(3), pt(4)));
        QCOMPARE(model.objectList().last()->image().pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(model.objectList().last()->x0(), pt(3));

        clipboard()->setText("hello");
        model.paste(Point());
        QCOMPARE(model.objectList().last()->text(), QString("hello"));
        QCOMPARE(model.getSelection(), QList<ModelObject *>({model.objectList().last()}));

        clipboard()->clear();
        QVERIFY(!model.canPaste());
        // Pasting from an empty clipboard must do nothing, so the count is taken before the call
        // and compared after it.
        const int count = model.objectList().size();
        model.paste(Point());
        QCOMPARE(model.objectList().size(), count);
    }

    // A text longer than any label holds is not pasted; one at the limit is.
    void textPasteLimit()
    {
        Model model;
        model.setTmplate(rectTemplate());
        const QString longest(Model::MAX_PASTED_TEXT_LENGTH, QLatin1Char('x'));
        // One character over the limit. The exact limit is tried further down, so both sides of
        // the boundary are covered.
        clipboard()->setText(longest + QLatin1Char('x'));
        QVERIFY(Model::isTextTooLongToPaste(clipboard()->mimeData()));
        // Setting the template may have marked the model as modified. Clearing that here lets the
        // later check speak for the refused paste alone.
        model.clearModified();
        model.paste(Point());
        QVERIFY(model.objectList().isEmpty());
        QVERIFY(!model.isModified());

        clipboard()->setText(longest);
        QVERIFY(!Model::isTextTooLongToPaste(clipboard()->mimeData()));
        model.paste(Point());
        QCOMPARE(model.objectList().size(), 1);
        QCOMPARE(model.objectList().last()->text().size(), Model::MAX_PASTED_TEXT_LENGTH);

        // Objects travelling with a long text are pasted as objects.
        Model source;
        std::unique_ptr<ModelBoxObject> original(box(1, 1));
        auto *mime = new QMimeData;
        mime->setData(Model::MIME_TYPE, XmlLabelCreator::serializeObjects({original.get()}, &source));
        mime->setText(longest + QLatin1Char('x'));
        clipboard()->setMimeData(mime);
        // The limit applies to text that would itself be pasted. With objects present the text is
        // ignored, so its length does not matter.
        QVERIFY(!Model::isTextTooLongToPaste(clipboard()->mimeData()));
        model.paste(Point());
        QVERIFY(qobject_cast<ModelBoxObject *>(model.objectList().last()));
    }

    void pasteUrlsCascade_data()
    {
        QTest::addColumn<bool>("withTemplate");
        QTest::newRow("label") << true;
        QTest::newRow("no template") << false;
    }

    void pasteUrlsCascade()
    {
        QFETCH(bool, withTemplate);
        QTemporaryDir tmp;
        // The list starts with a missing file and a web address. Both are refused without using up
        // a step, so the first good image lands exactly on the start point.
        QList<QUrl> urls{QUrl::fromLocalFile(tmp.filePath("missing.png")),
                         QUrl("https://example.com/a.png")};
        for (const char *name : {"1.png", "2.png", "3.png"}) {
            testImage(Qt::blue).save(tmp.filePath(name));
            urls << QUrl::fromLocalFile(tmp.filePath(name));
        }
        Model model;
        if (withTemplate)
            model.setTmplate(rectTemplate());
        // Lives on the stack, which works because it goes straight to pasteAsUrls() and is not
        // handed to the clipboard.
        QMimeData mime;
        mime.setUrls(urls);
        orvo::test::MessageCatcher catcher;
        model.pasteAsUrls(&mime, Point(pt(185), pt(0)));
        // Each image is placed 10 pt further right and down than the last: x runs 185, 195, 205.
        // On the 200 pt label 205 wraps to 5, while y reaches 20 and stays below the height of
        // 100. Without a template there is no width to wrap at, so the huge divisor leaves 205 as
        // it is.
        const double wrap = withTemplate ? 200 : 1e9;
        QCOMPARE(positions(model.objectList()),
                 QList<QPointF>({QPointF(185, 0), QPointF(std::fmod(195.0, wrap), 10),
                                 QPointF(std::fmod(205.0, wrap), 20)}));
        // The warnings come in the order of the links, one for each refused entry, and the paste
        // carries on after them.
        QCOMPARE(catcher.warnings(),
                 QStringList({QString("Cannot paste \"%1\" : does not exist or currently "
                                      "unsupported file type.")
                                  .arg(tmp.filePath("missing.png")),
                              "Cannot paste \"https://example.com/a.png\" : currently "
                              "unsupported file location."}));
        QCOMPARE(model.getSelection().size(), 3);
    }
};

ORVO_TEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
