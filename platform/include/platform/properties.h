#pragma once

// What a component class needs to declare the properties it reads from descriptions: one table of
// entries, each a property's name and the setter that checks and applies its value.

#include "description/names.h"
#include "description/parser.h"
#include "platform/colors.h"
#include "platform/events.h"
#include "platform/font.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// What a setter may need beyond the value: the form being built, whose methods events bind to, and
// the host of those methods when they run as handlers.
struct LoadContext
{
    QObject& form;
    // The form's methods from this index on are its own classes'; those before are TForm's and Qt's,
    // which are no handlers.
    int firstHandlerMethod;
    HandlerHost& handlerHost;
};

template <class Component> struct DescriptionProperty
{
    std::string_view name; // dotted for a part of a property: Font.Height
    void (*set)(Component& component, const description::Value& value, LoadContext& context);
};

// Sets the property from the table's entry of its name; false when the table has none.
template <class Component>
bool setFromTable(std::span<const DescriptionProperty<Component>> table, Component& component,
                  const description::Property& property, LoadContext& context)
{
    for (const DescriptionProperty<Component>& entry : table) {
        if (description::sameName(entry.name, property.name)) {
            entry.set(component, property.value, context);
            return true;
        }
    }
    return false;
}

// The readers setters use. Each returns the value as the kind the property takes, or throws
// std::runtime_error saying what it expected.
int readInteger(const description::Value& value, int min, int max);
bool readBoolean(const description::Value& value);
const std::string& readString(const description::Value& value);
std::span<const std::uint8_t> readBinary(const description::Value& value);
TColor readColor(const description::Value& value);
TFontCharset readCharset(const description::Value& value);
TFontStyles readFontStyles(const description::Value& value);
// Binds to the form's method of that name, which must be `void Name(TObject* Sender)`.
TNotifyEvent readEvent(const description::Value& value, LoadContext& context);

// The ranges of positions and sizes.
inline constexpr int kMinCoordinate = -32768;
inline constexpr int kMaxCoordinate = 32767;

} // namespace platform
