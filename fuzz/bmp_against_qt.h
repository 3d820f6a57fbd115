#pragma once

// Our BMP reader judged by an independent one, Qt's own BMP decoder. Where both read a file they must
// give the same picture, pixel for pixel. Where only one of them reads it, the file must fall into one
// of the differences listed below, each examined and with its reason; any other disagreement is a
// broken promise, as a crash would be.

#include "fuzz/reader_checks.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace reader_checks {

namespace bmp_against_qt {

// The header fields as the file states them, read here on their own so that the differences below
// do not depend on the reader they judge. A field the file is too short to hold is absent.
class StatedHeader
{
public:
    explicit StatedHeader(std::span<const std::uint8_t> file) : file_(file) {}

    std::size_t fileSize() const { return file_.size(); }
    std::optional<std::uint32_t> pixelOffset() const { return field(10, 4); }
    std::optional<std::uint32_t> infoSize() const { return field(14, 4); }
    std::optional<std::int32_t> width() const { return signedField(18); }
    std::optional<std::int32_t> height() const { return signedField(22); }
    std::optional<std::uint32_t> bitDepth() const { return field(28, 2); }
    std::optional<std::uint32_t> compression() const { return field(30, 4); }

private:
    std::optional<std::uint32_t> field(std::size_t at, std::size_t size) const
    {
        if (file_.size() < at + size) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            value |= std::uint32_t{file_[at + i]} << (8 * i);
        }
        return value;
    }

    std::optional<std::int32_t> signedField(std::size_t at) const
    {
        const auto value = field(at, 4);
        return value ? std::optional(static_cast<std::int32_t>(*value)) : std::nullopt;
    }

    std::span<const std::uint8_t> file_;
};

// A difference we accept, why, and the test of whether a file falls into it.
struct SettledDifference
{
    const char* name;
    const char* reason;
    bool (*applies)(const StatedHeader& header);
};

inline std::uint64_t magnitude(std::int32_t value)
{
    return value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                     : static_cast<std::uint64_t>(value);
}

// Where the headers end, by the stated size of the info header.
inline std::optional<std::uint64_t> headersEnd(const StatedHeader& h)
{
    return h.infoSize() ? std::optional(std::uint64_t{14} + *h.infoSize()) : std::nullopt;
}

// The bytes that rows of 24-bit pixels of the stated size take, each padded to four bytes.
inline std::optional<std::uint64_t> pixelBytes(const StatedHeader& h)
{
    if (!h.width() || !h.height()) {
        return std::nullopt;
    }
    return (magnitude(*h.width()) * 3 + 3) / 4 * 4 * magnitude(*h.height());
}

// Files that Qt reads and we refuse. Qt is the more lenient reader: it reads what it can of a file
// whose fields contradict each other or the file's size, where we refuse it whole.
inline constexpr std::array kOnlyQtReads{
    SettledDifference{"another info header size",
                      "Qt reads 64-byte OS/2 headers too, and for a size it does not know the fields at the "
                      "40-byte header's places; we read the 40, 108 and 124-byte headers only",
                      [](const StatedHeader& h) {
                          return h.infoSize() && *h.infoSize() != 40 && *h.infoSize() != 108 &&
                                 *h.infoSize() != 124;
                      }},
    SettledDifference{"another pixel format",
                      "Qt reads 32 bits a pixel, and other depths and compressions; we read 24-bit "
                      "uncompressed pixels only, the stored pictures' format",
                      [](const StatedHeader& h) {
                          return h.bitDepth() && h.compression() &&
                                 (*h.bitDepth() != 24 || *h.compression() != 0);
                      }},
    SettledDifference{"a dimension above ours",
                      "Qt reads pictures up to its allocation limit; we read at most 32,768 pixels each way, "
                      "which keeps every size below 2^32 bytes",
                      [](const StatedHeader& h) {
                          const auto above = [](std::optional<std::int32_t> d) {
                              return d && magnitude(*d) > std::uint64_t{pictures::kMaxBmpDimension};
                          };
                          return above(h.width()) || above(h.height());
                      }},
    SettledDifference{"the pixels said to start inside the headers",
                      "Qt reads pixels from there; we refuse a file whose pixel data overlaps its headers",
                      [](const StatedHeader& h) {
                          return h.pixelOffset() && headersEnd(h) && *h.pixelOffset() < *headersEnd(h);
                      }},
    SettledDifference{
        "the pixels said to start past the end",
        "Qt's seek there fails and it reads the pixels from the end of the headers; we "
        "refuse an offset that points nowhere",
        [](const StatedHeader& h) { return h.pixelOffset() && *h.pixelOffset() > h.fileSize(); }},
    SettledDifference{"pixel data cut short",
                      "Qt reads what rows there are and leaves the rest of its picture unset; we refuse a "
                      "file that does not hold every pixel",
                      [](const StatedHeader& h) {
                          return h.pixelOffset() && pixelBytes(h) && *h.pixelOffset() <= h.fileSize() &&
                                 h.fileSize() - *h.pixelOffset() < *pixelBytes(h);
                      }},
};

