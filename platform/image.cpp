#include "platform/image.h"

#include "device_pixels.h"
#include "platform/events.h"

#include <QAccessible>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <cmath>
#include <utility>

// A picture's stored pixels are Qt's Format_RGB32 as they are, their top byte 255: Qt copies that byte
// as it is into a surface with an alpha channel (a grab of the window at a ratio other than 1, in Qt 6.8
// still, and Qt 6.4's Wayland window buffer), where any other value would make the picture transparent.
static_assert(pictures::toStored(pictures::kBlack) >> 24 == 0xFF);

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    // Below a ratio of 1 Qt 6.4 fills the background around an opaque control in logical pixels,
    // unscaled (see device_pixels.h), which leaves device pixels beside the control unpainted. Qt 6.8
    // fills it in device pixels: the condition can go with Qt 6.4.
    setAttribute(Qt::WA_OpaquePaintEvent, ratio >= 1);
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
    // The stored pixels are row after row of the picture turned a quarter turn to the right (see
    // picture.h), which the painter turns back. Qt draws an image of the window's own format turned by
    // a quarter without converting it. Made before the painter, so that its failure leaves nothing of
    // Qt's half done.
    const QImage turned(reinterpret_cast<const uchar*>(picture.stored().data()), picture.height(),
                        picture.width(), picture.height() * qsizetype{sizeof(pictures::StoredPixel)},
                        QImage::Format_RGB32);
    QPainter painter(this);
    // Painted in device pixels, so that each pixel of the picture lands on one whatever Qt's logical
    // pixels measure. At a fractional ratio the control's edges may fall between two device pixels;
    // the picture starts on the first that Qt gives the control (it rounds each edge to the nearest,
    // a half up).
    const auto [place, scale, covered] = platform::paintedPlace(painter);
    // The ratio the form laid the control out at, the one its size holds the picture at: the form lays
    // it out again before Qt next paints it at another.
    const qreal ratio = ratio_;
    // One picture pixel on each of the device pixels at that ratio: on a buffer of another ratio (see
    // device_pixels.h), on as many of the buffer's as the compositor shows as one.
    const qreal toBuffer = covered / (ratio * scale);
    const QTransform toDevice(toBuffer, 0, 0, toBuffer, -place.x(), -place.y());
    const auto firstGiven = [ratio](int logical) {
        return static_cast<int>(std::floor(logical * ratio + 0.5));
    };
    const QRect shown(firstGiven(place.x()), firstGiven(place.y()), picture.width(), picture.height());
    const QRectF placed = exposed.translated(place);
    const QRect exposedOnDevice = QRectF(placed.topLeft() * ratio, placed.size() * ratio).toAlignedRect();
    // The control paints what it covers beside the picture too, so that Qt paints nothing beneath it.
    if (!shown.contains(exposedOnDevice)) {
        painter.setWorldTransform(toDevice);
        for (const QRect& beside : QRegion(exposedOnDevice).subtracted(shown)) {
            painter.fillRect(beside, palette().window());
        }
    }
    const QRect area = exposedOnDevice & shown;
    if (area.isEmpty()) {
        return;
    }
    // The turned image's pixel (u, v) is the picture's (v, height - 1 - u).
    const QTransform turnedBack(0, -1, 1, 0, shown.left(), shown.top() + picture.height());
    painter.setWorldTransform(turnedBack * toDevice);
    const QRect inPicture = area.translated(-shown.topLeft());
    const QRect inTurned(picture.height() - 1 - inPicture.bottom(), inPicture.left(), inPicture.height(),
                         inPicture.width());
    painter.drawImage(inTurned.topLeft(), turned, inTurned);
}

void TImage::pictureChanged()
{
    holdSize();
    update();
    // A screen reader learns that the picture it describes is another now.
    QAccessibleEvent changed(this, QAccessible::VisibleDataChanged);
    QAccessible::updateAccessibility(&changed);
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
