#pragma once

// Malformed descriptions, each with the line and the part of the message its error must give: the
// parser's table test checks the errors, and the fuzzers take the texts as seeds (fuzz/make_seeds.cpp).

#include "description/parser.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace description::testing {

// One faulty text and the error it must raise. Line and problem are checked apart, so a case can
// pin the position exactly while quoting only the telling part of the message.
struct BrokenCase
{
    // A label for people, free to hold spaces and commas. It is not owned, so it must point to a
    // string that outlives the case, as a literal does.
    const char* what;
    std::string text;
    std::size_t line;
    std::string problem; // part of the message

    // GoogleTest finds this by argument-dependent lookup when it prints a case. Printing the label
    // alone keeps test output readable, since some texts run to 100000 characters and others hold
    // control bytes.
    friend void PrintTo(const BrokenCase& broken, std::ostream* out) { *out << broken.what; }
};

// An object A of class TA whose body is the given lines, from line 2 on.
inline std::string inObject(const std::string& body)
{
    return "object A: TA\n" + body + "\nend\n";
}

// `count` numbered items, each `before` + number + `after`: P0 = 1, P1 = 1 ...
inline std::string numbered(const std::string& before, int count, const std::string& after)
{
    std::string items;
    for (int i = 0; i < count; ++i) {
        // Numbers start at 0, so with one line per item inside inObject, item i stands on line i +
        // 2. A separator in `after` also follows the last item, which lets callers append further
        // items directly.
        items += before + std::to_string(i) + after;
    }
    return items;
}

// For text of more than one character, where std::string's count constructor does not serve: a ü
// is two bytes in UTF-8. A count of zero gives an empty string.
inline std::string repeated(const std::string& text, int count)
{
    std::string result;
    for (int i = 0; i < count; ++i) {
        result += text;
    }
    return result;
}

// Objects nested `levels` deep, one line for each "object" and each "end".
inline std::string nestedObjects(int levels)
{
    // Two levels give "object O0: TO", "object O1: TO", "end", "end". The names differ because a
    // component name used twice is an error of its own, which would hide the effect of the depth.
    // Zero levels give an empty text.
    return numbered("object O", levels, ": TO\n") + repeated("end\n", levels);
}

// A name given twice is found however many names there are, and of two the one given again first.
inline std::vector<BrokenCase> brokenRepeats()
{
    return {BrokenCase{"property given twice among thousands",
                       inObject(numbered("  P", 2000, " = 1\n") + "  p1500 = 1\n  P7 = 1"), 2002,
                       "property 'p1500' given twice (first on line 1502)"},
            BrokenCase{"set member given twice among thousands",
                       inObject("  Style = [" + numbered("m", 2000, ", ") + "M1500, m7]"), 2,
                       "set member 'M1500' given twice"},
            BrokenCase{"component name used twice among thousands",
                       inObject(numbered("  object C", 2000, ": TC\n  end\n") +
                                "  object c1500: TC\n  end\n" + "  object C7: TC\n  end"),
                       4002, "component name 'c1500' used twice (first on line 3002)"},
            // Among this many names, two repeats may be looked for in either order; the one given again
            // first is named either way.
            BrokenCase{"of two repeats among ten thousand, the first given again",
                       inObject("  Style = [" + numbered("m", 10000, ", ") + "M7500, m7]"), 2,
                       "set member 'M7500' given twice"},
            BrokenCase{"of two repeats among ten thousand, the first given again, in the other order",
                       inObject("  Style = [" + numbered("m", 10000, ", ") + "M7, m7500]"), 2,
                       "set member 'M7' given twice"},
            BrokenCase{"two repeats, the later first in the text",
                       inObject("  A = 1\n  B = 1\n  C = 1\n  c = 1\n  b = 1"), 5,
                       "property 'c' given twice (first on line 4)"}};
}

