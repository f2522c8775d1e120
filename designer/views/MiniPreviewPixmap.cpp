/*
 * Paints a template's sheet into the pixmap during construction, back to front: first the paper,
 * then the frame's path once per origin. Painting happens in points under a single transform, and
 * the static functions derive that transform from the template and the pixmap size alone, so a
 * caller can map points to the thumbnail without having one.
 */
#include "views/MiniPreviewPixmap.h"

#include "model/Frame.h"
#include "model/Template.h"
#include "views/RollTemplatePath.h"

#include <QPainter>

namespace vestra {

namespace {

const QColor kPaperFill(217, 217, 217);
const QColor kPaperOutline(0, 0, 0);
const QColor kLabelFill(242, 242, 242);
const QColor kLabelOutline(64, 64, 64);

// A roll gets a fifth more height than its page. Since transformFor() centres the page height,
// about a tenth stays free above and below.
QSizeF sizeToFit(const model::Template &tmplate)
{
    if (tmplate.isRoll())
        return QSizeF(tmplate.rollWidth().pt(), 1.2 * tmplate.pageHeight().pt());
    return QSizeF(tmplate.pageWidth().pt(), tmplate.pageHeight().pt());
}

} // namespace

MiniPreviewPixmap::MiniPreviewPixmap(const model::Template &tmplate, int width, int height)
    : QPixmap(width, height)
{
    draw(tmplate, width, height);
}

double MiniPreviewPixmap::scaleFor(const model::Template &tmplate, int width, int height)
{
    const QSizeF fit = sizeToFit(tmplate);
    if (fit.width() <= 0 || fit.height() <= 0)
        return 0;
    // One pixel is held back in both directions for the outline. A 200 x 400 pt page in a 101 x
    // 101 pixmap gives min(0.5, 0.25) = 0.25.
    return std::min((width - 1) / fit.width(), (height - 1) / fit.height());
}

QTransform MiniPreviewPixmap::transformFor(const model::Template &tmplate, int width, int height)
{
    const double scale = scaleFor(tmplate, width, height);
    QTransform t;
    if (scale <= 0)
        return t;
    t.scale(scale, scale);
    // The shift follows the scaling, so it is in points: at 0.25 that page moves by (404 - 200) /
    // 2 = 102 and (404 - 400) / 2 = 2.
    t.translate((width / scale - tmplate.pageWidth().pt()) / 2,
                (height / scale - tmplate.pageHeight().pt()) / 2);
    return t;
}

void MiniPreviewPixmap::draw(const model::Template &tmplate, int width, int height)
{
    fill(Qt::transparent);
    const double scale = scaleFor(tmplate, width, height);
    if (scale <= 0)
        return; // nothing sensible to fit

    QPainter painter(this);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setTransform(transformFor(tmplate, width, height));

    drawPaper(painter, tmplate, scale);
    drawLabelOutlines(painter, tmplate, scale);
}

void MiniPreviewPixmap::drawPaper(QPainter &painter, const model::Template &tmplate,
                                  double scale)
{
    painter.save();
    painter.setBrush(kPaperFill);
    // About one pixel, in points: scale 0.25 gives 4. Above scale 1 it truncates to 0, which Qt
    // draws one pixel wide.
    painter.setPen(QPen(kPaperOutline, int(1.0 / scale)));
    if (tmplate.isRoll())
        painter.drawPath(RollTemplatePath(tmplate));
    else
        painter.drawRect(QRect(0, 0, int(tmplate.pageWidth().pt()),
                               int(tmplate.pageHeight().pt())));
    painter.restore();
}

void MiniPreviewPixmap::drawLabelOutlines(QPainter &painter, const model::Template &tmplate,
                                          double scale)
{
    const model::Frame *frame = tmplate.frame();
    if (!frame)
        return;
    painter.save();
    painter.setBrush(kLabelFill);
    painter.setPen(QPen(kLabelOutline, int(1.0 / scale)));
    for (const model::Point &origin : frame->getOrigins())
        drawLabelOutline(painter, *frame, origin);
    painter.restore();
}

void MiniPreviewPixmap::drawLabelOutline(QPainter &painter, const model::Frame &frame,
                                         const model::Point &origin)
{
    painter.save();
    painter.translate(origin.x().pt(), origin.y().pt());
    painter.drawPath(frame.path());
    painter.restore();
}

} // namespace vestra
