#include "platform/colors.h"

#include "description/names.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

struct SystemColor
{
    std::string_view name;
    TColor value;
    QPalette::ColorRole role;
};

constexpr std::array kSystemColors{
    SystemColor{"clBtnFace", clBtnFace, QPalette::Button},
    SystemColor{"clWindowText", clWindowText, QPalette::WindowText},
};

} // namespace

QColor toQColor(TColor color, const QPalette& palette)
{
    if ((color & kSystemColorMark) == 0) {
        return QColor(pictures::GetRValue(color), pictures::GetGValue(color), pictures::GetBValue(color));
    }
    const auto system = std::ranges::find(kSystemColors, color, &SystemColor::value);
    return system != kSystemColors.end() ? palette.color(system->role) : QColor();
}

std::optional<TColor> colorNamed(std::string_view name)
{
    const auto system = std::ranges::find_if(
        kSystemColors, [name](const SystemColor& color) { return description::sameName(color.name, name); });
    return system != kSystemColors.end() ? std::optional(system->value) : std::nullopt;
}

} // namespace platform
