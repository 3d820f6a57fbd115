/*
 * Starts from one small valid 24-bit file and breaks it in one respect per case, by overwriting a
 * header field or shortening the file; cases that need other headers or pixel bytes call bmpFile
 * directly or list their bytes. goodFile is the common starting point, spoilt and cut each change
 * a fresh copy of it, and malformedBmpFiles collects the results in one table. Numbers in the
 * expected messages follow from the 78 bytes of the good file, so its dimensions and those
 * messages have to change together.
 */
#pragma once

// Malformed BMP files, each with the part of the message that must name its problem: the reader's
// table test checks the messages, and the fuzzers take the files as seeds (fuzz/make_seeds.cpp).

#include "bmp_bytes.h"
#include "pictures/bmp.h"

#include <functional>
#include <vector>

namespace pictures::testing {

// A valid 3 x 2 file to be spoilt: 54 bytes of headers, then two rows of 12 bytes.
inline Bytes goodFile(const Header& header = {.width = 3, .height = 2})
{
    // The pixels are those of a 3 x 2 picture whatever the header says, so a header with other
    // dimensions gives a file whose claim and data disagree. Each row is 3 x 3 = 9 bytes, padded
    // with zeros to 12, which makes 54 + 24 = 78 bytes in all.
    return bmpFile(header, storedRows(patterned(3, 2), false, 0));
}

struct BadCase
{
    // Not owned, like message below: both must point to strings that outlive the table, as
    // literals do.
    const char* name;
    Bytes file;
    const char* message; // a part of the message that names the problem
};

// The callback edits its own copy in place, so cases cannot affect one another. Offsets passed to
// put16 and put32 are those bmpFile writes: 10 pixel offset, 14 info header size, 18 width, 22
// height, 26 planes, 28 bit depth, 30 compression.
inline Bytes spoilt(const std::function<void(Bytes&)>& spoil)
{
    Bytes file = goodFile();
    spoil(file);
    return file;
}

// Only the end of the file goes: the headers that remain still state the full sizes. A size above
// 78 would lengthen the file with zeros instead.
inline Bytes cut(std::size_t size)
{
    Bytes file = goodFile();
    file.resize(size);
    return file;
}

// Messages spell out the limit as a number, 32769 being kMaxBmpDimension + 1, so a new limit needs
// new texts here. Negative values are stored in two's complement, and a negative height means
// top-down rows: -3 still claims three rows.
inline std::vector<BadCase> malformedBmpFiles()
{
    // How the numbers arise: an info header of 124 needs 14 + 124 = 138 bytes; offset 60 leaves 78
    // - 60 = 18; width 5 takes 15 bytes padded to 16, twice, so 32; height 3 takes 3 x 12 = 36.
    // The largest claim, 32768 x 3 x 32768 = 3221225472, is within the dimension limits but above
    // the signed 32-bit range, so it tests the size arithmetic as well as the comparison with the
    // data.
    return {
        BadCase{"Empty", {}, "not a BMP file (signature)"}, BadCase{"OneByte", {'B'}, "signature"},
        BadCase{"WrongSignature", spoilt([](Bytes& f) { f[1] = 'A'; }), "signature"},
        BadCase{"OnlySignature", cut(2), "headers cut short"},
        BadCase{"FileHeaderOnly", cut(14), "headers cut short"},
        BadCase{"InfoHeaderCutShort", cut(40), "headers cut short: 40 of 54 bytes"},
        BadCase{"InfoHeader12", spoilt([](Bytes& f) { put32(f, 14, 12); }),
                "unsupported info header size 12"},
        BadCase{"InfoHeader64", spoilt([](Bytes& f) { put32(f, 14, 64); }),
                "unsupported info header size 64"},
        BadCase{"InfoHeaderHuge", spoilt([](Bytes& f) { put32(f, 14, 0xFFFFFFFF); }),
                "unsupported info header size 4294967295"},
        BadCase{"InfoHeader124BeyondTheFile", spoilt([](Bytes& f) { put32(f, 14, 124); }),
                "headers cut short: 78 of 138 bytes"},
        BadCase{"Planes0", spoilt([](Bytes& f) { put16(f, 26, 0); }), "planes must be 1, not 0"},
        BadCase{"Planes2", spoilt([](Bytes& f) { put16(f, 26, 2); }), "planes must be 1, not 2"},
        BadCase{"BitDepth8", spoilt([](Bytes& f) { put16(f, 28, 8); }), "bit depth 8 is not supported"},
        BadCase{"BitDepth32", spoilt([](Bytes& f) { put16(f, 28, 32); }), "bit depth 32 is not supported"},
        BadCase{"BitDepth0", spoilt([](Bytes& f) { put16(f, 28, 0); }), "bit depth 0 is not supported"},
        BadCase{"RunLength", spoilt([](Bytes& f) { put32(f, 30, 1); }),
                "compressed BMP files are not supported"},
        BadCase{"BitFields", spoilt([](Bytes& f) { put32(f, 30, 3); }), "compressed"},
        BadCase{"Jpeg", spoilt([](Bytes& f) { put32(f, 30, 4); }), "compressed"},
        BadCase{"Width0", spoilt([](Bytes& f) { put32(f, 18, 0); }), "width 0 is out of range"},
        BadCase{"WidthNegative", spoilt([](Bytes& f) { put32(f, 18, static_cast<std::uint32_t>(-3)); }),
                "width -3 is out of range"},
        BadCase{"WidthAboveTheLimit", spoilt([](Bytes& f) { put32(f, 18, kMaxBmpDimension + 1); }),
                "width 32769 is out of range"},
        // Its pixel bytes, 3 x 2^32, are 0 in 32-bit arithmetic: the dimensions must be refused first.
        BadCase{"ClaimOverflowing32Bits", bmpFile({.width = 65536, .height = 65536}, Bytes(16, 0)),
                "width 65536 is out of range"},
        BadCase{"WidthLargest", spoilt([](Bytes& f) { put32(f, 18, 0x7FFFFFFF); }),
                "width 2147483647 is out of range"},
        BadCase{"WidthSmallest", spoilt([](Bytes& f) { put32(f, 18, 0x80000000); }),
                "width -2147483648 is out of range"},
        BadCase{"Height0", spoilt([](Bytes& f) { put32(f, 22, 0); }), "height 0 is out of range"},
        BadCase{"HeightAboveTheLimit", spoilt([](Bytes& f) { put32(f, 22, kMaxBmpDimension + 1); }),
                "height 32769 is out of range"},
        BadCase{"TopDownHeightAboveTheLimit",
                spoilt([](Bytes& f) { put32(f, 22, static_cast<std::uint32_t>(-kMaxBmpDimension - 1)); }),
                "height -32769 is out of range"},
        BadCase{"HeightSmallest", spoilt([](Bytes& f) { put32(f, 22, 0x80000000); }),
                "height -2147483648 is out of range"},
        BadCase{"OffsetZero", spoilt([](Bytes& f) { put32(f, 10, 0); }),
                "pixel data offset 0 lies inside the headers"},
        BadCase{"OffsetInsideInfoHeader", spoilt([](Bytes& f) { put32(f, 10, 30); }),
                "pixel data offset 30 lies inside the headers"},
        BadCase{"OffsetOneBeforeThePixels", spoilt([](Bytes& f) { put32(f, 10, 53); }),
                "pixel data offset 53 lies inside the headers"},
        BadCase{"OffsetInsideLongerInfoHeader",
                bmpFile({.width = 3, .height = 2, .infoSize = 108, .pixelOffset = 100}, Bytes(24, 0)),
                "pixel data offset 100 lies inside the headers"},
        BadCase{"OffsetPastTheEnd", spoilt([](Bytes& f) { put32(f, 10, 79); }),
                "pixel data offset 79 lies past the end of the file (78 bytes)"},
        BadCase{"OffsetFarPastTheEnd", spoilt([](Bytes& f) { put32(f, 10, 0xFFFFFFFF); }), "past the end"},
        BadCase{"NoPixelData", cut(54), "pixel data cut short: 0 of 24 bytes"},
        BadCase{"LastPaddingMissing", cut(77), "pixel data cut short: 23 of 24 bytes"},
        BadCase{"OffsetLeavesTooLittle", spoilt([](Bytes& f) { put32(f, 10, 60); }),
                "pixel data cut short: 18 of 24 bytes"},
        BadCase{"TallerThanTheData", spoilt([](Bytes& f) { put32(f, 22, 3); }),
                "pixel data cut short: 24 of 36 bytes"},
        BadCase{"TopDownTallerThanTheData",
                spoilt([](Bytes& f) { put32(f, 22, static_cast<std::uint32_t>(-3)); }),
                "pixel data cut short: 24 of 36 bytes"},
        BadCase{"WiderThanTheData", spoilt([](Bytes& f) { put32(f, 18, 5); }),
                "pixel data cut short: 24 of 32 bytes"},
        BadCase{"LargestClaimInASmallFile",
                bmpFile({.width = kMaxBmpDimension, .height = -kMaxBmpDimension}, Bytes(6, 0)),
                "pixel data cut short: 6 of 3221225472 bytes"}};
}

} // namespace pictures::testing
