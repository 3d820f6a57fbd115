#pragma once

// What the picture wrapper (Picture.Data: class name, byte count, BMP file) promises for any bytes at
// all. As in reader_checks.h, a broken promise throws BrokenPromise.

#include "fuzz/reader_checks.h"
#include "platform/picture_data.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace reader_checks {

// Read into a picture that reads back the same once written in the same form, or refused with a
// std::runtime_error naming the problem.
inline Outcome checkPictureData(std::span<const std::uint8_t> data)
{
    try {
        const pictures::Picture picture = platform::decodePictureData(data);
        if (platform::decodePictureData(platform::encodePictureData(picture)) != picture) {
            throw BrokenPromise("picture data written back reads as another picture");
        }
    } catch (const std::runtime_error& error) {
        if (std::string_view(error.what()).empty()) {
            throw BrokenPromise("picture data refused without a message");
        }
        return Outcome::refused;
    }
    return Outcome::read;
}

} // namespace reader_checks
