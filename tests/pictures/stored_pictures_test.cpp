#include "pictures/bmp.h"
#include "tests/cases/bmp_bytes.h"
#include "tests/support/stored_pictures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace pictures {
namespace {

using testing::Bytes;
using testing::storedFile;

constexpr std::size_t kFileSize = 523'190;
constexpr std::size_t kRowBytes = 1'072;

// Both stored files begin with exactly these headers, field by field, little-endian.
const Bytes kHeaders{
    'B',  'M',              // file type
    0xB6, 0xFB, 0x07, 0x00, // file size: 523,190
    0x00, 0x00, 0x00, 0x00, // reserved
    0x36, 0x00, 0x00, 0x00, // pixel data offset: 54
    0x28, 0x00, 0x00, 0x00, // info header size: 40
    0x65, 0x01, 0x00, 0x00, // width: 357
    0xE8, 0x01, 0x00, 0x00, // height: 488, rows bottom-up
    0x01, 0x00,             // planes: 1
    0x18, 0x00,             // bits per pixel: 24
    0x00, 0x00, 0x00, 0x00, // compression: none
    0x80, 0xFB, 0x07, 0x00, // pixel data size: 523,136
    0xC4, 0x0E, 0x00, 0x00, // horizontal resolution: 3,780 pixels per metre
    0xC4, 0x0E, 0x00, 0x00, // vertical resolution: 3,780 pixels per metre
    0x00, 0x00, 0x00, 0x00, // colours used
    0x00, 0x00, 0x00, 0x00, // important colours
};

class StoredFile : public ::testing::TestWithParam<const char*>
{
};

TEST_P(StoredFile, HasTheStoredHeadersAndZeroFillerBytes)
{
    const Bytes file = storedFile(GetParam());
    ASSERT_EQ(file.size(), kFileSize);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 54), kHeaders);
    for (std::size_t row = 0; row < kStoredHeight; ++row) {
        EXPECT_EQ(file[54 + row * kRowBytes + kRowBytes - 1], 0) << "row " << row;
    }
}

TEST_P(StoredFile, IsWhatTheWriterMakesOfWhatTheReaderReads)
{
    const Bytes file = storedFile(GetParam());
    EXPECT_EQ(writeBmp(readBmp(file)), file);
}

INSTANTIATE_TEST_SUITE_P(Both, StoredFile, ::testing::Values("source.bmp", "target.bmp"),
                         [](const auto& info) { return std::string(info.param).substr(0, 6); });

Color storedColor(const Bytes& file, std::size_t at)
{
    return RGB(file[at + 2], file[at + 1], file[at]);
}

TEST(StoredSource, TopRowIsStoredLastAndBottomRowFirst)
{
    const Bytes file = storedFile("source.bmp");
    const Picture source = readBmp(file);
    ASSERT_EQ(source.width(), kStoredWidth);
    ASSERT_EQ(source.height(), kStoredHeight);
    const std::size_t lastRow = 54 + (kStoredHeight - 1) * kRowBytes;
    EXPECT_EQ(source.pixel(0, 0), storedColor(file, lastRow));
    EXPECT_EQ(source.pixel(0, kStoredHeight - 1), storedColor(file, 54));
    // The rightmost pixel of a row ends just before its filler byte.
    EXPECT_EQ(source.pixel(kStoredWidth - 1, 0), storedColor(file, lastRow + kRowBytes - 4));
    EXPECT_EQ(source.pixel(kStoredWidth - 1, kStoredHeight - 1), storedColor(file, 54 + kRowBytes - 4));
    // The corners of the source differ, so the checks above could tell the rows apart.
    EXPECT_NE(source.pixel(0, 0), source.pixel(0, kStoredHeight - 1));
}

// Every pixel's colour value, row after row.
std::vector<Color> colorsOf(const Picture& picture)
{
    std::vector<Color> colors;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            colors.push_back(picture.pixel(x, y));
        }
    }
    return colors;
}

TEST(StoredSource, IsGrayscaleInExactly209LevelsFrom30To255)
{
    const Picture source = readBmp(storedFile("source.bmp"));
    std::set<int> levels;
    for (const Color c : colorsOf(source)) {
        ASSERT_EQ(GetRValue(c), GetGValue(c));
        ASSERT_EQ(GetRValue(c), GetBValue(c));
        levels.insert(GetRValue(c));
    }
    EXPECT_EQ(levels.size(), 209u);
    EXPECT_EQ(*levels.begin(), 30);
    EXPECT_EQ(*levels.rbegin(), 255);
}

TEST(StoredSource, LiesLargelyOnBothSidesOfTheThreshold)
{
    const std::vector<Color> source = colorsOf(readBmp(storedFile("source.bmp")));
    const auto bright =
        std::count_if(source.begin(), source.end(), [](Color c) { return GetRValue(c) > 127; });
    const auto all = static_cast<long>(source.size());
    EXPECT_GT(bright, all / 4);
    EXPECT_LT(bright, all * 3 / 4);
}

TEST(StoredTarget, IsWhiteAtEveryPixel)
{
    const Picture target = readBmp(storedFile("target.bmp"));
    ASSERT_EQ(target.width(), kStoredWidth);
    ASSERT_EQ(target.height(), kStoredHeight);
    int white = 0;
    for (int y = 0; y < kStoredHeight; ++y) {
        for (int x = 0; x < kStoredWidth; ++x) {
            white += target.pixel(x, y) == RGB(255, 255, 255) ? 1 : 0;
        }
    }
    EXPECT_EQ(white, 174'216);
}

} // namespace
} // namespace pictures
