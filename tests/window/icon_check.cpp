// Checks that a window's icon, as window managers read it, is the program's icon pixel for pixel.
//
//   xprop -id WINDOW -notype -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON | icon_check ICON.png
//
// The property holds one or more images, each its width, its height and then its pixels as ARGB
// values, row after row. One of them must be ICON.png at its own size.

#include <QImage>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The numbers after '=' in xprop's line, or none when the window has no icon.
std::vector<std::uint64_t> readProperty(std::istream& in)
{
    std::string line;
    std::getline(in, line);
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
        return {};
    }
    std::istringstream numbers(line.substr(equals + 1));
    std::vector<std::uint64_t> values;
    std::uint64_t value = 0;
    char comma = 0;
    while (numbers >> value) {
        values.push_back(value);
        numbers >> comma;
    }
    return values;
}

bool sameImage(const QImage& icon, const std::vector<std::uint64_t>& values, std::size_t start)
{
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const std::size_t at = start + static_cast<std::size_t>(y * icon.width() + x);
            if (values[at] != icon.pixel(x, y)) {
                std::fprintf(stderr, "icon_check: pixel (%d, %d) is %08llX, expected %08X\n", x, y,
                             static_cast<unsigned long long>(values[at]), icon.pixel(x, y));
                return false;
            }
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: xprop ... _NET_WM_ICON | %s ICON.png\n", argv[0]);
        return 2;
    }
    const QImage icon = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (icon.isNull()) {
        std::fprintf(stderr, "icon_check: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::vector<std::uint64_t> values = readProperty(std::cin);
    if (values.empty()) {
        std::fprintf(stderr, "icon_check: the window has no icon\n");
        return 1;
    }
    std::size_t start = 0;
    while (start + 2 <= values.size()) {
        const std::uint64_t width = values[start];
        const std::uint64_t height = values[start + 1];
        const std::size_t pixels = static_cast<std::size_t>(width * height);
        if (pixels > values.size() - start - 2) {
            std::fprintf(stderr, "icon_check: the icon property is cut short\n");
            return 1;
        }
        if (width == static_cast<std::uint64_t>(icon.width()) &&
            height == static_cast<std::uint64_t>(icon.height())) {
            return sameImage(icon, values, start + 2) ? 0 : 1;
        }
        std::fprintf(stderr, "icon_check: skipping an icon of %llu x %llu\n",
                     static_cast<unsigned long long>(width), static_cast<unsigned long long>(height));
        start += 2 + pixels;
    }
    std::fprintf(stderr, "icon_check: no icon of %d x %d\n", icon.width(), icon.height());
    return 1;
}
