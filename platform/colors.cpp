/*
 * Turns a colour value into a Qt colour: its own three bytes when the top byte is 0, otherwise a
 * lookup in the caller's palette.
 */
#include "platform/colors.h"

#include "pictures/color.h"

namespace platform {

namespace {

constexpr std::uint32_t kSystemColorMark = 0xFF000000;

} // namespace

QColor toQColor(TColor color, const QPalette& palette)
{
    if ((color & kSystemColorMark) == 0) {
        return QColor(pictures::GetRValue(color), pictures::GetGValue(color), pictures::GetBValue(color));
    }
    switch (color) {
    case clBtnFace:
        return palette.color(QPalette::Button);
    case clWindowText:
        return palette.color(QPalette::WindowText);
    }
    // An unlisted marked value gives an invalid QColor.
    return {};
}

} // namespace platform
