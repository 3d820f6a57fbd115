/*
 * Turns a value parsed from a description into a QVariant of the type a property takes, or throws
 * std::runtime_error naming what was expected. toPropertyValue looks the type up in two constant
 * tables, plain conversions first and enumerations second, and handles events last. Each
 * conversion checks the kind of the value before it uses the content, so a wrong kind ends in a
 * message and not in a wrong property. isDescriptionValueType searches the same tables, so a row
 * added to one of them is known to both functions. No state is kept between calls.
 */
#include "values.h"

#include "description/names.h"
#include "description/quoting.h"
#include "platform/bounded.h"
#include "platform/colors.h"
#include "platform/font.h"

#include <QMetaEnum>
#include <QMetaMethod>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

using description::Value;

std::string kindOf(const Value& value)
{
    // Indexed by the variant's index, so the words must stand in the order of Value's
    // alternatives. A new alternative needs its word here: the compiler fills a missing one with a
    // null pointer instead of refusing it.
    static constexpr std::array<const char*, std::variant_size_v<Value>> kinds{
        "an integer", "a string", "an identifier", "a set", "binary data"};
    return kinds[value.index()];
}

// The result refers into value and lives no longer than it does. The text in what completes the
// message: an integer where a string is needed gives "expected a string, not an integer".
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
    // Compared as 64 bits before narrowing, so that 4294967296 is refused rather than cut down to
    // 0 by the cast. Both limits are themselves allowed.
    const std::int64_t integer = read<std::int64_t>(value, "an integer");
    if (integer < min || integer > max) {
        throw std::runtime_error(std::to_string(integer) + " is out of range (" + std::to_string(min) +
                                 " to " + std::to_string(max) + ")");
    }
    return static_cast<int>(integer);
}

// One function for each type a property may take.

template <class B> B toBounded(const Value& value)
{
    return readInteger(value, B::kMin, B::kMax);
}

// Takes the bare words alone: the integer 1 is refused with "expected True or False, not an
// integer".
bool toBoolean(const Value& value)
{
    const std::string& name = readIdentifier(value, "True or False");
    if (description::sameName(name, "True")) {
        return true;
    }
    if (description::sameName(name, "False")) {
        return false;
    }
    throw std::runtime_error("expected True or False, not " + description::quoted(name));
}

QString toString(const Value& value)
{
    // The bytes are read as UTF-8.
    return QString::fromStdString(read<std::string>(value, "a string"));
}

QByteArray toBytes(const Value& value)
{
    const description::Binary& bytes = read<description::Binary>(value, "binary data");
    // Copies the bytes, so the result does not depend on value afterwards. Passing the size keeps
    // zero bytes inside the data.
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// A type declared to Qt with Q_ENUM or Q_FLAG, whose keys are the names a description gives: an
// enumeration takes one of them, or an integer from 0 to maxInteger where that is not negative; a set
// of flags takes a set of them.
struct Enumeration
{
    QMetaType type;
    QMetaEnum (*keys)();
    QVariant (*make)(int value);
    // What a message calls one of its values: "colour".
    const char* kind;
    int maxInteger;
};

int keyValue(const Enumeration& enumeration, const QMetaEnum& keys, const std::string& name)
{
    for (int index = 0; index < keys.keyCount(); ++index) {
        if (description::sameName(keys.key(index), name)) {
            return keys.value(index);
        }
    }
    throw std::runtime_error(std::string("unknown ") + enumeration.kind + " " + description::quoted(name));
}

QVariant toEnumeration(const Enumeration& enumeration, const Value& value)
{
    const QMetaEnum keys = enumeration.keys();
    if (keys.isFlag()) {
        // Members are combined by OR, so an empty set gives 0, a repeated member changes nothing,
        // and one unknown name refuses the whole set.
        int flags = 0;
        const std::string what = std::string("a set of ") + enumeration.kind + "s";
        for (const std::string& member : read<description::Set>(value, what.c_str()).members) {
            flags |= keyValue(enumeration, keys, member);
        }
        return enumeration.make(flags);
    }
    // For a colour, 255 passes and 16777216 is refused as above 16777215. Where maxInteger is
    // negative, an integer goes on to readIdentifier, which refuses it by its kind.
    if (enumeration.maxInteger >= 0 && std::holds_alternative<std::int64_t>(value)) {
        return enumeration.make(readInteger(value, 0, enumeration.maxInteger));
    }
    const std::string what = std::string("a ") + enumeration.kind;
    return enumeration.make(keyValue(enumeration, keys, readIdentifier(value, what.c_str())));
}

// A signal is refused even when its signature fits. The count is checked before the type of
// parameter 0 is asked for.
bool isHandler(const QMetaMethod& method)
{
    return method.methodType() != QMetaMethod::Signal &&
           method.returnMetaType() == QMetaType::fromType<void>() && method.parameterCount() == 1 &&
           method.parameterMetaType(0) == QMetaType::fromType<TObject*>();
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
        if (description::sameName({methodName.constData(), static_cast<std::size_t>(methodName.size())},
                                  name)) {
            // A method of the right name but the wrong signature does not end the search, since an
            // overload further on may fit. The index counts inherited methods too, as QMetaObject
            // numbers them.
            if (isHandler(method)) {
                return TNotifyEvent(context.form, index, context.handlerHost);
            }
            named = true;
        }
    }
    // Tells a method with the wrong signature apart from one that does not exist.
    if (named) {
        throw std::runtime_error("method " + description::quoted(name) + " of " + formClass.className() +
                                 " is not void " + name + "(TObject* Sender)");
    }
    throw std::runtime_error(std::string(formClass.className()) + " has no method " +
                             description::quoted(name));
}

