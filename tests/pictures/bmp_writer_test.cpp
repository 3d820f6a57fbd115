/*
 * Writes patterned pictures of several sizes with writeBmp, checks the file length and the filler
 * bytes, and reads each file back with readBmp to compare. A picture without pixels must be
 * refused.
 */
#include "pictures/bmp.h"
#include "tests/cases/bmp_bytes.h"

#include <gtest/gtest.h>

namespace pictures {
namespace {

using testing::Bytes;
using testing::patterned;

struct WriteCase
{
    int width;
    int height;
    std::size_t stride; // bytes of one stored row
};

class WriteBmp : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(WriteBmp, PadsRowsToFourBytesAndReadsBackTheSamePicture)
{
    const WriteCase& c = GetParam();
    const Picture picture = patterned(c.width, c.height);
    const Bytes file = writeBmp(picture);
    // 54 bytes of headers come before the rows: 5 x 3 gives 54 + 16 * 3 = 102. Fatal, because the
    // loop below indexes up to that length.
    ASSERT_EQ(file.size(), 54 + c.stride * static_cast<std::size_t>(c.height));
    // Every filler byte is zero.
    for (int row = 0; row < c.height; ++row) {
        // Starts just behind the row's last pixel byte. At width 4 that is already the stride of
        // 12, so nothing is checked.
        for (std::size_t at = static_cast<std::size_t>(c.width) * 3; at < c.stride; ++at) {
            EXPECT_EQ(file[54 + static_cast<std::size_t>(row) * c.stride + at], 0) << "row " << row;
        }
    }
    EXPECT_EQ(readBmp(file), picture);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WriteBmp,
                         ::testing::Values(WriteCase{1, 1, 4}, WriteCase{2, 3, 8}, WriteCase{3, 2, 12},
                                           WriteCase{4, 2, 12}, WriteCase{5, 3, 16}, WriteCase{7, 1, 24}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST(WriteBmp, RefusesAPictureWithoutPixels)
{
    // Picture itself accepts a zero width or height, so the refusal has to come from the writer.
    EXPECT_THROW(writeBmp(Picture(0, 0)), BmpError);
    EXPECT_THROW(writeBmp(Picture(0, 5)), BmpError);
    EXPECT_THROW(writeBmp(Picture(5, 0)), BmpError);
}

} // namespace
} // namespace pictures
