// Holds the BMP reader to its promise on any byte string; a broken promise, a crash or a sanitizer
// report fails the run.
#include "fuzz/reader_checks.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    reader_checks::checkBmp(std::span(data, size));
    return 0;
}
