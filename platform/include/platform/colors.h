#pragma once

#include "pictures/color.h"

#include <QColor>
#include <QPalette>
#include <optional>
#include <string_view>

// A colour in the Windows layout (red in the low byte), or one of the desktop's system colours.
using TColor = pictures::Color;

namespace platform {

// System colours carry this mark in their top byte, which no RGB value has; the low byte says which.
inline constexpr TColor kSystemColorMark = 0xFF000000;

} // namespace platform

// The desktop's colours, looked up in the palette when applied, so that they follow its theme.
inline constexpr TColor clBtnFace = platform::kSystemColorMark | 0;
inline constexpr TColor clWindowText = platform::kSystemColorMark | 1;

namespace platform {

// The colour a TColor stands for under the given palette.
QColor toQColor(TColor color, const QPalette& palette);

// The colour a description names (clBtnFace), or none.
std::optional<TColor> colorNamed(std::string_view name);

} // namespace platform