inline std::vector<BrokenCase> brokenStructure()
{
    // Quoted words are cut after at most 40 bytes. In the non-ASCII case the digit and 19 two-byte
    // characters make 1 + 19 x 2 = 39 bytes, and a twentieth would need 41, so it is dropped
    // whole.
    return {
        BrokenCase{"empty", "", 1, "the description is empty"},
        BrokenCase{"only white space", " \n\t\n", 1, "the description is empty"},
        BrokenCase{"no object keyword", "form A: TA\nend", 1, "expected 'object', found 'form'"},
        BrokenCase{"no object name", "object : TA\nend", 1,
                   "expected an object name after 'object', found ':'"},
        BrokenCase{"object name starts with a digit", "object 1A: TA\nend", 1,
                   "'1A' is not a valid object name"},
        BrokenCase{"dotted object name", "object A.B: TA\nend", 1, "'A.B' is not a valid object name"},
        BrokenCase{"non-ASCII object name", "object B\xC3\xBCtton: TA\nend", 1, "is not a valid object name"},
        BrokenCase{"no colon", "object A TA\nend", 1, "expected ':' after 'A', found 'TA'"},
        BrokenCase{"no class name", "object A:\nend", 2, "expected a class name after ':', found 'end'"},
        BrokenCase{"bad class name", "object A: 9T\nend", 1, "'9T' is not a valid class name"},
        // A long word is quoted cut short, so that a hostile one makes a short message.
        BrokenCase{"long word cut short", "object 1" + std::string(1000, 'A') + ": TA\nend", 1,
                   "'1AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA...' is not a valid object name"},
        // Cut at the start of a character, never in one: the 40th byte begins a ü, which is left out whole.
        BrokenCase{"long non-ASCII word cut short", "object 1" + repeated("\xC3\xBC", 100) + ": TA\nend", 1,
                   "'1" + repeated("\xC3\xBC", 19) + "...' is not a valid object name"},
        BrokenCase{"no end", "object A: TA\n  Left = 1\n", 1, "object 'A' has no 'end'"},
        BrokenCase{"no end for the outer object", "object A: TA\n  object B: TB\n  end\n", 1,
                   "object 'A' has no 'end'"},
        BrokenCase{"no end for the inner object", "object A: TA\n  object B: TB\n", 2,
                   "object 'B' has no 'end'"},
        BrokenCase{"end of text after object", "object", 1, "unexpected end of text"},
        BrokenCase{"end of text after the name", "object A\n\n", 1, "unexpected end of text; expected ':'"},
        BrokenCase{"end of text after the colon", "object A:", 1,
                   "unexpected end of text; expected a class name"},
        BrokenCase{"text after the final end", "object A: TA\nend\n  Left = 1\n", 3,
                   "text after the final 'end'"},
        BrokenCase{"a second object", "object A: TA\nend\nobject B: TB\nend\n", 3,
                   "text after the final 'end'"},
        BrokenCase{"inherited object", "inherited Form1: TForm1\nend", 1,
                   "inherited objects are not supported"},
        BrokenCase{"inline object", inObject("  inline Frame1: TFrame1\n  end"), 2,
                   "inline objects are not supported"},
        BrokenCase{"stray character", inObject("  @"), 2,
                   "expected a property, 'object' or 'end', found '@'"},
        BrokenCase{"control character", inObject("  \x01"), 2, "found byte 0x01"},
        BrokenCase{"property after a nested object", inObject("  object B: TB\n  end\n  Left = 1"), 4,
                   "properties come first"},
        BrokenCase{"property given twice, in another case", inObject("  Left = 1\n  Top = 2\n  left = 3"), 4,
                   "property 'left' given twice (first on line 2)"},
        BrokenCase{"sibling components with one name",
                   inObject("  object B: TB\n  end\n  object B: TB\n  end"), 4,
                   "component name 'B' used twice (first on line 2)"},
        BrokenCase{
            "components in different branches with one name",
            inObject("  object P: TP\n    object B: TB\n    end\n  end\n  object Q: TQ\n    object b: TB\n"
                     "    end\n  end"),
            7, "component name 'b' used twice (first on line 3)"}};
}

