#pragma once

#include "pictures/color.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <utility>
#include <vector>

namespace pictures {

// The size of the program's two stored pictures, and so the extent of the conversion.
inline constexpr int kStoredWidth = 357;
inline constexpr int kStoredHeight = 488;

// What reading outside a picture yields. No pixel can hold it: a colour value's top byte is always 0.
inline constexpr Color kNoPixel = 0xFFFFFFFF;

// How a picture keeps a pixel: 0xFFRRGGBB, opaque, the layout a window paints without converting it
// (Qt's QImage::Format_RGB32). Reads and writes convert from and to the Windows layout.
using StoredPixel = std::uint32_t;

// The two layouts are each other's bytes reversed, but for the top byte. Written as one byte swap, a
// read of one component is folded by the compiler into one shift, where three masked parts were not.
constexpr StoredPixel toStored(Color color) noexcept
{
    return 0xFF000000 | __builtin_bswap32(color) >> 8;
}

constexpr Color fromStored(StoredPixel stored) noexcept
{
    return __builtin_bswap32(stored) >> 8;
}

// A grid of colour values, x the column from the left and y the row from the top. The pixels lie in
// one contiguous buffer as stored pixels, column after column from the left, each from the bottom up:
// the conversion walks a column as one straight pass, which the compiler vectorises, and the buffer is
// row after row of the picture turned a quarter turn to the right, which a window paints turned back.
// The other quarter turn (columns from the right, each top down) would let the conversion walk forwards,
// a fifth faster, but Qt's copy that turns it back is 8 % slower, which leaves a repaint at more than
// 1.5 times a plain image's (docs/performance.md).
//
// Outside the picture, reading yields kNoPixel and writing is ignored: no access ever touches memory
// the picture does not own. A written value's top byte is not kept. A picture moved from is 0 x 0.
class Picture
{
public:
    // A white picture. Throws std::invalid_argument when a dimension is negative.
    Picture(int width, int height);

    Picture(const Picture&) = default;
    Picture& operator=(const Picture&) = default;
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;
    ~Picture() = default;

    int width() const noexcept { return static_cast<int>(width_); }
    int height() const noexcept { return static_cast<int>(height_); }

    // A negative coordinate becomes a huge one, outside. A picture of the stored size is tested against
    // the constants, not its own sizes: in the conversion's loop, whose bounds are those constants, the
    // compiler then proves every test true, which leaves the loop over a column free to vectorise.
    bool contains(int x, int y) const noexcept
    {
        if (storedSize_) {
            return static_cast<unsigned>(x) < unsigned{kStoredWidth} &&
                   static_cast<unsigned>(y) < unsigned{kStoredHeight};
        }
        return static_cast<std::size_t>(x) < width_ && static_cast<std::size_t>(y) < height_;
    }

    // The buffer's address and the place are taken before the bounds test, not only when it passes: a
    // loop of reads and writes then takes the address and the height once.
    Color pixel(int x, int y) const noexcept
    {
        const StoredPixel* const pixels = pixels_.data();
        const std::size_t at = storedAt(x, y);
        return contains(x, y) ? fromStored(pixels[at]) : kNoPixel;
    }

    void setPixel(int x, int y, Color color) noexcept
    {
        StoredPixel* const pixels = pixels_.data();
        const std::size_t at = storedAt(x, y);
        if (contains(x, y)) {
            pixels[at] = toStored(color);
        }
    }

    // The pixels as stored, and where in them the pixel (x, y) of the picture lies.
    std::span<const StoredPixel> stored() const noexcept { return pixels_; }
    std::span<StoredPixel> stored() noexcept { return pixels_; }
    std::size_t storedAt(int x, int y) const noexcept
    {
        return static_cast<std::size_t>(x) * height_ + (height_ - 1 - static_cast<std::size_t>(y));
    }

    friend bool operator==(const Picture&, const Picture&) = default;

private:
    // Pixels left unset, for the reader: it writes every one before it returns the picture, and filling
    // them first would be a second pass over the whole buffer.
    struct Unset
    {
    };
    Picture(int width, int height, Unset);
    friend Picture readBmp(std::span<const std::uint8_t> file);

    // std::allocator, except that an element made without a value is left unset instead of set to 0.
    template <class T> struct LeaveUnsetAllocator : std::allocator<T>
    {
        using std::allocator<T>::allocator;

        template <class U> struct rebind
        {
            using other = LeaveUnsetAllocator<U>;
        };

        template <class U> void construct(U* at) noexcept { ::new (static_cast<void*>(at)) U; }

        template <class U, class... Args> void construct(U* at, Args&&... args)
        {
            ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
        }
    };

    // Held as std::size_t and bool, which a pixel store cannot alias: a loop of writes then reads them
    // once instead of after every store.
    std::size_t width_;
    std::size_t height_;
    bool storedSize_;
    std::vector<StoredPixel, LeaveUnsetAllocator<StoredPixel>> pixels_;
};

} // namespace pictures
