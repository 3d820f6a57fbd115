/*
 * Pins down how a Picture stores its pixels and answers for them: starting colour, layout in
 * memory, moves, and access outside its bounds. The tests set the two views of a pixel against
 * each other, the Windows colour value that pixel returns and the raw value in the buffer behind
 * stored. Reading outside gives kNoPixel and writing there does nothing, and the same holds for
 * empty and moved-from pictures.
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
    ASSERT_EQ(picture.stored().size(), 6u);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(picture.pixel(x, y), RGB(255, 255, 255));
        }
    }
}

// Stored as a window paints them, 0xFFRRGGBB, column after column, each bottom up; read back in the
// Windows layout.
TEST(Picture, KeepsItsPixelsColumnAfterColumnBottomUpOpaqueWithRedHigh)
{
    Picture picture(3, 2);
    picture.setPixel(2, 0, RGB(1, 2, 3));
    picture.setPixel(0, 1, RGB(4, 5, 6));
    EXPECT_EQ(picture.pixel(2, 0), RGB(1, 2, 3));
    EXPECT_EQ(picture.pixel(0, 1), RGB(4, 5, 6));
    // Each column takes two places, bottom pixel first, so the index is x * height + (height - 1 -
    // y): here 2 * 2 + 1 = 5.
    EXPECT_EQ(picture.storedAt(2, 0), 5U);
    // RGB(1, 2, 3) is 0x00030201 in the Windows layout; storing it swaps red and blue and sets the
    // top byte to 0xFF.
    EXPECT_EQ(picture.stored()[5], 0xFF010203U);
    EXPECT_EQ(picture.storedAt(0, 1), 0U);
    EXPECT_EQ(picture.stored()[0], 0xFF040506U);
    EXPECT_EQ(picture.stored()[1], 0xFFFFFFFFU) << "the pixel above the one written changed";
}

// No pixel can hold a top byte, so a written one is dropped, and no read can give kNoPixel inside.
TEST(Picture, DropsTheTopByteOfAWrittenValue)
{
    Picture picture(1, 1);
    picture.setPixel(0, 0, kNoPixel);
    EXPECT_EQ(picture.pixel(0, 0), kWhite);
    picture.setPixel(0, 0, 0x7F112233);
    EXPECT_EQ(picture.pixel(0, 0), 0x00112233U);
}

// A picture left behind by a move owns no pixels any more, so it must not claim any.
TEST(Picture, MovedFromIsEmpty)
{
    Picture from(3, 2);
    const Picture to(std::move(from));
    EXPECT_EQ(to.width(), 3);
    EXPECT_EQ(from.width(), 0);
    EXPECT_EQ(from.height(), 0);
    EXPECT_TRUE(from.stored().empty());
    EXPECT_EQ(from.pixel(0, 0), kNoPixel);

    // Move assignment is checked apart from construction, with a target that already owns a pixel.
    Picture assigned(1, 1);
    Picture source(2, 2);
    assigned = std::move(source);
    EXPECT_EQ(assigned.width(), 2);
    EXPECT_EQ(source.width(), 0);
    // This position was inside the picture before the move.
    EXPECT_EQ(source.pixel(1, 1), kNoPixel);
}

TEST(Picture, RefusesANegativeSize)
{
    // The other side is valid in both cases, so width and height must each be checked.
    EXPECT_THROW(Picture(-1, 2), std::invalid_argument);
    EXPECT_THROW(Picture(2, -1), std::invalid_argument);
}

struct Outside
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int x;
    int y;
};

class PictureOutside : public ::testing::TestWithParam<Outside>
{
};

TEST_P(PictureOutside, ReadsNoPixelAndIgnoresWrites)
{
    const Outside& c = GetParam();
    Picture picture(4, 3);
    for (int i = 0; i < 12; ++i) {
        // Gives each pixel its own red: i = 7 goes to x 3, y 1.
        picture.setPixel(i % 4, i / 4, RGB(static_cast<std::uint8_t>(i), 0, 0));
    }
    const Picture before = picture;
    EXPECT_EQ(picture.pixel(c.x, c.y), kNoPixel);
    picture.setPixel(c.x, c.y, RGB(0, 0, 0));
    // Compares the whole picture because an unchecked write could land on another pixel: (4, 3)
    // would give index 4 * 3 + 2 - 3 = 11, which belongs to (3, 0).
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
    // Zero is an allowed size, unlike a negative one, and leaves even (0, 0) outside.
    Picture picture(0, 0);
    picture.setPixel(0, 0, RGB(0, 0, 0));
    EXPECT_EQ(picture.pixel(0, 0), kNoPixel);
    EXPECT_TRUE(picture.stored().empty());
}

} // namespace
} // namespace pictures
