#include "description/names.h"

#include <algorithm>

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

std::string foldedName(std::string_view name)
{
    std::string result(name);
    std::ranges::transform(result, result.begin(), folded);
    return result;
}

} // namespace description
