#include "platform/graphics.h"

#include "platform/picture_data.h"

void TBitmap::assign(pictures::Picture picture)
{
    picture_ = std::move(picture);
    emit changed();
    changed_ = false;
}

void TBitmap::announceChange()
{
    if (changed_) {
        emit changed();
        changed_ = false;
    }
}

void TPicture::loadData(std::span<const std::uint8_t> data)
{
    Bitmap->assign(platform::decodePictureData(data));
}

void TPicture::loadEmbeddedFile(std::string_view name)
{
    Bitmap->assign(platform::decodeEmbeddedBmp(name));
}
