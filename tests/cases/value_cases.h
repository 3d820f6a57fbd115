/*
 * Lists texts of values beside the parsed result, with one function for each kind of value. A case
 * holds only what follows the equals sign, and holding() makes a whole object of it that the
 * parser can read. The expected side is a Value built directly, so it fixes both the kind and the
 * content of the result.
 */
#pragma once

// Values as a description writes them, each with what the parser must read: the parser's table test
// checks them, and the fuzzers take them as seeds (fuzz/make_seeds.cpp), each as the one property of
// an object.

#include "description/parser.h"

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace description::testing {

struct ValueCase
{
    const char* text; // what follows "Value = "
    Value expected;

    friend void PrintTo(const ValueCase& valueCase, std::ostream* out) { *out << valueCase.text; }
};

// The object that holds a value as its one property, on line 2.
inline std::string holding(const char* value)
{
    return "object A: TA\n  Value = " + std::string(value) + "\nend\n";
}

// The negative range reaches one further than the positive: 9223372036854775808 fits only with its
// minus sign, so the digits cannot be read as a positive std::int64_t first and negated
// afterwards.
inline constexpr auto smallest = std::numeric_limits<std::int64_t>::min();
inline constexpr auto largest = std::numeric_limits<std::int64_t>::max();

inline std::vector<ValueCase> valuesOfIntegers()
{
    // A $ starts hexadecimal digits, so $1F is 1 * 16 + 15 = 31, and a sign goes before the $.
    // Leading zeros do not mean octal.
    return {ValueCase{"0", std::int64_t{0}},
            ValueCase{"-11", std::int64_t{-11}},
            ValueCase{"+5", std::int64_t{5}},
            ValueCase{"007", std::int64_t{7}},
            ValueCase{"$1F", std::int64_t{31}},
            ValueCase{"$1f", std::int64_t{31}},
            ValueCase{"-$10", std::int64_t{-16}},
            ValueCase{"9223372036854775807", largest},
            ValueCase{"-9223372036854775808", smallest},
            ValueCase{"$7FFFFFFFFFFFFFFF", largest},
            ValueCase{"-$8000000000000000", smallest}};
}

inline std::vector<ValueCase> valuesOfStrings()
{
    // Inside quotes two quotes stand for one, so '''' is a single quote. # gives a code point,
    // which comes out as UTF-8: 8364 is $20AC and becomes three bytes, and 1114111 is $10FFFF, the
    // last one in Unicode. Some literals are split before an e, which C++ would otherwise take
    // into the hex escape.
    return {ValueCase{"'Form1'", std::string("Form1")},
            ValueCase{"''", std::string()},
            ValueCase{"'it''s'", std::string("it's")},
            ValueCase{"''''", std::string("'")},
            ValueCase{"'a'''''", std::string("a''")},
            ValueCase{"'  spaced  '", std::string("  spaced  ")},
            ValueCase{"#65", std::string("A")},
            ValueCase{"#$41#$62", std::string("Ab")},
            ValueCase{"'a'#13#10'b'", std::string("a\r\nb")},
            ValueCase{"#0", std::string(1, '\0')},
            ValueCase{"#233", std::string("\xC3\xA9")},
            ValueCase{"#$7FF", std::string("\xDF\xBF")},
            ValueCase{"#8364", std::string("\xE2\x82\xAC")},
            ValueCase{"#$FFFF", std::string("\xEF\xBF\xBF")},
            ValueCase{"#$1F600", std::string("\xF0\x9F\x98\x80")},
            ValueCase{"#1114111", std::string("\xF4\x8F\xBF\xBF")},
            ValueCase{"'Gr\xC3\xBC\xC3\x9F"
                      "e'",
                      std::string("Gr\xC3\xBC\xC3\x9F"
                                  "e")},
            ValueCase{"'ab' +\n    'cd'", std::string("abcd")},
            ValueCase{"'ab'\n    + #67 + ''+'d'", std::string("abCd")},
            ValueCase{"'{[(<'", std::string("{[(<")}};
}

inline std::vector<ValueCase> valuesOfIdentifiers()
{
    // True is an identifier here, not a kind of its own, and a dotted name stays in one piece.
    return {ValueCase{"True", Identifier{"True"}}, ValueCase{"clBtnFace", Identifier{"clBtnFace"}},
            ValueCase{"_x9", Identifier{"_x9"}},
            ValueCase{"DataModule1.Table1", Identifier{"DataModule1.Table1"}}};
}

inline std::vector<ValueCase> valuesOfSets()
{
    return {ValueCase{"[]", Set{}}, ValueCase{"[ \n ]", Set{}}, ValueCase{"[fsBold]", Set{{"fsBold"}}},
            ValueCase{"[fsBold, fsItalic]", Set{{"fsBold", "fsItalic"}}},
            ValueCase{"[\n    akLeft ,\n    akTop\n  ]", Set{{"akLeft", "akTop"}}}};
}

inline std::vector<ValueCase> valuesOfBinaryData()
{
    // White space may stand between pairs of digits and adds nothing: { 0aFb 9C } gives the bytes
    // 0A, FB and 9C.
    return {ValueCase{"{}", Binary{}}, ValueCase{"{ \n }", Binary{}}, ValueCase{"{00FF}", Binary{0x00, 0xFF}},
            ValueCase{"{ 0aFb 9C }", Binary{0x0A, 0xFB, 0x9C}},
            ValueCase{"{\n  0102\r\n\t0304\n  }", Binary{1, 2, 3, 4}},
            // Every digit in both cases.
            ValueCase{"{0123456789ABCDEF}", Binary{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}},
            ValueCase{"{fedcba9876543210FfEeDdCcBbAa0099}",
                      Binary{0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10, 0xFF, 0xEE, 0xDD, 0xCC, 0xBB,
                             0xAA, 0x00, 0x99}}};
}

} // namespace description::testing
