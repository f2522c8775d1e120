// Copy and paste of label objects through the system clipboard.

#include "model/Model.h"

#include "model/FileUtil.h"
#include "model/ModelImageObject.h"
#include "model/ModelObject.h"
#include "model/ModelTextObject.h"
#include "model/PictureBudget.h"
#include "model/XmlLabelCreator.h"
#include "model/XmlLabelParser.h"

#include <QClipboard>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <cmath>

namespace vestra::model {

const QString Model::MIME_TYPE = QStringLiteral("application/x-vestra-objects");

namespace {

// Steps a paste position by 10 pt, wrapping around the label; a label without
// extent (no template yet) does not wrap.
Distance cascade(Distance position, Distance extent)
{
    // At an extent of 100 pt, 85 steps to 95, and 95 steps to 105 and wraps to 5.
    const double next = position.pt() + 10;
    // Written as a negation so that NaN lands here too; fmod with a zero extent would give NaN as
    // the position.
    if (!(extent.pt() > 0))
        return Distance::pt(next);
    return Distance::pt(std::fmod(next, extent.pt()));
}

} // namespace

// Mirrors the order of tests in paste(): long text matters only when no other format would be
// taken first. A text of exactly the maximum length still passes.
bool Model::isTextTooLongToPaste(const QMimeData *data)
{
    return data && !data->hasFormat(MIME_TYPE) && !data->hasUrls() && !data->hasImage()
           && data->hasText() && data->text().size() > MAX_PASTED_TEXT_LENGTH;
}

QString Model::textTooLongMessage(qsizetype length)
{
    return tr("This text has %L1 characters; a text object takes at most %L2. "
              "Nothing was added to the label.")
        .arg(length)
        .arg(MAX_PASTED_TEXT_LENGTH);
}

void Model::copySelection()
{
    // An empty selection leaves the clipboard as it was.
    const QList<ModelObject *> selection = getSelection();
    if (selection.isEmpty())
        return;
    auto *data = new QMimeData();
    data->setData(MIME_TYPE, XmlLabelCreator::serializeObjects(selection, this));
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

void Model::cutSelection()
{
    ChangeBatch batch(this);
    // Copying comes first, since it reads the selection that the next call deletes.
    copySelection();
    deleteSelection();
}

// Tells that a known format is present, not that pasting will succeed: text over the limit or an
// unreadable file still gives true.
bool Model::canPaste() const
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return data
           && (data->hasFormat(MIME_TYPE) || data->hasUrls() || data->hasImage()
               || data->hasText());
}

void Model::paste(const Point &point)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data)
        return;
    // A clipboard can offer several formats at once and the first match wins. Files come before
    // text, so a copied file list is pasted as pictures and not as its paths.
    if (data->hasFormat(MIME_TYPE))
        pasteAsNativeObjects(data, point);
    else if (data->hasUrls())
        pasteAsUrls(data, point);
    else if (data->hasImage())
        pasteAsImage(data, point);
    else if (data->hasText())
        pasteAsText(data, point);
}

void Model::pasteAsNativeObjects(const QMimeData *data, const Point &point)
{
    ChangeBatch batch(this);
    const QList<ModelObject *> objects =
        XmlLabelParser::deserializeObjects(data->data(MIME_TYPE), this);
    // Clears the old selection so that just the pasted objects end up selected, ready to be moved
    // together.
    unselectAll();
    for (ModelObject *object : objects) {
        // The point shifts each object from its own position, so a group keeps its arrangement;
        // the other paste methods place their objects at the point itself.
        object->setPositionRelative(point.x(), point.y());
        addObject(object);
        selectObject(object);
    }
}

void Model::pasteAsUrls(const QMimeData *data, const Point &point)
{
    ChangeBatch batch(this);
    Distance x = point.x();
    Distance y = point.y();
    unselectAll();
    for (const QUrl &url : data->urls()) {
        // An entry that cannot be used is skipped with a warning and does not advance the
        // position, so the pictures that do arrive lie evenly stepped.
        if (!url.isLocalFile()) {
            qWarning() << "Cannot paste" << url.toString()
                       << ": currently unsupported file location.";
            continue;
        }
        const QString path = url.toLocalFile();
        // Regular files of bounded size only: a FIFO or a device named in the
        // list would block or never end. The suffix is a hint, as for a file
        // read by name; a picture too large for the budget is not decoded.
        QByteArray bytes;
        QImage image;
        // Stays like this when the file cannot be read; the image is then null and the second
        // warning below reports it.
        PictureBudget::Result result = PictureBudget::Result::NotDecodable;
        if (FileUtil::readRegularFile(path, PictureBudget::MAX_FILE_SIZE, bytes))
            result = pictureBudget().decode(bytes, QFileInfo(path).suffix().toLower().toLatin1(),
                                            path, image);
        if (result == PictureBudget::Result::TooLarge) {
            qWarning() << "Cannot paste" << path << ": the picture is too large.";
            continue;
        }
        if (image.isNull()) {
            qWarning() << "Cannot paste" << path
                       << ": does not exist or currently unsupported file type.";
            continue;
        }
        auto *object = new ModelImageObject();
        object->setImage(path, image);
        // The natural size comes from the picture, so the image has to be set first.
        object->setSize(object->naturalSize());
        object->setPosition(x, y);
        addObject(object);
        selectObject(object);
        // Each axis wraps by itself: on a label 100 by 50 pt, a picture at (45, 45) is followed by
        // one at (55, 5).
        x = cascade(x, w());
        y = cascade(y, h());
    }
}

void Model::pasteAsImage(const QMimeData *data, const Point &point)
{
    // The platform has decoded the picture already; a document keeps it
    // only while it fits in the budget.
    const QImage image = qvariant_cast<QImage>(data->imageData());
    // Asked before anything changes, so a refused picture leaves the objects and the selection
    // alone.
    if (!pictureBudget().admit(image, tr("Pasted image")))
        return;
    ChangeBatch batch(this);
    auto *object = new ModelImageObject();
    object->setImage(image);
    object->setSize(object->naturalSize());
    object->setPosition(point.x(), point.y());
    addObject(object);
    unselectAll();
    selectObject(object);
}

void Model::pasteAsText(const QMimeData *data, const Point &point)
{
    ChangeBatch batch(this);
    const QString text = data->text();
    // Checked here as well, because paste() does not call isTextTooLongToPaste(). Returning this
    // early keeps the current selection.
    if (text.size() > MAX_PASTED_TEXT_LENGTH) {
        qWarning() << "Cannot paste" << text.size() << "characters of text: at most"
                   << MAX_PASTED_TEXT_LENGTH;
        return;
    }
    auto *object = new ModelTextObject();
    object->setText(text);
    // Measured from the text, so it has to follow setText().
    object->setSize(object->naturalSize());
    object->setPosition(point.x(), point.y());
    addObject(object);
    unselectAll();
    selectObject(object);
}

} // namespace vestra::model
