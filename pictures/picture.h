#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "pictures/color.h"

namespace pictures {

// The size of the program's two stored pictures, and so the extent of the conversion.
inline constexpr int kStoredWidth = 357;
inline constexpr int kStoredHeight = 488;

// What reading outside a picture yields. No pixel can hold it: a colour value's top byte is always 0.
inline constexpr Color kNoPixel = 0xFFFFFFFF;

// A grid of colour values, x the column from the left and y the row from the top. The pixels lie in
// one contiguous buffer, row after row, so that a window can paint them without converting them.
//
// Outside the picture, reading yields kNoPixel and writing is ignored: no access ever touches memory
// the picture does not own.
class Picture
{
public:
    // A white picture. Throws std::invalid_argument when a dimension is negative.
    Picture(int width, int height);

    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }

    bool contains(int x, int y) const noexcept
    {
        return static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(height_);
    }

    Color pixel(int x, int y) const noexcept { return contains(x, y) ? pixels_[index(x, y)] : kNoPixel; }

    void setPixel(int x, int y, Color color) noexcept
    {
        if (contains(x, y)) {
            pixels_[index(x, y)] = color;
        }
    }

    std::span<const Color> pixels() const noexcept { return pixels_; }
    std::span<Color> pixels() noexcept { return pixels_; }

    friend bool operator==(const Picture&, const Picture&) = default;

private:
    std::size_t index(int x, int y) const noexcept
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<Color> pixels_;
};

} // namespace pictures
