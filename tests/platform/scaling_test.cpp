// The main form however the desktop states its scale (see CMakeLists.txt for the cases;
// BLACKWHITE_TEST_RESOLUTION is the resolution Qt must arrive at): laid out in device pixels at that
// resolution, the font by the resolution over 96, positions and sizes by the text height that font
// gives over 13, each edge at the logical pixel nearest; the pictures one for one on device pixels, and
// the window's stored place and outer size scaled by the same rule.

#include "platform/loader.h"
#include "tests/cases/broken_forms.h"
#include "tests/platform/test_forms.h"
#include "tests/support/shown_form.h"
#include "tests/support/shown_picture.h"
#include "tests/support/stored_pictures.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

// Each edge of `logical`, in Qt's logical pixels of `ratio` device pixels, within `tolerance` device
// pixels of `device`'s.
void expectEdgesNear(const QRect& logical, const QRect& device, double ratio, double tolerance)
{
    const QRectF shown(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio,
                       logical.height() * ratio);
    SCOPED_TRACE(testing::Message() << "logical " << logical.x() << "," << logical.y() << " "
                                    << logical.width() << "x" << logical.height() << " at ratio " << ratio);
    EXPECT_NEAR(shown.left(), device.x(), tolerance);
    EXPECT_NEAR(shown.top(), device.y(), tolerance);
    EXPECT_NEAR(shown.left() + shown.width(), device.x() + device.width(), tolerance);
    EXPECT_NEAR(shown.top() + shown.height(), device.y() + device.height(), tolerance);
}

TEST(Scaling, LaysTheFormOutInDevicePixelsAtTheResolutionQtArrivesAt)
{
    const int resolution = qEnvironmentVariableIntValue("BLACKWHITE_TEST_RESOLUTION");
    ASSERT_GE(resolution, 96) << "BLACKWHITE_TEST_RESOLUTION must name a resolution of 96 or more";
    platform::testing::ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    const double ratio = form->devicePixelRatioF();
    EXPECT_DOUBLE_EQ(form->logicalDpiY() * ratio, resolution);
    EXPECT_EQ(form->layout().pixelsPerInch, resolution);
    // The description's own values stay as it gave them.
    EXPECT_EQ(form->PixelsPerInch(), 96);
    EXPECT_EQ(form->Font->Height, -11);
    EXPECT_EQ(form->TextHeight(), 13);

    // -11 at 96 pixels per inch, rounded away from zero, drawn at the whole logical pixel size nearest
    // that height in device pixels.
    const int fontHeight = -static_cast<int>(std::lround(11.0 * resolution / 96));
    EXPECT_EQ(form->layout().fontHeight, fontHeight);
    EXPECT_NEAR(QFontInfo(form->Button1->font()).pixelSize() * ratio, -fontHeight, ratio / 2);
    QFont inDevicePixels = form->Button1->font();
    inDevicePixels.setPixelSize(-fontHeight);
    const int textHeight = QFontMetrics(inDevicePixels).height();
    if (resolution != 96) {
        ASSERT_NE(textHeight, 13);
    }
    EXPECT_EQ(form->layout().textHeight, textHeight);
    const auto scaled = [textHeight](int value) {
        return static_cast<int>(std::lround(value * textHeight / 13.0));
    };

    // Qt's widgets stand on whole logical pixels: each edge within half of one of where it belongs.
    const double nearest = ratio / 2;
    expectEdgesNear(form->Button1->geometry(), QRect(scaled(448), scaled(544), scaled(105), scaled(41)),
                    ratio, nearest);
    const pictures::Picture& source = pictures::testing::storedSource();
    for (const auto& [image, left] : {std::pair{form->Image1, 112}, {form->Image2, 507}}) {
        SCOPED_TRACE(image->objectName().toStdString());
        EXPECT_NEAR(image->x() * ratio, scaled(left), nearest);
        EXPECT_NEAR(image->y() * ratio, scaled(16), nearest);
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
    EXPECT_NEAR(range.width() * ratio, scaled(507) + 357, nearest + ratio);
    EXPECT_NEAR(range.height() * ratio, std::max(scaled(16) + 488, scaled(544) + scaled(41)),
                nearest + ratio);

    // A window manager's frame Qt rounds to logical pixels too, so the outer edges may be one more off.
    // Wayland lets no window place itself: there only the outer size counts.
    const bool framed = form->frameGeometry() != form->geometry();
    const QRect outer(scaled(265), scaled(314), scaled(696), scaled(480));
    if (QGuiApplication::platformName() != u"wayland") {
        expectEdgesNear(form->frameGeometry(), outer, ratio, framed ? nearest + ratio : nearest);
    } else {
        expectEdgesNear(QRect(QPoint(), form->frameGeometry().size()), QRect(QPoint(), outer.size()), ratio,
                        framed ? nearest + ratio : nearest);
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
// the two, BLACKWHITE_TEST_RESOLUTION, as a screen of that resolution. The form is left unshown: at
// 1,920 pixels per inch it is some 14,000 device pixels wide.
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
    EXPECT_EQ(form.layout().pixelsPerInch, resolution);
    const int fontHeight = -static_cast<int>(std::lround(11.0 * resolution / 96));
    EXPECT_EQ(form.layout().fontHeight, fontHeight);
    QFont font = form.font();
    font.setPixelSize(-fontHeight);
    const int textHeight = QFontMetrics(font).height();
    EXPECT_EQ(form.layout().textHeight, textHeight);
    const auto scaled = [&](int value) { return static_cast<int>(std::lround(value * textHeight / 13.0)); };
    const double ratio = form.devicePixelRatioF();
    expectEdgesNear(form.Button1->geometry(), QRect(scaled(448), scaled(544), scaled(105), scaled(41)), ratio,
                    ratio / 2);
    EXPECT_NEAR(form.outerWidth() * ratio, scaled(696), ratio / 2);
    EXPECT_NEAR(form.outerHeight() * ratio, scaled(480), ratio / 2);
}

} // namespace
