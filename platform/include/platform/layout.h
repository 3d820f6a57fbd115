#pragma once

#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QFont;

namespace platform {

// What a form's description gave, which every layout starts from: pixels at its PixelsPerInch.
struct DescribedLayout
{
    int fontHeight; // negative: the characters' height in pixels
    int pixelsPerInch;
    QRect outer; // the form's place and outer size; its place counts only where the description moved it
    std::vector<QRect> components;
};

// The screen a form is laid out for, as Qt states it.
struct ScreenFacts
{
    double resolution; // device pixels per inch
    double ratio;      // device pixels to Qt's logical pixel
    QRect available;   // where a window may be, in logical pixels; empty where the screen does not say

    bool operator==(const ScreenFacts&) const = default;
};

// A form's layout for one screen. Places and sizes are in Qt's logical pixels; the font's height and
// text height in device pixels.
struct Layout
{
    ScreenFacts screen{0, 1, {}}; // what it was made for
    int pixelsPerInch = 0;        // the resolution it was made at: the screen's, where a screen can have it
    int fontHeight = 0;           // negative, as a description's
    int fontPixelSize = 0;        // the whole logical pixel size Qt's font engines are given
    // The font's text height at fontHeight, which the layout scaled by; none where fontHeight is the
    // description's, where every place keeps its size and nothing needed measuring (textHeightOf).
    std::optional<int> textHeight;
    QRect outer;
    std::vector<QRect> components; // in the description's order
    QString warning;               // why the screen's resolution was not used; empty where it was

    bool operator==(const Layout&) const = default;
};

// The text height (pixels from one line to the next) of the form's font at a height in pixels.
using TextHeights = std::function<int(int pixelHeight)>;

TextHeights textHeightsOf(const QFont& font);

// The layout's text height: the one it was scaled by, or the font's measured now.
int textHeightOf(const Layout& layout, const TextHeights& textHeights);

// The layout in device pixels at the screen's resolution: the font by that resolution over the
// description's, every place and size by the text height the font has there over the text height the
// same font has at the description's resolution; then each edge at the nearest logical pixel. A
// resolution no screen can have is laid out at the nearest one that it can. The form's outer size and
// place are then kept within the screen's available area: a form larger than it scrolls.
Layout layOut(const DescribedLayout& described, const ScreenFacts& screen, const TextHeights& textHeights);

} // namespace platform
