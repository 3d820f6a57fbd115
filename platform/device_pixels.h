#pragma once

// Where a control's painting lands on the device. Qt's painter maps a widget's logical pixels to the
// device's, but scales by the device pixel ratio only where it is above 1: below, it draws them
// unscaled from the widget's logical place, while the widget covers (and Qt clips it to) that place
// times the ratio.

#include <QPainter>
#include <QPoint>
#include <QTransform>
#include <QWidget>

namespace platform {

// The widget's place on the painter's device, in logical pixels, and the scale Qt's painter applies.
struct PaintedPlace
{
    QPoint logical;
    qreal scale;
};

// For a painter just begun on the widget.
inline PaintedPlace paintedPlace(const QPainter& painter)
{
    const QTransform toDevice = painter.deviceTransform();
    return {QPoint(qRound(toDevice.dx() / toDevice.m11()), qRound(toDevice.dy() / toDevice.m22())),
            toDevice.m11()};
}

// Makes the painter draw the widget's logical pixels where the widget covers the device, whatever the
// ratio: nothing changes above 1.
inline void drawWhereCovered(QPainter& painter, const QWidget& widget)
{
    const auto [place, scale] = paintedPlace(painter);
    const qreal k = widget.devicePixelRatioF() / scale;
    if (k != 1) {
        painter.setWorldTransform(QTransform(k, 0, 0, k, place.x() * (k - 1), place.y() * (k - 1)));
    }
}

} // namespace platform
