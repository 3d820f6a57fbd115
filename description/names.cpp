#include "description/names.h"

#include <algorithm>
#include <cstdint>

namespace description {

namespace {

char folded(char c) noexcept
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool sameName(std::string_view a, std::string_view b) noexcept
{
    return std::ranges::equal(a, b, {}, folded, folded);
}

// FNV-1a over the folded bytes, then mixed so that names differing only in their last digits, as
// numbered names do, spread over all the bits.
std::size_t foldedHash(std::string_view name) noexcept
{
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(folded(c))) * 0x100000001b3;
    }
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccd;
    hash ^= hash >> 33;
    return static_cast<std::size_t>(hash);
}

} // namespace description
