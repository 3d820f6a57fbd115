#pragma once

#include "description/parser.h"
#include "platform/events.h"

#include <string_view>

class TForm;

namespace platform {

// Reads into a freshly made form the description built in for its class: sets the form's
// properties, creates each component by its class name, sets its properties by name, binds it to the
// form's field of the same name and its events to the form's methods, then lets the form finish.
//
// Throws, naming the problem and its line (description::DescriptionError for anything in the text),
// for an unknown class, property, field or method, a value of the wrong kind or out of range, or a
// picture that cannot be read. The form is then part-built and must be discarded.
void loadFormDescription(TForm& form, HandlerHost& handlerHost);
void loadFormDescription(TForm& form, std::string_view text, HandlerHost& handlerHost);

} // namespace platform
