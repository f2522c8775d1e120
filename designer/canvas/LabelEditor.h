#pragma once

// The label canvas: shows the one label of a document at a zoom, paints it
// in layers, turns pointer, key and drop input into edits and snaps
// positions to the grid, to guide lines and to other objects.

#include "canvas/CanvasMath.h"
#include "canvas/RulerWidget.h"
#include "model/Distance.h"
#include "model/Handle.h"
#include "model/Region.h"

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QSet>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QWidget>

class QScrollArea;

namespace vestra {
namespace model {
class Model;
class ModelObject;
}
class UndoRedoModel;

class LabelEditor : public QWidget
{
    Q_OBJECT

public:
    // Pointer states.
    enum State {
        IdleState = 0,
        GuideDragState = 1,
        RegionState = 2,
        MoveState = 3,
        ResizeState = 4,
        CreateIdleState = 5,
        CreateDragState = 6
    };
    // Kinds of object a creation mode makes.
    enum CreateKind {
        CreateBox = 0,
        CreateEllipse = 1,
        CreateLine = 2,
        CreateImage = 3,
        CreateText = 4,
        CreateBarcode = 5
    };

    LabelEditor(QScrollArea *scrollArea, QWidget *parent = nullptr);
    ~LabelEditor() override;

    void setModel(model::Model *model, UndoRedoModel *undoRedoModel);

    // The screen resolution the scale is computed from; a value above 0
    // replaces the widget's physical resolution (tests fix it at 96).
    static void setPhysicalDpiOverride(double dpi);
    double physicalDpi() const;

    double zoom() const { return mZoom; }
    double scale() const { return mScale; }
    double labelX0Pixels() const { return mScale * mX0.pt(); }
    double labelY0Pixels() const { return mScale * mY0.pt(); }
    bool markupVisible() const { return mMarkupVisible; }
    bool qridVisible() const { return mGridVisible; }
    bool guidesVisible() const { return mGuidesVisible; }
    bool prepressZonesVisible() const { return mPrepressZonesVisible; }
    bool snapToGrid() const { return mSnapToGrid; }
    bool snapToGuides() const { return mSnapToGuides; }
    bool snapToObjects() const { return mSnapToObjects; }
    bool isZoomMax() const { return mZoom >= zoomMax; }
    bool isZoomMin() const { return mZoom <= zoomMin; }
    bool zoomToFitFlag() const { return mZoomToFitFlag; }
    model::Distance x0() const { return mX0; }
    model::Distance y0() const { return mY0; }
    model::Distance stepSize() const { return mStepSize; }
    int state() const { return mState; }
    const QList<model::Distance> &verticalGuides() const { return mVerticalGuides; }
    const QList<model::Distance> &horizontalGuides() const { return mHorizontalGuides; }
    bool snapIndicatorXVisible() const { return mSnapIndicatorXVisible; }
    bool snapIndicatorYVisible() const { return mSnapIndicatorYVisible; }
    model::Distance snapIndicatorX() const { return mSnapIndicatorX; }
    model::Distance snapIndicatorY() const { return mSnapIndicatorY; }
    // Snap and pick reach: 8 pixels in points.
    model::Distance snapTolerance() const;

    // Snapping
    model::Distance snapX(model::Distance x) const;
    model::Distance snapY(model::Distance y) const;
    void snapPoint(model::Distance &x, model::Distance &y) const;
    model::Distance snapCoordinateToObjects(model::Distance value,
                                            const QList<model::Distance> &probes,
                                            const QList<model::ModelObject *> &exclude, bool xAxis,
                                            model::Distance *target = nullptr) const;
    model::Distance snapMoveToEqualSpacing(model::Distance proposed, model::Distance previous,
                                           bool xAxis) const;
    model::Distance snapMoveX(model::Distance x, model::Distance previous);
    model::Distance snapMoveY(model::Distance y, model::Distance previous);

    // Groups and their decorations
    QColor objectGroupColor(int groupId) const;
    QString objectGroupDisplayName(int groupId) const;
    QMap<int, QRectF> activeGroupBounds() const;
    QRectF activeGroupBadgeRect(int groupId) const;

    // Hit tests and selection rules
    model::ModelObject *unlockedObjectAt(model::Distance x, model::Distance y) const;
    const model::Handle *unlockedHandleAt(model::Distance x, model::Distance y) const;
    int activeGroupBadgeAt(model::Distance x, model::Distance y) const;
    int activeGroupAt(model::Distance x, model::Distance y) const;
    QList<model::ModelObject *> groupedObjectsFor(model::ModelObject *object) const;
    QList<model::ModelObject *> expandGroupedSelection(
        const QList<model::ModelObject *> &objects) const;
    bool selectionHasLockedObjects() const;
    void handleResizeMotion(model::Distance x, model::Distance y);

    static const QColor backgroundColor;
    static const QColor shadowColor;
    static const QColor labelColor;
    static const QColor labelOutlineColor;
    static const QColor gridLineColor;
    static const QColor gridMinorLineColor;
    static const QColor markupLineColor;
    static const QColor guideLineColor;
    static const QColor snapIndicatorColor;
    static const QColor prepressBleedColor;
    static const QColor prepressMarginColor;
    static const QColor prepressSafetyColor;
    static const QColor selectRegionFillColor;
    static const QColor selectRegionOutlineColor;

