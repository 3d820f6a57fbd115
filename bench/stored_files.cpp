/*
 * Loads picture files from a fixed directory into memory, and decodes the source picture afresh on
 * each call.
 */
#include "bench/stored_files.h"

#include "pictures/bmp.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {

std::vector<std::uint8_t> storedFile(std::string_view name)
{
    const std::string path = std::string(BLACKWHITE_STORED_PICTURES_DIR) + "/" + std::string(name);
    // Opening at the end makes tellg() report the size; the read must first seek back to 0.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamsize size = in ? static_cast<std::streamsize>(in.tellg()) : 0;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<std::streamsize>(size, 0)));
    in.seekg(0);
    // An empty file is refused like a missing one.
    if (size <= 0 || !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        throw std::runtime_error("cannot read the stored picture " + path);
    }
    return bytes;
}

pictures::Picture storedSource()
{
    return pictures::readBmp(storedFile("source.bmp"));
}

} // namespace bench
