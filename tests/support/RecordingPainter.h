// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A paint device that records what is drawn on it (texts, lines, polylines, points) with the pen
// colour and the place on the device, so that a test can compare a graph with its figures.

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <vector>

namespace vendora::test {

// What was drawn.
struct Recording {
    // Each drawTextItem call adds one entry: baseline is the item's point mapped through the
    // painter's transform at that moment, and the transform itself is kept because the mapped
    // point alone does not show rotation or scaling.
    struct Text {
        QString text;
        QPointF baseline;  // on the device
        QFont font;
        QColor colour;
        QTransform transform;
        // The top of the text's line on the device (unrotated text).
        double top() const { return baseline.y() - QFontMetricsF(font).ascent(); }
    };
    // Lines, polylines and dots all use this record; a dot holds a single point, and width is the
    // pen's widthF when it was drawn.
    struct Stroke {
        QPolygonF points;  // a line is two points
        QColor colour;
        double width = 0;
    };

    std::vector<Text> texts;
    std::vector<Stroke> lines;
    std::vector<Stroke> polylines;
    std::vector<Stroke> dots;

    // Returns the first text that matches exactly, or nullptr; the pointer goes stale once texts
    // grows.
    const Text* find(const QString& text) const {
        for (const Text& t : texts)
            if (t.text == text) return &t;
        return nullptr;
    }
};

class RecordingEngine : public QPaintEngine {
public:
    Recording recording;

    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // Only pen and transform changes are tracked; brush, font and clip updates are ignored, since
    // text takes its font from the text item.
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyPen) pen_ = state.pen();
        if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
    }
    // Pixmaps are dropped without being recorded, and so are rectangles below.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        recording.texts.push_back({item.text(), transform_.map(p), item.font(), pen_.color(), transform_});
    }
    // Each line becomes a two-point stroke in device coordinates with the current pen.
    void drawLines(const QLineF* l, int count) override {
        for (int i = 0; i < count; ++i)
            recording.lines.push_back({transform_.map(QPolygonF{l[i].p1(), l[i].p2()}), pen_.color(), pen_.widthF()});
    }
    // The draw mode is ignored, so every polygon goes into polylines as an open point list.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i) polygon << transform_.map(points[i]);
        recording.polylines.push_back({polygon, pen_.color(), pen_.widthF()});
    }
    void drawPoints(const QPointF* points, int count) override {
        for (int i = 0; i < count; ++i)
            recording.dots.push_back({QPolygonF{transform_.map(points[i])}, pen_.color(), pen_.widthF()});
    }
    void drawRects(const QRectF*, int) override {}

private:
    QPen pen_;
    QTransform transform_;
};

class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(int width, int height) : width_(width), height_(height) {}
    // engine_ is mutable because this const method hands out a writable engine; every painter on
    // the device writes into the same recording.
    QPaintEngine* paintEngine() const override { return &engine_; }
    const Recording& recording() const { return engine_.recording; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return width_;
        case PdmHeight: return height_;
        // This gives 96 dpi in millimetres with integer truncation: 960 px gives 254 mm, and 100
        // px gives 25400/960, which is 26.
        case PdmWidthMM: return width_ * 254 / 960;
        case PdmHeightMM: return height_ * 254 / 960;
        case PdmNumColors: return 1 << 24;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    int width_;
    int height_;
    mutable RecordingEngine engine_;
};

}  // namespace vendora::test
