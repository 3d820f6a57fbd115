/*
 * Converts pictures to and from the bytes a description holds for them: a length byte, the class
 * name, a four-byte count, then a BMP file. Decoding measures each part against the bytes left
 * before it reads it, and throws std::runtime_error at the first that is wrong. Encoding writes
 * the same layout. Embedded BMP files have no such header and go straight to the reader.
 */
#include "platform/picture_data.h"

#include "description/quoting.h"
#include "pictures/bmp.h"
#include "platform/embedded_files.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

namespace {

constexpr std::string_view kBitmapClass = "TBitmap";
constexpr std::size_t kCountSize = 4;

// The BMP file's picture; a refusal is `refusal`, then what the reader found wrong.
pictures::Picture readBitmap(std::span<const std::uint8_t> bmp, const std::string& refusal)
{
    try {
        return pictures::readBmp(bmp);
    } catch (const pictures::BmpError& e) {
        throw std::runtime_error(refusal + ": " + e.what());
    }
}

} // namespace

pictures::Picture decodePictureData(std::span<const std::uint8_t> data)
{
    if (data.empty()) {
        throw std::runtime_error("the picture data is empty");
    }
    const std::size_t nameLength = data[0];
    // The 1 is the length byte itself: a name of 7 letters needs at least 8 bytes.
    if (data.size() < 1 + nameLength) {
        throw std::runtime_error("the picture data ends inside its class name");
    }
    const auto name = data.subspan(1, nameLength);
    // Compared exactly, so unlike names elsewhere in a description this one must match in case.
    if (const std::string_view className(reinterpret_cast<const char*>(name.data()), name.size());
        className != kBitmapClass) {
        throw std::runtime_error("the picture is a " + description::quoted(className) + ", not a TBitmap");
    }
    const auto rest = data.subspan(1 + nameLength);
    if (rest.size() < kCountSize) {
        throw std::runtime_error("the picture data ends inside its byte count");
    }
    std::uint64_t count = 0;
    // The lowest byte comes first: 02 01 00 00 gives 2 + 256 = 258. Each byte is widened before
    // the shift, so a high last byte cannot run into an int's sign.
    for (std::size_t i = 0; i < kCountSize; ++i) {
        count |= std::uint64_t{rest[i]} << (8 * i);
    }
    const auto bmp = rest.subspan(kCountSize);
    // The sizes must be equal: bytes left over are refused just as a short file is.
    if (count != bmp.size()) {
        throw std::runtime_error("the picture data announces " + std::to_string(count) +
                                 " bytes of bitmap but holds " + std::to_string(bmp.size()));
    }
    return readBitmap(bmp, "the bitmap cannot be read");
}

std::vector<std::uint8_t> encodePictureData(const pictures::Picture& picture)
{
    const std::vector<std::uint8_t> bmp = pictures::writeBmp(picture);
    std::vector<std::uint8_t> data;
    data.reserve(1 + kBitmapClass.size() + kCountSize + bmp.size());
    data.push_back(static_cast<std::uint8_t>(kBitmapClass.size()));
    data.insert(data.end(), kBitmapClass.begin(), kBitmapClass.end());
    for (std::size_t i = 0; i < kCountSize; ++i) {
        data.push_back(static_cast<std::uint8_t>(bmp.size() >> (8 * i)));
    }
    data.insert(data.end(), bmp.begin(), bmp.end());
    return data;
}

pictures::Picture decodeEmbeddedBmp(std::string_view name)
{
    const auto file = embeddedFile(name);
    if (!file) {
        throw std::runtime_error("the program has no embedded file " + description::quoted(name));
    }
    return readBitmap(*file,
                      "the embedded file " + description::quoted(name) + " cannot be read as a bitmap");
}

} // namespace platform
