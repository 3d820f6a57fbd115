// The main form: creating it from its built-in description, and one press of its button against the
// press written plainly over the same pixels.

#include "pictures/blackwhite.h"
#include "platform/application.h"
#include "platform/loader.h"
#include "tests/support/paint_counter.h"
#include "tests/support/stored_pictures.h"
#include "unit1/Unit1.h"

#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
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
    const auto isWhite = [](pictures::StoredPixel p) { return p == pictures::toStored(pictures::kWhite); };
    return source == pictures::testing::storedSource() && target.width() == pictures::kStoredWidth &&
           target.height() == pictures::kStoredHeight &&
           std::all_of(target.stored().begin(), target.stored().end(), isWhite);
}

bool holdsConversion(const TForm1& form)
{
    const pictures::Picture& source = pictureOf(*form.Image1);
    const pictures::Picture& target = pictureOf(*form.Image2);
    if (source.width() != target.width() || source.height() != target.height()) {
        return false;
    }
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            if (target.pixel(x, y) != pictures::blackOrWhite(source.pixel(x, y))) {
                return false;
            }
        }
    }
    return true;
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
    const long long before = image2Paints.count;
    for (int round = 0; round < kRoundsToRepaint && image2Paints.count == before; ++round) {
        QCoreApplication::processEvents();
    }
    return image2Paints.count - before;
}

// The press's threshold written plainly on stored pixels, red in the third byte: white or black.
constexpr pictures::StoredPixel blackOrWhiteStored(pictures::StoredPixel from)
{
    return (from >> 16 & 0xFF) > 127 ? 0xFFFFFFFF : 0xFF000000;
}
static_assert(blackOrWhiteStored(pictures::toStored(pictures::RGB(128, 0, 0))) ==
              pictures::toStored(pictures::kWhite));
static_assert(blackOrWhiteStored(pictures::toStored(pictures::RGB(127, 255, 255))) ==
              pictures::toStored(pictures::kBlack));

// The press written plainly, its first floor: column by column, top to bottom, over the very memory the
// press traverses, Form1's own two pixel buffers, through pointers taken once. Out of line, so that a
// profile shows it by name.
[[gnu::noinline]] void columnLoop(const pictures::StoredPixel* from, pictures::StoredPixel* to)
{
    constexpr int width = pictures::kStoredWidth;
    constexpr int height = pictures::kStoredHeight;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const std::size_t at = static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x);
            to[at] = blackOrWhiteStored(from[at]);
        }
    }
}

