/*
 * Checks that the parser refuses broken descriptions with the right line and message, and that
 * nesting is accepted up to its limit and no further. Tables of broken texts all run through one
 * parameterised test, while the tests of hex digits and of depth build their inputs in loops.
 */
#include "description/parser.h"
#include "tests/cases/broken_descriptions.h"

#include <gtest/gtest.h>
#include <string>

namespace description {
namespace {

using testing::brokenBinaryData;
using testing::BrokenCase;
using testing::brokenDeepBrackets;
using testing::brokenIntegers;
using testing::brokenLines;
using testing::brokenProperties;
using testing::brokenRepeats;
using testing::brokenSets;
using testing::brokenStrings;
using testing::brokenStructure;
using testing::inObject;
using testing::nestedObjects;

// Inside namespace description, testing means description::testing, so GoogleTest's own names need
// the leading colons.
class BrokenDescription : public ::testing::TestWithParam<BrokenCase>
{
};

TEST_P(BrokenDescription, FailsNamingTheProblemAndItsLine)
{
    const auto& broken = GetParam();
    try {
        parse(broken.text);
        // FAIL records the failure and returns without throwing a DescriptionError, so the handler
        // below cannot hide it.
        FAIL() << "no error for: " << broken.text;
    } catch (const DescriptionError& error) {
        EXPECT_EQ(error.line(), broken.line) << error.what();
        const std::string message = error.what();
        const auto prefix = "line " + std::to_string(broken.line) + ": ";
        EXPECT_EQ(message.substr(0, prefix.size()), prefix) << message;
        // The problem need only occur somewhere in the message, so a case may give just a part of
        // it.
        EXPECT_NE(message.find(broken.problem), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Structure, BrokenDescription, ::testing::ValuesIn(brokenStructure()));

INSTANTIATE_TEST_SUITE_P(Properties, BrokenDescription, ::testing::ValuesIn(brokenProperties()));

INSTANTIATE_TEST_SUITE_P(Repeats, BrokenDescription, ::testing::ValuesIn(brokenRepeats()));

INSTANTIATE_TEST_SUITE_P(Integers, BrokenDescription, ::testing::ValuesIn(brokenIntegers()));

INSTANTIATE_TEST_SUITE_P(Strings, BrokenDescription, ::testing::ValuesIn(brokenStrings()));

INSTANTIATE_TEST_SUITE_P(Lines, BrokenDescription, ::testing::ValuesIn(brokenLines()));

INSTANTIATE_TEST_SUITE_P(Sets, BrokenDescription, ::testing::ValuesIn(brokenSets()));

INSTANTIATE_TEST_SUITE_P(BinaryData, BrokenDescription, ::testing::ValuesIn(brokenBinaryData()));

// A character next to the digits' ranges, or one that is not text, as the first or the second digit
// of a pair anywhere in a run, is refused by name.
TEST(DescriptionBinaryData, NamesANonDigitAnywhereInARun)
{
    const std::string digits = "0123456789abcdefABCDEF0123456789";
    struct NonDigit
    {
        char byte;
        const char* named;
    };
    // The bytes 0xB0 and 0xC1 are the codes of 0 and A with the top bit set, and would pass for
    // digits if that bit were dropped.
    for (const NonDigit bad :
         {NonDigit{'/', "'/'"}, NonDigit{':', "':'"}, NonDigit{'@', "'@'"}, NonDigit{'G', "'G'"},
          NonDigit{'`', "'`'"}, NonDigit{'g', "'g'"}, NonDigit{'\0', "byte 0x00"},
          NonDigit{'\x7F', "byte 0x7F"}, NonDigit{'\xB0', "byte 0xB0"}, NonDigit{'\xC1', "byte 0xC1"}}) {
        // The run has 32 digits and the bad byte goes through the first 16 places: an even place
        // is the first digit of its pair, an odd one the second.
        for (std::size_t at = 0; at < 16; ++at) {
            std::string run = digits;
            run[at] = bad.byte;
            try {
                parse(inObject("  Data = {" + run + "}"));
                FAIL() << "accepted " << bad.named << " at " << at;
            } catch (const DescriptionError& error) {
                EXPECT_EQ(error.line(), 2u);
                EXPECT_NE(std::string(error.what()).find(std::string(bad.named) + " is not a hex digit"),
                          std::string::npos)
                    << error.what();
            }
        }
    }
}

// Hostile inputs of deep brackets must fail at their first bracket that cannot be, without deep recursion.
INSTANTIATE_TEST_SUITE_P(DeepBrackets, BrokenDescription, ::testing::ValuesIn(brokenDeepBrackets()));

TEST(DescriptionDepth, ReadsObjectsNestedToTheLimit)
{
    const auto root = parse(nestedObjects(maxDepth));
    const Object* innermost = &root;
    int depth = 1;
    while (!innermost->children.empty()) {
        ASSERT_EQ(innermost->children.size(), 1u);
        innermost = &innermost->children[0];
        ++depth;
    }
    EXPECT_EQ(depth, maxDepth);
    EXPECT_EQ(innermost->name, "O" + std::to_string(maxDepth - 1));
    EXPECT_EQ(innermost->line, maxDepth);
}

TEST(DescriptionDepth, RefusesTheFirstObjectBeyondTheLimitHoweverDeepTheInput)
{
    for (const int levels : {maxDepth + 1, 100000}) {
        try {
            parse(nestedObjects(levels));
            FAIL() << levels << " levels were accepted";
        } catch (const DescriptionError& error) {
            EXPECT_EQ(error.line(), std::size_t{maxDepth + 1});
            EXPECT_NE(std::string(error.what()).find("nested more than 32 levels deep"), std::string::npos)
                << error.what();
        }
    }
}

} // namespace
} // namespace description
