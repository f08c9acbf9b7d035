#pragma once
// The map picture of POSICI_2: red, with the two axes in yellow and the labels in white, drawn
// on user coordinates 0 to 201 across and up whatever its size. The drawing is one function on a
// QPainter, so the widget, a test image and any other device draw the same map.

#include "positioning/PerceptualMap.h"

#include <QFont>
#include <QWidget>

#include <vector>

class QPainter;

namespace vendora::positioning {

// Draws the map into `area`: the red ground, the axes from (0, 100) to (201, 100) and from
// (100, 0) to (100, 201) two pixels wide, and each label with its top-left corner at its place.
void dibujarMapa(QPainter& painter, const QRectF& area, const std::vector<EtiquetaMapa>& labels, const QFont& font);

// Where user coordinates (x right, y up, 0 to 201) fall in `area`.
QPointF mapPoint(const QRectF& area, double x, double y);

class MapPicture : public QWidget {
public:
    explicit MapPicture(QWidget* parent);

    // Clearing the map: only its axes.
    void clear();
    void setLabels(std::vector<EtiquetaMapa> labels);
    const std::vector<EtiquetaMapa>& labels() const { return labels_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<EtiquetaMapa> labels_;
};

}  // namespace vendora::positioning