    // Guides
    int verticalGuideIndexAt(model::Distance x) const;
    int horizontalGuideIndexAt(model::Distance y) const;
    void beginGuideDrag(bool vertical, int index);
    void updateGuideDrag(model::Distance x, model::Distance y);
    void endGuideDrag(model::Distance x, model::Distance y);
    void addVerticalGuide(model::Distance x);
    void addHorizontalGuide(model::Distance y);
    void clearGuides();
    void normalizeGuides();

public slots:
    void setGridVisible(bool visible);
    void setMarkupVisible(bool visible);
    void setGuidesVisible(bool visible);
    void setPrepressZonesVisible(bool visible);
    void setSnapToGrid(bool on);
    void setSnapToGuides(bool on);
    void setSnapToObjects(bool on);

    void zoomIn();
    void zoomOut();
    void zoom1To1();
    void zoomToFit();
    void setZoomReal(double zoom, bool zoomToFitFlag);
    void zoomByFactor(double factor, const QPoint &pixel);

    void arrowMode();
    void createBoxMode();
    void createEllipseMode();
    void createLineMode();
    void createImageMode();
    void createTextMode();
    void createBarcodeMode();

signals:
    // The zoom, the scale or the label's origin changed (also when a resize
    // of the widget moved the origin).
    void zoomChanged();
    void pointerMoved(vestra::model::Point point);
    void pointerExited();
    void contextMenuActivate(vestra::model::Point point);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    void onSettingsChanged();
    void onModelSizeChanged();
    void onModelChanged();

private:
    void drawBgLayer(QPainter *painter);
    void drawGridLayer(QPainter *painter);
    void drawUnderlay(QPainter *painter, const QRect &area);
    QString underlayKey() const;
    void drawMarkupLayer(QPainter *painter);
    void drawPrepressZonesLayer(QPainter *painter);
    void drawObjectsLayer(QPainter *painter, const QRectF &exposed);
    void drawSoftProofObjectsLayer(QPainter *painter);
    void drawFgLayer(QPainter *painter);
    void drawHighlightLayer(QPainter *painter, const QRectF &exposed);
    void drawSelectRegionLayer(QPainter *painter);
    bool softProofActive() const;
    // An object's extent with its shadow: the label area it paints.
    static QRectF paintedExtent(const model::ModelObject *object);
    void invalidateSoftProof();
    QSet<int> activeGroups() const;
    QRectF badgeRectFor(int groupId, const QRectF &bounds) const;
    QList<model::ModelObject *> groupMembers(int groupId) const;
    void labelPointAt(const QPointF &position, model::Distance &x, model::Distance &y) const;
    void hideSnapLines();
    // The widget area the selection paints: its objects with their shadows,
    // outlines and handles, the frames and badges of its groups, and the
    // snap lines.
    QRect selectionPaintRect() const;
    // Moves the selection and repaints only the area it left and the area
    // it covers now.
    void moveSelectionAndRepaint(model::Distance dx, model::Distance dy, const QRect &before);

    // Label size as displayed (after rotation), in points.
    double labelW() const;
    double labelH() const;
    void updateMinimumSizeAndOrigin();
    void updateOrigin();
    void enterCreateMode(int kind, const QCursor &cursor);
    bool gridAxis(bool xAxis, canvas::GridAxis &axis) const;
    canvas::ProbeSnap objectSnap(model::Distance value, const QList<model::Distance> &probes,
                                 const QList<model::ModelObject *> &exclude, bool xAxis) const;
    canvas::SpacingSnap spacingSnap(model::Distance proposed, model::Distance previous,
                                    bool xAxis) const;
    model::Distance snapMove(model::Distance v, model::Distance previous, bool xAxis);

    QScrollArea *mScrollArea;
    model::Model *mModel = nullptr;
    UndoRedoModel *mUndoRedoModel = nullptr;
    double mZoom = 1.0;
    bool mZoomToFitFlag = false;
    double mScale = 1.0;
    model::Distance mX0;
    model::Distance mY0;
    bool mMarkupVisible = true;
    bool mGridVisible = true;
    bool mGuidesVisible = true;
    bool mPrepressZonesVisible = false;
    bool mSnapToGrid = true;
    bool mSnapToGuides = true;
    bool mSnapToObjects = true;
    model::Distance mStepSize;
    QList<model::Distance> mVerticalGuides;
    QList<model::Distance> mHorizontalGuides;
    bool mSnapIndicatorXVisible = false;
    bool mSnapIndicatorYVisible = false;
    model::Distance mSnapIndicatorX;
    model::Distance mSnapIndicatorY;
    int mState = IdleState;
    bool mSelectRegionVisible = false;
    model::Region mSelectRegion;
    model::Distance mMoveLastX;
    model::Distance mMoveLastY;
    model::Handle mResizeHandle{nullptr, model::Handle::NoLocation};
    bool mResizeHonorAspect = false;
    bool mGuideDragVertical = true;
    int mGuideDragIndex = -1;
    bool mPanning = false;
    int mPanLastX = 0;
    int mPanLastY = 0;
    QCursor mPanSavedCursor;
    int mCreateKind = CreateBox;
    model::ModelObject *mCreateObject = nullptr;
    model::Distance mCreateX0;
    model::Distance mCreateY0;
    // The soft-proof rendering, kept until the document or the settings change.
    QImage mSoftProofImage;
    // The background, the label's shape and the grid as painted, and what they
    // were painted for; redrawn when any of that changes.
    QImage mUnderlayImage;
    QString mUnderlayKey;
    // Set while the canvas makes an edit whose repaint it requests itself.
    bool mRepaintRequested = false;
};

} // namespace vestra
