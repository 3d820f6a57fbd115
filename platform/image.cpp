#include "platform/image.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <bit>

// The pixels' bytes in memory are then red, green, blue, 0: what QImage::Format_RGBX8888 reads, so
// the picture is painted straight from its buffer. Qt takes that format's fourth byte for an opaque
// alpha without looking, and copies it as it is into a surface that has an alpha channel; so the
// control paints opaquely (Qt::WA_OpaquePaintEvent) wherever its picture covers it, and Qt then draws
// it on surfaces without one.
static_assert(std::endian::native == std::endian::little);

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    connect(Picture->Bitmap, &TBitmap::changed, this, &TImage::pictureChanged);
}

void TImage::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    holdSize();
}

std::span<const platform::DescriptionProperty<TImage>> TImage::descriptionProperties()
{
    using platform::LoadContext;
    using platform::description::Value;
    static constexpr platform::DescriptionProperty<TImage> properties[] = {
        {"AutoSize", [](TImage& image, const Value& value,
                        LoadContext&) { image.setAutoSize(platform::readBoolean(value)); }},
        {"Picture.Data", [](TImage& image, const Value& value,
                            LoadContext&) { image.Picture->loadData(platform::readBinary(value)); }},
    };
    return properties;
}

void TImage::paintEvent(QPaintEvent* event)
{
    const pictures::Picture& picture = Picture->Bitmap->picture();
    if (picture.width() == 0 || picture.height() == 0) {
        return;
    }
    const QImage image(reinterpret_cast<const uchar*>(picture.pixels().data()), picture.width(),
                       picture.height(), picture.width() * qsizetype{sizeof(TColor)},
                       QImage::Format_RGBX8888);
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), image, event->rect());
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
}

void TImage::updateOpacity()
{
    const TBitmap& bitmap = *Picture->Bitmap;
    setAttribute(Qt::WA_OpaquePaintEvent, bitmap.Width() >= width() && bitmap.Height() >= height());
}

void TImage::holdSize()
{
    const TBitmap& bitmap = *Picture->Bitmap;
    if (autoSize_ && bitmap.Width() > 0 && bitmap.Height() > 0) {
        setFixedSize(bitmap.Width(), bitmap.Height());
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}
