#pragma once

// A paint device that keeps what a painter sends its engine: the fill calls
// with their rectangles, paths with their pens, lines, polygons, text items,
// the clips set and how often the transform changed.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QStringList>

#include <vector>

namespace orvo::test {

class PaintRecorder : public QPaintDevice
{
public:
    struct Engine : QPaintEngine
    {
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

        int rectCalls = 0;
        std::vector<QRectF> rects;
        int paths = 0;
        // Each path drawn, with the pen it was drawn with.
        std::vector<QPainterPath> pathList;
        std::vector<QPen> pathPens;
        QPen pen;
        int lines = 0;
        int polygons = 0;
        QStringList texts;
        int clips = 0; // clip paths or regions set while clipping is on
        int transforms = 0; // drawing calls after a change of transform

        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            if ((state.state() & (DirtyClipPath | DirtyClipRegion)) && state.isClipEnabled()
                && state.clipOperation() != Qt::NoClip)
                ++clips;
            if (state.state() & DirtyTransform)
                ++transforms;
            if (state.state() & DirtyPen)
                pen = state.pen();
        }
        void drawRects(const QRectF *r, int count) override
        {
            ++rectCalls;
            rects.insert(rects.end(), r, r + count);
        }
        void drawPath(const QPainterPath &path) override
        {
            ++paths;
            pathList.push_back(path);
            pathPens.push_back(pen);
        }
        void drawLines(const QLineF *, int count) override { lines += count; }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { ++polygons; }
        void drawTextItem(const QPointF &, const QTextItem &item) override { texts << item.text(); }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        Type type() const override { return QPaintEngine::User; }
    };

    QPaintEngine *paintEngine() const override { return &mEngine; }
    Engine &engine() { return mEngine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 2000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 706;
        case PdmNumColors:
            return 1 << 24;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 72;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    mutable Engine mEngine;
};

} // namespace orvo::test
