#pragma once

#include <QScrollBar>

namespace platform {

// A form's scroll bar: QScrollBar's own, drawn where the bar covers the device at any ratio. Below a
// ratio of 1 Qt 6.4's painter draws it unscaled from its logical place (see device_pixels.h), beyond
// the window's edge for a bar at the right or the bottom, so that the bar's strip stays plain; with Qt
// 6.8 this is QScrollBar's own painting.
class ScrollBar : public QScrollBar
{
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
