#include "platform/image.h"

#include "device_pixels.h"
#include "platform/events.h"

#include <QAccessible>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

// The pixels' bytes in memory are then red, green, blue, 0: QImage::Format_RGBX8888 but for its fourth
// byte, which must be 255. Qt copies that byte as it is into a surface with an alpha channel (a grab of
// the window at a ratio other than 1, in Qt 6.8 still, and Qt 6.4's Wayland window buffer), where 0
// would make the picture transparent, so each band is painted from a copy with the byte set.
static_assert(std::endian::native == std::endian::little);
constexpr pictures::Color kOpaque = 0xFF000000;

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    connect(Picture->Bitmap, &TBitmap::changed, this, &TImage::pictureChanged);
}

void TImage::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    holdSize();
}

// A picture control holds its size in device pixels, which are other logical ones at another ratio.
void TImage::followDeviceRatio(double ratio)
{
    ratio_ = ratio;
    holdSize();
    updateOpacity();
}

void TImage::paintEvent(QPaintEvent* event)
{
    // Nothing may leave a paint: Qt's own would be left half done.
    try {
        paintPicture(event->rect());
        paintFailureReported_ = false;
    } catch (...) {
        if (!std::exchange(paintFailureReported_, true)) {
            platform::handleExceptionLater();
            update();
        }
    }
}

void TImage::paintPicture(const QRect& exposed)
{
    const pictures::Picture& picture = Picture->Bitmap->picture();
    QPainter painter(this);
    // Painted in device pixels, so that each pixel of the picture lands on one whatever Qt's logical
    // pixels measure. At a fractional ratio the control's edges may fall between two device pixels;
    // the picture starts on the first that Qt gives the control (it rounds each edge to the nearest,
    // a half up).
    const auto [place, scale, covered] = platform::paintedPlace(painter);
    const qreal ratio = devicePixelRatioF();
    // One picture pixel on each of the device pixels at the widget's ratio: on a buffer of another
    // ratio (see device_pixels.h), on as many of the buffer's as the compositor shows as one.
    const qreal toBuffer = covered / (ratio * scale);
    painter.setWorldTransform(QTransform(toBuffer, 0, 0, toBuffer, -place.x(), -place.y()));
    const auto firstGiven = [ratio](int logical) {
        return static_cast<int>(std::floor(logical * ratio + 0.5));
    };
    const QRect shown(firstGiven(place.x()), firstGiven(place.y()), picture.width(), picture.height());
    const QRectF placed = exposed.translated(place);
    const QRect area = QRectF(placed.topLeft() * ratio, placed.size() * ratio).toAlignedRect() & shown;
    if (area.isEmpty()) {
        return;
    }
    // Qt hands the drawing of a large image to its thread pool, which leaves the picture's memory in
    // other processors' caches, and the next conversion then waits for every line of it. Bands this
    // small are drawn on this thread.
    constexpr int kBandRows = 32;
    if (bandImage_.width() != picture.width()) {
        // The picture's whole width, so that any part of it fits.
        bandImage_ = QImage();
        band_.assign(std::size_t{kBandRows} * static_cast<std::size_t>(picture.width()), 0);
        bandImage_ = QImage(reinterpret_cast<const uchar*>(band_.data()), picture.width(), kBandRows,
                            picture.width() * qsizetype{sizeof(pictures::Color)}, QImage::Format_RGBX8888);
    }
    const std::size_t width = static_cast<std::size_t>(area.width());
    for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
        const int rows = std::min(kBandRows, area.bottom() + 1 - top);
        for (int row = 0; row < rows; ++row) {
            const auto line = picture.pixels().subspan(
                static_cast<std::size_t>((top - shown.top() + row) * picture.width() + area.left() -
                                         shown.left()),
                width);
            std::ranges::transform(line, band_.begin() + static_cast<std::ptrdiff_t>(row * picture.width()),
                                   [](pictures::Color pixel) { return pixel | kOpaque; });
        }
        painter.drawImage(QPoint(area.left(), top), bandImage_, QRect(0, 0, area.width(), rows));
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
    // Below a ratio of 1 Qt 6.4 fills the background around an opaque control in logical pixels,
    // unscaled (see device_pixels.h), which leaves device pixels beside the control unpainted. Qt 6.8
    // fills it in device pixels: the ratio's condition can go with Qt 6.4.
    setAttribute(Qt::WA_OpaquePaintEvent,
                 ratio_ >= 1 && bitmap.Width() >= width() * ratio_ && bitmap.Height() >= height() * ratio_);
}

void TImage::holdSize()
{
    const TBitmap& bitmap = *Picture->Bitmap;
    if (autoSize_ && bitmap.Width() > 0 && bitmap.Height() > 0) {
        // Just large enough in Qt's logical pixels for the picture's device pixels.
        setFixedSize(static_cast<int>(std::ceil(bitmap.Width() / ratio_)),
                     static_cast<int>(std::ceil(bitmap.Height() / ratio_)));
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}
