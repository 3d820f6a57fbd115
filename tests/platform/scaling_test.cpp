// The main form on a screen of 144 pixels per inch (this program runs with QT_FONT_DPI=144): the font
// grows with the resolution, positions and sizes with the text height that font gives, and the
// pictures keep their size.

#include "tests/support/shown_form.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(Scaling, ScalesTheFormToTheScreensResolution)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 144);
    platform::testing::ShownForm form;
    ASSERT_NE(form.get(), nullptr);

    // -11 at 96 pixels per inch is -16.5 at 144, rounded away from zero.
    EXPECT_EQ(form->Font().Height, -17);
    EXPECT_EQ(form->Button1->font().pixelSize(), 17);
    const int textHeight = QFontMetrics(form->Button1->font()).height();
    ASSERT_NE(textHeight, 13);
    EXPECT_EQ(form->TextHeight(), textHeight);
    EXPECT_EQ(form->PixelsPerInch(), 144);
    const auto scaled = [textHeight](int value) {
        return static_cast<int>(std::lround(value * textHeight / 13.0));
    };

    EXPECT_EQ(form->Image1->geometry(), QRect(scaled(112), scaled(16), 357, 488));
    EXPECT_EQ(form->Image2->geometry(), QRect(scaled(507), scaled(16), 357, 488));
    EXPECT_EQ(form->Button1->geometry(), QRect(scaled(448), scaled(544), scaled(105), scaled(41)));
    EXPECT_EQ(form->client()->minimumSize(),
              QSize(scaled(507) + 357, std::max(scaled(16) + 488, scaled(544) + scaled(41))));
    EXPECT_EQ(form->frameGeometry(), QRect(265, 314, 696, 480));
}

} // namespace
