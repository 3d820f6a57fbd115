#pragma once

#include "pictures/picture.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// Reads a picture as a description's Picture.Data holds it: the picture's class name (a length byte,
// then the characters), which must be TBitmap; the number of bytes that follow, a little-endian
// uint32, which must be exactly what is left; then a BMP file. Throws std::runtime_error naming the
// first thing that is wrong.
pictures::Picture decodePictureData(std::span<const std::uint8_t> data);
// The picture in that form, as a 24-bit BMP file.
std::vector<std::uint8_t> encodePictureData(const pictures::Picture& picture);

// Reads the BMP file built into the program under that name (see embeddedFile), where it lies: how a
// description's Picture.EmbeddedFile names a picture kept in a file of its own. Throws
// std::runtime_error naming the file when the program holds none of that name or it cannot be read.
pictures::Picture decodeEmbeddedBmp(std::string_view name);

} // namespace platform
