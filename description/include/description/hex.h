#pragma once

// The fast path of reading binary data: pictures are megabytes of hex digits, which read sixteen at a
// time in a fraction of the time a lookup per character takes. Whatever this does not take (a block
// with anything but hex digits in it, or fewer than sixteen left) the parser reads pair by pair.

#include <cstddef>
#include <cstdint>

namespace description {

inline constexpr std::size_t kHexBlockDigits = 16;

// How many of the `size` characters at `in` are whole blocks of sixteen hex digits, stopping before
// the first block that holds anything else; those blocks are decoded to `out`, a byte for each pair
// of digits, the first digit of a pair the high half. Nothing is written for the block it stops at.
std::size_t decodeHexBlocks(const unsigned char* in, std::size_t size, std::uint8_t* out) noexcept;

} // namespace description
