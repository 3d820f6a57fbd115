// Holds the description parser to its promise on any text; a broken promise, a crash or a sanitizer
// report fails the run.
#include "fuzz/reader_checks.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    reader_checks::checkDescription(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
