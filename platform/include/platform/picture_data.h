#pragma once

#include "pictures/picture.h"

#include <cstdint>
#include <span>

namespace platform {

// Reads a picture as a description's Picture.Data holds it: the picture's class name (a length byte,
// then the characters), which must be TBitmap; the number of bytes that follow, a little-endian
// uint32, which must be exactly what is left; then a BMP file. Throws std::runtime_error naming the
// first thing that is wrong.
pictures::Picture decodePictureData(std::span<const std::uint8_t> data);

} // namespace platform
