// A picture control paints each pixel of its bitmap exactly its colour and opaque, turned back from the
// way the bitmap stores it: on a surface without an alpha channel (a grab, an X11 window) and on one
// with it (a Wayland window's buffer, where an alpha of 0 would let the compositor show the picture as
// white), the whole picture or any part of it that is exposed, each pixel in its place.

#include "platform/image.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct Exposure
{
    const char* name;
    QRect exposed;
};

void PrintTo(const Exposure& exposure, std::ostream* out)
{
    *out << exposure.name;
}

class ImageOnSurface : public testing::TestWithParam<std::tuple<QImage::Format, Exposure>>
{
};

constexpr int kWidth = 4;
constexpr int kHeight = 3;
const pictures::Color kColors[kWidth * kHeight] = {
    pictures::RGB(255, 0, 0),   pictures::RGB(0, 255, 0),  pictures::RGB(0, 0, 255),
    pictures::RGB(1, 2, 3),     pictures::RGB(0, 0, 0),    pictures::RGB(255, 255, 255),
    pictures::RGB(128, 64, 32), pictures::RGB(9, 200, 99), pictures::RGB(10, 20, 30),
    pictures::RGB(40, 50, 60),  pictures::RGB(70, 80, 90), pictures::RGB(100, 110, 120),
};

TEST_P(ImageOnSurface, PaintsEachExposedPixelInItsColourOpaqueAndNoOther)
{
    const auto& [format, exposure] = GetParam();
    pictures::Picture picture(kWidth, kHeight);
    for (int i = 0; i < kWidth * kHeight; ++i) {
        picture.setPixel(i % kWidth, i / kWidth, kColors[i]);
    }
    QWidget parent;
    auto* image = new TImage(&parent);
    image->setAutoSize(true);
    image->Picture->Bitmap->assign(picture);
    ASSERT_EQ(image->size(), QSize(kWidth, kHeight));

    // A colour no pixel has, to show what was not painted.
    const QColor unpainted(255, 0, 255);
    QImage shown(image->size(), format);
    shown.fill(unpainted);
    image->render(&shown, exposure.exposed.topLeft(), QRegion(exposure.exposed));
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const int x = i % kWidth;
        const int y = i / kWidth;
        SCOPED_TRACE(testing::Message() << "x " << x << ", y " << y);
        const QColor pixel = shown.pixelColor(x, y);
        if (exposure.exposed.contains(x, y)) {
            EXPECT_EQ(pixel, QColor(pictures::GetRValue(kColors[i]), pictures::GetGValue(kColors[i]),
                                    pictures::GetBValue(kColors[i])));
            EXPECT_EQ(pixel.alpha(), 255);
        } else {
            EXPECT_EQ(pixel, unpainted);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, ImageOnSurface,
    testing::Combine(testing::Values(QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied),
                     testing::Values(Exposure{"Whole", QRect(0, 0, kWidth, kHeight)},
                                     Exposure{"MiddleColumns", QRect(1, 0, 2, kHeight)},
                                     Exposure{"BottomRow", QRect(0, kHeight - 1, kWidth, 1)},
                                     Exposure{"OnePixelInside", QRect(2, 1, 1, 1)})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == QImage::Format_RGB32 ? "Rgb32"
                                                                           : "Argb32Premultiplied") +
               std::get<1>(info.param).name;
    });

} // namespace
