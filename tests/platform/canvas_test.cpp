// The pixel chain a conversion walks, Image->Picture->Bitmap->Canvas->Pixels[x][y]: colour values in
// the Windows layout, red in the low byte, both ways; outside the picture reads give no pixel and
// writes change nothing.

#include "platform/image.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 3;
constexpr int kHeight = 2;

TEST(Canvas, ReadsAndWritesColourValuesWithRedInTheLowByte)
{
    TImage image;
    pictures::Picture picture(kWidth, kHeight);
    picture.setPixel(2, 1, 0x00332211); // red 0x11, green 0x22, blue 0x33
    image.Picture->Bitmap->assign(picture);

    const pictures::Color read = image.Picture->Bitmap->Canvas->Pixels[2][1];
    EXPECT_EQ(read, 0x00332211U);
    EXPECT_EQ(pictures::GetRValue(read), 0x11);

    image.Picture->Bitmap->Canvas->Pixels[0][1] = pictures::RGB(200, 10, 30);
    EXPECT_EQ(image.Picture->Bitmap->picture().pixel(0, 1), 0x001E0AC8U);
    EXPECT_EQ(image.Picture->Bitmap->picture().pixel(1, 1), pictures::kWhite) << "a neighbour changed";
}

TEST(Canvas, OutsideThePictureReadsNoPixelAndWritesNothing)
{
    TImage image;
    image.Picture->Bitmap->assign(pictures::Picture(kWidth, kHeight));
    const pictures::Picture before = image.Picture->Bitmap->picture();
    const struct
    {
        int x, y;
    } outside[] = {{-1, 0},      {0, -1},      {kWidth, 0},      {0, kHeight},
                   {INT_MIN, 0}, {0, INT_MAX}, {kWidth, kHeight}};
    for (const auto [x, y] : outside) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        EXPECT_EQ(static_cast<pictures::Color>(image.Picture->Bitmap->Canvas->Pixels[x][y]),
                  pictures::kNoPixel);
        image.Picture->Bitmap->Canvas->Pixels[x][y] = pictures::kBlack;
        EXPECT_EQ(image.Picture->Bitmap->picture(), before);
    }
}

} // namespace
