// The main form: creating it from its built-in description, and one press of its button against the
// press written plainly over the same pixels.

#include "pictures/blackwhite.h"
#include "platform/application.h"
#include "platform/loader.h"
#include "tests/support/paint_counter.h"
#include "tests/support/stored_pictures.h"
#include "unit1/Unit1.h"

#include <QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace {

const pictures::Picture& pictureOf(const TImage& image)
{
    return image.Picture->Bitmap->picture();
}

bool holdsStoredPictures(const TForm1& form)
{
    const pictures::Picture& source = pictureOf(*form.Image1);
    const pictures::Picture& target = pictureOf(*form.Image2);
    const auto isWhite = [](pictures::Color c) { return c == pictures::kWhite; };
    return source == pictures::testing::storedSource() && target.width() == pictures::kStoredWidth &&
           target.height() == pictures::kStoredHeight &&
           std::all_of(target.pixels().begin(), target.pixels().end(), isWhite);
}

bool holdsConversion(const TForm1& form)
{
    const std::span<const pictures::Color> source = pictureOf(*form.Image1).pixels();
    const std::span<const pictures::Color> target = pictureOf(*form.Image2).pixels();
    return source.size() == target.size() && std::equal(source.begin(), source.end(), target.begin(),
                                                        [](pictures::Color from, pictures::Color to) {
                                                            return pictures::blackOrWhite(from) == to;
                                                        });
}

// What Application->CreateForm does for a form, without making it the application's main form: the
// application keeps every form it creates, and each iteration creates one.
std::unique_ptr<TForm1> createForm1()
{
    auto form = std::make_unique<TForm1>();
    platform::loadFormDescription(*form, *Application);
    return form;
}

// Why the form cannot be created, or nothing. Application->CreateForm would report it in a message box
// and wait for someone to close it.
std::optional<std::string> creationProblem()
{
    try {
        createForm1();
        return std::nullopt;
    } catch (const std::exception& error) {
        return std::string("the form cannot be created: ") + error.what();
    }
}

void BM_CreateForm(benchmark::State& state)
{
    if (const std::optional<std::string> problem = creationProblem()) {
        state.SkipWithError(problem->c_str());
        return;
    }
    std::unique_ptr<TForm1> form;
    for (auto _ : state) {
        form = createForm1();
        benchmark::DoNotOptimize(form.get());
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    form = createForm1();
    if (form->Button1 == nullptr || !form->Button1->OnClick || !holdsStoredPictures(*form)) {
        state.SkipWithError("the created form lacks its button's handler or its stored pictures");
    }
}
BENCHMARK(BM_CreateForm);

// Far more rounds of the event loop than a repaint needs.
constexpr int kRoundsToRepaint = 10;

// Form1, made as the program makes it and shown with everything painted, as when the user can press.
TForm1& shownForm1()
{
    if (Form1 == nullptr) {
        Application->CreateForm<TForm1>(Form1);
        Form1->show();
        QCoreApplication::processEvents();
    }
    return *Form1;
}

// Lets the event loop repaint Image2 as after a press, so that each round starts, as a real press does,
// with the previous result painted. Gives the number of repaints it saw, which must be one a round.
long long repaintImage2(const platform::testing::PaintCounter& image2Paints)
{
    const long long before = image2Paints.paints;
    for (int round = 0; round < kRoundsToRepaint && image2Paints.paints == before; ++round) {
        QCoreApplication::processEvents();
    }
    return image2Paints.paints - before;
}

// The press written plainly, the floor it is measured against: column by column, top to bottom, red
// above 127 gives white, over the very memory the press traverses, Form1's own two pixel buffers, through
// pointers taken once. Out of line, so that a profile shows it by name.
[[gnu::noinline]] void columnLoop(const pictures::Color* from, pictures::Color* to)
{
    constexpr int width = pictures::kStoredWidth;
    constexpr int height = pictures::kStoredHeight;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const std::size_t at = static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x);
            to[at] = (from[at] & 0xFF) > 127 ? 0x00FFFFFF : 0x00000000;
        }
    }
}

