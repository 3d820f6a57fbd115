#pragma once

// What the loader promises for any description text, read into a test form. As in reader_checks.h, a
// broken promise throws BrokenPromise.

#include "fuzz/reader_checks.h"
#include "platform/loader.h"
#include "tests/platform/test_forms.h"

#include <string_view>

namespace reader_checks {

// Built into a test form holding an image and a button, or refused with DescriptionError naming a
// line the text has. Any other exception escapes as a broken promise would; the form goes either way.
inline Outcome checkForm(std::string_view text, platform::HandlerHost& handlerHost)
{
    TTestForm form;
    try {
        platform::loadFormDescription(form, text, handlerHost);
    } catch (const description::DescriptionError& error) {
        checkNamesALine(text, error);
        return Outcome::refused;
    }
    return Outcome::read;
}

} // namespace reader_checks