// A property without a value is reported on the line of its name, even though the token that shows
// the lack, "end" or "object", stands on the next line. Those two words therefore must not be
// taken as identifier values. Dotted names are allowed, but no segment may be empty, whether in
// the middle or at the end.
inline std::vector<BrokenCase> brokenProperties()
{
    return {BrokenCase{"no equals sign", inObject("  Left 1"), 2, "expected '=' after 'Left', found '1'"},
            BrokenCase{"no value before end", inObject("  Left ="), 2, "property 'Left' has no value"},
            BrokenCase{"no value before an object", inObject("  Left =\n  object B: TB\n  end"), 2,
                       "property 'Left' has no value"},
            BrokenCase{"end of text after equals", "object A: TA\n  Left =\n\n", 2,
                       "unexpected end of text; expected a value for 'Left'"},
            BrokenCase{"end of text after the property name", "object A: TA\n  Left", 2,
                       "unexpected end of text; expected '='"},
            BrokenCase{"empty name segment", inObject("  Font..Name = 'x'"), 2,
                       "'Font..Name' is not a valid property name"},
            BrokenCase{"name ends in a dot", inObject("  Font. = 'x'"), 2,
                       "'Font.' is not a valid property name"},
            BrokenCase{"name starts with a digit", inObject("  1Left = 1"), 2,
                       "'1Left' is not a valid property name"},
            BrokenCase{"value that is no value", inObject("  Left = @"), 2,
                       "expected a value for 'Left', found '@'"},
            BrokenCase{"bad identifier", inObject("  Color = cl..Face"), 2,
                       "'cl..Face' is not a valid identifier"},
            BrokenCase{"list", inObject("  Lines.Strings = (\n    'a')"), 2,
                       "lists in parentheses are not supported"},
            BrokenCase{"collection", inObject("  Items = <\n    item\n    end>"), 2,
                       "collections in angle brackets are not supported"}};
}

// Integers are signed 64-bit, and the first two cases lie one step outside each end of that range.
// Hex digits give a magnitude, not a bit pattern: $8000000000000000 is 2^63 and so too large,
// rather than the smallest negative number.
inline std::vector<BrokenCase> brokenIntegers()
{
    // Numbers with a fraction or an exponent get a message of their own, apart from "malformed
    // integer", so that a valid float in a description is not described as a typing mistake. The
    // digits must follow a sign or '$' at once; a space or a line break ends the number.
    return {
        BrokenCase{"one above the largest", inObject("  Tag = 9223372036854775808"), 2,
                   "integer '9223372036854775808' is out of range"},
        BrokenCase{"one below the smallest", inObject("  Tag = -9223372036854775809"), 2, "is out of range"},
        BrokenCase{"far too many digits", inObject("  Tag = 123456789012345678901234567890"), 2,
                   "is out of range"},
        BrokenCase{"hex above the largest", inObject("  Tag = $8000000000000000"), 2, "is out of range"},
        BrokenCase{"letters after the digits", inObject("  Tag = 12px"), 2, "malformed integer '12px'"},
        BrokenCase{"hex without digits", inObject("  Tag = $"), 2,
                   "expected hex digits after '$', found the end of the line"},
        BrokenCase{"hex without digits after the sign", inObject("  Tag = -$ 1"), 2,
                   "expected hex digits after '-$', found a space"},
        BrokenCase{"not a hex digit", inObject("  Tag = $1G"), 2, "malformed integer '$1G'"},
        BrokenCase{"sign alone", inObject("  Tag = -\n  Top = 1"), 2, "expected digits after the sign"},
        BrokenCase{"decimal point", inObject("  Scale = 1.5"), 2,
                   "floating-point numbers are not supported: '1.5'"},
        BrokenCase{"exponent", inObject("  Scale = -1e5"), 2,
                   "floating-point numbers are not supported: '-1e5'"}};
}

