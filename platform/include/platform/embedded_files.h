#pragma once

// The files built into the program through Qt's resource system: form descriptions and the pictures
// they name. They are stored uncompressed, so that they are read where they lie, which they do for as
// long as the program runs.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

// The bytes of the file built in under that name (a path such as "pictures/data/source.bmp"), or none.
// Only the program's own files are looked at, never the file system. Throws std::runtime_error for a
// file that was built in compressed.
std::optional<std::span<const std::uint8_t>> embeddedFile(std::string_view name);

// The description built in for a form class: the file descriptions/<class>.dfm, or none.
std::optional<std::string_view> embeddedDescription(std::string_view formClass);

} // namespace platform
