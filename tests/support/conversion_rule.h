#pragma once

// The black-and-white picture a press must produce, worked out here from the rule itself: red above
// 127 gives white, anything else black.

#include "pictures/color.h"
#include "pictures/picture.h"
#include "tests/support/stored_pictures.h"

namespace platform::testing {

inline pictures::Color convertedPixel(pictures::Color source)
{
    return pictures::GetRValue(source) >= 128 ? pictures::RGB(255, 255, 255) : pictures::RGB(0, 0, 0);
}

inline pictures::Picture convertedPicture(const pictures::Picture& source)
{
    pictures::Picture converted(source.width(), source.height());
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            converted.setPixel(x, y, convertedPixel(source.pixel(x, y)));
        }
    }
    return converted;
}

inline pictures::Picture convertedSource()
{
    return convertedPicture(pictures::testing::storedSource());
}

} // namespace platform::testing
