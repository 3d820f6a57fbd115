#pragma once

// Compares what a picture control shows with the picture it holds.

#include "pictures/color.h"
#include "pictures/picture.h"

#include <QImage>

namespace platform::testing {

// The pixels of `picture` that `shown`, an image of the control in device pixels, does not show in its
// top-left corner, one for one; all of them when it is too small.
inline int differingPixels(const QImage& shown, const pictures::Picture& picture)
{
    if (shown.width() < picture.width() || shown.height() < picture.height()) {
        return picture.width() * picture.height();
    }
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const pictures::Color c = picture.pixel(x, y);
            differing += shown.pixel(x, y) !=
                         qRgb(pictures::GetRValue(c), pictures::GetGValue(c), pictures::GetBValue(c));
        }
    }
    return differing;
}

} // namespace platform::testing
