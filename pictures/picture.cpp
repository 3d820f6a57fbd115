/*
 * Builds pictures by checking both dimensions, sizing one buffer from them and, for the public
 * constructor, filling it with white, and moves them by handing that buffer over.
 */
#include "pictures/picture.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace pictures {

namespace {

std::size_t checkedDimension(int value, const char* name)
{
    // Tested while still signed, as -1 turned into std::size_t would be a huge size.
    if (value < 0) {
        throw std::invalid_argument(std::string("picture ") + name +
                                    " is negative: " + std::to_string(value));
    }
    return static_cast<std::size_t>(value);
}

} // namespace

Picture::Picture(int width, int height) : Picture(width, height, Unset{})
{
    std::ranges::fill(pixels_, toStored(kWhite));
}

// Members are initialised in the order the class declares them, so both dimensions are checked
// before their product sizes the buffer: 357 x 488 gives 174,216 pixels.
Picture::Picture(int width, int height, Unset)
    : width_(checkedDimension(width, "width")), height_(checkedDimension(height, "height")),
      storedSize_(width == kStoredWidth && height == kStoredHeight), pixels_(width_ * height_)
{
}

// The source's flag must be cleared along with its sizes: left true, contains() would go on
// testing against the constants and let pixel(0, 0) read from the emptied buffer.
Picture::Picture(Picture&& other) noexcept
    : width_(std::exchange(other.width_, 0)), height_(std::exchange(other.height_, 0)),
      storedSize_(std::exchange(other.storedSize_, false)), pixels_(std::move(other.pixels_))
{
}

Picture& Picture::operator=(Picture&& other) noexcept
{
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    storedSize_ = std::exchange(other.storedSize_, false);
    pixels_ = std::move(other.pixels_);
    return *this;
}

} // namespace pictures
