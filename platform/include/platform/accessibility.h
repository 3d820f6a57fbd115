#pragma once

namespace platform {

// What assistive technology (a screen reader, over AT-SPI on Linux) is told of the components: a
// form is a window named by its caption, a picture control an image named by its component name,
// with the picture's size and place. Qt asks for these only while accessibility is on; installing
// them again changes nothing.
void installAccessibility();

} // namespace platform
