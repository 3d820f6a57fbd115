#pragma once

#include "pictures/picture.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace pictures {

// Every way a BMP file can be refused, or a picture cannot be written as one, with a short message
// naming the problem.
class BmpError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The largest width and height read or written. It keeps every size below 2^32 bytes.
inline constexpr int kMaxBmpDimension = 1 << 15;

// Reads an uncompressed 24-bit BMP file: a 40-byte info header or one of its longer versions (108 and
// 124 bytes), rows bottom-up when the height is positive and top-down when it is negative, each row
// padded to a multiple of four bytes (the padding ignored), the pixel data at the header's offset (a gap
// before it and bytes after it allowed). The file's size field, the resolution and the colour counts
// are not used.
//
// Throws BmpError, and nothing else, for anything it cannot read: every header field is checked, and
// the pixel data must be present in full, before the picture is allocated.
Picture readBmp(std::span<const std::uint8_t> file);

// Writes a picture as an uncompressed 24-bit BMP file with a 40-byte info header, rows bottom-up,
// 3,780 pixels per metre and zero filler bytes. The top byte of each colour value is not stored.
// Throws BmpError for a picture the reader would refuse: a width or height of 0 or above
// kMaxBmpDimension.
std::vector<std::uint8_t> writeBmp(const Picture& picture);

} // namespace pictures
