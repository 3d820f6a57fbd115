#pragma once

// What the on-screen timings read in a window's pixels: where the two pictures are, whether the right
// one shows the conversion, and whether the whole view is what it must be (tests/window's checker).

#include "bench/onscreen/display_watch.h"
#include "pictures/picture.h"

#include <optional>
#include <string>

namespace onscreen {

// In window pixels: the source picture's top-left corner (above the window where the view is
// scrolled down) and the part of the right picture that is in view, with its top-left corner.
struct PicturePlaces
{
    int image1Left;
    int image1Top;
    int image2Left;
    int visibleTop;
    int visibleWidth;
    int visibleBottom; // one past the last row
};

// The source picture's bottom row found once, exactly, in the window, and the white right picture
// beside it on the same rows; nothing if either is not there.
std::optional<PicturePlaces> locatePictures(const Grab& grab, const pictures::Picture& source);

// Whether the part of the right picture in view is the converted picture, pixel for pixel.
bool showsConversion(const Grab& grab, const PicturePlaces& places, const pictures::Picture& converted);

// The horizontal scroll bar's height: the rows below the background seen at the top-left corner, which
// no control reaches. Qt draws it as many device pixels high as the window's ratio says.
int scrollBarThickness(const Grab& grab);

// tests/window's checker of a whole client area: both pictures, the right one white, and the view
// scrolled just far enough to show the whole button, where a layout file places it (what expected_layout
// prints).
class ViewCheck
{
public:
    ViewCheck(std::string clientCheck, std::string sourceBmp, std::string folder);
    bool shows(const Grab& grab, const std::string& layout) const;
    // What the checker found the last time it refused.
    std::string findings() const;

private:
    std::string clientCheck_;
    std::string sourceBmp_;
    std::string shot_;
    std::string findings_;
};

} // namespace onscreen