using Clock = std::chrono::steady_clock;

template <typename Round> Clock::duration timed(const Round& round)
{
    const Clock::time_point start = Clock::now();
    round();
    benchmark::ClobberMemory();
    return Clock::now() - start;
}

// One press of Button1 on Form1 as the program creates and shows it, and one round of its floor, in turn
// in every iteration, each timed on its own and followed by the same untimed repaint of Image2: a slow
// spell of the host falls on both alike, as it would not if each ran in repetitions of its own. The
// figure to judge the press by is press_per_floor: the press's time summed over the repetition, over
// the floor's.
void BM_Button1ClickAgainstFloor(benchmark::State& state)
{
    if (const std::optional<std::string> problem = creationProblem()) {
        state.SkipWithError(problem->c_str());
        return;
    }
    TForm1& form = shownForm1();
    platform::testing::PaintCounter image2Paints(*form.Image2);
    // The handler called through the button's OnClick, as a press calls it, so that it ends with the
    // announcement of what it drew; the floor has the repaint asked for it, untimed.
    const auto press = [&form] { form.Button1->OnClick(form.Button1); };
    const pictures::Color* from = pictureOf(*form.Image1).pixels().data();
    // The bitmap shows its picture read-only; the pixels themselves are the form's own to write.
    const std::span<const pictures::Color> shown = pictureOf(*form.Image2).pixels();
    const std::span<pictures::Color> image2(const_cast<pictures::Color*>(shown.data()), shown.size());
    pictures::Color* to = image2.data();
    // By reference, so that DoNotOptimize sees the pointers themselves, which it may take as changed.
    const auto floor = [&from, &to] {
        benchmark::DoNotOptimize(from);
        columnLoop(from, to);
        benchmark::DoNotOptimize(to);
    };
    // Whether a press, or a round of the floor, ends in exactly one repaint of Image2.
    const auto repaintedOnce = [&](bool announced) {
        if (!announced) {
            form.Image2->update();
        }
        return repaintImage2(image2Paints) == 1;
    };

    Clock::duration pressTime{};
    Clock::duration floorTime{};
    bool eachRepaintedOnce = true;
    for (auto _ : state) {
        const Clock::duration pressed = timed(press);
        eachRepaintedOnce &= repaintedOnce(true);
        const Clock::duration floored = timed(floor);
        eachRepaintedOnce &= repaintedOnce(false);
        pressTime += pressed;
        floorTime += floored;
        state.SetIterationTime(std::chrono::duration<double>(pressed + floored).count());
    }

    // Each writes over what the other left, so each is checked alone on an Image2 made white again.
    const auto convertsAlone = [&](const auto& round, bool announces) {
        std::fill(image2.begin(), image2.end(), pictures::kWhite);
        round();
        return repaintedOnce(announces) && holdsConversion(form);
    };
    if (!eachRepaintedOnce) {
        state.SkipWithError("a press or a round of its floor did not end in exactly one repaint of Image2");
    } else if (!convertsAlone(press, true) || !convertsAlone(floor, false)) {
        state.SkipWithError(
            "a press or a round of its floor does not leave the conversion of Image1 in Image2");
    }
    using benchmark::Counter;
    const auto microseconds = [](Clock::duration time) {
        return std::chrono::duration<double, std::micro>(time).count();
    };
    state.counters["press_us"] = Counter(microseconds(pressTime), Counter::kAvgIterations);
    state.counters["floor_us"] = Counter(microseconds(floorTime), Counter::kAvgIterations);
    state.counters["press_per_floor"] = std::chrono::duration<double>(pressTime) / floorTime;
}
BENCHMARK(BM_Button1ClickAgainstFloor)->UseManualTime();

} // namespace