// Files that we read and Qt refuses.
inline const std::array kOnlyWeRead{
    SettledDifference{"a picture above Qt's allocation limit",
                      "Qt refuses a picture of more than its allocation limit (QImageReader, 128 MiB by "
                      "default) of 4-byte pixels; we read up to 32,768 x 32,768 pixels, which a file of "
                      "100 MB reaches",
                      [](const StatedHeader& h) {
                          return h.width() && h.height() &&
                                 magnitude(*h.width()) * magnitude(*h.height()) * 4 >
                                     std::uint64_t(QImageReader::allocationLimit()) << 20;
                      }},
};

inline std::optional<pictures::Picture> readWithQt(std::span<const std::uint8_t> file)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()),
                                               static_cast<qsizetype>(file.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // With the format named and detection off, no other decoder gets the file.
    QImageReader reader(&buffer, "BMP");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        return std::nullopt;
    }
    pictures::Picture picture(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            picture.setPixel(x, y,
                             pictures::RGB(static_cast<std::uint8_t>(qRed(row[x])),
                                           static_cast<std::uint8_t>(qGreen(row[x])),
                                           static_cast<std::uint8_t>(qBlue(row[x]))));
        }
    }
    return picture;
}

// Our reader's refusal, for a message.
inline std::string refusalOf(std::span<const std::uint8_t> file)
{
    try {
        pictures::readBmp(file);
    } catch (const pictures::BmpError& error) {
        return error.what();
    }
    return "read";
}

template <std::size_t N>
const SettledDifference* settledBy(const std::array<SettledDifference, N>& differences,
                                   const StatedHeader& header)
{
    for (const SettledDifference& difference : differences) {
        if (difference.applies(header)) {
            return &difference;
        }
    }
    return nullptr;
}

} // namespace bmp_against_qt

struct Judged
{
    Outcome outcome;
    const bmp_against_qt::SettledDifference* settledBy; // null where both readers agree
};

// Our reader keeps its own promise (checkBmp) and agrees with Qt's, or the file falls into one of the
// settled differences.
inline Judged checkBmpAgainstQt(std::span<const std::uint8_t> file)
{
    using namespace bmp_against_qt;
    const Outcome ours = checkBmp(file);
    const std::optional<pictures::Picture> qts = readWithQt(file);
    const StatedHeader header(file);
    if (ours == Outcome::read && qts) {
        if (pictures::readBmp(file) != *qts) {
            throw BrokenPromise("our reader and Qt's read different pictures");
        }
        return {ours, nullptr};
    }
    if (ours == Outcome::read) {
        if (const auto* difference = settledBy(kOnlyWeRead, header)) {
            return {ours, difference};
        }
        throw BrokenPromise("we read a file that Qt refuses, in no settled difference");
    }
    if (qts) {
        if (const auto* difference = settledBy(kOnlyQtReads, header)) {
            return {ours, difference};
        }
        throw BrokenPromise("Qt reads a file that we refuse (" + refusalOf(file) +
                            "), in no settled difference");
    }
    return {ours, nullptr};
}

} // namespace reader_checks