// Character codes are Unicode code points. 1114112 is $110000, one above the last, $10FFFF; 55296
// is $D800, the first surrogate, and $DFFF the last. Both ends of the surrogate range are tried
// because surrogates are not characters by themselves.
inline std::vector<BrokenCase> brokenStrings()
{
    // A doubled quote stands for one quote within the string, so 'it''s is still open at the end
    // of the line. Strings cannot span lines; longer ones are joined with '+', and an unterminated
    // part is reported on its own line, 3 for the second part.
    return {
        BrokenCase{"unterminated at the end of the line", inObject("  Caption = 'abc\n  Top = 1"), 2,
                   "unterminated string"},
        BrokenCase{"unterminated at the end of the text", "object A: TA\n  Caption = 'abc", 2,
                   "unterminated string"},
        BrokenCase{"unterminated after a doubled quote", inObject("  Caption = 'it''s"), 2,
                   "unterminated string"},
        BrokenCase{"unterminated second part", inObject("  Caption = 'a' +\n    'b"), 3,
                   "unterminated string"},
        BrokenCase{"plus without a string", inObject("  Caption = 'a' +"), 3,
                   "expected a string after '+', found 'end'"},
        BrokenCase{"end of text after a plus", "object A: TA\n  Caption = 'a' +", 2,
                   "unexpected end of text; expected a string after '+'"},
        BrokenCase{"code above the last character", inObject("  Caption = #1114112"), 2,
                   "character code '#1114112' is out of range"},
        BrokenCase{"hex code above the last character", inObject("  Caption = 'a'#$110000"), 2,
                   "is out of range"},
        BrokenCase{"code that overflows", inObject("  Caption = #99999999999999999999999"), 2,
                   "is out of range"},
        BrokenCase{"first surrogate", inObject("  Caption = #55296"), 2,
                   "character code '#55296' is a surrogate"},
        BrokenCase{"last surrogate", inObject("  Caption = #$DFFF"), 2, "is a surrogate"},
        BrokenCase{"hash alone", inObject("  Caption = #"), 2,
                   "expected digits after '#', found the end of the line"},
        BrokenCase{"hash at the end of the text", "object A: TA\n  Caption = 'a'#", 2,
                   "unexpected end of text; expected digits after '#'"},
        BrokenCase{"negative code", inObject("  Caption = #-1"), 2, "expected digits after '#', found '-'"},
        BrokenCase{"code with a plus", inObject("  Caption = #+1"), 2,
                   "expected digits after '#', found '+'"},
        BrokenCase{"space after the hash", inObject("  Caption = # 65"), 2,
                   "expected digits after '#', found a space"},
        BrokenCase{"tab after the hash", inObject("  Caption = #\t65"), 2,
                   "expected digits after '#', found a tab"},
        BrokenCase{"hash after the hash", inObject("  Caption = ##65"), 2,
                   "expected digits after '#', found '#'"},
        BrokenCase{"hex code without digits", inObject("  Caption = 'a'#$,"), 2,
                   "expected hex digits after '#$', found ','"},
        BrokenCase{"letters after the code", inObject("  Caption = #1a"), 2,
                   "malformed character code '#1a'"}};
}

// Line breaks of every common form count alike, and a byte-order mark is no part of the text.
inline std::vector<BrokenCase> brokenLines()
{
    return {BrokenCase{"byte-order mark",
                       "\xEF\xBB\xBF"
                       "form A: TA\nend",
                       1, "expected 'object', found 'form'"},
            BrokenCase{"only a byte-order mark", "\xEF\xBB\xBF", 1, "the description is empty"},
            BrokenCase{"byte-order mark before space", "\xEF\xBB\xBF\n\n  object", 3,
                       "unexpected end of text; expected an object name after 'object'"},
            BrokenCase{"a second byte-order mark", "\xEF\xBB\xBF\xEF\xBB\xBFobject A: TA\nend", 1,
                       "expected 'object', found '\xEF\xBB\xBFobject'"},
            BrokenCase{"lone CRs", "object A: TA\r  Left = 1\r  left = 2\rend", 3,
                       "property 'left' given twice (first on line 2)"},
            BrokenCase{"CR LFs", "object A: TA\r\n  Left = 1\r\n  left = 2\r\nend", 3,
                       "property 'left' given twice (first on line 2)"},
            BrokenCase{"CR LF, LF and CR mixed", "object A: TA\r\n\n\r\r\n  Left = 1\r\n  Left = 2\nend", 6,
                       "property 'Left' given twice (first on line 5)"},
            BrokenCase{"lone CR ends a string", "object A: TA\r  Caption = 'abc\r  def'\rend", 2,
                       "unterminated string"},
            BrokenCase{"CR LF ends a string", "object A: TA\r\n  Caption = 'abc\r\n  def'\r\nend", 2,
                       "unterminated string"},
            BrokenCase{"end of text after lone CRs", "object A: TA\r  Left =\r\r", 2,
                       "unexpected end of text; expected a value for 'Left'"},
            BrokenCase{"end of text after CR LFs", "object A: TA\r\n  Left =\r\n\r\n", 2,
                       "unexpected end of text; expected a value for 'Left'"},
            BrokenCase{"lone CRs in binary data", "object A: TA\r  Data = {\r    00\r    0G\r  }\rend", 4,
                       "'G' is not a hex digit"},
            BrokenCase{"CR LFs in binary data",
                       "object A: TA\r\n  Data = {\r\n    00\r\n    0G\r\n  }\r\nend", 4,
                       "'G' is not a hex digit"},
            BrokenCase{"CR before the brace", "object A: TA\n  Data = {00\r}\r\n  Data = 1\nend", 4,
                       "property 'Data' given twice (first on line 2)"}};
}

