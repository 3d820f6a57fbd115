#pragma once

#include "platform/colors.h"

#include <QFont>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using TFontCharset = std::uint8_t;

// Kept for the description's sake: Qt chooses glyphs by Unicode, not by character set.
inline constexpr TFontCharset DEFAULT_CHARSET = 1;

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut, kFontStyleCount };
using TFontStyles = std::bitset<kFontStyleCount>;

// A form's font as its description gives it.
struct TFont
{
    TFontCharset Charset = DEFAULT_CHARSET;
    TColor Color = clWindowText;
    int Height = -12; // negative: the characters' height in pixels, without the line's leading
    std::string Name = "Sans Serif";
    TFontStyles Style;
};

namespace platform {

// The Qt font for it. A face that is not installed falls back to the desktop's sans-serif one.
QFont toQFont(const TFont& font);

// The values a description names: DEFAULT_CHARSET, fsBold.
std::optional<TFontCharset> charsetNamed(std::string_view name);
std::optional<TFontStyle> fontStyleNamed(std::string_view name);

} // namespace platform
