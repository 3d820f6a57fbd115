#pragma once

// Picture.Data as a description holds a picture inline: the class name (a length byte, then the
// characters), the byte count that follows (a little-endian uint32), then the BMP file, all written as
// hex digits in braces.

#include <cstdint>
#include <string>
#include <vector>

namespace platform::testing {

inline std::string hex(const std::vector<std::uint8_t>& bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

// The value of Picture.Data for a BMP file, with the parts a test may spoil: the class name, and the
// byte count off by `countError`.
inline std::string pictureData(const std::string& className, const std::vector<std::uint8_t>& bmp,
                               long long countError = 0)
{
    std::vector<std::uint8_t> data{static_cast<std::uint8_t>(className.size())};
    data.insert(data.end(), className.begin(), className.end());
    const auto count = static_cast<std::uint32_t>(static_cast<long long>(bmp.size()) + countError);
    for (int i = 0; i < 4; ++i) {
        data.push_back(static_cast<std::uint8_t>(count >> (8 * i)));
    }
    data.insert(data.end(), bmp.begin(), bmp.end());
    return "{" + hex(data) + "}";
}

} // namespace platform::testing
