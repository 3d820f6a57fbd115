// Times what a user sees of a program's window on an X display, from outside the program, with XDamage
// (what is drawn into the window, as it is drawn) and XTEST (keys as a keyboard sends them):
//
//     onscreen_timings start-press RUNS CLIENT_CHECK FOLDER  NAME PROGRAM LAYOUT ...
//     onscreen_timings move RUNS CLIENT_CHECK FOLDER X Y  NAME PROGRAM LAYOUT LAYOUT_AFTER ...
//
// Each program is started RUNS times (after one unrecorded start each), the programs taking turns.
// start-press times, in each process, the start to the complete view: from just before the fork to the
// last drawing before the window first showed, for good, what tests/window's checker (CLIENT_CHECK)
// accepts at LAYOUT (a layout file, as tests/window/expected_layout prints one; "-" for a program with no
// such view, which is ready once both pictures show); then the answer to Space, pressed and released, eleven
// times: from the press to the last drawing on the right picture once all of it in view has been drawn again
// and shows the conversion of the stored source picture, the first press apart from the ten after it. move
// moves the ready window to X, Y (in another monitor) and times the move to the last drawing before the
// window held still for kQuietMs, showing what the checker accepts at LAYOUT_AFTER; it counts the frames
// drawn in between. Prints one line for each figure and program: the figure, the program, the count, the
// median, the fastest and the slowest, tab-separated. FOLDER holds the programs' output and the checker's
// files.

#include "bench/onscreen/display_watch.h"
#include "bench/onscreen/screen_checks.h"
#include "pictures/picture.h"
#include "tests/support/conversion_rule.h"
#include "tests/support/stored_pictures.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace onscreen {

