#include "platform/client_area.h"

#include "device_pixels.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform {

// It paints every pixel of itself, so that Qt paints nothing beneath it; a scroll area's own
// background fill would have Qt's painting again.
ClientArea::ClientArea(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    drawWhereCovered(painter);
    painter.fillRect(event->rect(), palette().window());
}

} // namespace platform
