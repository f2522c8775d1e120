#pragma once

// The print page's sheet preview: the paper, every label position, the labels
// of the current sheet as the page renderer paints them, a white-ink mask
// overlay and the position numbers.

#include <QGraphicsItem>
#include <QGraphicsView>

namespace vestra {
namespace model {
class Model;
class PageRenderer;
}

class PreviewOverlayItem : public QGraphicsItem
{
public:
    explicit PreviewOverlayItem(const model::PageRenderer *renderer, QGraphicsItem *parent = nullptr);
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    const model::PageRenderer *mRenderer;
};

class Preview : public QGraphicsView
{
    Q_OBJECT

public:
    explicit Preview(QWidget *parent = nullptr);
    void setRenderer(const model::PageRenderer *renderer);
    const model::PageRenderer *renderer() const { return mRenderer; }

public slots:
    void onRendererChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addWhiteInkOverlay();
    void addLabelNumbers();

    const model::PageRenderer *mRenderer = nullptr;
    const model::Model *mModel = nullptr;
    QGraphicsScene *mScene;
};

} // namespace vestra
