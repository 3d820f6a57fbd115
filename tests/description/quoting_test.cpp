/*
 * Checks how quoted() shortens a text and makes it visible for a message. Each case gives a text
 * and the exact result, quotes included, and its description becomes the name of the test.
 */
#include "description/quoting.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace description {
namespace {

struct QuotingCase
{
    const char* what;
    std::string text;
    std::string shown;
};

class Quoting : public ::testing::TestWithParam<QuotingCase>
{
};

TEST_P(Quoting, ShowsTheTextShortAndVisible)
{
    EXPECT_EQ(description::quoted(GetParam().text), GetParam().shown);
}

const std::string forty(40, 'a');

// The limit of 40 counts bytes of the text, not of what is shown: after 39 letters the byte \x01
// is the 40th and still appears, as four characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, Quoting,
    ::testing::Values(QuotingCase{"empty", "", "''"}, QuotingCase{"short", "Button1", "'Button1'"},
                      QuotingCase{"forty bytes, whole", forty, "'" + forty + "'"},
                      QuotingCase{"forty-one bytes, cut", forty + "b", "'" + forty + "...'"},
                      // A character is never cut in two: é is two bytes, the 40th and 41st.
                      QuotingCase{"cut before a character", std::string(39, 'a') + "\xC3\xA9z",
                                  "'" + std::string(39, 'a') + "...'"},
                      QuotingCase{"characters beyond ASCII as they are",
                                  "Gr\xC3\xBC\xC3\x9F"
                                  "e",
                                  "'Gr\xC3\xBC\xC3\x9F"
                                  "e'"},
                      QuotingCase{"NUL", std::string("a\0b", 3), "'a\\x00b'"},
                      QuotingCase{"line breaks and tab", "a\r\n\tb", "'a\\x0D\\x0A\\x09b'"},
                      QuotingCase{"DEL", "a\x7F", "'a\\x7F'"},
                      QuotingCase{"forty bytes escaped, then cut", std::string(39, 'a') + "\x01\x01",
                                  "'" + std::string(39, 'a') + "\\x01...'"}),
    [](const ::testing::TestParamInfo<QuotingCase>& info) {
        // A test name may hold only letters, digits and underscores, so "forty bytes, whole"
        // becomes forty_bytes__whole. Two descriptions must not turn into the same name.
        std::string name;
        for (const char c : std::string(info.param.what)) {
            // isalnum is undefined for negative char values other than EOF, hence the cast.
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

} // namespace
} // namespace description
