// Checks a screenshot of Form1's client area against what the window must show, pixel for pixel.
//
//   client_check CLIENT.png SOURCE.bmp white|converted button|top
//
// CLIENT.png is the client area alone. The right picture must be all white or the black-and-white
// conversion of SOURCE.bmp; the client area must be scrolled down just far enough to show the whole
// button, or not at all. On success it prints the button's centre in client coordinates as
// "button X Y"; on failure it names every difference and exits with 1.
//
// Nothing here comes from the program: the layout is the form's stored one, the conversion is redone
// from the rule (red above 127 is white), and the scroll bars are found in the screenshot, where
// they end the form's plain background.

#include "pictures/bmp.h"
#include "pictures/color.h"
#include "pictures/picture.h"
#include "tests/support/conversion_rule.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using pictures::Color;
using pictures::Picture;

// The form's layout, in client coordinates before scrolling.
const QRect kImage1{112, 16, 357, 488};
const QRect kImage2{507, 16, 357, 488};
const QRect kButton{448, 544, 105, 41};
constexpr int kScrollWidth = 864;  // the right edge of Image2
constexpr int kScrollHeight = 585; // the bottom edge of Button1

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
std::optional<int> emptyRow(int scrollY, int viewportHeight)
{
    for (int y = 0; y < viewportHeight; ++y) {
        const int formY = y + scrollY;
        const auto inside = [formY](const QRect& r) { return formY >= r.top() && formY <= r.bottom(); };
        if (!inside(kImage1) && !inside(kImage2) && !inside(kButton)) {
            return y;
        }
    }
    return std::nullopt;
}

class Checker
{
public:
    Checker(const QImage& client, const Picture& source, const Picture& right)
        : client_(client), source_(source), right_(right)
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
        view.scrollY = view.showsWholeButton ? std::max(0, kScrollHeight - view.height) : 0;
        const std::optional<int> row = emptyRow(view.scrollY, view.height);
        if (!row) {
            fail("every visible row holds a component, so the vertical scroll bar cannot be found");
            return std::nullopt;
        }
        view.width = backgroundRun(client_, view.background, 0, *row, 1, 0);
        return view;
    }

    // A scroll bar shows while its range exceeds the room the other one leaves; when everything fits
    // the whole client area, neither does.
    void checkScrollBars(const View& view)
    {
        const bool horizontal = view.height < client_.height();
        const bool vertical = view.width < client_.width();
        const bool fits = kScrollWidth <= client_.width() && kScrollHeight <= client_.height();
        report("horizontal", horizontal, !fits && kScrollWidth > view.width);
        report("vertical", vertical, !fits && kScrollHeight > view.height);
        if (horizontal && vertical && client_.height() - view.height != client_.width() - view.width) {
            fail("the scroll bars differ in thickness: horizontal " +
                 std::to_string(client_.height() - view.height) + ", vertical " +
                 std::to_string(client_.width() - view.width) + " (is something else at the edges?)");
        }
    }

    // Every viewport pixel: the two pictures where they are, the plain background everywhere but the
    // button, and the button drawn (not background only) where it is.
    void checkPixels(const View& view)
    {
        int buttonPixels = 0;
        for (int y = 0; y < view.height; ++y) {
            for (int x = 0; x < view.width; ++x) {
                const QPoint form(x, y + view.scrollY);
                const Color seen = colorAt(client_, x, y);
                if (kButton.contains(form)) {
                    buttonPixels += seen != view.background;
                    continue;
                }
                compare(x, y, seen, expected(form, view.background));
            }
        }
        if (mismatches_ > kShown) {
            fail("... " + std::to_string(mismatches_ - kShown) + " more pixels differ");
        }
        const QRect button = kButton.translated(0, -view.scrollY);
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

    Color expected(QPoint form, Color background) const
    {
        if (kImage1.contains(form)) {
            return source_.pixel(form.x() - kImage1.left(), form.y() - kImage1.top());
        }
        if (kImage2.contains(form)) {
            return right_.pixel(form.x() - kImage2.left(), form.y() - kImage2.top());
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
    int failures_ = 0;
    int mismatches_ = 0;
};

int usage(const char* program)
{
    std::fprintf(stderr, "usage: %s CLIENT.png SOURCE.bmp white|converted button|top\n", program);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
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

        Checker checker(client, source, right);
        const std::optional<View> view =
            checker.findView(scrollArg == "button" ? Scroll::ToButton : Scroll::Top);
        if (view) {
            checker.checkScrollBars(*view);
            checker.checkPixels(*view);
        }
        if (!checker.ok()) {
            return 1;
        }
        const QPoint centre = kButton.translated(0, -view->scrollY).center();
        std::printf("button %d %d\n", centre.x(), centre.y());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "client_check: %s\n", error.what());
        return 1;
    }
}
