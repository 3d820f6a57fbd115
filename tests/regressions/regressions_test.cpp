// Inputs that a fuzzer or a bug found and no table case holds, and small well-formed files, kept as
// READER/OUTCOME/FILE: bmp or description, then accepted (read) or refused (refused with the reader's own
// error), with every promise of the reader kept. These folders are the fuzzers' seeds too (fuzz/run).
// Add a fuzzer's failing input to the folder it belongs to.
#include "fuzz/reader_checks.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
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
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

std::span<const std::uint8_t> asBytes(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class RegressionInput : public testing::TestWithParam<Path>
{
};

TEST_P(RegressionInput, ComesOutAsItsFolderSays)
{
    const Path& input = GetParam();
    const std::vector<Path> parts(input.begin(), input.end());
    const bool placed = parts.size() == 3 && (parts[0] == "bmp" || parts[0] == "description") &&
                        (parts[1] == "accepted" || parts[1] == "refused");
    ASSERT_TRUE(placed) << input << " is not in bmp/ or description/, under accepted/ or refused/";

    const std::string bytes = bytesOf(regressions / input);
    const Outcome outcome =
        parts[0] == "bmp" ? reader_checks::checkBmp(asBytes(bytes)) : reader_checks::checkDescription(bytes);
    EXPECT_EQ(outcome, parts[1] == "accepted" ? Outcome::read : Outcome::refused);
}

INSTANTIATE_TEST_SUITE_P(Regressions, RegressionInput, testing::ValuesIn(inputs()), caseName);

} // namespace
