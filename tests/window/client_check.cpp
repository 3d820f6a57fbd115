// Checks a screenshot of Form1's client area against what the window must show, pixel for pixel.
//
//   client_check CLIENT.png SOURCE.bmp white|converted button|top [LAYOUT]
//
// CLIENT.png is the client area alone. The right picture must be all white or the black-and-white
// conversion of SOURCE.bmp; the client area must be scrolled down just far enough to show the whole
// button, or not at all. The components must be where LAYOUT places them, a file of the lines that
// expected_layout prints (lines beginning with # are comments); without it, where the description
// does, as at its own resolution. On success it prints the button's centre in client coordinates as
// "button X Y"; on failure it names every difference and exits with 1.
//
// Nothing here comes from the running program: the conversion is redone from the rule (red above 127
// is white), and the scroll bars are found in the screenshot, where they end the form's plain
// background.

#include "pictures/bmp.h"
#include "pictures/color.h"
#include "pictures/picture.h"
#include "tests/support/conversion_rule.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using pictures::Color;
using pictures::Picture;

// The form's layout in device pixels, in client coordinates before scrolling; the pictures keep their
// size in device pixels. Where a logical pixel is not a whole number of device ones, Qt's own rounding
// may put a picture a device pixel off: there each may be that far from its place (slack), and the
// button's place holds a pixel more on each side.
struct Layout
{
    QRect image1;
    QRect image2;
    QRect button;
    int scrollWidth;  // the right edge of Image2
    int scrollHeight; // the bottom edge of Button1
    int slack;
};

Layout layoutOf(QPoint image1, QPoint image2, const QRect& button, QSize picture, double ratio)
{
    Layout layout{
        QRect(image1, picture), QRect(image2, picture), button, 0, 0, ratio == std::round(ratio) ? 0 : 1};
    layout.scrollWidth = layout.image2.right() + 1;
    layout.scrollHeight = std::max(layout.image1.bottom(), layout.button.bottom()) + 1;
    return layout;
}

// The description's own places, which a screen of its resolution shows as they are.
Layout describedLayout(QSize picture)
{
    return layoutOf({112, 16}, {507, 16}, {448, 544, 105, 41}, picture, 1);
}

// The layout that expected_layout printed to the file: "ratio R", "Image1 X Y", "Image2 X Y",
// "Button1 X Y WIDTH HEIGHT", and "outer WIDTH HEIGHT", the window's, which no client area shows.
Layout readLayout(const char* path, QSize picture)
{
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error(std::string("cannot open the layout ") + path);
    }
    static constexpr std::array<std::pair<std::string_view, std::size_t>, 5> kLines{
        {{"ratio", 1}, {"outer", 2}, {"Image1", 2}, {"Image2", 2}, {"Button1", 4}}};
    std::map<std::string, std::vector<double>, std::less<>> lines;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        const std::string where = std::string(path) + ":" + std::to_string(number) + ": ";
        std::istringstream words(line);
        std::string name;
        if (!(words >> name) || name.starts_with('#')) {
            continue;
        }
        const auto known = std::ranges::find(kLines, name, [](const auto& known) { return known.first; });
        if (known == kLines.end()) {
            throw std::runtime_error(where + "no layout has a line \"" + name + "\"");
        }
        std::vector<double> values;
        for (double value = 0; words >> value;) {
            values.push_back(value);
        }
        if (!words.eof() || values.size() != known->second) {
            throw std::runtime_error(where + "\"" + line + "\" is not " + name + " and " +
                                     std::to_string(known->second) + " numbers");
        }
        lines[name] = std::move(values);
    }
    const auto numbers = [&](std::string_view name) -> const std::vector<double>& {
        const auto found = lines.find(name);
        if (found == lines.end()) {
            throw std::runtime_error(std::string(path) + ": no line \"" + std::string(name) + "\"");
        }
        return found->second;
    };
    const auto pixel = [&](std::string_view name, std::size_t index) {
        const double value = numbers(name)[index];
        if (value != std::trunc(value)) {
            throw std::runtime_error(std::string(path) + ": " + std::string(name) +
                                     " is not in whole pixels");
        }
        return static_cast<int>(value);
    };
    const double ratio = numbers("ratio")[0];
    if (!(ratio > 0)) {
        throw std::runtime_error(std::string(path) + ": the ratio is not above 0");
    }
    return layoutOf({pixel("Image1", 0), pixel("Image1", 1)}, {pixel("Image2", 0), pixel("Image2", 1)},
                    {pixel("Button1", 0), pixel("Button1", 1), pixel("Button1", 2), pixel("Button1", 3)},
                    picture, ratio);
}

