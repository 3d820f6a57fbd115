// Expands a form description for building into the program:
//
//   expand_description DESCRIPTION ROOT OUTPUT DEPFILE
//
// A binary value written as a file's path in braces, `Picture.Data = {pictures/data/source.bmp}`, stands
// for that file (ROOT-relative) wrapped as a picture: the class name TBitmap as a length byte and its
// characters, the file's size as a little-endian uint32, then the file. It becomes that data in hex,
// 64 digits a line, so that the stored pictures have one source, their files. Everything else is
// copied unchanged. DEPFILE lists the files read, for the build to redo OUTPUT when one changes.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kPictureClass = "TBitmap";
constexpr std::size_t kBytesPerLine = 32;

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool isHex(std::string_view text)
{
    return text.find_first_not_of("0123456789abcdefABCDEF \t") == std::string_view::npos;
}

// The path in a line `Name = {path}`, or empty when the line is anything else.
std::string_view referencedPath(std::string_view line)
{
    const std::string_view text = trimmed(line);
    const auto open = text.find(" = {");
    if (open == std::string_view::npos || text.back() != '}') {
        return {};
    }
    const std::string_view path = trimmed(text.substr(open + 4, text.size() - open - 5));
    return path.empty() || isHex(path) ? std::string_view() : path;
}

std::vector<std::uint8_t> pictureData(const std::string& file)
{
    if (file.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::runtime_error("a picture file must be smaller than 4 GiB");
    }
    std::vector<std::uint8_t> data(1 + kPictureClass.size() + 4 + file.size());
    auto out = data.begin();
    *out++ = static_cast<std::uint8_t>(kPictureClass.size());
    out = std::copy(kPictureClass.begin(), kPictureClass.end(), out);
    for (int i = 0; i < 4; ++i) {
        *out++ = static_cast<std::uint8_t>(file.size() >> (8 * i));
    }
    std::copy(file.begin(), file.end(), out);
    return data;
}

void appendHex(std::string& out, const std::vector<std::uint8_t>& data, std::string_view indent)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (std::size_t at = 0; at < data.size(); at += kBytesPerLine) {
        out += indent;
        for (std::size_t i = at; i < data.size() && i < at + kBytesPerLine; ++i) {
            out += kDigits[data[i] >> 4];
            out += kDigits[data[i] & 0xF];
        }
        out += '\n';
    }
}

// Copies the description line by line, each picture reference replaced by its data in hex. Every
// piece is appended in place: building lines from temporaries trips GCC 12's -Wrestrict inside
// std::string in optimised builds.
std::string expand(const std::string& description, const std::string& root, std::vector<std::string>& sources)
{
    std::istringstream lines(description);
    std::string output;
    std::string line;
    while (std::getline(lines, line)) {
        const std::string_view path = referencedPath(line);
        if (path.empty()) {
            output.append(line).push_back('\n');
            continue;
        }
        std::string file = root;
        file.append("/").append(path);
        const std::string indent(line.find_first_not_of(' '), ' ');
        output.append(line, 0, line.find('{') + 1).push_back('\n');
        appendHex(output, pictureData(readFile(file)), indent + "  ");
        output.append(indent).append("}\n");
        sources.push_back(std::move(file));
    }
    return output;
}

// Make's rules: the target, a colon and what it was made from, a space in a path escaped.
std::string depfileText(const std::string& target, const std::vector<std::string>& sources)
{
    std::string text;
    const auto appendEscaped = [&text](const std::string& path) {
        for (const char c : path) {
            if (c == ' ') {
                text += '\\';
            }
            text += c;
        }
    };
    appendEscaped(target);
    text += ':';
    for (const std::string& source : sources) {
        text += ' ';
        appendEscaped(source);
    }
    text += '\n';
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s DESCRIPTION ROOT OUTPUT DEPFILE\n", argv[0]);
        return 2;
    }
    const std::string descriptionPath = argv[1];
    const std::string root = argv[2];
    const std::string outputPath = argv[3];
    try {
        std::vector<std::string> sources{descriptionPath};
        writeFile(outputPath, expand(readFile(descriptionPath), root, sources));
        writeFile(argv[4], depfileText(outputPath, sources));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s: %s\n", argv[0], descriptionPath.c_str(), e.what());
        return 1;
    }
    return 0;
}
