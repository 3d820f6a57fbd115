#pragma once

// Where a control's painting lands on the device. Qt's painter maps a widget's logical pixels to the
// device's, but Qt 6.4's scales by the device pixel ratio only where it is above 1: below, it draws
// them unscaled from the widget's logical place, while the widget covers (and Qt clips it to) that
// place times the ratio. Qt 6.8's scales below 1 too, and drawWhereCovered then changes nothing.

#include <QPaintEngine>
#include <QPainter>
#include <QPoint>
#include <QTransform>

namespace platform {

// The widget's place on the painter's device, in logical pixels, the scale Qt's painter applies, and
// the ratio of the buffer it paints: the widget covers its place times that ratio. That is not always
// the widget's own ratio: Qt 6.4's Wayland backing store paints into any free buffer of the pixel size
// it needs, one made for the output's old scale too, and the compositor then shows that buffer at the
// old scale. Painted at the buffer's ratio, the layout still lands where the widget's ratio places it.
// Qt 6.8 paints a buffer of the old scale only now and then, right after the scale changed, and shows
// it at the new one, which no ratio draws right: the buffer's ratio can go with Qt 6.4.
struct PaintedPlace
{
    QPoint logical;
    qreal scale;
    qreal covered;
};

// For a painter just begun on the widget.
inline PaintedPlace paintedPlace(const QPainter& painter)
{
    const QTransform toDevice = painter.deviceTransform();
    return {QPoint(qRound(toDevice.dx() / toDevice.m11()), qRound(toDevice.dy() / toDevice.m22())),
            toDevice.m11(), painter.paintEngine()->paintDevice()->devicePixelRatio()};
}

// Makes the painter draw the widget's logical pixels where the widget covers the buffer, whatever the
// ratio: nothing changes above 1.
inline void drawWhereCovered(QPainter& painter)
{
    const auto [place, scale, covered] = paintedPlace(painter);
    const qreal k = covered / scale;
    if (k != 1) {
        painter.setWorldTransform(QTransform(k, 0, 0, k, place.x() * (k - 1), place.y() * (k - 1)));
    }
}

} // namespace platform