namespace {

constexpr double kPatienceMs = 20'000;
// How long a window draws nothing before it counts as settled.
constexpr double kQuietMs = 500;
// How long a starting window draws nothing before it is read back: the X server serves one request at a
// time, and a read of the whole window while the program still draws would hold its drawing up.
constexpr double kSettleMs = 30;
// Between presses, after the last drawing, so that each finds the program idle.
constexpr double kBetweenPressesMs = 100;
// Rectangles drawn closer together than this are one frame: one flush puts its rectangles back to back.
constexpr double kSameFrameMs = 1.0;
constexpr int kHotPresses = 10;

[[noreturn]] void fail(const std::string& message)
{
    throw std::runtime_error(message);
}

struct Program
{
    std::string name;
    std::string path;
    std::string layout;
    std::string layoutAfter;
};

// One process of a program with its window, ended when this ends.
class Running
{
public:
    Running(const Program& program, const std::string& folder, DisplayWatch& display)
        : program_(program), display_(display), log_(folder + "/" + program.name + ".log")
    {
        drawnBefore_ = display.drawn().size();
        startedAt_ = now();
        pid_ = fork();
        if (pid_ < 0) {
            fail("fork failed");
        }
        if (pid_ == 0) {
            const int out = open(log_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (out < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(out, STDERR_FILENO) < 0) {
                _exit(127);
            }
            execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        const double until = startedAt_ + kPatienceMs;
        while ((window_ = display_.mappedWindow(pid_, "Form1")) == 0) {
            if (now() > until || waitpid(pid_, nullptr, WNOHANG) == pid_) {
                end();
                fail(program.name + ": no mapped window titled Form1 within 20 s (its output is in " + log_ +
                     ")");
            }
            display_.pump(50);
        }
        display_.activate(window_);
    }

    ~Running() { end(); }

    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    double startedAt() const { return startedAt_; }
    // The record's length at the start: a window of the same number may have been drawn before.
    std::size_t drawnBefore() const { return drawnBefore_; }
    xcb_window_t window() const { return window_; }
    const Program& program() const { return program_; }

private:
    void end()
    {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

    const Program& program_;
    DisplayWatch& display_;
    std::string log_;
    std::size_t drawnBefore_ = 0;
    double startedAt_ = 0;
    pid_t pid_ = -1;
    xcb_window_t window_ = 0;
};

// The last drawing into the window at or after index `from` of the record, or 0 if none.
double lastDrawn(const DisplayWatch& display, xcb_window_t window, std::size_t from)
{
    const auto& drawn = display.drawn();
    for (std::size_t i = drawn.size(); i > from; --i) {
        if (drawn[i - 1].window == window) {
            return drawn[i - 1].at;
        }
    }
    return 0;
}

bool drewSince(const DisplayWatch& display, xcb_window_t window, std::size_t from)
{
    return lastDrawn(display, window, from) != 0;
}

class Timings
{
public:
    Timings(const pictures::Picture& source, const ViewCheck& check, DisplayWatch& display)
        : source_(source), converted_(platform::testing::convertedPicture(source)), check_(check),
          display_(display)
    {
    }

    // Waits until the window has shown its complete view and drawn nothing for kQuietMs; returns when
    // the view became complete for good: the last drawing before the first of the checks that passed
    // since the last one that failed. Each check reads the window once it has drawn nothing for
    // kSettleMs.
    double readyView(const Running& running, const std::string& layout)
    {
        const xcb_window_t window = running.window();
        const double until = now() + kPatienceMs;
        bool passing = false;
        double completeAt = 0;
        for (;;) {
            const bool drew = drawnWithin(window, kQuietMs);
            if (!drew && passing) {
                return completeAt;
            }
            while (drawnWithin(window, kSettleMs) && now() <= until) {
            }
            if (now() > until) {
                fail(running.program().name +
                     ": the window did not show its complete view within 20 s: " + findings(layout));
            }
            const bool shows = shows_(display_.grab(window), layout);
            // Pixels left on the screen from before are no view of this window's.
            const double drawnAt = lastDrawn(display_, window, running.drawnBefore());
            if (shows && !passing) {
                completeAt = drawnAt;
            }
            passing = shows && drawnAt != 0;
        }
    }

    // The window's pictures, once it is ready.
    PicturePlaces places(const Running& running)
    {
        const std::optional<PicturePlaces> found = locatePictures(display_.grab(running.window()), source_);
        if (!found) {
            fail(running.program().name + ": the source picture and a white one beside it are not in view");
        }
        return *found;
    }

    // From Space pressed to the last drawing on the right picture once all of it in view is drawn again
    // and shows the conversion.
    double answer(const Running& running, const PicturePlaces& places)
    {
        const xcb_window_t window = running.window();
        while (drawnWithin(window, kBetweenPressesMs)) {
        }
        if (!display_.hasFocus(window)) {
            fail(running.program().name + ": its window does not have the keyboard focus");
        }
        std::size_t seen = display_.drawn().size();
        const int width = places.visibleWidth;
        const int height = places.visibleBottom - places.visibleTop;
        std::vector<bool> redrawn(static_cast<std::size_t>(width) * height, false);
        std::size_t left = redrawn.size();
        double answeredAt = 0;
        const double pressedAt = now();
        display_.pressAndReleaseSpace();
        while (now() < pressedAt + kPatienceMs) {
            display_.pump(kPatienceMs / 20);
            const auto& drawn = display_.drawn();
            for (; seen < drawn.size(); ++seen) {
                if (drawn[seen].window != window) {
                    continue;
                }
                const xcb_rectangle_t& area = drawn[seen].area;
                const int x0 = std::max<int>(area.x, places.image2Left) - places.image2Left;
                const int x1 =
                    std::min<int>(area.x + area.width, places.image2Left + width) - places.image2Left;
                const int y0 = std::max<int>(area.y, places.visibleTop) - places.visibleTop;
                const int y1 = std::min<int>(area.y + area.height, places.visibleBottom) - places.visibleTop;
                for (int y = y0; y < y1; ++y) {
                    for (int x = x0; x < x1; ++x) {
                        const std::size_t at = static_cast<std::size_t>(y) * width + x;
                        left -= redrawn[at] ? 0 : 1;
                        redrawn[at] = true;
                    }
                }
                if (x0 < x1 && y0 < y1) {
                    answeredAt = drawn[seen].at;
                }
            }
            if (left == 0 && showsConversion(display_.grab(window), places, converted_)) {
                return answeredAt - pressedAt;
            }
        }
        fail(running.program().name + ": the converted picture did not show within 20 s of Space");
    }

    struct Move
    {
        double milliseconds;
        int frames;
    };

    // From the request to move to the last drawing before the window held still, correct for the new
    // screen, and the frames drawn in between.
    Move move(const Running& running, int x, int y, const std::string& layoutAfter)
    {
        const xcb_window_t window = running.window();
        const std::size_t from = display_.drawn().size();
        barsBefore_ = scrollBarThickness(display_.grab(window));
        const double movedAt = now();
        display_.move(window, x, y);
        for (;;) {
            while (drawnWithin(window, kQuietMs)) {
            }
            if (shows_(display_.grab(window), layoutAfter)) {
                break;
            }
            if (now() > movedAt + kPatienceMs) {
                fail(running.program().name +
                     ": after the move the window did not settle on what the layout " + layoutAfter +
                     " shows within 20 s: " + findings(layoutAfter));
            }
        }
        // The program draws only once told of the move; what is drawn before is the server's copy of the
        // window to its new place.
        std::size_t told = display_.drawn().size();
        for (const auto& [configured, at] : display_.configured()) {
            if (configured == window && at >= from) {
                told = at;
                break;
            }
        }
        const auto& drawn = display_.drawn();
        int frames = 0;
        double last = 0;
        double settled = movedAt;
        for (std::size_t i = told; i < drawn.size(); ++i) {
            if (drawn[i].window != window) {
                continue;
            }
            frames += last == 0 || drawn[i].at - last >= kSameFrameMs;

            last = drawn[i].at;
            settled = last;
        }
        return {settled - movedAt, frames};
    }

private:
    // "-": both pictures in view; "bars N": the scroll bars N times as thick as before the move (a
    // window left at its size in device pixels may show no picture then); else the checker's layout.
    bool shows_(const Grab& grab, const std::string& layout)
    {
        if (layout == "-") {
            return locatePictures(grab, source_).has_value();
        }
        if (layout.starts_with("bars ")) {
            barsNow_ = scrollBarThickness(grab);
            return std::abs(barsNow_ - barsBefore_ * std::stod(layout.substr(5))) <= 1;
        }
        return check_.shows(grab, layout);
    }

    std::string findings(const std::string& layout) const
    {
        if (layout == "-") {
            return "the pictures are not in view";
        }
        if (layout.starts_with("bars ")) {
            return "the scroll bars are " + std::to_string(barsNow_) + " pixels thick, " +
                   std::to_string(barsBefore_) + " before";
        }
        return check_.findings();
    }

    // Whether anything is drawn into the window within the time.
    bool drawnWithin(xcb_window_t window, double milliseconds)
    {
        const std::size_t from = display_.drawn().size();
        const double until = now() + milliseconds;
        for (double left = milliseconds; left > 0; left = until - now()) {
            display_.pump(left);
            if (drewSince(display_, window, from)) {
                return true;
            }
        }
        return false;
    }

    const pictures::Picture& source_;
    const pictures::Picture converted_;
    const ViewCheck& check_;
    DisplayWatch& display_;
    int barsBefore_ = 0;
    int barsNow_ = 0;
};

template <class T> void printRow(const std::string& figure, const std::string& name, std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    const double median =
        values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
    std::printf("%s\t%s\t%zu\t%.3f\t%.3f\t%.3f\n", figure.c_str(), name.c_str(), values.size(), median,
                static_cast<double>(values.front()), static_cast<double>(values.back()));
}

using Figures = std::map<std::string, std::map<std::string, std::vector<double>>>;

void startAndPress(Timings& timings, const Running& running, Figures* figures)
{
    const Program& program = running.program();
    const double complete = timings.readyView(running, program.layout) - running.startedAt();
    const PicturePlaces places = timings.places(running);
    const double first = timings.answer(running, places);
    std::vector<double> hot;
    for (int i = 0; i < kHotPresses; ++i) {
        hot.push_back(timings.answer(running, places));
    }
    if (figures != nullptr) {
        if (program.layout != "-") {
            (*figures)["start_ms"][program.name].push_back(complete);
        }
        (*figures)["first_press_ms"][program.name].push_back(first);
        auto& hotFigures = (*figures)["hot_press_ms"][program.name];
        hotFigures.insert(hotFigures.end(), hot.begin(), hot.end());
    }
}

void moveOnce(Timings& timings, const Running& running, int x, int y, Figures* figures)
{
    const Program& program = running.program();
    timings.readyView(running, program.layout);
    const Timings::Move move = timings.move(running, x, y, program.layoutAfter);
    if (figures != nullptr) {
        (*figures)["move_ms"][program.name].push_back(move.milliseconds);
        (*figures)["move_frames"][program.name].push_back(move.frames);
    }
}

int usage()
{
    std::fprintf(stderr, "usage: onscreen_timings start-press RUNS CLIENT_CHECK FOLDER NAME PROGRAM "
                         "LAYOUT...\n"
                         "       onscreen_timings move RUNS CLIENT_CHECK FOLDER X Y NAME PROGRAM "
                         "LAYOUT LAYOUT_AFTER...\n");
    return 2;
}

} // namespace

} // namespace onscreen

int main(int argc, char** argv)
{
    using namespace onscreen;
    if (argc < 5) {
        return usage();
    }
    const std::string mode = argv[1];
    const int runs = std::atoi(argv[2]);
    const bool moving = mode == "move";
    const int first = moving ? 7 : 5;
    const int perProgram = moving ? 4 : 3;
    if ((mode != "start-press" && !moving) || runs < 1 || argc < first + perProgram ||
        (argc - first) % perProgram != 0) {
        return usage();
    }
    std::vector<Program> programs;
    for (int i = first; i < argc; i += perProgram) {
        programs.push_back({argv[i], argv[i + 1], argv[i + 2], moving ? argv[i + 3] : ""});
    }
    try {
        const ViewCheck check(argv[3], std::string(BLACKWHITE_PICTURES_DATA) + "/source.bmp", argv[4]);
        const pictures::Picture& source = pictures::testing::storedSource();
        DisplayWatch display;
        Timings timings(source, check, display);
        Figures figures;
        for (int round = -1; round < runs; ++round) {
            // The first round warms the caches and is not recorded; each round another program goes first.
            for (std::size_t i = 0; i < programs.size(); ++i) {
                const Program& program =
                    programs[(i + static_cast<std::size_t>(round + 1)) % programs.size()];
                Figures* recorded = round >= 0 ? &figures : nullptr;
                const Running running(program, argv[4], display);
                if (moving) {
                    moveOnce(timings, running, std::atoi(argv[5]), std::atoi(argv[6]), recorded);
                } else {
                    startAndPress(timings, running, recorded);
                }
            }
        }
        std::printf("figure\tprogram\tcount\tmedian\tfastest\tslowest\n");
        for (const auto& [figure, byProgram] : figures) {
            for (const Program& program : programs) {
                const auto found = byProgram.find(program.name);
                if (found != byProgram.end()) {
                    printRow(figure, program.name, found->second);
                }
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "onscreen_timings: %s\n", error.what());
        return 1;
    }
    return 0;
}
