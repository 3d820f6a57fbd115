#include "platform/image.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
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

bool TImage::setDescriptionProperty(const description::Property& property, platform::LoadContext& context)
{
    using description::Value;
    using platform::LoadContext;
    static constexpr platform::DescriptionProperty<TImage> kProperties[] = {
        {"AutoSize", [](TImage& image, const Value& value,
                        LoadContext&) { image.setAutoSize(platform::readBoolean(value)); }},
        {"Picture.Data", [](TImage& image, const Value& value,
                            LoadContext&) { image.Picture->loadData(platform::readBinary(value)); }},
        {"Picture.EmbeddedFile",
         [](TImage& image, const Value& value, LoadContext&) {
             image.Picture->loadEmbeddedFile(platform::readString(value));
         }},
    };
    return platform::setFromTable<TImage>(kProperties, *this, property, context) ||
           TControl::setDescriptionProperty(property, context);
}

void TImage::paintEvent(QPaintEvent* event)
{
    const pictures::Picture& picture = Picture->Bitmap->picture();
    const QRect area = event->rect() & QRect(0, 0, picture.width(), picture.height());
    QPainter painter(this);
    // Qt hands the drawing of a large image to its thread pool, which leaves the picture's memory in
    // other processors' caches, and the next conversion then waits for every line of it. Bands this
    // small are drawn on this thread.
    constexpr int kBandRows = 32;
    for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
        const int rows = std::min(kBandRows, area.bottom() + 1 - top);
        const QImage band(reinterpret_cast<const uchar*>(picture.pixels().data() + top * picture.width()),
                          picture.width(), rows, picture.width() * qsizetype{sizeof(TColor)},
                          QImage::Format_RGBX8888);
        painter.drawImage(QPoint(area.left(), top), band, QRect(area.left(), 0, area.width(), rows));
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
