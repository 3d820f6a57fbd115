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
// with the previous result painted. A round that asks for no repaint is caught by the count.
void repaintImage2(const platform::testing::PaintCounter& image2Paints)
{
    const long long painted = image2Paints.paints + 1;
    for (int round = 0; round < kRoundsToRepaint && image2Paints.paints < painted; ++round) {
        QCoreApplication::processEvents();
    }
}

// Rounds on Form1 as the program creates and shows it: `prepare` takes what a round needs once and gives
// the round, which is timed; each is followed by the same untimed repaint of Image2, so that every
// round starts, as a real press does, on the caches a repaint leaves. A round that announces no drawing
// of its own has the repaint asked for it. What every round must have left is checked at the end: the
// conversion in Image2, painted once a round.
template <typename Prepare> void roundsOnForm1(benchmark::State& state, bool announces, Prepare prepare)
{
    if (const std::optional<std::string> problem = creationProblem()) {
        state.SkipWithError(problem->c_str());
        return;
    }
    TForm1& form = shownForm1();
    platform::testing::PaintCounter image2Paints(*form.Image2);
    auto round = prepare(form);
    for (auto _ : state) {
        round();
        benchmark::ClobberMemory();
        state.PauseTiming();
        if (!announces) {
            form.Image2->update();
        }
        repaintImage2(image2Paints);
        state.ResumeTiming();
    }
    if (!holdsConversion(form)) {
        state.SkipWithError("Image2 does not hold the conversion of Image1");
    } else if (image2Paints.paints != state.iterations()) {
        state.SkipWithError("a round did not end in exactly one repaint of Image2");
    }
}

// The handler is called through the button's OnClick, as a press calls it, and so ends with the
// announcement of what it drew; the button's own press and release handling is no part of the traversal
// it is measured against.
void BM_Button1Click(benchmark::State& state)
{
    roundsOnForm1(state, true, [](TForm1& form) { return [&form] { form.Button1->OnClick(form.Button1); }; });
}
BENCHMARK(BM_Button1Click);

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

// The benchmarks' repetitions taking turns in one process, the floor and the press run over the same
// physical memory.
void BM_ColumnLoopFloor(benchmark::State& state)
{
    roundsOnForm1(state, false, [](TForm1& form) {
        const pictures::Color* from = pictureOf(*form.Image1).pixels().data();
        // The bitmap shows its picture read-only; the pixels themselves are the form's own to write.
        auto* to = const_cast<pictures::Color*>(pictureOf(*form.Image2).pixels().data());
        return [from, to] {
            benchmark::DoNotOptimize(from);
            columnLoop(from, to);
            benchmark::DoNotOptimize(to);
        };
    });
}
BENCHMARK(BM_ColumnLoopFloor);

} // namespace
