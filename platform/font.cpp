#include "platform/font.h"

#include "description/names.h"

#include <array>
#include <stdexcept>

void TFont::setName(const QString& name)
{
    if (name.isEmpty()) {
        throw std::invalid_argument("a font needs a name");
    }
    Name = name;
}

namespace platform {

QFont toQFont(const TFont& font)
{
    QFont result(font.Name);
    result.setStyleHint(QFont::SansSerif);
    result.setPixelSize(-font.Height);
    result.setBold(font.Style[fsBold]);
    result.setItalic(font.Style[fsItalic]);
    result.setUnderline(font.Style[fsUnderline]);
    result.setStrikeOut(font.Style[fsStrikeOut]);
    return result;
}

std::optional<TFontCharset> charsetNamed(std::string_view name)
{
    return description::sameName(name, "DEFAULT_CHARSET") ? std::optional(DEFAULT_CHARSET) : std::nullopt;
}

std::optional<TFontStyle> fontStyleNamed(std::string_view name)
{
    static constexpr std::array<std::string_view, kFontStyleCount> kNames{"fsBold", "fsItalic", "fsUnderline",
                                                                          "fsStrikeOut"};
    for (int style = 0; style < kFontStyleCount; ++style) {
        if (description::sameName(name, kNames[static_cast<std::size_t>(style)])) {
            return static_cast<TFontStyle>(style);
        }
    }
    return std::nullopt;
}

} // namespace platform