// The least the hardware needs for the press's work, its second floor: one straight pass over the same
// two buffers in the order they lie, which the compiler vectorises.
[[gnu::noinline]] void rowPass(const pictures::StoredPixel* from, pictures::StoredPixel* to)
{
    constexpr std::size_t count = std::size_t{pictures::kStoredWidth} * pictures::kStoredHeight;
    for (std::size_t at = 0; at < count; ++at) {
        to[at] = blackOrWhiteStored(from[at]);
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

// One press of Button1 on Form1 as the program creates and shows it, and one round of each of its
// floors, in turn in every iteration, each timed on its own and followed by the same untimed repaint of
// Image2: a slow spell of the host falls on all alike, as it would not if each ran in repetitions of its
// own. The figures to judge the press by are press_per_pass and press_per_column: the press's time
// summed over the repetition, over each floor's.
void BM_Button1ClickAgainstFloor(benchmark::State& state)
{
    if (const std::optional<std::string> problem = creationProblem()) {
        state.SkipWithError(problem->c_str());
        return;
    }
    TForm1& form = shownForm1();
    platform::testing::PaintCounter image2Paints(*form.Image2);
    // The handler called through the button's OnClick, as a press calls it, so that it ends with the
    // announcement of what it drew; the floors have the repaint asked for them, untimed.
    const auto press = [&form] { form.Button1->OnClick(form.Button1); };
    const pictures::StoredPixel* from = pictureOf(*form.Image1).stored().data();
    // The bitmap shows its picture read-only; the pixels themselves are the form's own to write.
    const std::span<const pictures::StoredPixel> shown = pictureOf(*form.Image2).stored();
    const std::span<pictures::StoredPixel> image2(const_cast<pictures::StoredPixel*>(shown.data()),
                                                  shown.size());
    pictures::StoredPixel* to = image2.data();
    // By reference, so that DoNotOptimize sees the pointers themselves, which it may take as changed.
    const auto floorOf = [&from, &to](auto loop) {
        return [&from, &to, loop] {
            benchmark::DoNotOptimize(from);
            loop(from, to);
            benchmark::DoNotOptimize(to);
        };
    };
    const auto column = floorOf(columnLoop);
    const auto pass = floorOf(rowPass);
    // Whether a press, or a round of a floor, ends in exactly one repaint of Image2.
    const auto repaintedOnce = [&](bool announced) {
        if (!announced) {
            form.Image2->update();
        }
        return repaintImage2(image2Paints) == 1;
    };

    Clock::duration pressTime{};
    Clock::duration columnTime{};
    Clock::duration passTime{};
    bool eachRepaintedOnce = true;
    for (auto _ : state) {
        const Clock::duration pressed = timed(press);
        eachRepaintedOnce &= repaintedOnce(true);
        const Clock::duration columned = timed(column);
        eachRepaintedOnce &= repaintedOnce(false);
        const Clock::duration passed = timed(pass);
        eachRepaintedOnce &= repaintedOnce(false);
        pressTime += pressed;
        columnTime += columned;
        passTime += passed;
        state.SetIterationTime(std::chrono::duration<double>(pressed + columned + passed).count());
    }

    // Each writes over what the others left, so each is checked alone on an Image2 made white again.
    const auto convertsAlone = [&](const auto& round, bool announces) {
        std::fill(image2.begin(), image2.end(), pictures::toStored(pictures::kWhite));
        round();
        return repaintedOnce(announces) && holdsConversion(form);
    };
    if (!eachRepaintedOnce) {
        state.SkipWithError("a press or a round of a floor did not end in exactly one repaint of Image2");
    } else if (!convertsAlone(press, true) || !convertsAlone(column, false) || !convertsAlone(pass, false)) {
        state.SkipWithError(
            "a press or a round of a floor does not leave the conversion of Image1 in Image2");
    }
    using benchmark::Counter;
    const auto microseconds = [](Clock::duration time) {
        return std::chrono::duration<double, std::micro>(time).count();
    };
    state.counters["press_us"] = Counter(microseconds(pressTime), Counter::kAvgIterations);
    state.counters["column_us"] = Counter(microseconds(columnTime), Counter::kAvgIterations);
    state.counters["pass_us"] = Counter(microseconds(passTime), Counter::kAvgIterations);
    state.counters["press_per_column"] = std::chrono::duration<double>(pressTime) / columnTime;
    state.counters["press_per_pass"] = std::chrono::duration<double>(pressTime) / passTime;
}
BENCHMARK(BM_Button1ClickAgainstFloor)->UseManualTime();

// A widget that paints a Format_RGB32 image as a program written straight against Qt would, on a window
// of its own: what a repaint costs at least.
class PlainImageWidget : public QWidget
{
public:
    PlainImageWidget(const QImage& image, QWidget* parent) : QWidget(parent), image_(image)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(image.size());
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

private:
    QImage image_;
};

// One repaint of Image2 on Form1, shown, and one of a plain widget of the same size, in turn in every
// iteration, each timed on its own. The figure to judge the repaint by is repaint_per_plain.
void BM_RepaintImage2AgainstPlainWidget(benchmark::State& state)
{
    if (const std::optional<std::string> problem = creationProblem()) {
        state.SkipWithError(problem->c_str());
        return;
    }
    TForm1& form = shownForm1();
    const pictures::Picture& picture = pictureOf(*form.Image2);
    QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QWidget window;
    auto* plain = new PlainImageWidget(image, &window);
    window.resize(plain->size());
    window.show();
    QCoreApplication::processEvents();
    platform::testing::PaintCounter image2Paints(*form.Image2);
    platform::testing::PaintCounter plainPaints(*plain);

    Clock::duration image2Time{};
    Clock::duration plainTime{};
    for (auto _ : state) {
        const Clock::duration image2Repainted = timed([&form] { form.Image2->repaint(); });
        const Clock::duration plainRepainted = timed([plain] { plain->repaint(); });
        image2Time += image2Repainted;
        plainTime += plainRepainted;
        state.SetIterationTime(std::chrono::duration<double>(image2Repainted + plainRepainted).count());
    }

    if (image2Paints.count != state.iterations() || plainPaints.count != state.iterations()) {
        state.SkipWithError("a repaint of Image2 or of the plain widget was not exactly one paint");
    }
    using benchmark::Counter;
    const auto microseconds = [](Clock::duration time) {
        return std::chrono::duration<double, std::micro>(time).count();
    };
    state.counters["repaint_us"] = Counter(microseconds(image2Time), Counter::kAvgIterations);
    state.counters["plain_us"] = Counter(microseconds(plainTime), Counter::kAvgIterations);
    state.counters["repaint_per_plain"] = std::chrono::duration<double>(image2Time) / plainTime;
}
BENCHMARK(BM_RepaintImage2AgainstPlainWidget)->UseManualTime();

} // namespace
