#pragma once

// Reads the stored pictures from the source tree.

#include "pictures/bmp.h"
#include "pictures/picture.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace pictures::testing {

// A stored picture's file, by name.
inline std::vector<std::uint8_t> storedFile(const std::string& name)
{
    const std::string path = std::string(BLACKWHITE_PICTURES_DATA) + "/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stored source picture, decoded once.
inline const Picture& storedSource()
{
    static const Picture source = readBmp(storedFile("source.bmp"));
    return source;
}

} // namespace pictures::testing
