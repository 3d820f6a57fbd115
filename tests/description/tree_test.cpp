/*
 * Checks the tree that the parser builds from sound descriptions: names, classes, values, nesting
 * and the line on which each part starts. outlineOf() reduces an object to its own fields and
 * counts, so a test can confirm the shape before it reaches into properties and children by index.
 * The last test writes a megabyte of generated bytes as hex text and compares what the parser
 * reads back.
 */
#include "description/parser.h"
#include "printing.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace description {
namespace {

// An object's own fields and how many properties and children it has, compared in one step.
struct Outline
{
    std::string name;
    std::string className;
    std::size_t line;
    std::size_t properties;
    std::size_t children;
    friend bool operator==(const Outline&, const Outline&) = default;
};

void PrintTo(const Outline& outline, std::ostream* out)
{
    *out << outline.name << ": " << outline.className << " on line " << outline.line << ", "
         << outline.properties << " properties, " << outline.children << " children";
}

Outline outlineOf(const Object& object)
{
    return {object.name, object.className, object.line, object.properties.size(), object.children.size()};
}

// The name goes into the later messages because a failure is reported at the line in this helper,
// not at the call.
void expectProperty(const Property& property, const char* name, const Value& value, std::size_t line)
{
    EXPECT_EQ(property.name, name);
    EXPECT_EQ(property.value, value) << name;
    EXPECT_EQ(property.line, line) << name;
}

TEST(DescriptionTree, ReadsObjectsPropertiesAndLines)
{
    const auto form = parse(R"(object Form1: TForm1
  Left = 265
  Caption = 'Form''s '#$263A
  Hint = 'first'#13#10 +
    'second'
  Color = clBtnFace
  Font.Style = [fsBold, fsItalic]
  OBJECT Panel1: TPanel
    object Image1: TImage
      Picture.Data = {
        0754 4269
        746D
      }
      Stretch = False
    End
  end
  object Button1: TButton
    OnClick = Button1Click
  end
end
)");

    // ASSERT ends the test when a count is wrong, as the indexing below could then run past the
    // end.
    ASSERT_EQ(outlineOf(form), (Outline{"Form1", "TForm1", 1, 5, 2}));
    expectProperty(form.properties[0], "Left", std::int64_t{265}, 2);
    expectProperty(form.properties[1], "Caption", std::string("Form's \u263A"), 3);
    expectProperty(form.properties[2], "Hint", std::string("first\r\nsecond"), 4);
    expectProperty(form.properties[3], "Color", Identifier{"clBtnFace"}, 6);
    expectProperty(form.properties[4], "Font.Style", Set{{"fsBold", "fsItalic"}}, 7);

    const auto& panel = form.children[0];
    ASSERT_EQ(outlineOf(panel), (Outline{"Panel1", "TPanel", 8, 0, 1}));

    const auto& image = panel.children[0];
    ASSERT_EQ(outlineOf(image), (Outline{"Image1", "TImage", 9, 2, 0}));
    expectProperty(image.properties[0], "Picture.Data", Binary{0x07, 0x54, 0x42, 0x69, 0x74, 0x6D}, 10);
    expectProperty(image.properties[1], "Stretch", Identifier{"False"}, 14);

    const auto& button = form.children[1];
    ASSERT_EQ(outlineOf(button), (Outline{"Button1", "TButton", 17, 1, 0}));
    expectProperty(button.properties[0], "OnClick", Identifier{"Button1Click"}, 18);
}

TEST(DescriptionTree, AcceptsTheTokensOfOneObjectOnOneLine)
{
    const auto form = parse("object A:TA Left=1 Top=-2 Caption='x'end");
    EXPECT_EQ(form.name, "A");
    EXPECT_EQ(form.className, "TA");
    ASSERT_EQ(form.properties.size(), 3u);
    EXPECT_EQ(form.properties[1].value, Value(std::int64_t{-2}));
    EXPECT_EQ(form.properties[2].value, Value(std::string("x")));
}

// As an editor on another system may save it: a byte-order mark first and lines ended by CR alone.
TEST(DescriptionTree, ReadsPastAByteOrderMarkAndCountsLonelyCarriageReturns)
{
    const auto form = parse("\xEF\xBB\xBFobject A: TA\r  Left = 1\r\r  Data = {\r00\r}\r  Top = 2\rend\r");
    EXPECT_EQ(outlineOf(form), (Outline{"A", "TA", 1, 3, 0}));
    expectProperty(form.properties[0], "Left", std::int64_t{1}, 2);
    expectProperty(form.properties[1], "Data", Binary{0}, 4);
    expectProperty(form.properties[2], "Top", std::int64_t{2}, 7);
}

// Bytes that cover every value, in an order no simple decoder bug preserves.
Binary pseudoRandomBytes(std::size_t count)
{
    Binary bytes(count);
    std::uint32_t state = 12345;
    for (auto& byte : bytes) {
        state = state * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so the byte is taken from
        // bits 16 to 23. The fixed seed gives the same bytes on each run.
        byte = static_cast<std::uint8_t>(state >> 16);
    }
    return bytes;
}

// Lines of 32 bytes as the form files store them, alternating upper- and lower-case digits.
std::string hexLines(const Binary& bytes)
{
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 32 == 0) {
            // The break comes before each row, so the first digits stand on the line after the
            // opening brace.
            text += "\n      ";
        }
        const char* digits = (i / 32) % 2 == 0 ? "0123456789ABCDEF" : "0123456789abcdef";
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0xF];
    }
    return text;
}

TEST(DescriptionTree, ReadsALargeBinaryBlockAndCountsItsLines)
{
    const auto bytes = pseudoRandomBytes(1 << 20);
    const auto text =
        "object Image1: TImage\n  Picture.Data = {" + hexLines(bytes) + "\n  }\n  Tag = 7\nend\n";

    const auto image = parse(text);

    ASSERT_EQ(image.properties.size(), 2u);
    const auto* data = std::get_if<Binary>(&image.properties[0].value);
    ASSERT_NE(data, nullptr);
    // Comparing inside EXPECT_TRUE makes a failure show the two sizes instead of the contents.
    EXPECT_TRUE(*data == bytes) << "decoded " << data->size() << " bytes of " << bytes.size();
    const std::size_t hexLineCount = (1 << 20) / 32;
    EXPECT_EQ(image.properties[1].line, 2 + hexLineCount + 2);
}

} // namespace
} // namespace description
