// Writes the reader tests' table cases as the fuzzers' seeds, so that each case is stated once:
//   make_seeds DIR
// DIR/bmp/ gets every malformed BMP file, DIR/description/ every broken description, every value held
// by an object, objects nested as deep as allowed and one level deeper, and the main form's description
// with its pictures inline; DIR/form/ every description of the test form that the loader refuses.
#include "tests/cases/bmp_refusals.h"
#include "tests/cases/broken_descriptions.h"
#include "tests/cases/broken_forms.h"
#include "tests/cases/value_cases.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

// Two cases of one name would leave one seed.
void write(const fs::path& path, std::string_view bytes)
{
    if (fs::exists(path)) {
        throw std::runtime_error("two cases are named " + path.string());
    }
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// A case's name as a file name.
std::string fileName(std::string_view name, std::string_view extension)
{
    std::string result;
    for (const char c : name) {
        result += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    }
    return result + std::string(extension);
}

// The main form's description with a small picture held inline as Picture.Data in place of each
// embedded file it names, so that the description fuzzer's mutations of it stay quick.
std::string mainFormWithInlinePictures()
{
    std::ifstream file(BLACKWHITE_MAIN_FORM, std::ios::binary);
    if (!file) {
        throw std::runtime_error(std::string("cannot read ") + BLACKWHITE_MAIN_FORM);
    }
    const std::string form{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::regex embeddedFile("Picture\\.EmbeddedFile = '[^']*'");
    // Hex digits and braces, nothing that regex_replace reads as a reference to the match.
    const std::string inlinePicture =
        "Picture.Data = " + platform::testing::pictureData("TBitmap", platform::testing::twoPixelBmp());
    return std::regex_replace(form, embeddedFile, inlinePicture);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const fs::path bmp = fs::path(argv[1]) / "bmp";
    const fs::path description = fs::path(argv[1]) / "description";
    const fs::path form = fs::path(argv[1]) / "form";
    fs::remove_all(argv[1]);
    for (const auto& folder : {bmp, description, form}) {
        fs::create_directories(folder);
    }

    for (const auto& c : pictures::testing::malformedBmpFiles()) {
        write(bmp / fileName(c.name, ".bmp"),
              std::string_view(reinterpret_cast<const char*>(c.file.data()), c.file.size()));
    }

    using namespace description::testing;
    for (const auto& cases :
         {brokenStructure(), brokenProperties(), brokenRepeats(), brokenIntegers(), brokenStrings(),
          brokenLines(), brokenSets(), brokenBinaryData(), brokenDeepBrackets()}) {
        for (const BrokenCase& c : cases) {
            write(description / fileName(c.what, ".dfm"), c.text);
        }
    }
    int value = 0;
    for (const auto& cases : {valuesOfIntegers(), valuesOfStrings(), valuesOfIdentifiers(), valuesOfSets(),
                              valuesOfBinaryData()}) {
        for (const ValueCase& c : cases) {
            write(description / ("value-" + std::to_string(++value) + ".dfm"), holding(c.text));
        }
    }
    write(description / "nested-to-the-limit.dfm", nestedObjects(description::maxDepth));
    write(description / "nested-beyond-the-limit.dfm", nestedObjects(description::maxDepth + 1));
    write(description / "main-form.dfm", mainFormWithInlinePictures());

    for (const auto& c : platform::testing::brokenForms()) {
        write(form / fileName(c.name, ".dfm"), c.description);
    }
    return 0;
}
