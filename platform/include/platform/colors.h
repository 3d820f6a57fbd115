#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>
#include <cstdint>

namespace platform::colors {

Q_NAMESPACE

// A colour in the Windows layout (red in the low byte), or one of the desktop's system colours, which
// carry 0xFF in their top byte, where no RGB value has a bit, and say in the low byte which one they
// are. A type of its own, so that a plain unsigned property is not read as a colour; an RGB value is
// static_cast<TColor>(pictures::RGB(...)). The system colours are looked up in the palette when
// applied, so that they follow the desktop's theme.
enum TColor : std::uint32_t { clBtnFace = 0xFF000000, clWindowText = 0xFF000001 };
Q_ENUM_NS(TColor)

} // namespace platform::colors

using platform::colors::TColor;
using enum platform::colors::TColor;

namespace platform {

// The colour a TColor stands for under the given palette.
QColor toQColor(TColor color, const QPalette& palette);

} // namespace platform
