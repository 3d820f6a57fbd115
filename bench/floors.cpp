// What the hardware needs at least to move a picture: its pixels copied into memory in use.

#include "pictures/color.h"
#include "tests/support/stored_pictures.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using Pixels = std::vector<std::uint32_t>;

Pixels sourcePixels()
{
    const pictures::Picture source = pictures::testing::storedSource();
    return Pixels(source.stored().begin(), source.stored().end());
}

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

} // namespace
