#pragma once

// A picture control's picture (TPicture), held as a bitmap (TBitmap), drawn on through its canvas
// (TCanvas). Everything a pixel read or write passes through is inline here, with no virtual call and no
// allocation: a conversion reads and writes every pixel through this chain.

#include "pictures/picture.h"
#include "platform/colors.h"

#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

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

// A picture in memory. Every pixel write announces a change (the signal changed()), but cheaply: only the
// first write after the bitmap was last shown emits it, since one repaint shows all the writes before it.
class TBitmap : public QObject
{
    Q_OBJECT

public:
    // Canvas-> makes the canvas on first use and gives the same one afterwards.
    class CanvasProperty
    {
    public:
        explicit CanvasProperty(TBitmap& bitmap) noexcept : bitmap_(&bitmap) {}
        CanvasProperty(const CanvasProperty&) = delete;
        CanvasProperty& operator=(const CanvasProperty&) = delete;

        TCanvas* operator->()
        {
            if (!canvas_) [[unlikely]] {
                create();
            }
            return canvas_.get();
        }

    private:
        friend struct platform::test_seam::Access;
        void create();

        TBitmap* bitmap_;
        std::unique_ptr<TCanvas> canvas_;
    };

    TBitmap() = default;
    ~TBitmap() override;

    CanvasProperty Canvas{*this};

    int Width() const noexcept { return picture_.width(); }
    int Height() const noexcept { return picture_.height(); }
    const pictures::Picture& picture() const noexcept { return picture_; }

    // Replaces the whole picture, and announces it.
    void assign(pictures::Picture picture);

    // Tells the bitmap that its latest changes are on screen, so that the next write announces itself.
    void changesShown() noexcept { announced_ = false; }

signals:
    void changed();

private:
    friend class TCanvas;
    friend struct platform::test_seam::Access;

    void write(int x, int y, TColor color)
    {
        if (!announced_) [[unlikely]] {
            announceWrite();
        }
        picture_.setPixel(x, y, color);
    }
    void announceWrite();
    void announce();

    struct WriteFault
    {
        long long writesLeft;
        std::string message;
    };

    pictures::Picture picture_{0, 0};
    // True while a change has been announced and not yet shown. An armed write fault keeps it false, so
    // that every write comes by announceWrite() and the unarmed path costs no extra test.
    bool announced_ = false;
    std::optional<std::string> canvasFault_;
    std::optional<WriteFault> writeFault_;
};

inline TCanvas::Pixel::operator TColor() const noexcept
{
    return bitmap_->picture_.pixel(x_, y_);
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

private:
    TBitmap bitmap_;
};
