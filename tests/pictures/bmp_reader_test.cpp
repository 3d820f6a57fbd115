#include "bmp_bytes.h"
#include "pictures/bmp.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace pictures {
namespace {

using testing::bmpFile;
using testing::Bytes;
using testing::Header;
using testing::patterned;
using testing::put16;
using testing::put32;
using testing::storedRows;

TEST(ReadBmp, ReadsBlueGreenRedWithTheBottomRowFirst)
{
    // 2 x 2: two pixels of three bytes and two filler bytes a row.
    const Bytes rows{
        1, 2, 3, 4,  5,  6,  0xEE, 0xEE, // bottom row: (0, 1) and (1, 1)
        7, 8, 9, 10, 11, 12, 0xEE, 0xEE, // top row: (0, 0) and (1, 0)
    };
    const Picture picture = readBmp(bmpFile({.width = 2, .height = 2}, rows));
    ASSERT_EQ(picture.width(), 2);
    ASSERT_EQ(picture.height(), 2);
    EXPECT_EQ(picture.pixel(0, 0), RGB(9, 8, 7));
    EXPECT_EQ(picture.pixel(1, 0), RGB(12, 11, 10));
    EXPECT_EQ(picture.pixel(0, 1), RGB(3, 2, 1));
    EXPECT_EQ(picture.pixel(1, 1), RGB(6, 5, 4));
}

struct GoodCase
{
    const char* name;
    int width;
    int height;
    bool topDown = false;
    std::uint32_t infoSize = 40;
    std::size_t gap = 0;
    std::size_t trailing = 0;
};

class ReadBmpGood : public ::testing::TestWithParam<GoodCase>
{
};

TEST_P(ReadBmpGood, DecodesEveryPixel)
{
    const GoodCase& c = GetParam();
    const Picture expected = patterned(c.width, c.height);
    const Header header{.width = c.width, .height = c.topDown ? -c.height : c.height, .infoSize = c.infoSize};
    // Padding that is not zero must be skipped, not read as a pixel.
    const Bytes file = bmpFile(header, storedRows(expected, c.topDown, 0xEE), c.gap, c.trailing);
    EXPECT_EQ(readBmp(file), expected);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ReadBmpGood,
                         ::testing::Values(GoodCase{"Width1Padding1", 1, 3}, GoodCase{"Width2Padding2", 2, 3},
                                           GoodCase{"Width3Padding3", 3, 2},
                                           GoodCase{"Width4NoPadding", 4, 2},
                                           GoodCase{"Width5Padding1", 5, 3}, GoodCase{"OnePixel", 1, 1},
                                           GoodCase{"TopDown", 3, 3, true},
                                           GoodCase{"TopDownOneRow", 5, 1, true},
                                           GoodCase{"GapBeforePixels", 3, 2, false, 40, 7},
                                           GoodCase{"BytesAfterPixels", 3, 2, false, 40, 0, 5},
                                           GoodCase{"InfoHeader108", 3, 2, false, 108},
                                           GoodCase{"InfoHeader124TopDownWithGap", 5, 2, true, 124, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A valid 3 x 2 file to be spoilt: 54 bytes of headers, then two rows of 12 bytes.
Bytes goodFile(const Header& header = {.width = 3, .height = 2})
{
    return bmpFile(header, storedRows(patterned(3, 2), false, 0));
}

struct BadCase
{
    const char* name;
    Bytes file;
    const char* message; // a part of the message that names the problem
};

Bytes spoilt(const std::function<void(Bytes&)>& spoil)
{
    Bytes file = goodFile();
    spoil(file);
    return file;
}

Bytes cut(std::size_t size)
{
    Bytes file = goodFile();
    file.resize(size);
    return file;
}

class ReadBmpBad : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(ReadBmpBad, IsRefusedWithAMessageNamingTheProblem)
{
    const BadCase& c = GetParam();
    try {
        readBmp(c.file);
        FAIL() << "read without complaint";
    } catch (const BmpError& e) {
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << "message: " << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, ReadBmpBad,
    ::testing::Values(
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
                "pixel data cut short: 6 of 3221225472 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pictures
