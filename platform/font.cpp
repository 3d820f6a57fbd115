/*
 * Guards a font's name against being empty and turns the description's font into Qt's.
 */
#include "platform/font.h"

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
    // A Height of -13 gives 13 pixels; Qt refuses sizes of zero or less, so Height must be
    // negative.
    result.setPixelSize(-font.Height);
    result.setBold(font.Style.testFlag(fsBold));
    result.setItalic(font.Style.testFlag(fsItalic));
    result.setUnderline(font.Style.testFlag(fsUnderline));
    result.setStrikeOut(font.Style.testFlag(fsStrikeOut));
    return result;
}

} // namespace platform
