#pragma once

#include <cstddef>
#include <string_view>

namespace description {

// Names in descriptions (keywords, classes, properties, enumerated values) ignore case in the ASCII
// letters, as the component library's language does; other bytes compare as they are.
bool sameName(std::string_view a, std::string_view b) noexcept;

// A hash that all the case variants of a name share, for tables of names.
std::size_t foldedHash(std::string_view name) noexcept;

} // namespace description
