#pragma once

#include <optional>
#include <string_view>

namespace platform {

// Registers, as the program starts, the description built into it for a form class. The text must
// live as long as the program.
class EmbeddedDescription
{
public:
    EmbeddedDescription(std::string_view formClass, std::string_view text);
};

// The description built in for a form class, or none.
std::optional<std::string_view> embeddedDescription(std::string_view formClass);

} // namespace platform
