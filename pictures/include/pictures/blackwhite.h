#pragma once

#include "pictures/color.h"
#include "pictures/picture.h"

#include <cstdint>

namespace pictures {

// A red component above this becomes white, one at or below it black.
inline constexpr std::uint8_t kRedThreshold = 127;

// The rule for one pixel: only red decides; green and blue are ignored. Red is taken as a Color, not a
// byte: a loop of one type only is one the compiler vectorises down a picture's column, which lies
// bottom up in memory (picture.h).
constexpr Color blackOrWhite(Color source) noexcept
{
    return (source & 0xFF) > kRedThreshold ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

// Converts the stored-size source picture into the target one, pixel by pixel: x from 0 to
// kStoredWidth - 1 outside, y from 0 to kStoredHeight - 1 inside, each target pixel written exactly once
// with writePixel(x, y, blackOrWhite(readPixel(x, y))). The extent is fixed.
//
// readPixel(int x, int y) returns something convertible to Color; writePixel(int x, int y, Color) stores
// it. Both are called directly (templates, no virtual call or std::function), so the loop inlines. An
// exception from either stops the conversion at that pixel; the pixels already written keep their values.
template <class ReadPixel, class WritePixel>
void convertToBlackWhite(ReadPixel&& readPixel, WritePixel&& writePixel)
{
    for (int x = 0; x < kStoredWidth; ++x) {
        for (int y = 0; y < kStoredHeight; ++y) {
            writePixel(x, y, blackOrWhite(readPixel(x, y)));
        }
    }
}

} // namespace pictures
