// The main form however the desktop states its scale (see CMakeLists.txt for the cases;
// BLACKWHITE_TEST_RESOLUTION is the resolution Qt must arrive at): laid out for the resolution Qt
// arrives at (layout_test.cpp holds what that layout is), its widgets where the layout places them, the
// pictures one for one on device pixels, and the window at the layout's place and outer size.

#include "platform/loader.h"
#include "tests/cases/broken_forms.h"
#include "tests/platform/test_forms.h"
#include "tests/support/main_form_layout.h"
#include "tests/support/shown_form.h"
#include "tests/support/shown_picture.h"
#include "tests/support/stored_pictures.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace platform::testing;

// Each edge of `shown` within `tolerance` logical pixels of `wanted`'s.
void expectEdgesNear(const QRect& shown, const QRect& wanted, int tolerance)
{
    SCOPED_TRACE(testing::Message() << "shown " << shown.x() << "," << shown.y() << " " << shown.width()
                                    << "x" << shown.height());
    EXPECT_NEAR(shown.left(), wanted.left(), tolerance);
    EXPECT_NEAR(shown.top(), wanted.top(), tolerance);
    EXPECT_NEAR(shown.left() + shown.width(), wanted.left() + wanted.width(), tolerance);
    EXPECT_NEAR(shown.top() + shown.height(), wanted.top() + wanted.height(), tolerance);
}

TEST(Scaling, LaysTheFormOutInDevicePixelsAtTheResolutionQtArrivesAt)
{
    const int resolution = qEnvironmentVariableIntValue("BLACKWHITE_TEST_RESOLUTION");
    ASSERT_GE(resolution, 96) << "BLACKWHITE_TEST_RESOLUTION must name a resolution of 96 or more";
    ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    const double ratio = form->devicePixelRatioF();
    EXPECT_DOUBLE_EQ(form->logicalDpiY() * ratio, resolution);
    const platform::Layout& layout = form->layout();
    EXPECT_EQ(layout.pixelsPerInch, resolution);
    EXPECT_TRUE(layout ==
                platform::layOut(describedMainForm(),
                                 {form->logicalDpiY() * ratio, ratio, form->screen()->availableGeometry()},
                                 platform::textHeightsOf(platform::toQFont(*form->Font))));
    // The description's own values stay as it gave them.
    EXPECT_EQ(form->PixelsPerInch(), 96);
    EXPECT_EQ(form->Font->Height, -11);
    EXPECT_EQ(form->Font->Name, kMainFormFontName);
    EXPECT_EQ(form->TextHeight(), 13);

    EXPECT_EQ(QFontInfo(form->Button1->font()).pixelSize(), layout.fontPixelSize);
    EXPECT_EQ(form->Button1->geometry(), layout.components[kButton1]);
    const pictures::Picture& source = pictures::testing::storedSource();
    for (const auto& [image, index] : {std::pair{form->Image1, kImage1}, {form->Image2, kImage2}}) {
        SCOPED_TRACE(image->objectName().toStdString());
        EXPECT_EQ(image->pos(), layout.components[index].topLeft());
        // Just large enough for the picture's device pixels.
        EXPECT_GE(image->width() * ratio, 357);
        EXPECT_LT(image->width() * ratio, 357 + ratio);
        EXPECT_GE(image->height() * ratio, 488);
        EXPECT_LT(image->height() * ratio, 488 + ratio);
    }
    // Unscaled: every pixel of the picture on a device pixel of its own.
    const QImage shown = form->Image1->grab().toImage();
    EXPECT_EQ(platform::testing::differingPixels(shown, source), 0);

    // The scroll range is the components' extent, which the pictures' rounding up may widen.
    const QSize range = form->client()->minimumSize();
    const QRect& button = layout.components[kButton1];
    EXPECT_NEAR(range.width() * ratio, layout.components[kImage2].x() * ratio + 357, ratio);
    EXPECT_NEAR(
        range.height() * ratio,
        std::max(layout.components[kImage1].y() * ratio + 488, (button.y() + button.height()) * ratio),
        ratio);

    // A window manager's frame Qt rounds to logical pixels too, so the outer edges may be one more off.
    // Wayland lets no window place itself: there only the outer size counts.
    const int tolerance = form->frameGeometry() != form->geometry() ? 1 : 0;
    if (QGuiApplication::platformName() != u"wayland") {
        expectEdgesNear(form->frameGeometry(), layout.outer, tolerance);
    } else {
        expectEdgesNear(QRect(QPoint(), form->frameGeometry().size()), QRect(QPoint(), layout.outer.size()),
                        tolerance);
    }
}

// The font's own text height at the description's resolution is what scales, not the TextHeight a
// description states (that of the font it was made with), and a description that names no font height
// has the default's.
TEST(Scaling, ScalesByTheFontsOwnTextHeightNotTheDescriptions)
{
    const auto buttonOf = [](const std::string& form) {
        TTestForm loaded;
        const std::string button = "    Left = 448\n    Top = 544\n    Width = 105\n    Height = 41\n";
        platform::loadFormDescription(loaded, platform::testing::describe(form, "", button), *Application);
        return std::pair{loaded.Button1->geometry(), loaded.layout().textHeight};
    };
    EXPECT_EQ(buttonOf(""), buttonOf("  Font.Height = -11\n  TextHeight = 13\n"));
    EXPECT_EQ(buttonOf("  TextHeight = 13\n"), buttonOf("  TextHeight = 16\n"));
}

// A screen said to have fewer than 24 or more than 1,920 pixels per inch is laid out at the nearer of
// the two, BLACKWHITE_TEST_RESOLUTION, with a warning (the case checks its words). The form is left
// unshown: at 1,920 pixels per inch it is some 14,000 device pixels wide.
TEST(Scaling, LaysTheFormOutAtTheNearestResolutionAScreenCanHave)
{
    const int resolution = qEnvironmentVariableIntValue("BLACKWHITE_TEST_RESOLUTION");
    TTestForm form;
    const double screenResolution = form.logicalDpiY() * form.devicePixelRatioF();
    if (screenResolution >= 24 && screenResolution <= 1920) {
        GTEST_SKIP() << "the screen's resolution, " << screenResolution << ", is one a screen can have";
    }
    const std::string button = "    Left = 448\n    Top = 544\n    Width = 105\n    Height = 41\n";
    platform::loadFormDescription(
        form, platform::testing::describe("  Width = 696\n  Height = 480\n", "", button), *Application);
    const platform::Layout& layout = form.layout();
    EXPECT_EQ(layout.pixelsPerInch, resolution);
    EXPECT_FALSE(layout.warning.isEmpty());
    EXPECT_EQ(QFontInfo(form.font()).pixelSize(), layout.fontPixelSize);
    EXPECT_EQ(form.Button1->geometry(), layout.components.back());
    EXPECT_EQ(QSize(form.outerWidth(), form.outerHeight()), layout.outer.size());
}

} // namespace
