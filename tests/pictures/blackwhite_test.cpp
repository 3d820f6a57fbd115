/*
 * Tests the rule that makes a colour black or white by its red byte, and the conversion that
 * applies it to a whole picture. Table cases check the rule, and a fixture converts the stored
 * source picture and compares the result pixel by pixel. The last tests hand convertToBlackWhite
 * callbacks that record their calls or throw. That works because the conversion reaches pixels
 * only through the read and write functions it is given, so its order and its behaviour on failure
 * can be observed from outside.
 */
#include "pictures/blackwhite.h"
#include "pictures/bmp.h"
#include "tests/support/stored_pictures.h"

#include <gtest/gtest.h>
#include <span>
#include <stdexcept>
#include <vector>

namespace pictures {
namespace {

using testing::storedFile;

static_assert(blackOrWhite(RGB(128, 0, 0)) == RGB(255, 255, 255), "the rule is usable at compile time");

struct RuleCase
{
    Color source;
    Color expected;
};

class BlackOrWhite : public ::testing::TestWithParam<RuleCase>
{
};

TEST_P(BlackOrWhite, DecidesOnRedAlone)
{
    EXPECT_EQ(blackOrWhite(GetParam().source), GetParam().expected);
}

constexpr Color kBlackResult = RGB(0, 0, 0);
constexpr Color kWhiteResult = RGB(255, 255, 255);

// The grey cases place the threshold between 127 and 128. The mixed ones set green and blue
// against red: RGB(127, 255, 255) is bright but must become black, so a rule using brightness
// would fail.
INSTANTIATE_TEST_SUITE_P(
    Red, BlackOrWhite,
    ::testing::Values(RuleCase{RGB(0, 0, 0), kBlackResult}, RuleCase{RGB(127, 127, 127), kBlackResult},
                      RuleCase{RGB(128, 128, 128), kWhiteResult}, RuleCase{RGB(255, 255, 255), kWhiteResult},
                      RuleCase{RGB(200, 10, 20), kWhiteResult}, RuleCase{RGB(128, 0, 0), kWhiteResult},
                      RuleCase{RGB(127, 255, 255), kBlackResult}, RuleCase{RGB(0, 255, 255), kBlackResult}));

// Runs the conversion from one picture into another through their pixel accessors.
void convert(const Picture& source, Picture& target)
{
    convertToBlackWhite([&](int x, int y) { return source.pixel(x, y); },
                        [&](int x, int y, Color c) { target.setPixel(x, y, c); });
}

// A target that no conversion result can look like, so that a pixel left unwritten shows.
Picture unwrittenTarget()
{
    Picture target(kStoredWidth, kStoredHeight);
    for (int y = 0; y < kStoredHeight; ++y) {
        for (int x = 0; x < kStoredWidth; ++x) {
            target.setPixel(x, y, RGB(1, 2, 3));
        }
    }
    return target;
}

// GoogleTest builds a new fixture object for each test, so every test starts with a freshly read
// source and an unwritten target.
class ConvertStoredSource : public ::testing::Test
{
protected:
    const Picture source = readBmp(storedFile("source.bmp"));
    Picture target = unwrittenTarget();
};

TEST_F(ConvertStoredSource, MakesEveryPixelBlackOrWhiteByItsRed)
{
    convert(source, target);
    // Worked out from each pixel's value directly, the red byte being its low byte. The target started
    // in a colour no result has, so this covers every pixel, the rightmost column and the bottom row
    // included.
    std::size_t wrong = 0;
    for (int y = 0; y < kStoredHeight; ++y) {
        for (int x = 0; x < kStoredWidth; ++x) {
            const Color expected = (source.pixel(x, y) & 0xFF) >= 128 ? 0x00FFFFFF : 0x00000000;
            // Counts every wrong pixel but reports the place of the first alone, so a broken
            // conversion does not print a failure for each of the 174,216 pixels.
            if (target.pixel(x, y) != expected && wrong++ == 0) {
                ADD_FAILURE() << "first wrong pixel: x " << x << ", y " << y;
            }
        }
    }
    EXPECT_EQ(wrong, 0u);
}

TEST_F(ConvertStoredSource, LeavesTheSourceUnchanged)
{
    const Picture before = source;
    convert(source, target);
    EXPECT_EQ(source, before);
}

TEST_F(ConvertStoredSource, GivesTheSameResultASecondTime)
{
    convert(source, target);
    const Picture first = target;
    // The target now holds the first result, so this also shows that the outcome does not depend
    // on what the target held before.
    convert(source, target);
    EXPECT_EQ(target, first);
}

struct Call
{
    char kind; // 'r' for a read, 'w' for a write
    int x;
    int y;
    friend bool operator==(const Call&, const Call&) = default;
};

TEST(ConvertToBlackWhite, ReadsAndWritesEachPixelOnceColumnByColumnFromTheTopLeft)
{
    std::vector<Call> calls;
    convertToBlackWhite(
        [&](int x, int y) {
            calls.push_back({'r', x, y});
            // Red follows the position, so results vary: (0, 127) gives black and (0, 128) white.
            // The cast wraps at 256, making red 0 at (100, 156); the write callback repeats the
            // same sum to check that it receives its own pixel's result.
            return RGB(static_cast<std::uint8_t>(x + y), 0, 0);
        },
        [&](int x, int y, Color c) {
            calls.push_back({'w', x, y});
            EXPECT_EQ(c, blackOrWhite(RGB(static_cast<std::uint8_t>(x + y), 0, 0))) << x << ", " << y;
        });

    std::vector<Call> expected;
    // The outer loop runs over x, which makes the expected order column by column. 357 columns of
    // 488 rows are 174,216 pixels, each with a read directly followed by its write.
    for (int x = 0; x <= 356; ++x) {
        for (int y = 0; y <= 487; ++y) {
            expected.push_back({'r', x, y});
            expected.push_back({'w', x, y});
        }
    }
    ASSERT_EQ(calls.size(), 2u * 174'216u);
    EXPECT_TRUE(calls == expected);
    EXPECT_EQ(calls.back(), (Call{'w', 356, 487}));
}

TEST(ConvertToBlackWhite, StopsAtAFailingWriteKeepingWhatWasWritten)
{
    Picture target(kStoredWidth, kStoredHeight);
    int writes = 0;
    EXPECT_THROW(convertToBlackWhite([](int, int) { return RGB(0, 0, 0); },
                                     [&](int x, int y, Color c) {
                                         // Throws before the pixel is set or counted, in the
                                         // second column.
                                         if (x == 1 && y == 10) {
                                             throw std::runtime_error("no canvas");
                                         }
                                         target.setPixel(x, y, c);
                                         ++writes;
                                     }),
                 std::runtime_error);
    // Column 0 gives 488 writes and rows 0 to 9 of column 1 give 10 more, 498 in all.
    EXPECT_EQ(writes, kStoredHeight + 10);
    EXPECT_EQ(target.pixel(1, 9), RGB(0, 0, 0));
    // A new picture is white and every result here is black, so white marks the pixel whose write
    // failed.
    EXPECT_EQ(target.pixel(1, 10), RGB(255, 255, 255));
}

} // namespace
} // namespace pictures
