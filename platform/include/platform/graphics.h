#pragma once

// A picture control's picture (TPicture), held as a bitmap (TBitmap), drawn on through its canvas
// (TCanvas). A conversion reads and writes every pixel through this chain, so the pixel path is inline
// here: a write checks its bounds, stores, and marks the bitmap changed.

#include "pictures/color.h"
#include "pictures/picture.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>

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
        operator pictures::Color() const noexcept;
        Pixel& operator=(pictures::Color color) noexcept;
        Pixel& operator=(const Pixel& other) noexcept { return *this = static_cast<pictures::Color>(other); }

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

// A picture in memory. A pixel write only stores and marks the bitmap changed; nothing is called on the
// way, so that a loop of writes compiles to plain stores. The change is announced (the signal changed())
// once the event handler that drew returns, by whoever dispatched it: one repaint for the whole
// handler. Code that draws outside any handler is announced at the next dispatch, or calls
// announceChange() itself.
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

    // Announces the pixels written since the last announcement, if any. What it calls may allocate and so
    // throw std::bad_alloc; the bitmap then stays marked, and the next call announces again.
    void announceChange();

signals:
    void changed();

private:
    friend class TCanvas;

    pictures::Color read(int x, int y) const noexcept { return picture_.pixel(x, y); }

    // The picture is asked to store on every path, ahead of the test: it takes its buffer's address before
    // its own bounds test, and a loop of writes then takes it once.
    void write(int x, int y, pictures::Color color) noexcept
    {
        picture_.setPixel(x, y, color);
        // Or-ed in, not set under a test: a loop of writes then has no branch of its own left, and sets
        // the flag once.
        changed_ |= picture_.contains(x, y);
    }

    pictures::Picture picture_{0, 0};
    // Set by a write, cleared by the announcement.
    bool changed_ = false;
};

inline TCanvas::Pixel::operator pictures::Color() const noexcept
{
    return bitmap_->read(x_, y_);
}

inline TCanvas::Pixel& TCanvas::Pixel::operator=(pictures::Color color) noexcept
{
    bitmap_->write(x_, y_, color);
    return *this;
}

// What a picture control shows, as a description gives it (Picture.EmbeddedFile). Its pictures are
// bitmaps, so Bitmap is always there.
class TPicture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QByteArray Data READ Data WRITE loadData)
    Q_PROPERTY(QString EmbeddedFile READ EmbeddedFile WRITE loadEmbeddedFile)

public:
    TBitmap* const Bitmap{&bitmap_};

    // The picture in the form a description's Picture.Data holds it.
    QByteArray Data() const;
    // Loads a description's Picture.Data. Throws std::runtime_error naming what is wrong with it, and then
    // leaves the picture as it was.
    void loadData(const QByteArray& data);

    // The name of the BMP file built into the program that the picture was loaded from, if it was.
    const QString& EmbeddedFile() const noexcept { return embeddedFile_; }
    // Loads the BMP file built into the program under that name, with the same guarantees; the message
    // names the file.
    void loadEmbeddedFile(const QString& name);

private:
    TBitmap bitmap_;
    QString embeddedFile_;
};
