/*
 * Reads a description's value as the type a property wants. Each reader first checks which kind
 * the variant holds, then the range or the name, and throws std::runtime_error saying what is
 * wrong; the messages carry no line, as none is known here. What readString and readBinary return
 * points into the value, which must outlive it. Only readEvent needs the load context, to find the
 * form's methods.
 */
#include "platform/properties.h"

#include <QMetaMethod>
#include <array>
#include <stdexcept>

namespace platform {

namespace {

using description::Value;

std::string kindOf(const Value& value)
{
    // The texts must stand in the order of Value's alternatives, as index() picks one. The array
    // takes its size from the variant, so a kind added there without a text here would give a null
    // pointer.
    static constexpr std::array<const char*, std::variant_size_v<Value>> kinds{
        "an integer", "a string", "an identifier", "a set", "binary data"};
    return kinds[value.index()];
}

// Being noreturn, it lets its callers go on as if the value were of the right kind.
[[noreturn]] void expected(const std::string& what, const Value& value)
{
    throw std::runtime_error("expected " + what + ", not " + kindOf(value));
}

template <class Kind> const Kind& read(const Value& value, const char* what)
{
    const Kind* kind = std::get_if<Kind>(&value);
    if (kind == nullptr) {
        expected(what, value);
    }
    return *kind;
}

const std::string& readIdentifier(const Value& value, const char* what)
{
    return read<description::Identifier>(value, what).name;
}

} // namespace

int readInteger(const Value& value, int min, int max)
{
    // Compared at 64 bits and narrowed only afterwards: 4294967296 cut to an int first would pass
    // as 0.
    const std::int64_t integer = read<std::int64_t>(value, "an integer");
    if (integer < min || integer > max) {
        throw std::runtime_error(std::to_string(integer) + " is out of range (" + std::to_string(min) +
                                 " to " + std::to_string(max) + ")");
    }
    return static_cast<int>(integer);
}

namespace {

// An integer from 0 to max, or a name `named` knows.
template <class T>
T readIntegerOrName(const Value& value, int max, const std::string& kind,
                    std::optional<T> (*named)(std::string_view))
{
    // An integer need not have a name: for a colour 16777215 is taken as it stands, while 16777216
    // is out of range. Any other kind of value must be an identifier.
    if (std::holds_alternative<std::int64_t>(value)) {
        return static_cast<T>(readInteger(value, 0, max));
    }
    const std::string& name = readIdentifier(value, ("a " + kind).c_str());
    if (const std::optional<T> found = named(name)) {
        return *found;
    }
    throw std::runtime_error("unknown " + kind + " '" + name + "'");
}

} // namespace

bool readBoolean(const Value& value)
{
    // Booleans arrive as identifiers, so the integers 0 and 1 are refused.
    const std::string& name = readIdentifier(value, "True or False");
    if (description::sameName(name, "True")) {
        return true;
    }
    if (description::sameName(name, "False")) {
        return false;
    }
    throw std::runtime_error("expected True or False, not '" + name + "'");
}

const std::string& readString(const Value& value)
{
    return read<std::string>(value, "a string");
}

std::span<const std::uint8_t> readBinary(const Value& value)
{
    return read<description::Binary>(value, "binary data");
}

TColor readColor(const Value& value)
{
    return readIntegerOrName<TColor>(value, 0xFFFFFF, "colour", colorNamed);
}

TFontCharset readCharset(const Value& value)
{
    return readIntegerOrName<TFontCharset>(value, 255, "character set", charsetNamed);
}

TFontStyles readFontStyles(const Value& value)
{
    // An empty set gives no styles, a style named twice counts once, and one unknown name refuses
    // the whole set.
    TFontStyles styles;
    for (const std::string& member : read<description::Set>(value, "a set of font styles").members) {
        const auto style = fontStyleNamed(member);
        if (!style) {
            throw std::runtime_error("unknown font style '" + member + "'");
        }
        styles.set(*style);
    }
    return styles;
}

TNotifyEvent readEvent(const Value& value, LoadContext& context)
{
    const std::string& name = readIdentifier(value, "a method's name");
    const QMetaObject& formClass = *context.form.metaObject();
    // Only methods of the form's own classes: Qt's are no handlers, and calling them could leave our code.
    for (int index = context.firstHandlerMethod; index < formClass.methodCount(); ++index) {
        const QMetaMethod method = formClass.method(index);
        // Method names must match in case here, unlike True and False above.
        if (method.name() != QByteArrayView(name.data(), static_cast<qsizetype>(name.size()))) {
            continue;
        }
        // The first method of that name decides: if its signature does not fit, the search ends
        // with this error.
        if (method.methodType() == QMetaMethod::Signal ||
            method.returnMetaType() != QMetaType::fromType<void>() || method.parameterCount() != 1 ||
            method.parameterMetaType(0) != QMetaType::fromType<TObject*>()) {
            throw std::runtime_error("method '" + name + "' of " + formClass.className() + " is not void " +
                                     name + "(TObject* Sender)");
        }
        return TNotifyEvent(context.form, index, context.handlerHost);
    }
    throw std::runtime_error(std::string(formClass.className()) + " has no method '" + name + "'");
}

} // namespace platform
