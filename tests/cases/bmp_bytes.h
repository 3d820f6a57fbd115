#pragma once

// Builds BMP files for the tests byte by byte, independently of the project's writer.

#include "pictures/picture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace pictures::testing {

using Bytes = std::vector<std::uint8_t>;

inline void put16(Bytes& bytes, std::size_t at, std::uint16_t value)
{
    bytes.at(at) = static_cast<std::uint8_t>(value);
    bytes.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
}

inline void put32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i) {
        bytes.at(at + i) = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// The header fields a test may want to get wrong.
struct Header
{
    std::int32_t width = 1;
    std::int32_t height = 1;
    std::uint32_t infoSize = 40;
    std::uint16_t planes = 1;
    std::uint16_t bitDepth = 24;
    std::uint32_t compression = 0;
    std::optional<std::uint32_t> pixelOffset =
        std::nullopt; // right after the headers and the gap unless given
};

// A BMP file: the headers, `gap` bytes of 0x77, the pixel data, then `trailing` bytes of 0x99. The
// bytes of a longer info header beyond its first 40 hold 0x55, as colour masks or a profile would.
inline Bytes bmpFile(const Header& header, const Bytes& pixelData, std::size_t gap = 0,
                     std::size_t trailing = 0)
{
    const std::size_t headersEnd = 14 + header.infoSize;
    const std::size_t pixelsAt = headersEnd + gap;
    Bytes file(pixelsAt + pixelData.size() + trailing, 0);
    const std::size_t extraInfoAt = std::min<std::size_t>(14 + 40, headersEnd);
    std::fill(file.begin() + static_cast<std::ptrdiff_t>(extraInfoAt),
              file.begin() + static_cast<std::ptrdiff_t>(headersEnd), 0x55);
    std::fill(file.begin() + static_cast<std::ptrdiff_t>(headersEnd),
              file.begin() + static_cast<std::ptrdiff_t>(pixelsAt), 0x77);
    const auto trailingAt =
        std::copy(pixelData.begin(), pixelData.end(), file.begin() + static_cast<std::ptrdiff_t>(pixelsAt));
    std::fill(trailingAt, file.end(), 0x99);

    file[0] = 'B';
    file[1] = 'M';
    put32(file, 2, static_cast<std::uint32_t>(file.size()));
    put32(file, 10, header.pixelOffset.value_or(static_cast<std::uint32_t>(headersEnd + gap)));
    put32(file, 14, header.infoSize);
    put32(file, 18, static_cast<std::uint32_t>(header.width));
    put32(file, 22, static_cast<std::uint32_t>(header.height));
    put16(file, 26, header.planes);
    put16(file, 28, header.bitDepth);
    put32(file, 30, header.compression);
    put32(file, 34, static_cast<std::uint32_t>(pixelData.size()));
    return file;
}

// The stored rows of a picture: blue, green, red for each pixel, each row padded to a multiple of four
// bytes with `padding`, the bottom row first unless topDown.
inline Bytes storedRows(const Picture& picture, bool topDown, std::uint8_t padding)
{
    Bytes rows;
    for (int i = 0; i < picture.height(); ++i) {
        const int y = topDown ? i : picture.height() - 1 - i;
        for (int x = 0; x < picture.width(); ++x) {
            const Color c = picture.pixel(x, y);
            rows.insert(rows.end(), {GetBValue(c), GetGValue(c), GetRValue(c)});
        }
        while (rows.size() % 4 != 0) {
            rows.push_back(padding);
        }
    }
    return rows;
}

// A picture whose every pixel differs from its neighbours in red, green and blue alike, so that a
// swapped channel, row or column shows.
inline Picture patterned(int width, int height)
{
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.setPixel(x, y,
                             RGB(static_cast<std::uint8_t>(10 + 40 * x + y),
                                 static_cast<std::uint8_t>(100 + 7 * x + 30 * y),
                                 static_cast<std::uint8_t>(200 - 3 * x - 11 * y)));
        }
    }
    return picture;
}

} // namespace pictures::testing
