#include "pictures/picture.h"

#include <stdexcept>
#include <string>

namespace pictures {

namespace {

int checkedDimension(int value, const char* name)
{
    if (value < 0) {
        throw std::invalid_argument(std::string("picture ") + name + " is negative: " + std::to_string(value));
    }
    return value;
}

} // namespace

Picture::Picture(int width, int height)
    : width_(checkedDimension(width, "width")), height_(checkedDimension(height, "height")),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kWhite)
{
}

} // namespace pictures