// A row for a type that needs nothing but the value. find compares type, and convert wraps the
// typed result in a QVariant.
struct Conversion
{
    QMetaType type;
    QVariant (*convert)(const Value& value);
};

template <class T, T (*convert)(const Value&)>
constexpr Conversion conversion{QMetaType::fromType<T>(),
                                [](const Value& value) { return QVariant::fromValue(convert(value)); }};

// Made when the program is loaded, so that no first use waits for it.
constexpr std::array kConversions{
    conversion<bool, toBoolean>,
    conversion<QString, toString>,
    conversion<QByteArray, toBytes>,
    conversion<Coordinate, toBounded<Coordinate>>,
    conversion<Extent, toBounded<Extent>>,
    conversion<FontHeight, toBounded<FontHeight>>,
    conversion<Resolution, toBounded<Resolution>>,
    conversion<LineHeight, toBounded<LineHeight>>,
};

// The lambdas capture nothing, so they become the plain function pointers a constant table can
// hold. The row keeps just the pointer to kind, which must outlive it, as a literal does.
template <class T> constexpr Enumeration enumeration(const char* kind, int maxInteger)
{
    return {QMetaType::fromType<T>(), [] { return QMetaEnum::fromType<T>(); },
            [](int value) { return QVariant::fromValue(T(value)); }, kind, maxInteger};
}

constexpr std::array kEnumerations{
    enumeration<TColor>("colour", 0xFFFFFF),
    enumeration<TFontCharset>("character set", 255),
    enumeration<TFontStyles>("font style", -1),
};

// The entry of the table for that type, or none.
template <class Entry, std::size_t size>
const Entry* find(const std::array<Entry, size>& known, QMetaType type)
{
    // The pointer returned stays valid, because the tables passed in live as long as the program.
    const auto entry = std::ranges::find(known, type, &Entry::type);
    return entry != known.end() ? &*entry : nullptr;
}

} // namespace

bool isDescriptionValueType(QMetaType type)
{
    // Events are in neither table, so this line and the last check in toPropertyValue must be kept
    // in step.
    return find(kConversions, type) != nullptr || find(kEnumerations, type) != nullptr ||
           type == QMetaType::fromType<TNotifyEvent>();
}

QVariant toPropertyValue(QMetaType type, const Value& value, LoadContext& context)
{
    if (const Conversion* known = find(kConversions, type)) {
        return known->convert(value);
    }
    if (const Enumeration* known = find(kEnumerations, type)) {
        return toEnumeration(*known, value);
    }
    // Binding an event needs the context, which the convert functions of the tables do not
    // receive.
    if (type == QMetaType::fromType<TNotifyEvent>()) {
        return QVariant::fromValue(toEvent(value, context));
    }
    throw std::runtime_error(std::string("a ") + type.name() + " is no value a description gives");
}

} // namespace platform
