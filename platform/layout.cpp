#include "platform/layout.h"

#include "platform/bounded.h"

#include <QFont>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// What a screen can mean; one outside (an Xft.dpi of 10 or of 100000) is laid out at the nearest.
constexpr double kMinScreenResolution = 24;
constexpr double kMaxScreenResolution = 1920;

// The one rounding of the layout, halves away from zero.
int nearest(double value)
{
    return static_cast<int>(std::lround(value));
}

// No larger than the area and moved onto it, where the screen states one.
QRect within(QRect outer, const QRect& area)
{
    if (area.isEmpty()) {
        return outer;
    }
    outer.setSize(outer.size().boundedTo(area.size()));
    outer.moveTo(std::clamp(outer.x(), area.x(), area.x() + area.width() - outer.width()),
                 std::clamp(outer.y(), area.y(), area.y() + area.height() - outer.height()));
    return outer;
}

} // namespace

TextHeights textHeightsOf(const QFont& font)
{
    return [font](int pixelHeight) {
        QFont sized = font;
        sized.setPixelSize(pixelHeight);
        return QFontMetrics(sized).height();
    };
}

int textHeightOf(const Layout& layout, const TextHeights& textHeights)
{
    return layout.textHeight ? *layout.textHeight : textHeights(-layout.fontHeight);
}

Layout layOut(const DescribedLayout& described, const ScreenFacts& screen, const TextHeights& textHeights)
{
    Layout layout;
    layout.screen = screen;
    const double usable = std::clamp(screen.resolution, kMinScreenResolution, kMaxScreenResolution);
    if (usable != screen.resolution) {
        layout.warning = QString::asprintf(
            "the screen's resolution of %g pixels per inch is outside %g to %g: the form is laid out at %g",
            screen.resolution, kMinScreenResolution, kMaxScreenResolution, usable);
    }
    layout.pixelsPerInch = nearest(usable);
    // Within what a form's font can be, which a description of few pixels per inch could leave.
    layout.fontHeight = std::clamp(nearest(described.fontHeight * usable / described.pixelsPerInch),
                                   FontHeight::kMin, FontHeight::kMax);
    // Scaled by the font's text height over the same font's at the description's font height, whatever
    // face stands in for the one the description was made with: by exactly 1 at that height, which is
    // not measured. The first font measured has Qt read all of the desktop's fonts, a few milliseconds
    // that a window laid out at the description's resolution need not wait for.
    int textHeight = 1;
    int describedTextHeight = 1;
    if (layout.fontHeight != described.fontHeight) {
        layout.textHeight = textHeight = textHeights(-layout.fontHeight);
        describedTextHeight = textHeights(-described.fontHeight);
    }
    // Qt's font engines take whole logical pixel sizes: the one nearest the height in device pixels.
    layout.fontPixelSize = std::max(1, nearest(-layout.fontHeight / screen.ratio));

    const auto scaled = [&](const QRect& r) {
        const auto device = [&](int value) {
            return nearest(static_cast<double>(value) * textHeight / describedTextHeight);
        };
        const auto edge = [&](int value) { return nearest(value / screen.ratio); };
        const QRect inDevicePixels(device(r.x()), device(r.y()), device(r.width()), device(r.height()));
        const int left = edge(inDevicePixels.x());
        const int top = edge(inDevicePixels.y());
        return QRect(left, top, edge(inDevicePixels.x() + inDevicePixels.width()) - left,
                     edge(inDevicePixels.y() + inDevicePixels.height()) - top);
    };
    layout.outer = within(scaled(described.outer), screen.available);
    layout.components.reserve(described.components.size());
    for (const QRect& component : described.components) {
        layout.components.push_back(scaled(component));
    }
    return layout;
}

} // namespace platform
