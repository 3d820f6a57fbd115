// Inputs that broke a reader once, or were written by hand to try to: each folder's files must come
// out as its name says (refused with the reader's own error, or read), with every promise of the reader
// kept. Add a fuzzer's failing input to the folder it belongs to.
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

std::vector<Path> casesIn(const std::string& folder)
{
    std::vector<Path> cases;
    for (const auto& entry : std::filesystem::directory_iterator(Path(REGRESSIONS_DIR) / folder)) {
        cases.push_back(entry.path());
    }
    std::sort(cases.begin(), cases.end());
    return cases;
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
    std::string name = info.param.stem().string();
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

std::span<const std::uint8_t> asBytes(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class RefusedBmp : public testing::TestWithParam<Path>
{
};

TEST_P(RefusedBmp, IsRefusedWithBmpError)
{
    EXPECT_EQ(reader_checks::checkBmp(asBytes(bytesOf(GetParam()))), Outcome::refused);
}

INSTANTIATE_TEST_SUITE_P(Regressions, RefusedBmp, testing::ValuesIn(casesIn("bmp/refused")), caseName);

class RefusedDescription : public testing::TestWithParam<Path>
{
};

TEST_P(RefusedDescription, IsRefusedWithDescriptionError)
{
    EXPECT_EQ(reader_checks::checkDescription(bytesOf(GetParam())), Outcome::refused);
}

INSTANTIATE_TEST_SUITE_P(Regressions, RefusedDescription, testing::ValuesIn(casesIn("description/refused")),
                         caseName);

class AcceptedDescription : public testing::TestWithParam<Path>
{
};

TEST_P(AcceptedDescription, IsRead)
{
    EXPECT_EQ(reader_checks::checkDescription(bytesOf(GetParam())), Outcome::read);
}

INSTANTIATE_TEST_SUITE_P(Regressions, AcceptedDescription, testing::ValuesIn(casesIn("description/accepted")),
                         caseName);

} // namespace
