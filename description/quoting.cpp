/*
 * Makes text fit for a one-line message by shortening it first and escaping it afterwards, so the
 * limit counts original bytes and escapes can make the result longer.
 */
#include "description/quoting.h"

namespace description {

namespace {

bool isControl(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string quoted(std::string_view text)
{
    constexpr std::size_t longest = 40;
    std::size_t shown = text.size();
    if (shown > longest) {
        shown = longest;
        // text[shown] is the first byte dropped; while it continues a character, that character's
        // earlier bytes go too.
        while (shown > 0 && isContinuationByte(text[shown])) {
            --shown;
        }
    }
    std::string result = "'";
    for (const char c : text.substr(0, shown)) {
        if (isControl(c)) {
            constexpr char digits[] = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            result += {'\\', 'x', digits[byte >> 4], digits[byte & 0xF]};
        } else {
            result += c;
        }
    }
    return result + (shown < text.size() ? "...'" : "'");
}

} // namespace description
