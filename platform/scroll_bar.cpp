#include "platform/scroll_bar.h"

#include "device_pixels.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace platform {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
}

// As QScrollBar paints itself: the part under the pointer lit, the handle sunken while it is dragged.
void ScrollBar::paintEvent(QPaintEvent*)
{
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