inline std::vector<BrokenCase> brokenSets()
{
    return {BrokenCase{"member that is no name", inObject("  Font.Style = [fsBold, 1]"), 2,
                       "'1' is not a valid set member"},
            BrokenCase{"no comma", inObject("  Font.Style = [fsBold fsItalic]"), 2,
                       "expected ',' or ']' in a set, found 'fsItalic'"},
            BrokenCase{"trailing comma", inObject("  Font.Style = [fsBold,\n  ]"), 3,
                       "expected a set member, found ']'"},
            BrokenCase{"member given twice", inObject("  Font.Style = [fsBold, FSBOLD]"), 2,
                       "set member 'FSBOLD' given twice"},
            BrokenCase{"unclosed", "object A: TA\n  Font.Style = [fsBold,", 2, "unexpected end of text"},
            BrokenCase{"unclosed before the end", inObject("  Font.Style = [fsBold,"), 3,
                       "expected a set member, found 'end'"}};
}

// Digits form bytes in pairs that neither a space nor a line break may split: "0 1" is refused
// although its digit count is even. The line reported is that of the digit left without a partner,
// or of the character that is not hex, while data without a closing brace is reported on the line
// of its opening one.
inline std::vector<BrokenCase> brokenBinaryData()
{
    // In the first case the object's "end" follows the digits, and its n is no hex digit; the
    // error must still be the unterminated data, not that letter.
    return {BrokenCase{"unterminated", inObject("  Data = {\n    0011"), 2, "unterminated binary data"},
            BrokenCase{"odd digit count", inObject("  Data = {\n    0011\n    223\n  }"), 4,
                       "odd number of hex digits"},
            BrokenCase{"odd digit before the brace", inObject("  Data = {0}"), 2, "odd number of hex digits"},
            BrokenCase{"pair split by a space", inObject("  Data = {\n    0 1\n  }"), 3,
                       "odd number of hex digits"},
            BrokenCase{"pair split by a line", inObject("  Data = {\n    0\n    1\n  }"), 3,
                       "odd number of hex digits"},
            BrokenCase{"not hex, second of a pair", inObject("  Data = {\n    00\n    0G\n  }"), 4,
                       "'G' is not a hex digit"},
            BrokenCase{"not hex, first of a pair", inObject("  Data = {\n    00 zz\n  }"), 3,
                       "'z' is not a hex digit"},
            BrokenCase{"a nested brace", inObject("  Data = { 00 { 11 } }"), 2, "'{' is not a hex digit"}};
}

// A parser that called itself once per bracket could exhaust the stack on 100000 of them. The
// expected errors come from the first or second bracket, so the rest of the run need not be
// entered.
inline std::vector<BrokenCase> brokenDeepBrackets()
{
    // Sets do not nest, so the second '[' is already wrong, while '(' and '<' are refused as soon
    // as they open a value. The braces end with a '}' because binary data without one is reported
    // as unterminated, which would hide the error wanted here.
    return {BrokenCase{"brackets", inObject("  Style = " + std::string(100000, '[')), 2,
                       "expected a set member, found '['"},
            BrokenCase{"parentheses", inObject("  Lines = " + std::string(100000, '(')), 2,
                       "lists in parentheses are not supported"},
            BrokenCase{"angle brackets", inObject("  Items = " + std::string(100000, '<')), 2,
                       "collections in angle brackets are not supported"},
            BrokenCase{"braces", inObject("  Data = " + std::string(100000, '{') + "}"), 2,
                       "'{' is not a hex digit"}};
}

} // namespace description::testing
