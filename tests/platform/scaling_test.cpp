// The main form on a screen of another resolution, stated by QT_FONT_DPI or by Qt's scale factors
// (see CMakeLists.txt for the cases; BLACKWHITE_TEST_RESOLUTION is what each stands for): the font grows
// with the resolution, positions and sizes with the text height that font gives, and the window and
// the pictures keep their size in device pixels.

#include "tests/support/shown_form.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(Scaling, ScalesTheFormToTheScreensResolution)
{
    const int resolution = qEnvironmentVariableIntValue("BLACKWHITE_TEST_RESOLUTION");
    ASSERT_GT(resolution, 96) << "BLACKWHITE_TEST_RESOLUTION must name a resolution above 96";
    platform::testing::ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    ASSERT_EQ(form->devicePixelRatio(), 1);

    // -11 at 96 pixels per inch, rounded away from zero.
    const int fontHeight = -static_cast<int>(std::lround(11.0 * resolution / 96));
    EXPECT_EQ(form->Font().Height, fontHeight);
    EXPECT_EQ(form->Button1->font().pixelSize(), -fontHeight);
    const int textHeight = QFontMetrics(form->Button1->font()).height();
    ASSERT_NE(textHeight, 13);
    EXPECT_EQ(form->TextHeight(), textHeight);
    EXPECT_EQ(form->PixelsPerInch(), resolution);
    const auto scaled = [textHeight](int value) {
        return static_cast<int>(std::lround(value * textHeight / 13.0));
    };

    EXPECT_EQ(form->Image1->geometry(), QRect(scaled(112), scaled(16), 357, 488));
    EXPECT_EQ(form->Image2->geometry(), QRect(scaled(507), scaled(16), 357, 488));
    EXPECT_EQ(form->Image1->grab().size(), QSize(357, 488));
    EXPECT_EQ(form->Button1->geometry(), QRect(scaled(448), scaled(544), scaled(105), scaled(41)));
    EXPECT_EQ(form->client()->minimumSize(),
              QSize(scaled(507) + 357, std::max(scaled(16) + 488, scaled(544) + scaled(41))));
    // Wayland lets no window place itself, and Qt draws the frame there itself.
    if (QGuiApplication::platformName() != u"wayland") {
        EXPECT_EQ(form->frameGeometry(), QRect(265, 314, 696, 480));
    }
}

} // namespace
