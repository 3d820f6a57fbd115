// A picture control paints its bitmap's buffer as it is, without a copy: each pixel exactly its
// colour and opaque, although the buffer's fourth byte is 0 and not an alpha of 255. Grabbing a
// control that sits on a parent renders it alone, onto a transparent surface where it is not opaque.

#include "platform/image.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(Image, PaintsEachPixelInItsColourOpaque)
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

    const QImage shown = image->grab().toImage();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const QColor pixel = shown.pixelColor(i % kWidth, i / kWidth);
        EXPECT_EQ(pixel, QColor(pictures::GetRValue(colors[i]), pictures::GetGValue(colors[i]),
                                pictures::GetBValue(colors[i])));
        EXPECT_EQ(pixel.alpha(), 255);
    }
}

} // namespace
