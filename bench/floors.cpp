// What the hardware needs at least: the press's traversal over plain arrays, and one picture copied,
// into memory in use and into new memory.

#include "pictures/blackwhite.h"
#include "tests/support/stored_pictures.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <vector>

namespace {

using Pixels = std::vector<std::uint32_t>;

Pixels sourcePixels()
{
    const pictures::Picture source = pictures::testing::storedSource();
    return Pixels(source.pixels().begin(), source.pixels().end());
}

// The press written plainly: column by column, top to bottom, red above 127 gives white. Out of line, so
// that a profile shows it by name.
[[gnu::noinline]] void columnLoop(const Pixels& from, Pixels& to)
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

void BM_ColumnLoopFloor(benchmark::State& state)
{
    const Pixels from = sourcePixels();
    Pixels to(from.size(), pictures::kWhite);
    for (auto _ : state) {
        benchmark::DoNotOptimize(from.data());
        columnLoop(from, to);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (to[i] != pictures::blackOrWhite(from[i])) {
            state.SkipWithError("the column loop converted a pixel wrongly");
            return;
        }
    }
}
BENCHMARK(BM_ColumnLoopFloor);

void BM_CopyFloor(benchmark::State& state)
{
    const Pixels from = sourcePixels();
    Pixels to(from.size(), pictures::kWhite);
    for (auto _ : state) {
        benchmark::DoNotOptimize(from.data());
        std::memcpy(to.data(), from.data(), from.size() * sizeof from[0]);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    if (to != from) {
        state.SkipWithError("the copy differs from the picture");
    }
}
BENCHMARK(BM_CopyFloor);

// The same copy into memory just taken from the system, as the decode at start-up must write its
// picture: the system faults it in page by page. Mapped here directly, because the C library would keep
// a single picture's worth after the first round and hand it out again warm.
void BM_CopyFloorFreshMemory(benchmark::State& state)
{
    const Pixels from = sourcePixels();
    const std::size_t bytes = from.size() * sizeof from[0];
    for (auto _ : state) {
        benchmark::DoNotOptimize(from.data());
        void* to = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (to == MAP_FAILED) {
            state.SkipWithError("cannot map memory for the copy");
            return;
        }
        std::memcpy(to, from.data(), bytes);
        benchmark::DoNotOptimize(to);
        benchmark::ClobberMemory();
        munmap(to, bytes);
    }
}
BENCHMARK(BM_CopyFloorFreshMemory);

} // namespace
