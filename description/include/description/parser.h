#pragma once

// The form description: text in the component library's own syntax, read into a tree of objects and
// property values. Standard C++ only, so that it can be tested and fuzzed without a window; giving the
// tree a meaning (creating components, setting properties) is the loader's job.
//
//   object Form1: TForm1
//     Caption = 'Form1'
//     Font.Style = []
//     object Image1: TImage
//       Picture.Data = {
//         07544269746D6170...
//       }
//     end
//   end

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace description {

// A bare name used as a value: True, clBtnFace, DEFAULT_CHARSET, Button1Click.
struct Identifier
{
    std::string name;
    friend bool operator==(const Identifier&, const Identifier&) = default;
};

// A set: [] or [fsBold, fsItalic].
struct Set
{
    std::vector<std::string> members;
    friend bool operator==(const Set&, const Set&) = default;
};

// Binary data written in braces as hex.
using Binary = std::vector<std::uint8_t>;

using Value = std::variant<std::int64_t, std::string, Identifier, Set, Binary>;

struct Property
{
    std::string name; // may be dotted: Font.Height, Picture.Data
    Value value;
    std::size_t line; // 1-based line of the property's name
};

struct Object
{
    std::string name;
    std::string className;
    std::size_t line; // 1-based line of its "object" keyword
    std::vector<Property> properties;
    std::vector<Object> children;
};

// what() reads "line N: problem". Lines end in LF, CR LF or a lone CR.
class DescriptionError : public std::runtime_error
{
public:
    DescriptionError(std::size_t line, const std::string& problem);
    std::size_t line() const noexcept { return line_; }

private:
    std::size_t line_;
};

// Objects may nest this many levels deep, the top-level object counting as one. Hostile input cannot
// exhaust the stack.
inline constexpr int maxDepth = 32;

// Reads one top-level object and nothing after it but white space; a UTF-8 byte-order mark before it is
// skipped. Throws DescriptionError, naming the problem and its line, for anything malformed.
//
// Keywords (object, end) are case-insensitive, and so are names when checking that no property is given
// twice in one object and no component name twice in the whole tree. Properties come before nested
// objects. Values:
//   integers     -11, +5, $1F, -$10: the full range of std::int64_t, anything beyond it an error
//   strings      'it''s'#13#10'next' + 'more': quoted parts and #code characters (decimal or $hex code
//                points, up to $10FFFF and no surrogates) joined without space, or across white space
//                and lines with '+'; a quoted part ends on its own line; the result is UTF-8
//   identifiers  True, clBtnFace, Button1Click, and dotted references such as DataModule1.Table1
//   sets         [] or [fsBold, fsItalic]
//   binary data  { 0754 4269 ... }: hex digit pairs, with white space and lines between pairs only
// Floating-point numbers, lists in parentheses, collections in angle brackets and inherited or inline
// objects are refused by name.
Object parse(std::string_view text);

} // namespace description
