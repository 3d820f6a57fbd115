#include "platform/scroll_bar.h"

#include "device_pixels.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace platform {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

// At a ratio of 1 or more Qt's painter lands where the bar covers the device: QScrollBar's own painting.
// Below, the bar painted as QScrollBar paints itself, the part under the pointer lit and the handle
// sunken while it is dragged (a pressed arrow is QScrollBar's to know, and is drawn raised).
void ScrollBar::paintEvent(QPaintEvent* event)
{
    if (devicePixelRatioF() >= 1) {
        QScrollBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawWhereCovered(painter);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    if (isSliderDown()) {
        option.activeSubControls = QStyle::SC_ScrollBarSlider;
        option.state |= QStyle::State_Sunken;
    } else if (underMouse()) {
        option.activeSubControls = style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option,
                                                                  mapFromGlobal(QCursor::pos()), this);
    }
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
}

} // namespace platform
