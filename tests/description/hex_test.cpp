// The sixteen-digit blocks against the plain reading of hex digit pairs: the same bytes, and a stop
// exactly before the first block that is not all digits.
#include "description/hex.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace description {
namespace {

std::optional<int> digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

// Pair by pair, as long as both digits of a pair are digits.
std::vector<std::uint8_t> plainDecode(const std::string& text)
{
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const auto high = digitValue(text[i]);
        const auto low = digitValue(text[i + 1]);
        if (!high || !low)
            break;
        bytes.push_back(static_cast<std::uint8_t>(*high << 4 | *low));
    }
    return bytes;
}

// Every digit value in both cases, in an order that changes with the position.
std::string digits(std::size_t count)
{
    static constexpr char kDigits[] = "0123456789abcdefABCDEF";
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += kDigits[(i * 7 + i / 22) % 22];
    return text;
}

struct Decoded
{
    std::size_t digits;
    std::vector<std::uint8_t> bytes;
};

Decoded decode(const std::string& text)
{
    // A sentinel past what may be written shows a write beyond the decoded blocks.
    std::vector<std::uint8_t> out(text.size() / 2 + 1, 0xA5);
    const auto read = decodeHexBlocks(reinterpret_cast<const unsigned char*>(text.data()), text.size(), out.data());
    EXPECT_EQ(out[read / 2], 0xA5) << "wrote past the blocks it decoded";
    out.resize(read / 2);
    return {read, out};
}

TEST(HexBlocks, DecodeWholeBlocksAsThePairsSpellThem)
{
    for (const std::size_t length : {0, 1, 2, 15, 16, 17, 18, 31, 32, 33, 47, 48, 49, 63, 64, 65, 1001}) {
        SCOPED_TRACE("length " + std::to_string(length));
        const std::string text = digits(length);
        const Decoded decoded = decode(text);
        EXPECT_EQ(decoded.digits, length / kHexBlockDigits * kHexBlockDigits);
        EXPECT_EQ(decoded.bytes, plainDecode(text.substr(0, decoded.digits)));
    }
}

TEST(HexBlocks, StopBeforeTheBlockHoldingANonDigitAtAnyPosition)
{
    constexpr std::size_t kBlocks = 3;
    for (const char bad : {'g', 'G', ' ', '\n', '/', ':', '@', '`', '\0', '\xFF'}) {
        for (std::size_t at = 0; at < kBlocks * kHexBlockDigits; ++at) {
            SCOPED_TRACE("byte " + std::to_string(static_cast<unsigned char>(bad)) + " at " + std::to_string(at));
            std::string text = digits(kBlocks * kHexBlockDigits);
            text[at] = bad;
            const Decoded decoded = decode(text);
            EXPECT_EQ(decoded.digits, at / kHexBlockDigits * kHexBlockDigits);
            EXPECT_EQ(decoded.bytes, plainDecode(text.substr(0, decoded.digits)));
        }
    }
}

} // namespace
} // namespace description
