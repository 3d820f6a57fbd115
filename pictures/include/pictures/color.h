#pragma once

#include <cstdint>

namespace pictures {

// A colour value in the Windows layout: red in the low byte, then green, then blue; the top byte is 0.
using Color = std::uint32_t;

constexpr Color RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) noexcept
{
    return Color{red} | Color{green} << 8 | Color{blue} << 16;
}

constexpr std::uint8_t GetRValue(Color color) noexcept
{
    return static_cast<std::uint8_t>(color);
}
constexpr std::uint8_t GetGValue(Color color) noexcept
{
    return static_cast<std::uint8_t>(color >> 8);
}
constexpr std::uint8_t GetBValue(Color color) noexcept
{
    return static_cast<std::uint8_t>(color >> 16);
}

inline constexpr Color kBlack = RGB(0, 0, 0);
inline constexpr Color kWhite = RGB(255, 255, 255);

} // namespace pictures
