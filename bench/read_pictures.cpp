// Decoding both stored pictures from their BMP bytes where they lie in the program, as the form does
// when it is created, against the plainest loop that does the same work on the same memory.

#include "pictures/bmp.h"
#include "platform/embedded_files.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace {

using File = std::span<const std::uint8_t>;

struct StoredFiles
{
    File source;
    File target;
};

// Both stored BMP files where they lie in the program, or nothing, reported as the benchmark's error.
std::optional<StoredFiles> storedFiles(benchmark::State& state)
{
    const auto source = platform::embeddedFile("pictures/data/source.bmp");
    const auto target = platform::embeddedFile("pictures/data/target.bmp");
    if (!source || !target) {
        state.SkipWithError("the stored pictures are not embedded in the program");
        return std::nullopt;
    }
    return StoredFiles{*source, *target};
}

void BM_ReadStoredPictures(benchmark::State& state)
{
    const std::optional<StoredFiles> files = storedFiles(state);
    if (!files) {
        return;
    }
    for (auto _ : state) {
        pictures::Picture source = pictures::readBmp(files->source);
        pictures::Picture target = pictures::readBmp(files->target);
        benchmark::DoNotOptimize(source.stored().data());
        benchmark::DoNotOptimize(target.stored().data());
        benchmark::ClobberMemory();
    }

    const pictures::Picture source = pictures::readBmp(files->source);
    const pictures::Picture target = pictures::readBmp(files->target);
    const auto isStoredSize = [](const pictures::Picture& picture) {
        return picture.width() == pictures::kStoredWidth && picture.height() == pictures::kStoredHeight;
    };
    const auto white = [](pictures::StoredPixel p) { return p == pictures::toStored(pictures::kWhite); };
    if (!isStoredSize(source) || !isStoredSize(target) ||
        !std::all_of(target.stored().begin(), target.stored().end(), white) ||
        std::all_of(source.stored().begin(), source.stored().end(), white)) {
        state.SkipWithError("the stored pictures did not decode to a 357 x 488 picture and a white one");
    }
}
BENCHMARK(BM_ReadStoredPictures);

constexpr std::size_t kWidth = pictures::kStoredWidth;
constexpr std::size_t kHeight = pictures::kStoredHeight;
constexpr std::size_t kPixelDataOffset = 54;
constexpr std::size_t kRowBytes = (3 * kWidth + 3) / 4 * 4;

// The plainest loop that does a decode's work for one file, without reading or checking its headers:
// each stored row, bottom-up, widened from blue, green and red bytes to opaque stored pixels in memory
// got from operator new, as a picture's pixels are.
std::unique_ptr<pictures::StoredPixel[]> widenIntoNewPicture(File file)
{
    std::unique_ptr<pictures::StoredPixel[]> pixels(new pictures::StoredPixel[kWidth * kHeight]);
    for (std::size_t y = 0; y < kHeight; ++y) {
        const std::uint8_t* row = file.data() + kPixelDataOffset + (kHeight - 1 - y) * kRowBytes;
        pictures::StoredPixel* line = pixels.get() + y * kWidth;
        for (std::size_t x = 0; x < kWidth; ++x) {
            line[x] = pictures::toStored(pictures::RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]));
        }
    }
    return pixels;
}

// Allocates, writes and frees as the decode does, in the same order, taking turns with it in the same
// process, so that both are handed memory alike: new, as the benchmarks' main sets the C library.
void BM_DecodeFloor(benchmark::State& state)
{
    const std::optional<StoredFiles> files = storedFiles(state);
    if (!files) {
        return;
    }
    constexpr std::size_t kFileBytes = kPixelDataOffset + kHeight * kRowBytes;
    if (files->source.size() < kFileBytes || files->target.size() < kFileBytes) {
        state.SkipWithError("a stored file is shorter than its picture's pixel data");
        return;
    }
    for (auto _ : state) {
        const std::unique_ptr<pictures::StoredPixel[]> source = widenIntoNewPicture(files->source);
        const std::unique_ptr<pictures::StoredPixel[]> target = widenIntoNewPicture(files->target);
        benchmark::DoNotOptimize(source.get());
        benchmark::DoNotOptimize(target.get());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DecodeFloor);

} // namespace