enum class Scroll { ToButton, Top };

Picture readSource(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(std::string("cannot open ") + path);
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    return pictures::readBmp(bytes);
}

Color colorAt(const QImage& image, int x, int y)
{
    const QRgb rgb = image.pixel(x, y);
    return pictures::RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// What a screenshot shows of the form: its viewport (the client area less the scroll bars) and scroll.
struct View
{
    Color background;
    int width;
    int height;
    int scrollY;
    bool showsWholeButton;
};

int backgroundRun(const QImage& client, Color background, int x, int y, int dx, int dy)
{
    int run = 0;
    while (x < client.width() && y < client.height() && colorAt(client, x, y) == background) {
        ++run;
        x += dx;
        y += dy;
    }
    return run;
}

// A form row that no component reaches, seen in the viewport, if there is one.
std::optional<int> emptyRow(const Layout& layout, int scrollY, int viewportHeight)
{
    for (int y = 0; y < viewportHeight; ++y) {
        const int formY = y + scrollY;
        const auto inside = [&](const QRect& r) {
            return formY >= r.top() - layout.slack && formY <= r.bottom() + layout.slack;
        };
        if (!inside(layout.image1) && !inside(layout.image2) && !inside(layout.button)) {
            return y;
        }
    }
    return std::nullopt;
}

class Checker
{
public:
    Checker(const QImage& client, const Picture& source, const Picture& right, const Layout& layout)
        : client_(client), source_(source), right_(right), layout_(layout)
    {
    }

    // Finds the viewport: column 0 holds no component, so it is background down to the horizontal
    // scroll bar; an empty row likewise ends at the vertical one.
    std::optional<View> findView(Scroll scroll)
    {
        View view{};
        view.background = colorAt(client_, 0, 0);
        view.height = backgroundRun(client_, view.background, 0, 0, 0, 1);
        view.showsWholeButton = scroll == Scroll::ToButton;
        view.scrollY = view.showsWholeButton ? std::max(0, layout_.scrollHeight - view.height) : 0;
        const std::optional<int> row = emptyRow(layout_, view.scrollY, view.height);
        if (!row) {
            fail("every visible row holds a component, so the vertical scroll bar cannot be found");
            return std::nullopt;
        }
        view.width = backgroundRun(client_, view.background, 0, *row, 1, 0);
        return view;
    }

    // A scroll bar shows while its range exceeds the room the other one leaves; when everything fits
    // the whole client area, neither does. Both are as thick, but for Qt's rounding where a logical pixel
    // is not a whole number of device ones.
    void checkScrollBars(const View& view)
    {
        const bool horizontal = view.height < client_.height();
        const bool vertical = view.width < client_.width();
        const bool fits = layout_.scrollWidth <= client_.width() && layout_.scrollHeight <= client_.height();
        report("horizontal", horizontal, !fits && layout_.scrollWidth > view.width);
        report("vertical", vertical, !fits && layout_.scrollHeight > view.height);
        const int thicknessDifference = (client_.height() - view.height) - (client_.width() - view.width);
        if (horizontal && vertical && std::abs(thicknessDifference) > layout_.slack) {
            fail("the scroll bars differ in thickness: horizontal " +
                 std::to_string(client_.height() - view.height) + ", vertical " +
                 std::to_string(client_.width() - view.width) + " (is something else at the edges?)");
        }
    }

    // Every viewport pixel: the two pictures where they are, the plain background everywhere but the
    // button, and the button drawn (not background only) where it is.
    void checkPixels(const View& view)
    {
        image1_ = placed(view, layout_.image1, source_);
        image2_ = placed(view, layout_.image2, right_);
        const QRect buttonPlace =
            layout_.button.adjusted(-layout_.slack, -layout_.slack, layout_.slack, layout_.slack);
        int buttonPixels = 0;
        for (int y = 0; y < view.height; ++y) {
            for (int x = 0; x < view.width; ++x) {
                const QPoint form(x, y + view.scrollY);
                const Color seen = colorAt(client_, x, y);
                if (buttonPlace.contains(form)) {
                    buttonPixels += seen != view.background;
                    continue;
                }
                compare(x, y, seen, expected(form, view.background));
            }
        }
        if (mismatches_ > kShown) {
            fail("... " + std::to_string(mismatches_ - kShown) + " more pixels differ");
        }
        const QRect button = layout_.button.translated(0, -view.scrollY);
        const QRect visibleButton = button & QRect(0, 0, view.width, view.height);
        if (view.showsWholeButton && visibleButton != button) {
            fail("the button is not wholly in view");
        }
        if (!visibleButton.isEmpty() && buttonPixels == 0) {
            fail("the button's place shows only the background");
        }
    }

    bool ok() const { return failures_ == 0; }

    void fail(const std::string& message)
    {
        ++failures_;
        std::fprintf(stderr, "client_check: %s\n", message.c_str());
    }

private:
    static constexpr int kShown = 10;

    // Where within the slack the picture shows exactly in the viewport, or its place by the rule.
    QRect placed(const View& view, const QRect& place, const Picture& picture) const
    {
        for (int dy = -layout_.slack; dy <= layout_.slack; ++dy) {
            for (int dx = -layout_.slack; dx <= layout_.slack; ++dx) {
                if (shows(view, place.translated(dx, dy), picture)) {
                    return place.translated(dx, dy);
                }
            }
        }
        return place;
    }

    // The picture there and the plain background in a pixel's ring around it, as far as in view.
    bool shows(const View& view, const QRect& place, const Picture& picture) const
    {
        const QRect shown = place.translated(0, -view.scrollY);
        const QRect visible = shown.adjusted(-1, -1, 1, 1) & QRect(0, 0, view.width, view.height);
        for (int y = visible.top(); y <= visible.bottom(); ++y) {
            for (int x = visible.left(); x <= visible.right(); ++x) {
                const Color wanted =
                    shown.contains(x, y) ? picture.pixel(x - shown.left(), y - shown.top()) : view.background;
                if (colorAt(client_, x, y) != wanted) {
                    return false;
                }
            }
        }
        return true;
    }

    Color expected(QPoint form, Color background) const
    {
        if (image1_.contains(form)) {
            return source_.pixel(form.x() - image1_.left(), form.y() - image1_.top());
        }
        if (image2_.contains(form)) {
            return right_.pixel(form.x() - image2_.left(), form.y() - image2_.top());
        }
        return background;
    }

    void compare(int x, int y, Color seen, Color wanted)
    {
        if (seen == wanted) {
            return;
        }
        if (++mismatches_ <= kShown) {
            char line[128];
            std::snprintf(line, sizeof line, "pixel (%d, %d) of the client area is %06X, expected %06X", x, y,
                          static_cast<unsigned>(seen), static_cast<unsigned>(wanted));
            fail(line);
        }
    }

    void report(const char* bar, bool shown, bool wanted)
    {
        if (shown != wanted) {
            fail(std::string("the ") + bar + " scroll bar is " + (shown ? "shown" : "missing") +
                 " in a client area of " + std::to_string(client_.width()) + " x " +
                 std::to_string(client_.height()));
        }
    }

    const QImage& client_;
    const Picture& source_;
    const Picture& right_;
    const Layout& layout_;
    QRect image1_;
    QRect image2_;
    int failures_ = 0;
    int mismatches_ = 0;
};

int usage(const char* program)
{
    std::fprintf(stderr, "usage: %s CLIENT.png SOURCE.bmp white|converted button|top [LAYOUT]\n", program);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5 && argc != 6) {
        return usage(argv[0]);
    }
    const std::string_view rightArg = argv[3];
    const std::string_view scrollArg = argv[4];
    if ((rightArg != "white" && rightArg != "converted") || (scrollArg != "button" && scrollArg != "top")) {
        return usage(argv[0]);
    }
    try {
        const QImage client = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
        if (client.isNull()) {
            throw std::runtime_error(std::string("cannot read the screenshot ") + argv[1]);
        }
        const Picture source = readSource(argv[2]);
        const Picture right = rightArg == "white" ? Picture(source.width(), source.height())
                                                  : platform::testing::convertedPicture(source);

        const QSize picture(source.width(), source.height());
        const Layout layout = argc == 6 ? readLayout(argv[5], picture) : describedLayout(picture);
        Checker checker(client, source, right, layout);
        const std::optional<View> view =
            checker.findView(scrollArg == "button" ? Scroll::ToButton : Scroll::Top);
        if (view) {
            checker.checkScrollBars(*view);
            checker.checkPixels(*view);
        }
        if (!checker.ok()) {
            return 1;
        }
        const QPoint centre = layout.button.translated(0, -view->scrollY).center();
        std::printf("button %d %d\n", centre.x(), centre.y());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "client_check: %s\n", error.what());
        return 1;
    }
}
