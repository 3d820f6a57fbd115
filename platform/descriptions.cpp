#include "platform/descriptions.h"

#include <map>
#include <string>

namespace platform {

namespace {

// Filled while static objects are constructed, so made on first use.
std::map<std::string, std::string_view, std::less<>>& registry()
{
    static std::map<std::string, std::string_view, std::less<>> descriptions;
    return descriptions;
}

} // namespace

EmbeddedDescription::EmbeddedDescription(std::string_view formClass, std::string_view text)
{
    registry().insert_or_assign(std::string(formClass), text);
}

std::optional<std::string_view> embeddedDescription(std::string_view formClass)
{
    const auto found = registry().find(formClass);
    return found != registry().end() ? std::optional(found->second) : std::nullopt;
}

} // namespace platform
