// Decoding both stored pictures from their BMP bytes where they lie in the program, as the form does
// when it is created.

#include "pictures/bmp.h"
#include "platform/embedded_files.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <span>

namespace {

void BM_ReadStoredPictures(benchmark::State& state)
{
    const auto sourceFile = platform::embeddedFile("pictures/data/source.bmp");
    const auto targetFile = platform::embeddedFile("pictures/data/target.bmp");
    if (!sourceFile || !targetFile) {
        state.SkipWithError("the stored pictures are not embedded in the program");
        return;
    }
    for (auto _ : state) {
        pictures::Picture source = pictures::readBmp(*sourceFile);
        pictures::Picture target = pictures::readBmp(*targetFile);
        benchmark::DoNotOptimize(source.pixels().data());
        benchmark::DoNotOptimize(target.pixels().data());
        benchmark::ClobberMemory();
    }

    const pictures::Picture source = pictures::readBmp(*sourceFile);
    const pictures::Picture target = pictures::readBmp(*targetFile);
    const auto isStoredSize = [](const pictures::Picture& picture) {
        return picture.width() == pictures::kStoredWidth && picture.height() == pictures::kStoredHeight;
    };
    const auto white = [](pictures::Color c) { return c == pictures::kWhite; };
    if (!isStoredSize(source) || !isStoredSize(target) ||
        !std::all_of(target.pixels().begin(), target.pixels().end(), white) ||
        std::all_of(source.pixels().begin(), source.pixels().end(), white)) {
        state.SkipWithError("the stored pictures did not decode to a 357 x 488 picture and a white one");
    }
}
BENCHMARK(BM_ReadStoredPictures);

} // namespace
