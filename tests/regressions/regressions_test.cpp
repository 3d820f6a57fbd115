// Inputs that a fuzzer or a bug found and no table case holds, an example of each difference from Qt's
// BMP decoder that the fuzzer settled (fuzz/bmp_against_qt.h), and small well-formed files, kept as
// READER/OUTCOME/FILE: bmp, description, picture_data (Picture.Data's bytes) or form (a description of
// the tests' TTestForm), then accepted (read) or refused (refused with the reader's own error), with
// every promise of the reader kept; a BMP file is judged by Qt's decoder too. These folders are the
// fuzzers' seeds too (fuzz/run). Add a fuzzer's failing input to the folder it belongs to.
#include "fuzz/bmp_against_qt.h"
#include "fuzz/form_checks.h"
#include "fuzz/picture_data_checks.h"
#include "fuzz/reader_checks.h"
#include "platform/application.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace reader_checks {

void PrintTo(Outcome outcome, std::ostream* out)
{
    *out << (outcome == Outcome::read ? "read" : "refused");
}

} // namespace reader_checks

namespace {

using reader_checks::Outcome;
using Path = std::filesystem::path;

const Path regressions = REGRESSIONS_DIR;

// Every file in a folder below this one; the files beside this test are not inputs.
std::vector<Path> inputs()
{
    std::vector<Path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(regressions)) {
        if (entry.is_regular_file() && entry.path().parent_path() != regressions) {
            found.push_back(entry.path().lexically_relative(regressions));
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string bytesOf(const Path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot open " + path.string());
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string caseName(const testing::TestParamInfo<Path>& info)
{
    std::string name = (info.param.parent_path() / info.param.stem()).string();
    std::replace_if(name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

std::span<const std::uint8_t> asBytes(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// What each reader, named by its folder, makes of an input.
const std::map<Path, Outcome (*)(const std::string& bytes)> readers{
    {"bmp",
     [](const std::string& bytes) { return reader_checks::checkBmpAgainstQt(asBytes(bytes)).outcome; }},
    {"description", [](const std::string& bytes) { return reader_checks::checkDescription(bytes); }},
    {"picture_data",
     [](const std::string& bytes) { return reader_checks::checkPictureData(asBytes(bytes)); }},
    {"form", [](const std::string& bytes) { return reader_checks::checkForm(bytes, *Application); }},
};

class RegressionInput : public testing::TestWithParam<Path>
{
};

TEST_P(RegressionInput, ComesOutAsItsFolderSays)
{
    const Path& input = GetParam();
    const std::vector<Path> parts(input.begin(), input.end());
    const bool placed =
        parts.size() == 3 && readers.contains(parts[0]) && (parts[1] == "accepted" || parts[1] == "refused");
    ASSERT_TRUE(placed) << input << " is not in a reader's folder, under accepted/ or refused/";

    const Outcome outcome = readers.at(parts[0])(bytesOf(regressions / input));
    EXPECT_EQ(outcome, parts[1] == "accepted" ? Outcome::read : Outcome::refused);
}

INSTANTIATE_TEST_SUITE_P(Regressions, RegressionInput, testing::ValuesIn(inputs()), caseName);

} // namespace
