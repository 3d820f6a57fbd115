#include "platform/graphics.h"

#include "platform/picture_data.h"

void TBitmap::assign(pictures::Picture picture)
{
    picture_ = std::move(picture);
    emit changed();
}

void TBitmap::markChanged()
{
    // Queued first: when that fails, the next write tries again.
    QMetaObject::invokeMethod(this, &TBitmap::announceChange, Qt::QueuedConnection);
    changed_ = true;
}

void TBitmap::announceChange()
{
    changed_ = false;
    emit changed();
}

void TPicture::loadData(std::span<const std::uint8_t> data)
{
    Bitmap->assign(platform::decodePictureData(data));
}

void TPicture::loadEmbeddedFile(std::string_view name)
{
    Bitmap->assign(platform::decodeEmbeddedBmp(name));
}
