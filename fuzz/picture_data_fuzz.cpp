// Holds the picture wrapper (Picture.Data: class name, byte count, BMP file) to its promise on any byte
// string; a broken promise, a crash or a sanitizer report fails the run.
#include "fuzz/picture_data_checks.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    reader_checks::checkPictureData(std::span(data, size));
    return 0;
}
