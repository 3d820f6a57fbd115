#pragma once

// What each reader promises for any input at all. The fuzz targets hold the readers to it on generated
// input and the regression tests on the inputs that once broke a promise. A broken promise throws
// BrokenPromise, which no reader throws itself, so that it escapes both.

#include "description/parser.h"
#include "pictures/bmp.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace reader_checks {

class BrokenPromise : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

enum class Outcome { read, refused };

// Refused with BmpError naming the problem, or read into a picture that the writer stores and the
// reader reads back unchanged.
inline Outcome checkBmp(std::span<const std::uint8_t> file)
{
    std::optional<pictures::Picture> picture;
    try {
        picture = pictures::readBmp(file);
    } catch (const pictures::BmpError& error) {
        if (std::string_view(error.what()).empty()) {
            throw BrokenPromise("BmpError without a message");
        }
        return Outcome::refused;
    }
    if (pictures::readBmp(pictures::writeBmp(*picture)) != *picture) {
        throw BrokenPromise("a picture read does not survive being written and read again");
    }
    return Outcome::read;
}

// The error's message starts with the line it names, a line the text has.
inline void checkNamesALine(std::string_view text, const description::DescriptionError& error)
{
    // Lines end in LF, CR LF or a lone CR.
    std::size_t lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        lines += text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
    }
    const std::string prefix = "line " + std::to_string(error.line()) + ": ";
    if (error.line() < 1 || error.line() > lines || !std::string_view(error.what()).starts_with(prefix)) {
        throw BrokenPromise("a text of " + std::to_string(lines) + " lines refused with \"" + error.what() +
                            "\"");
    }
}

// Read, or refused with DescriptionError whose message starts with the line it names, a line the text
// has.
inline Outcome checkDescription(std::string_view text)
{
    try {
        description::parse(text);
    } catch (const description::DescriptionError& error) {
        checkNamesALine(text, error);
        return Outcome::refused;
    }
    return Outcome::read;
}

} // namespace reader_checks
