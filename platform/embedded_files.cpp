/*
 * Finds files built into the program as Qt resources and hands out views of their bytes, not
 * copies; descriptions go through the same lookup.
 */
#include "platform/embedded_files.h"

#include <QResource>
#include <stdexcept>
#include <string>

namespace platform {

std::optional<std::span<const std::uint8_t>> embeddedFile(std::string_view name)
{
    const QResource file(QStringLiteral(":/") + QString::fromUtf8(name.data(), qsizetype(name.size())));
    // A folder of the resources is valid too, but has no data.
    if (!file.isValid() || file.data() == nullptr) {
        return std::nullopt;
    }
    // data() gives the bytes as stored, so a view of a compressed file would show packed data.
    if (file.compressionAlgorithm() != QResource::NoCompression) {
        throw std::runtime_error("the embedded file '" + std::string(name) +
                                 "' is compressed; it must be built in with -no-compress");
    }
    return std::span(file.data(), static_cast<std::size_t>(file.size()));
}

std::optional<std::string_view> embeddedDescription(std::string_view formClass)
{
    // TMainForm is sought as :/descriptions/TMainForm.dfm; a compressed one throws from here.
    const auto file = embeddedFile("descriptions/" + std::string(formClass) + ".dfm");
    if (!file) {
        return std::nullopt;
    }
    return std::string_view(reinterpret_cast<const char*>(file->data()), file->size());
}

} // namespace platform
