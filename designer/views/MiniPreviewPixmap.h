#pragma once

#include <QPixmap>
#include <QTransform>

class QPainter;

namespace vestra {
namespace model {
class Frame;
class Point;
class Template;
}

// A thumbnail of a template's sheet: the paper and every label outline,
// scaled to fit and centred. Drawn once, when made.
class MiniPreviewPixmap : public QPixmap
{
public:
    MiniPreviewPixmap(const model::Template &tmplate, int width, int height);

    // The scale and the page-unit transform that draw() uses for a pixmap of
    // that size.
    static double scaleFor(const model::Template &tmplate, int width, int height);
    static QTransform transformFor(const model::Template &tmplate, int width, int height);

private:
    void draw(const model::Template &tmplate, int width, int height);
    static void drawPaper(QPainter &painter, const model::Template &tmplate, double scale);
    static void drawLabelOutlines(QPainter &painter, const model::Template &tmplate,
                                  double scale);
    static void drawLabelOutline(QPainter &painter, const model::Frame &frame,
                                 const model::Point &origin);
};

} // namespace vestra
