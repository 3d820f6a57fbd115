#include "platform/graphics.h"

#include "platform/picture_data.h"

#include <stdexcept>

TBitmap::~TBitmap() = default;

void TBitmap::CanvasProperty::create()
{
    if (bitmap_->canvasFault_) {
        throw std::runtime_error(*bitmap_->canvasFault_);
    }
    canvas_ = std::make_unique<TCanvas>(*bitmap_);
}

void TBitmap::assign(pictures::Picture picture)
{
    picture_ = std::move(picture);
    announce();
}

void TBitmap::announceWrite()
{
    if (writeFault_) {
        if (writeFault_->writesLeft == 0) {
            throw std::runtime_error(writeFault_->message);
        }
        --writeFault_->writesLeft;
    }
    announce();
}

void TBitmap::announce()
{
    announced_ = !writeFault_;
    emit changed();
}

void TPicture::loadData(std::span<const std::uint8_t> data)
{
    Bitmap->assign(platform::decodePictureData(data));
}
