// A picture control paints each pixel of its bitmap exactly its colour and opaque, although the
// buffer's fourth byte is 0 and not an alpha of 255: on a surface without an alpha channel (a grab,
// an X11 window) and on one with it (a Wayland window's buffer, where an alpha of 0 would let the
// compositor show the picture as white).

#include "platform/image.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class ImageOnSurface : public testing::TestWithParam<QImage::Format>
{
};

TEST_P(ImageOnSurface, PaintsEachPixelInItsColourOpaque)
{
    const pictures::Color colors[] = {
        pictures::RGB(255, 0, 0),   pictures::RGB(0, 255, 0),  pictures::RGB(0, 0, 255),
        pictures::RGB(1, 2, 3),     pictures::RGB(0, 0, 0),    pictures::RGB(255, 255, 255),
        pictures::RGB(128, 64, 32), pictures::RGB(9, 200, 99),
    };
    constexpr int kWidth = 4;
    pictures::Picture picture(kWidth, 2);
    for (int i = 0; i < 8; ++i) {
        picture.setPixel(i % kWidth, i / kWidth, colors[i]);
    }
    QWidget parent;
    auto* image = new TImage(&parent);
    image->setAutoSize(true);
    image->Picture->Bitmap->assign(picture);
    ASSERT_EQ(image->size(), QSize(kWidth, 2));

    QImage shown(image->size(), GetParam());
    shown.fill(Qt::transparent);
    image->render(&shown);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const QColor pixel = shown.pixelColor(i % kWidth, i / kWidth);
        EXPECT_EQ(pixel, QColor(pictures::GetRValue(colors[i]), pictures::GetGValue(colors[i]),
                                pictures::GetBValue(colors[i])));
        EXPECT_EQ(pixel.alpha(), 255);
    }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, ImageOnSurface,
                         testing::Values(QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied));

} // namespace
