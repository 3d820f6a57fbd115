/*
 * Judges a window by comparing the pixels of a grab, exactly and without tolerance, with pictures
 * held in memory. The places found while the right picture is still white are what the later
 * conversion check relies on, since it searches for nothing itself. A check of the whole view is
 * left to a separate program instead: the grab goes out as a file, the exit status brings back the
 * verdict, and a second file keeps the explanation until it is asked for.
 */
#include "bench/onscreen/screen_checks.h"

#include "pictures/color.h"

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace onscreen {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

std::uint32_t onScreen(pictures::Color color)
{
    return static_cast<std::uint32_t>(pictures::GetRValue(color)) << 16 |
           static_cast<std::uint32_t>(pictures::GetGValue(color)) << 8 | pictures::GetBValue(color);
}

// Does no bounds check of its own: the caller keeps left + width and y inside the grab. It stops
// at the first differing pixel, which keeps trying it at each position affordable.
bool rowAt(const Grab& grab, const pictures::Picture& picture, int row, int left, int y)
{
    for (int x = 0; x < picture.width(); ++x) {
        if (grab.at(left + x, y) != onScreen(picture.pixel(x, row))) {
            return false;
        }
    }
    return true;
}

// Every row of the picture that lies in the window, with its bottom row at that place.
bool pictureAt(const Grab& grab, const pictures::Picture& picture, int left, int bottom)
{
    const int top = bottom - picture.height() + 1;
    // Rows above the window are skipped. With a height of 100 and bottom at 59, top is -40, so the
    // loop starts at y = 0 with picture row 40.
    for (int y = std::max(top, 0); y <= bottom; ++y) {
        if (!rowAt(grab, picture, y - top, left, y)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<PicturePlaces> locatePictures(const Grab& grab, const pictures::Picture& source)
{
    std::optional<PicturePlaces> found;
    const int lastRow = source.height() - 1;
    for (int y = 0; y < grab.height; ++y) {
        for (int x = 0; x + source.width() <= grab.width; ++x) {
            if (!rowAt(grab, source, lastRow, x, y) || !pictureAt(grab, source, x, y)) {
                continue;
            }
            if (found) {
                return std::nullopt; // twice: not one place
            }
            // The two zeros are filled in below, once the right picture is found.
            found = PicturePlaces{x, y - lastRow, 0, std::max(y - lastRow, 0), 0, y + 1};
        }
    }
    if (!found) {
        return std::nullopt;
    }
    // The right picture is the first white beyond the left one, on its rows, as far as the view shows.
    const int row = found->visibleBottom - 1;
    int left = found->image1Left + source.width();
    while (left < grab.width && grab.at(left, row) != kWhite) {
        ++left;
    }
    int width = 0;
    // A right picture cut off by the window's edge gives a smaller width, not a failure.
    while (left + width < grab.width && width < source.width() && grab.at(left + width, row) == kWhite) {
        ++width;
    }
    if (width == 0) {
        return std::nullopt;
    }
    found->image2Left = left;
    found->visibleWidth = width;
    // Only the bottom row has been looked at so far; the rest of the rectangle must be white too.
    for (int y = found->visibleTop; y < found->visibleBottom; ++y) {
        for (int x = left; x < left + width; ++x) {
            if (grab.at(x, y) != kWhite) {
                return std::nullopt;
            }
        }
    }
    return found;
}

bool showsConversion(const Grab& grab, const PicturePlaces& places, const pictures::Picture& converted)
{
    for (int y = places.visibleTop; y < places.visibleBottom; ++y) {
        for (int x = 0; x < places.visibleWidth; ++x) {
            // Subtracting image1Top turns a window row into a picture row, also when it is
            // negative: at -40, window row 0 is compared with row 40.
            if (grab.at(places.image2Left + x, y) != onScreen(converted.pixel(x, y - places.image1Top))) {
                return false;
            }
        }
    }
    return true;
}

// Walks down the leftmost column to the first pixel unlike the corner. In a grab 480 high that
// differs first at row 463, the result is 17; a column of one colour gives 0.
int scrollBarThickness(const Grab& grab)
{
    const std::uint32_t background = grab.at(0, 0);
    int y = 0;
    while (y < grab.height && grab.at(0, y) == background) {
        ++y;
    }
    return grab.height - y;
}

ViewCheck::ViewCheck(std::string clientCheck, std::string sourceBmp, std::string folder)
    : clientCheck_(std::move(clientCheck)), sourceBmp_(std::move(sourceBmp)), shot_(folder + "/client.ppm"),
      findings_(folder + "/client.txt")
{
}

bool ViewCheck::shows(const Grab& grab, const std::string& layout) const
{
    {
        // A binary PPM, which Qt reads without a plugin.
        std::ofstream out(shot_, std::ios::binary | std::ios::trunc);
        out << "P6\n" << grab.width << ' ' << grab.height << "\n255\n";
        std::vector<char> bytes;
        bytes.reserve(grab.pixels.size() * 3);
        for (const std::uint32_t pixel : grab.pixels) {
            bytes.push_back(static_cast<char>(pixel >> 16));
            bytes.push_back(static_cast<char>(pixel >> 8));
            bytes.push_back(static_cast<char>(pixel));
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            throw std::runtime_error("cannot write " + shot_);
        }
    }
    // The stream's scope has ended, so the picture is flushed and closed before the child can read
    // it.
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        // Truncated on each run, so findings() returns the latest run's messages only.
        const int findings = open(findings_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (quiet < 0 || findings < 0 || dup2(quiet, STDOUT_FILENO) < 0 ||
            dup2(findings, STDERR_FILENO) < 0) {
            _exit(127);
        }
        execl(clientCheck_.c_str(), clientCheck_.c_str(), shot_.c_str(), sourceBmp_.c_str(), "white",
              "button", layout.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A checker that could not be started exits with 127 and one ended by a signal has not exited
    // normally, so both count as a refusal.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string ViewCheck::findings() const
{
    std::ifstream in(findings_);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace onscreen
