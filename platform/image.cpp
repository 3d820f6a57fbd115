#include "platform/image.h"

#include <QAccessible>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

// The pixels' bytes in memory are then red, green, blue, 0: QImage::Format_RGBX8888 but for its fourth
// byte, which must be 255. Qt copies that byte as it is into a surface with an alpha channel (a Wayland
// window's buffer), where 0 would make the picture transparent, so each band is painted from a copy
// with the byte set.
static_assert(std::endian::native == std::endian::little);
constexpr TColor kOpaque = 0xFF000000;

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    connect(Picture->Bitmap, &TBitmap::changed, this, &TImage::pictureChanged);
}

void TImage::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    holdSize();
}

void TImage::paintEvent(QPaintEvent* event)
{
    const pictures::Picture& picture = Picture->Bitmap->picture();
    // The picture covers its own number of device pixels, whatever Qt's logical pixels measure: the
    // area and each band are in device pixels, and each band says so to Qt by its ratio.
    const qreal ratio = devicePixelRatioF();
    const QRectF exposed = event->rect();
    const QRect area = QRectF(exposed.topLeft() * ratio, exposed.size() * ratio).toAlignedRect() &
                       QRect(0, 0, picture.width(), picture.height());
    if (area.isEmpty()) {
        return;
    }
    QPainter painter(this);
    // Qt hands the drawing of a large image to its thread pool, which leaves the picture's memory in
    // other processors' caches, and the next conversion then waits for every line of it. Bands this
    // small are drawn on this thread.
    constexpr int kBandRows = 32;
    const std::size_t width = static_cast<std::size_t>(area.width());
    std::vector<TColor> band(kBandRows * width);
    for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
        const int rows = std::min(kBandRows, area.bottom() + 1 - top);
        for (int row = 0; row < rows; ++row) {
            const auto line = picture.pixels().subspan(
                static_cast<std::size_t>((top + row) * picture.width() + area.left()), width);
            std::ranges::transform(line, band.begin() + static_cast<std::ptrdiff_t>(row * width),
                                   [](TColor pixel) { return pixel | kOpaque; });
        }
        // Over writable memory, so that setting the ratio copies nothing.
        QImage image(reinterpret_cast<uchar*>(band.data()), area.width(), rows,
                     area.width() * qsizetype{sizeof(TColor)}, QImage::Format_RGBX8888);
        image.setDevicePixelRatio(ratio);
        painter.drawImage(QPointF(area.left(), top) / ratio, image);
    }
}

void TImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateOpacity();
}

void TImage::pictureChanged()
{
    holdSize();
    updateOpacity();
    update();
    // A screen reader learns that the picture it describes is another now.
    QAccessibleEvent changed(this, QAccessible::VisibleDataChanged);
    QAccessible::updateAccessibility(&changed);
}

void TImage::updateOpacity()
{
    const TBitmap& bitmap = *Picture->Bitmap;
    const qreal ratio = devicePixelRatioF();
    setAttribute(Qt::WA_OpaquePaintEvent, bitmap.Width() >= width() * ratio && bitmap.Height() >= height() * ratio);
}

void TImage::holdSize()
{
    const TBitmap& bitmap = *Picture->Bitmap;
    if (autoSize_ && bitmap.Width() > 0 && bitmap.Height() > 0) {
        // Just large enough in Qt's logical pixels for the picture's device pixels.
        const qreal ratio = devicePixelRatioF();
        setFixedSize(static_cast<int>(std::ceil(bitmap.Width() / ratio)),
                     static_cast<int>(std::ceil(bitmap.Height() / ratio)));
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}
