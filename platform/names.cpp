/*
 * Compares names letter by letter, folding only A to Z, so "caption" equals "Caption" in any
 * locale.
 */
#include "platform/names.h"

#include <algorithm>

namespace platform {

namespace {

char lower(char c) noexcept
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool sameName(std::string_view a, std::string_view b) noexcept
{
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace platform
