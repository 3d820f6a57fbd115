/*
 * Feeds readBmp files that are put together in memory. One small file is written out byte by byte
 * to fix the colour and row order; a table of good files varies width, row direction, header size
 * and extra bytes around the pixels, and each must decode to the pattern it was made from.
 * Malformed files must be refused with a BmpError whose message contains the expected words.
 */
#include "pictures/bmp.h"
#include "tests/cases/bmp_bytes.h"
#include "tests/cases/bmp_refusals.h"

#include <gtest/gtest.h>
#include <string>

namespace pictures {
namespace {

using testing::BadCase;
using testing::bmpFile;
using testing::Bytes;
using testing::Header;
using testing::patterned;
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
    // The second stored row is the picture's row 0, and its first bytes 7, 8, 9 are blue, green
    // and red, hence RGB(9, 8, 7).
    EXPECT_EQ(picture.pixel(0, 0), RGB(9, 8, 7));
    EXPECT_EQ(picture.pixel(1, 0), RGB(12, 11, 10));
    EXPECT_EQ(picture.pixel(0, 1), RGB(3, 2, 1));
    EXPECT_EQ(picture.pixel(1, 1), RGB(6, 5, 4));
}

// The defaults describe a plain file: rows bottom-up, a 40-byte info header, and nothing between
// or after. Cases are filled in by position, so one that sets a later field must repeat the
// defaults before it.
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
    // A negative height marks rows stored top-down. storedRows gets the same flag below, so header
    // and byte order agree.
    const Header header{.width = c.width, .height = c.topDown ? -c.height : c.height, .infoSize = c.infoSize};
    // Padding that is not zero must be skipped, not read as a pixel.
    const Bytes file = bmpFile(header, storedRows(expected, c.topDown, 0xEE), c.gap, c.trailing);
    EXPECT_EQ(readBmp(file), expected);
}

// Rows are filled up to a multiple of four bytes: width 5 takes 15 bytes and one filler byte,
// width 4 takes 12 and none.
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

class ReadBmpBad : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(ReadBmpBad, IsRefusedWithAMessageNamingTheProblem)
{
    const BadCase& c = GetParam();
    try {
        readBmp(c.file);
        // Reached only if readBmp returns. FAIL records the failure and leaves the function, so
        // the handler below does not see it.
        FAIL() << "read without complaint";
    } catch (const BmpError& e) {
        // Looks for the words anywhere in the message, so the text around them may change.
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << "message: " << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Malformed, ReadBmpBad, ::testing::ValuesIn(testing::malformedBmpFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pictures
