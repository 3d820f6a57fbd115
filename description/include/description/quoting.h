#pragma once

#include <string>
#include <string_view>

namespace description {

// Text from a description as a message shows it, in single quotes: cut after its first 40 bytes (at
// the start of a character) with "...", so that a hostile megabyte-long name makes a short message,
// and each control character written as \xNN, so that a NUL cannot end the message early nor a line
// break split it.
std::string quoted(std::string_view text);

} // namespace description
