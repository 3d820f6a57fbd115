#pragma once

// A picture control's picture (TPicture), held as a bitmap (TBitmap), drawn on through its canvas
// (TCanvas). A conversion reads and writes every pixel through this chain, so everything on that path
// is inline here and calls nothing that returns: no virtual call, no allocation, no announcement per
// write. The compiler can then keep the whole chain in registers for the conversion's loop.

#include "pictures/picture.h"
#include "platform/colors.h"

#include <QObject>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class TBitmap;

namespace platform::test_seam {
struct Access;
}

// The drawing surface on a bitmap: Pixels[x][y] reads and writes one pixel in the Windows colour layout.
// Outside the bitmap reads give pictures::kNoPixel and writes are ignored.
class TCanvas
{
public:
    class Pixel
    {
    public:
        Pixel(const Pixel&) = default;
        operator TColor() const noexcept;
        Pixel& operator=(TColor color);
        Pixel& operator=(const Pixel& other) { return *this = static_cast<TColor>(other); }

    private:
        friend class TCanvas;
        Pixel(TBitmap& bitmap, int x, int y) noexcept : bitmap_(&bitmap), x_(x), y_(y) {}

        TBitmap* bitmap_;
        int x_;
        int y_;
    };

    class PixelColumn
    {
    public:
        Pixel operator[](int y) const noexcept { return Pixel(*bitmap_, x_, y); }

    private:
        friend class TCanvas;
        PixelColumn(TBitmap& bitmap, int x) noexcept : bitmap_(&bitmap), x_(x) {}

        TBitmap* bitmap_;
        int x_;
    };

    class PixelGrid
    {
    public:
        PixelColumn operator[](int x) const noexcept { return PixelColumn(*bitmap_, x); }

    private:
        friend class TCanvas;
        explicit PixelGrid(TBitmap& bitmap) noexcept : bitmap_(&bitmap) {}

        TBitmap* bitmap_;
    };

    explicit TCanvas(TBitmap& bitmap) noexcept : Pixels(bitmap) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    const PixelGrid Pixels;
};

// A picture in memory. Every pixel write marks the bitmap changed; the change is announced (the signal
// changed()) once, the next time the event loop comes round, which is when a repaint can happen.
class TBitmap : public QObject
{
    Q_OBJECT

public:
    // Canvas-> gives the bitmap's canvas, always the same one. It comes with the bitmap, so that using it
    // costs no test.
    class CanvasProperty
    {
    public:
        explicit CanvasProperty(TBitmap& bitmap) noexcept : canvas_(bitmap) {}
        TCanvas* operator->() noexcept { return &canvas_; }

    private:
        TCanvas canvas_;
    };

    TBitmap();
    ~TBitmap() override;

    CanvasProperty Canvas{*this};

    int Width() const noexcept { return picture_.width(); }
    int Height() const noexcept { return picture_.height(); }
    const pictures::Picture& picture() const noexcept { return picture_; }

    // Replaces the whole picture, and announces it.
    void assign(pictures::Picture picture);

    // Announces the changes of every bitmap written since its last announcement.
    static void announceChanges();

signals:
    void changed();

private:
    friend class TCanvas;
    friend struct platform::test_seam::Access;

    TColor read(int x, int y) const noexcept
    {
        // Loaded before the test, so that a loop can load them once.
        const TColor* const pixels = pixels_;
        const std::size_t width = width_;
        const std::size_t height = height_;
        return inside(x, y, width, height) ? pixels[offset(x, y, width)] : pictures::kNoPixel;
    }

    void write(int x, int y, TColor color)
    {
        // Loaded before the test, which may leave the loop, so that a loop can load them once.
        TColor* const pixels = pixels_;
        const std::size_t width = width_;
        const std::size_t height = height_;
        if (inside(x, y, width, writableHeight_)) [[likely]] {
            pixels[offset(x, y, width)] = color;
            return;
        }
        // The first write since the last announcement, one outside the bitmap, or any while a fault is
        // armed. It stores only unsigned long long, a type that nothing else a loop reads has (a size_t or
        // pointer store could alias the fields of the bitmap read from), so that a loop still loads those
        // once.
        if (writesLeft_ == 0) [[unlikely]] {
            refuseWrite();
        }
        --writesLeft_;
        if (!writeFault_) {
            writableHeight_ = height;
        }
        if (inside(x, y, width, height)) {
            pixels[offset(x, y, width)] = color;
        }
    }

    // Negative coordinates turn into large unsigned ones, so one comparison each bounds them.
    static bool inside(int x, int y, std::size_t width, std::size_t height) noexcept
    {
        return static_cast<std::size_t>(x) < width && static_cast<std::size_t>(y) < height;
    }
    static std::size_t offset(int x, int y, std::size_t width) noexcept
    {
        return static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x);
    }

    [[noreturn]] void refuseWrite() const;
    void announceChange();

    // No more writes than any program makes: unless a test arms a fault, writesLeft_ never reaches 0.
    static constexpr unsigned long long kUnlimitedWrites = ~0ULL;

    pictures::Picture picture_{0, 0};
    // picture_'s buffer and size, held in types that a pixel write cannot alias, so that a loop of
    // writes need not load them again after each one.
    TColor* pixels_ = nullptr;
    std::size_t width_ = 0;
    std::size_t height_ = 0;
    // How far down a write may go without being counted: 0 after each announcement and while a fault is
    // armed, so that the bounds test every write makes anyway sends the writes that must be counted the
    // other way, and the bitmap's height once a write has marked it changed. The height, not the width:
    // a conversion goes down its columns, so the test on y is made per pixel anyway, while the one on x
    // can leave the inner loop.
    unsigned long long writableHeight_ = 0;
    // Counts the writes that writableHeight_ sends the other way: one that finds it 0 fails (with
    // *writeFault_ as its message, which is there while a fault is armed). The count differing from the
    // one at the last announcement is what marks the bitmap changed.
    unsigned long long writesLeft_ = kUnlimitedWrites;
    unsigned long long writesLeftAnnounced_ = kUnlimitedWrites;
    std::optional<std::string> writeFault_;
};

inline TCanvas::Pixel::operator TColor() const noexcept
{
    return bitmap_->read(x_, y_);
}

inline TCanvas::Pixel& TCanvas::Pixel::operator=(TColor color)
{
    bitmap_->write(x_, y_, color);
    return *this;
}

// What a picture control shows. Its pictures are bitmaps, so Bitmap is always there.
class TPicture
{
public:
    TPicture() = default;
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    TBitmap* const Bitmap{&bitmap_};

    // Loads a description's Picture.Data. Throws std::runtime_error naming what is wrong with it, and then
    // leaves the picture as it was.
    void loadData(std::span<const std::uint8_t> data);
    // Loads the BMP file built into the program under that name (Picture.EmbeddedFile), with the same
    // guarantees; the message names the file.
    void loadEmbeddedFile(std::string_view name);

private:
    TBitmap bitmap_;
};
