/*
 * Checks the pixel buffer that the other picture code builds on: its starting colour, its layout,
 * and what is left after a move. Coordinates outside the picture are harmless by contract: reading
 * gives kNoPixel and writing changes nothing. A zero size is allowed and a negative one throws.
 */
#include "pictures/picture.h"

#include <climits>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <utility>

namespace pictures {
namespace {

TEST(Picture, StartsWhite)
{
    const Picture picture(3, 2);
    EXPECT_EQ(picture.width(), 3);
    EXPECT_EQ(picture.height(), 2);
    ASSERT_EQ(picture.pixels().size(), 6u);
    for (const Color c : picture.pixels()) {
        EXPECT_EQ(c, RGB(255, 255, 255));
    }
}

TEST(Picture, KeepsItsPixelsRowAfterRowInOneBuffer)
{
    Picture picture(3, 2);
    picture.setPixel(2, 0, RGB(1, 2, 3));
    picture.setPixel(0, 1, RGB(4, 5, 6));
    EXPECT_EQ(picture.pixel(2, 0), RGB(1, 2, 3));
    // A pixel lies at y * width + x: (2, 0) at index 2 and (0, 1) at 1 * 3 + 0 = 3.
    EXPECT_EQ(picture.pixels()[2], RGB(1, 2, 3));
    EXPECT_EQ(picture.pixels()[3], RGB(4, 5, 6));
}

// A picture left behind by a move owns no pixels any more, so it must not claim any.
TEST(Picture, MovedFromIsEmpty)
{
    Picture from(3, 2);
    const Picture to(std::move(from));
    EXPECT_EQ(to.width(), 3);
    EXPECT_EQ(from.width(), 0);
    EXPECT_EQ(from.height(), 0);
    EXPECT_TRUE(from.pixels().empty());
    // With the size back at zero even (0, 0) is outside, so the read does not touch the buffer
    // that was given away.
    EXPECT_EQ(from.pixel(0, 0), kNoPixel);

    Picture assigned(1, 1);
    Picture source(2, 2);
    // Move assignment is a separate operation from the move construction above and has to empty
    // its source as well.
    assigned = std::move(source);
    EXPECT_EQ(assigned.width(), 2);
    EXPECT_EQ(source.width(), 0);
    EXPECT_EQ(source.pixel(1, 1), kNoPixel);
}

TEST(Picture, RefusesANegativeSize)
{
    EXPECT_THROW(Picture(-1, 2), std::invalid_argument);
    EXPECT_THROW(Picture(2, -1), std::invalid_argument);
}

struct Outside
{
    const char* name;
    int x;
    int y;
};

// The extreme coordinates matter because y * width + x overflows int for them; the range has to be
// decided before an index is formed.
class PictureOutside : public ::testing::TestWithParam<Outside>
{
};

TEST_P(PictureOutside, ReadsNoPixelAndIgnoresWrites)
{
    const Outside& c = GetParam();
    Picture picture(4, 3);
    for (int i = 0; i < 12; ++i) {
        // Gives each pixel its own red, 0 to 11, in buffer order.
        picture.pixels()[static_cast<std::size_t>(i)] = RGB(static_cast<std::uint8_t>(i), 0, 0);
    }
    const Picture before = picture;
    EXPECT_EQ(picture.pixel(c.x, c.y), kNoPixel);
    // Without a check on x, (4, 0) would land on index 4, the first pixel of the next row, and
    // turn its red of 4 to 0. The comparison below would show that.
    picture.setPixel(c.x, c.y, RGB(0, 0, 0));
    EXPECT_EQ(picture, before);
}

// The picture is 4 x 3.
INSTANTIATE_TEST_SUITE_P(Coordinates, PictureOutside,
                         ::testing::Values(Outside{"LeftOfIt", -1, 0}, Outside{"AboveIt", 0, -1},
                                           Outside{"RightOfIt", 4, 0}, Outside{"BelowIt", 0, 3},
                                           Outside{"BelowRight", 4, 3}, Outside{"AboveLeft", -1, -1},
                                           Outside{"BelowTheLastColumn", 3, 3},
                                           Outside{"RightOfTheLastRow", 4, 2},
                                           Outside{"SmallestX", INT_MIN, 0}, Outside{"SmallestY", 0, INT_MIN},
                                           Outside{"Largest", INT_MAX, INT_MAX}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Picture, WithoutPixelsHasNothingToRead)
{
    Picture picture(0, 0);
    // No coordinate is inside a 0 x 0 picture, so this write must be dropped too.
    picture.setPixel(0, 0, RGB(0, 0, 0));
    EXPECT_EQ(picture.pixel(0, 0), kNoPixel);
    EXPECT_TRUE(picture.pixels().empty());
}

} // namespace
} // namespace pictures
