// Prints where the program's form must show its components on a screen, as the layout unit lays it
// out there, for the window tests to hold a screenshot against:
//
//   expected_layout RESOLUTION RATIO
//
// RESOLUTION is the screen's, in device pixels per inch (Qt's logical dots per inch times the ratio),
// RATIO Qt's ratio of device pixels to logical ones. It prints, in device pixels, with the client area's
// top-left corner at 0,0 before it scrolls:
//
//   ratio RATIO
//   outer WIDTH HEIGHT          the window, frame included
//   Image1 X Y                  each picture's top-left corner: a picture keeps its own size
//   Image2 X Y
//   Button1 X Y WIDTH HEIGHT
//
// client_check and layout.bash read these lines. The font is the description's in the face that
// fontconfig gives for it here, as the program's is.

#include "platform/font.h"
#include "platform/layout.h"
#include "tests/support/main_form_layout.h"

#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

using platform::testing::kButton1;
using platform::testing::kImage1;
using platform::testing::kImage2;

// A positive number, the whole argument.
std::optional<double> positive(const char* text)
{
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(value) || !(value > 0)) {
        return std::nullopt;
    }
    return value;
}

// On the device pixel that Qt puts a logical place or length at: the nearest, halves away from zero.
int device(int logical, double ratio)
{
    return static_cast<int>(std::lround(logical * ratio));
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<double> resolution = argc == 3 ? positive(argv[1]) : std::nullopt;
    const std::optional<double> ratio = argc == 3 ? positive(argv[2]) : std::nullopt;
    if (!resolution || !ratio) {
        std::fprintf(stderr, "usage: %s RESOLUTION RATIO (each a number above 0)\n", argv[0]);
        return 2;
    }
    // The faces without a window, whatever display the test runs on.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const platform::DescribedLayout described = platform::testing::describedMainForm();
    TFont font;
    font.setName(platform::testing::kMainFormFontName);
    font.Height = described.fontHeight;
    const platform::Layout layout = platform::layOut(described, {*resolution, *ratio, {}},
                                                     platform::textHeightsOf(platform::toQFont(font)));
    if (!layout.warning.isEmpty()) {
        std::fprintf(stderr, "expected_layout: warning: %s\n", qUtf8Printable(layout.warning));
    }

    std::printf("ratio %g\n", *ratio);
    std::printf("outer %d %d\n", device(layout.outer.width(), *ratio), device(layout.outer.height(), *ratio));
    for (const auto& [name, index] : {std::pair{"Image1", kImage1}, {"Image2", kImage2}}) {
        const QPoint place = layout.components[index].topLeft();
        std::printf("%s %d %d\n", name, device(place.x(), *ratio), device(place.y(), *ratio));
    }
    const QRect& button = layout.components[kButton1];
    const int left = device(button.x(), *ratio);
    const int top = device(button.y(), *ratio);
    std::printf("Button1 %d %d %d %d\n", left, top, device(button.x() + button.width(), *ratio) - left,
                device(button.y() + button.height(), *ratio) - top);
    return 0;
}
