#pragma once

// The label canvas. Stand-in with the interface the shell uses, until the
// canvas lands.

#include "model/Distance.h"

#include <QWidget>

class QScrollArea;

namespace vestra {
namespace model {
class Model;
}
class UndoRedoModel;

class LabelEditor : public QWidget
{
    Q_OBJECT

public:
    LabelEditor(QScrollArea *scrollArea, QWidget *parent = nullptr);

    void setModel(model::Model *model, UndoRedoModel *undoRedoModel);

    double zoom() const { return mZoom; }
    double scale() const;
    double labelX0Pixels() const { return 0; }
    double labelY0Pixels() const { return 0; }
    bool isZoomMax() const { return false; }
    bool isZoomMin() const { return false; }

    void setGridVisible(bool) {}
    void setMarkupVisible(bool) {}
    void setGuidesVisible(bool) {}
    void setPrepressZonesVisible(bool) {}
    void setSnapToGrid(bool) {}
    void setSnapToGuides(bool) {}
    void setSnapToObjects(bool) {}

    void addVerticalGuide(model::Distance) {}
    void addHorizontalGuide(model::Distance) {}
    void clearGuides() {}

public slots:
    void zoomIn() { emit zoomChanged(); }
    void zoomOut() { emit zoomChanged(); }
    void zoom1To1() { emit zoomChanged(); }
    void zoomToFit() { emit zoomChanged(); }
    void arrowMode() {}
    void createTextMode() {}
    void createBoxMode() {}
    void createLineMode() {}
    void createEllipseMode() {}
    void createImageMode() {}
    void createBarcodeMode() {}

signals:
    void zoomChanged();
    void contextMenuActivate(vestra::model::Point point);
    void pointerMoved(vestra::model::Point point);
    void pointerExited();

private:
    QScrollArea *mScrollArea;
    model::Model *mModel = nullptr;
    UndoRedoModel *mUndoRedoModel = nullptr;
    double mZoom = 1;
};

class RulerWidget : public QWidget
{
    Q_OBJECT

public:
    RulerWidget(Qt::Orientation orientation, QWidget *parent = nullptr);
    void setScale(double pixelsPerPoint) { mScale = pixelsPerPoint; update(); }
    void setLabelOriginPixels(double pixels) { mOrigin = pixels; update(); }
    void setScrollValue(int value) { mScroll = value; update(); }

private:
    Qt::Orientation mOrientation;
    double mScale = 1;
    double mOrigin = 0;
    int mScroll = 0;
};

} // namespace vestra
