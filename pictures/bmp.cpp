/*
 * Converts between the bytes of an uncompressed 24-bit BMP file and a Picture, in both directions.
 * The reader works as a chain of checks, each making the next step's byte reads and arithmetic
 * valid, so their order matters; pixels are converted only once every check has passed. The writer
 * emits one fixed layout that the reader accepts: a 40-byte info header, pixels straight after it,
 * rows bottom-up. Both share the field offsets and the row size calculation, and both report
 * failure by throwing BmpError through one helper.
 */
#include "pictures/bmp.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

namespace pictures {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kWrittenInfoHeaderSize = 40;
constexpr std::uint32_t kPixelsPerMetre = 3780; // 96 pixels per inch
constexpr int kBytesPerPixel = 3;

// Field offsets, counted from the start of the file.
constexpr std::size_t kSignatureAt = 0;
constexpr std::size_t kFileSizeAt = 2;
constexpr std::size_t kPixelOffsetAt = 10;
constexpr std::size_t kInfoSizeAt = 14;
constexpr std::size_t kWidthAt = 18;
constexpr std::size_t kHeightAt = 22;
constexpr std::size_t kPlanesAt = 26;
constexpr std::size_t kBitDepthAt = 28;
constexpr std::size_t kCompressionAt = 30;
constexpr std::size_t kImageSizeAt = 34;
constexpr std::size_t kXResolutionAt = 38;
constexpr std::size_t kYResolutionAt = 42;

// Fields are stored low byte first: the bytes 18 00 (hex) read as 24. Nothing is checked here, so
// the caller must know that the file reaches at + 1.
std::uint16_t read16(std::span<const std::uint8_t> file, std::size_t at)
{
    return static_cast<std::uint16_t>(file[at] | file[at + 1] << 8);
}

std::uint32_t read32(std::span<const std::uint8_t> file, std::size_t at)
{
    // Each byte is widened to an unsigned 32-bit value before its shift; otherwise it would be
    // promoted to a signed int, and a top byte of 0x80 or more would reach the sign bit.
    return std::uint32_t{file[at]} | std::uint32_t{file[at + 1]} << 8 | std::uint32_t{file[at + 2]} << 16 |
           std::uint32_t{file[at + 3]} << 24;
}

std::int32_t readSigned32(std::span<const std::uint8_t> file, std::size_t at)
{
    return static_cast<std::int32_t>(read32(file, at)); // two's complement, defined since C++20
}

void write16(std::vector<std::uint8_t>& file, std::size_t at, std::uint16_t value)
{
    file[at] = static_cast<std::uint8_t>(value);
    file[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void write32(std::vector<std::uint8_t>& file, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        file[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// Bytes of one stored row: three per pixel, padded to a multiple of four.
constexpr std::uint64_t rowStride(std::uint64_t width)
{
    // Adding 3 before the division rounds up to the next multiple of four: a width of 2 gives 6
    // bytes, stored as 8, while a width of 4 gives 12 and needs no filler.
    return (width * kBytesPerPixel + 3) / 4 * 4;
}

// Every size the writer can meet fits the 32-bit size fields of a BMP file.
static_assert(kFileHeaderSize + kWrittenInfoHeaderSize + rowStride(kMaxBmpDimension) * kMaxBmpDimension <=
              UINT32_MAX);

// Being noreturn, it lets the code after a failed check rely on the condition, and lets readBmp
// end in its catch block without returning a value.
[[noreturn]] void refuse(const std::string& message)
{
    throw BmpError(message);
}

// The stored value is named in the message; the height's sign only gives the order of the rows.
void checkDimension(const char* name, std::int64_t stored, std::int64_t magnitude)
{
    // Zero fails here for either dimension. A negative width fails too, since it is passed as its
    // own magnitude, while a height of -5 arrives as 5 and passes.
    if (magnitude < 1 || magnitude > kMaxBmpDimension) {
        refuse(std::string(name) + " " + std::to_string(stored) + " is out of range");
    }
}

bool isKnownInfoHeaderSize(std::uint32_t size)
{
    // The fields read below lie at the same offsets in all three headers, so the longer ones need
    // no code of their own.
    return size == 40 || size == 108 || size == 124;
}

// Converts one stored row of blue, green and red bytes into row y of the picture.
void convertRow(const std::uint8_t* in, Picture& picture, int y) noexcept
{
    // The file has no alpha, so the top byte is set to FF. Only width * 3 bytes are read, which
    // leaves the row's filler untouched.
    StoredPixel* const out = picture.stored().data();
    for (int x = 0; x < picture.width(); ++x, in += kBytesPerPixel) {
        out[picture.storedAt(x, y)] =
            0xFF000000 | std::uint32_t{in[2]} << 16 | std::uint32_t{in[1]} << 8 | std::uint32_t{in[0]};
    }
}

} // namespace

Picture readBmp(std::span<const std::uint8_t> file)
{
    // The size test comes first so that the two signature bytes are indexed only when they exist.
    if (file.size() < 2 || file[kSignatureAt] != 'B' || file[kSignatureAt + 1] != 'M') {
        refuse("not a BMP file (signature)");
    }
    if (file.size() < kInfoSizeAt + 4) {
        refuse("BMP headers cut short: " + std::to_string(file.size()) + " bytes");
    }
    const std::uint32_t infoSize = read32(file, kInfoSizeAt);
    if (!isKnownInfoHeaderSize(infoSize)) {
        refuse("unsupported info header size " + std::to_string(infoSize));
    }
    const std::uint64_t headersEnd = kFileHeaderSize + infoSize;
    // Past this check the file holds at least 14 + 40 = 54 bytes, so the fixed fields below can be
    // read without further size tests.
    if (file.size() < headersEnd) {
        refuse("BMP headers cut short: " + std::to_string(file.size()) + " of " + std::to_string(headersEnd) +
               " bytes");
    }

    const std::uint16_t planes = read16(file, kPlanesAt);
    if (planes != 1) {
        refuse("planes must be 1, not " + std::to_string(planes));
    }
    const std::uint16_t bitDepth = read16(file, kBitDepthAt);
    if (bitDepth != 24) {
        refuse("bit depth " + std::to_string(bitDepth) + " is not supported (only 24)");
    }
    const std::uint32_t compression = read32(file, kCompressionAt);
    if (compression != 0) {
        refuse("compressed BMP files are not supported (compression " + std::to_string(compression) + ")");
    }

    const std::int64_t width = readSigned32(file, kWidthAt);
    // Held in 64 bits because the smallest 32-bit value, -2^31, has no positive counterpart in 32
    // bits and is negated below, before its range is checked.
    const std::int64_t storedHeight = readSigned32(file, kHeightAt);
    const bool bottomUp = storedHeight > 0;
    const std::int64_t height = bottomUp ? storedHeight : -storedHeight;
    checkDimension("width", width, width);
    checkDimension("height", storedHeight, height);

    const std::uint64_t pixelOffset = read32(file, kPixelOffsetAt);
    if (pixelOffset < headersEnd) {
        refuse("pixel data offset " + std::to_string(pixelOffset) + " lies inside the headers");
    }
    // An offset equal to the file size passes and is then refused as cut short with 0 bytes
    // present. A larger one must stop here, or the unsigned subtraction below would wrap to a huge
    // count.
    if (pixelOffset > file.size()) {
        refuse("pixel data offset " + std::to_string(pixelOffset) + " lies past the end of the file (" +
               std::to_string(file.size()) + " bytes)");
    }
    const std::uint64_t stride = rowStride(static_cast<std::uint64_t>(width));
    const std::uint64_t needed = stride * static_cast<std::uint64_t>(height); // below 2^32: no overflow
    const std::uint64_t present = file.size() - pixelOffset;
    // Bytes beyond the last row are accepted and ignored. A 2 x 3 picture needs 8 * 3 = 24 bytes,
    // filler of the last row included.
    if (present < needed) {
        refuse("pixel data cut short: " + std::to_string(present) + " of " + std::to_string(needed) +
               " bytes");
    }

    // The file holds at least three bytes for every pixel, so the picture (four bytes a pixel) is at most
    // a third larger than the file. Only the allocation can throw here.
    try {
        // Built with the Unset tag, so the loop below has to give every pixel its value before the
        // picture is returned.
        Picture picture(static_cast<int>(width), static_cast<int>(height), Picture::Unset{});
        const auto h = static_cast<std::size_t>(height);
        const std::uint8_t* const data = file.data() + pixelOffset;
        for (std::size_t y = 0; y < h; ++y) {
            // In a bottom-up file of 3 rows, picture row 0 comes from stored row 2 and row 2 from
            // stored row 0.
            const std::size_t storedRow = bottomUp ? h - 1 - y : y;
            convertRow(data + storedRow * stride, picture, static_cast<int>(y));
        }
        return picture;
    } catch (const std::bad_alloc&) {
        // Running out of memory leaves as BmpError too, so a caller handles it like any other
        // refusal.
        refuse("not enough memory for " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
    }
}

std::vector<std::uint8_t> writeBmp(const Picture& picture)
{
    const int width = picture.width();
    const int height = picture.height();
    // The same limits as the reader's, so an empty picture is refused. They also keep the sizes
    // below within 32 bits, which the narrowing casts rely on.
    if (width < 1 || width > kMaxBmpDimension || height < 1 || height > kMaxBmpDimension) {
        refuse("a picture of " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels cannot be written as BMP");
    }
    const std::uint64_t stride = rowStride(static_cast<std::uint64_t>(width));
    const std::uint64_t pixelBytes = stride * static_cast<std::uint64_t>(height);
    const std::uint64_t pixelOffset = kFileHeaderSize + kWrittenInfoHeaderSize;
    const std::uint64_t fileSize = pixelOffset + pixelBytes;

    // A 2 x 1 picture takes 54 + 8 = 62 bytes. The zero fill matters, since some fields and the
    // row filler are never written.
    std::vector<std::uint8_t> file(static_cast<std::size_t>(fileSize), 0);
    file[kSignatureAt] = 'B';
    file[kSignatureAt + 1] = 'M';
    write32(file, kFileSizeAt, static_cast<std::uint32_t>(fileSize));
    write32(file, kPixelOffsetAt, static_cast<std::uint32_t>(pixelOffset));
    write32(file, kInfoSizeAt, kWrittenInfoHeaderSize);
    write32(file, kWidthAt, static_cast<std::uint32_t>(width));
    write32(file, kHeightAt, static_cast<std::uint32_t>(height)); // positive: rows bottom-up
    write16(file, kPlanesAt, 1);
    write16(file, kBitDepthAt, 24);
    write32(file, kImageSizeAt, static_cast<std::uint32_t>(pixelBytes));
    write32(file, kXResolutionAt, kPixelsPerMetre);
    write32(file, kYResolutionAt, kPixelsPerMetre);
    // Compression, colours used and important colours stay 0, and so do the filler bytes of each row.

    const StoredPixel* const pixels = picture.stored().data();
    for (int y = 0; y < height; ++y) {
        const auto storedRow = static_cast<std::size_t>(height - 1 - y);
        std::uint8_t* out = file.data() + pixelOffset + storedRow * stride;
        for (int x = 0; x < width; ++x, out += kBytesPerPixel) {
            const StoredPixel pixel = pixels[picture.storedAt(x, y)];
            // Blue, green, red, the reverse of convertRow. The pixel's top byte is dropped, and
            // reading the file back sets it to FF.
            out[0] = static_cast<std::uint8_t>(pixel);
            out[1] = static_cast<std::uint8_t>(pixel >> 8);
            out[2] = static_cast<std::uint8_t>(pixel >> 16);
        }
    }
    return file;
}

} // namespace pictures
