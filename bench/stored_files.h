#pragma once

#include "pictures/picture.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace bench {

// The bytes of one of the program's stored pictures (source.bmp or target.bmp), read from the source
// tree. Throws std::runtime_error naming the file when it cannot be read.
std::vector<std::uint8_t> storedFile(std::string_view name);

// The stored source picture, decoded: what every press converts.
pictures::Picture storedSource();

} // namespace bench
