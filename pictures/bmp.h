#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "pictures/picture.h"

namespace pictures {

// Every way a BMP file can be refused, with a short message naming the problem.
class BmpError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads an uncompressed 24-bit BMP file. Throws BmpError, and nothing else, for anything it cannot read.
Picture readBmp(std::span<const std::uint8_t> file);

// Writes a picture as an uncompressed 24-bit BMP file with a 40-byte info header, rows bottom-up.
std::vector<std::uint8_t> writeBmp(const Picture& picture);

} // namespace pictures
