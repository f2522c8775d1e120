// Reads arbitrary bytes as a project file and writes the result back out. A
// document that is read keeps its template within the sheet and size bounds,
// and its decoded pictures within the picture budget. SVG pictures are drawn
// small, as the editor draws them.
#include "FuzzInit.h"
#include "model/Frame.h"
#include "model/Model.h"
#include "model/ModelImageObject.h"
#include "model/PictureBudget.h"
#include "model/Template.h"
#include "model/XmlLabelCreator.h"
#include "model/XmlLabelParser.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    orvo::fuzz::initGuiFuzzer(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    std::unique_ptr<vestra::model::Model> model(vestra::model::XmlLabelParser::readBuffer(bytes));
    if (model) {
        using vestra::model::Template;
        if (model->tmplate().exceededLimit() != Template::Limit::None)
            __builtin_trap();
        if (model->pictureBudget().held() > vestra::model::PictureBudget::PROCESS_BYTES)
            __builtin_trap();
        if (const vestra::model::Frame *frame = model->frame(QStringLiteral("0"))) {
            if (frame->getOrigins().size() > Template::MAX_LABELS_PER_SHEET)
                __builtin_trap();
        }
        for (const vestra::model::ModelObject *object : model->objectList()) {
            const auto *picture = qobject_cast<const vestra::model::ModelImageObject *>(object);
            if (!picture || picture->svg().isEmpty())
                continue;
            QImage canvas(32, 32, QImage::Format_ARGB32_Premultiplied);
            canvas.fill(Qt::transparent);
            QPainter painter(&canvas);
            QSvgRenderer(picture->svg()).render(&painter, QRectF(0, 0, 32, 32));
        }
        QByteArray out;
        vestra::model::XmlLabelCreator::writeBuffer(model.get(), out);
        std::unique_ptr<vestra::model::Model> again(
            vestra::model::XmlLabelParser::readBuffer(out));
        if (!again || again->objectList().size() != model->objectList().size())
            __builtin_trap();
    }
    return 0;
}
