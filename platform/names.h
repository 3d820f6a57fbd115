#pragma once

#include <string_view>

namespace platform {

// Names in descriptions (classes, properties, enumerated values) ignore case, as the component
// library's language does.
bool sameName(std::string_view a, std::string_view b) noexcept;

} // namespace platform
