#include "values.h"

#include "description/names.h"
#include "description/quoting.h"
#include "platform/bounded.h"
#include "platform/colors.h"
#include "platform/font.h"

#include <QMetaMethod>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

using description::quoted;
using description::Value;

std::string kindOf(const Value& value)
{
    static constexpr std::array<const char*, std::variant_size_v<Value>> kinds{
        "an integer", "a string", "an identifier", "a set", "binary data"};
    return kinds[value.index()];
}

template <class Kind> const Kind& read(const Value& value, const char* what)
{
    const Kind* kind = std::get_if<Kind>(&value);
    if (kind == nullptr) {
        throw std::runtime_error(std::string("expected ") + what + ", not " + kindOf(value));
    }
    return *kind;
}

const std::string& readIdentifier(const Value& value, const char* what)
{
    return read<description::Identifier>(value, what).name;
}

int readInteger(const Value& value, int min, int max)
{
    const std::int64_t integer = read<std::int64_t>(value, "an integer");
    if (integer < min || integer > max) {
        throw std::runtime_error(std::to_string(integer) + " is out of range (" + std::to_string(min) +
                                 " to " + std::to_string(max) + ")");
    }
    return static_cast<int>(integer);
}

// An integer from 0 to max, or a name `named` knows.
template <class T>
T readIntegerOrName(const Value& value, int max, const std::string& kind, std::optional<T> (*named)(std::string_view))
{
    if (std::holds_alternative<std::int64_t>(value)) {
        return static_cast<T>(readInteger(value, 0, max));
    }
    const std::string& name = readIdentifier(value, ("a " + kind).c_str());
    if (const std::optional<T> found = named(name)) {
        return *found;
    }
    throw std::runtime_error("unknown " + kind + " " + quoted(name));
}

// One function for each type a property may take.

template <class B> B toBounded(const Value& value, LoadContext&)
{
    return readInteger(value, B::kMin, B::kMax);
}

bool toBoolean(const Value& value, LoadContext&)
{
    const std::string& name = readIdentifier(value, "True or False");
    if (description::sameName(name, "True")) {
        return true;
    }
    if (description::sameName(name, "False")) {
        return false;
    }
    throw std::runtime_error("expected True or False, not " + quoted(name));
}

QString toString(const Value& value, LoadContext&)
{
    return QString::fromStdString(read<std::string>(value, "a string"));
}

QByteArray toBytes(const Value& value, LoadContext&)
{
    const description::Binary& bytes = read<description::Binary>(value, "binary data");
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// TColor is the one unsigned 32-bit type among the properties.
TColor toColor(const Value& value, LoadContext&)
{
    return readIntegerOrName<TColor>(value, 0xFFFFFF, "colour", colorNamed);
}

TFontCharset toCharset(const Value& value, LoadContext&)
{
    return readIntegerOrName<TFontCharset>(value, 255, "character set", charsetNamed);
}

TFontStyles toFontStyles(const Value& value, LoadContext&)
{
    TFontStyles styles;
    for (const std::string& member : read<description::Set>(value, "a set of font styles").members) {
        const auto style = fontStyleNamed(member);
        if (!style) {
            throw std::runtime_error("unknown font style " + quoted(member));
        }
        styles.set(*style);
    }
    return styles;
}

bool isHandler(const QMetaMethod& method)
{
    return method.methodType() != QMetaMethod::Signal && method.returnMetaType() == QMetaType::fromType<void>() &&
           method.parameterCount() == 1 && method.parameterMetaType(0) == QMetaType::fromType<TObject*>();
}

// The form's method of that name, under the description's rule for names, which must be
// `void Name(TObject* Sender)`.
TNotifyEvent toEvent(const Value& value, LoadContext& context)
{
    const std::string& name = readIdentifier(value, "a method's name");
    const QMetaObject& formClass = *context.form.metaObject();
    // Only methods of the form's own classes: Qt's are no handlers, and calling them could leave our code.
    bool named = false;
    for (int index = context.firstHandlerMethod; index < formClass.methodCount(); ++index) {
        const QMetaMethod method = formClass.method(index);
        const QByteArray methodName = method.name();
        if (description::sameName({methodName.constData(), static_cast<std::size_t>(methodName.size())}, name)) {
            if (isHandler(method)) {
                return TNotifyEvent(context.form, index, context.handlerHost);
            }
            named = true;
        }
    }
    if (named) {
        throw std::runtime_error("method " + quoted(name) + " of " + formClass.className() + " is not void " + name +
                                 "(TObject* Sender)");
    }
    throw std::runtime_error(std::string(formClass.className()) + " has no method " + quoted(name));
}

struct Conversion
{
    QMetaType type;
    QVariant (*convert)(const Value& value, LoadContext& context);
};

template <class T, T (*convert)(const Value&, LoadContext&)> constexpr Conversion conversion()
{
    return {QMetaType::fromType<T>(),
            [](const Value& value, LoadContext& context) { return QVariant::fromValue(convert(value, context)); }};
}

// Made when the program is loaded, so that no first use waits for it.
constexpr std::array kConversions{
    conversion<bool, toBoolean>(),
    conversion<QString, toString>(),
    conversion<QByteArray, toBytes>(),
    conversion<Coordinate, toBounded<Coordinate>>(),
    conversion<Extent, toBounded<Extent>>(),
    conversion<FontHeight, toBounded<FontHeight>>(),
    conversion<Resolution, toBounded<Resolution>>(),
    conversion<LineHeight, toBounded<LineHeight>>(),
    conversion<TColor, toColor>(),
    conversion<TFontCharset, toCharset>(),
    conversion<TFontStyles, toFontStyles>(),
    conversion<TNotifyEvent, toEvent>(),
};

} // namespace

QVariant toPropertyValue(QMetaType type, const Value& value, LoadContext& context)
{
    for (const Conversion& known : kConversions) {
        if (known.type == type) {
            return known.convert(value, context);
        }
    }
    throw std::runtime_error(std::string("a ") + type.name() + " is no value a description gives");
}

} // namespace platform
