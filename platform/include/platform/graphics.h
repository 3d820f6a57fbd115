#pragma once

// A picture control's picture (TPicture), held as a bitmap (TBitmap), drawn on through its canvas
// (TCanvas). A conversion reads and writes every pixel through this chain, so the pixel path is inline
// here: a write checks its bounds, stores, and marks the bitmap changed.

#include "pictures/picture.h"
#include "platform/colors.h"

#include <QObject>
#include <cstdint>
#include <span>
#include <string_view>

class TBitmap;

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

// A picture in memory. The first pixel write after an announcement (the signal changed()) queues the
// next one, which the event loop delivers once the code drawing has returned: one repaint for a whole
// burst of writes.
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

    CanvasProperty Canvas{*this};

    int Width() const noexcept { return picture_.width(); }
    int Height() const noexcept { return picture_.height(); }
    const pictures::Picture& picture() const noexcept { return picture_; }

    // Replaces the whole picture, and announces it.
    void assign(pictures::Picture picture);

signals:
    void changed();

private:
    friend class TCanvas;

    TColor read(int x, int y) const noexcept { return picture_.pixel(x, y); }

    // The first write of a burst queues its announcement, which allocates and so can throw
    // std::bad_alloc; the write then stores nothing.
    void write(int x, int y, TColor color)
    {
        if (picture_.contains(x, y)) [[likely]] {
            if (!changed_) [[unlikely]] {
                markChanged();
            }
            picture_.setPixel(x, y, color);
        }
    }

    void markChanged();
    void announceChange();

    pictures::Picture picture_{0, 0};
    // Set from the first write after an announcement until the next announcement.
    bool changed_ = false;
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
