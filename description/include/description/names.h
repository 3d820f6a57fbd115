#pragma once

#include <string>
#include <string_view>

namespace description {

// Names in descriptions (keywords, classes, properties, enumerated values) ignore case in the ASCII
// letters, as the component library's language does; other bytes compare as they are.
bool sameName(std::string_view a, std::string_view b) noexcept;

// The one spelling of a name that all its case variants share, for keys of maps and sets.
std::string foldedName(std::string_view name);

} // namespace description
