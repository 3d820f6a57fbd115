/*
 * Checks how parse reads a property value: holding turns the text of a ValueCase into a whole
 * description, which is parsed, and the value of its single property is compared with the expected
 * one. Five case lists, one for each kind of value, run through the same test body.
 */
#include "description/parser.h"
#include "printing.h"
#include "tests/cases/value_cases.h"

#include <gtest/gtest.h>
#include <string>

namespace description {
namespace {

using testing::holding;
using testing::ValueCase;
using testing::valuesOfBinaryData;
using testing::valuesOfIdentifiers;
using testing::valuesOfIntegers;
using testing::valuesOfSets;
using testing::valuesOfStrings;

class DescriptionValue : public ::testing::TestWithParam<ValueCase>
{
};

TEST_P(DescriptionValue, IsReadAsItsKindAndContent)
{
    const auto object = parse(holding(GetParam().text));
    // Fatal, because the next line indexes the first property and must not do so on an empty list.
    ASSERT_EQ(object.properties.size(), 1u);
    EXPECT_EQ(object.properties[0].value, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Integers, DescriptionValue, ::testing::ValuesIn(valuesOfIntegers()));

INSTANTIATE_TEST_SUITE_P(Strings, DescriptionValue, ::testing::ValuesIn(valuesOfStrings()));

INSTANTIATE_TEST_SUITE_P(Identifiers, DescriptionValue, ::testing::ValuesIn(valuesOfIdentifiers()));

INSTANTIATE_TEST_SUITE_P(Sets, DescriptionValue, ::testing::ValuesIn(valuesOfSets()));

INSTANTIATE_TEST_SUITE_P(BinaryData, DescriptionValue, ::testing::ValuesIn(valuesOfBinaryData()));

} // namespace
} // namespace description
