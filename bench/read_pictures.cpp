// Decoding both stored pictures from their BMP bytes where they lie in the program, as the form does
// when it is created, against the memory traffic of the same: the files read where they lie, and as many
// bytes as the pictures hold written into memory got as the decode gets its own.

#include "pictures/bmp.h"
#include "platform/embedded_files.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
        benchmark::DoNotOptimize(source.pixels().data());
        benchmark::DoNotOptimize(target.pixels().data());
        benchmark::ClobberMemory();
    }

    const pictures::Picture source = pictures::readBmp(files->source);
    const pictures::Picture target = pictures::readBmp(files->target);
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

constexpr std::size_t kPictureBytes =
    std::size_t{pictures::kStoredWidth} * pictures::kStoredHeight * sizeof(pictures::Color);

// A decode's memory traffic for one file: every byte read where it lies, and a picture's worth written
// into memory got from operator new, as a picture's pixels are, left unset as the decode leaves them.
// The file, header and row padding included, is the smaller; what it does not fill is cleared.
std::unique_ptr<pictures::Color[]> copyIntoNewPicture(File file)
{
    std::unique_ptr<pictures::Color[]> pixels(new pictures::Color[kPictureBytes / sizeof(pictures::Color)]);
    auto* bytes = reinterpret_cast<unsigned char*>(pixels.get());
    std::memcpy(bytes, file.data(), file.size());
    std::memset(bytes + file.size(), 0, kPictureBytes - file.size());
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
    if (files->source.size() > kPictureBytes || files->target.size() > kPictureBytes) {
        state.SkipWithError("a stored file is larger than its picture");
        return;
    }
    for (auto _ : state) {
        const std::unique_ptr<pictures::Color[]> source = copyIntoNewPicture(files->source);
        const std::unique_ptr<pictures::Color[]> target = copyIntoNewPicture(files->target);
        benchmark::DoNotOptimize(source.get());
        benchmark::DoNotOptimize(target.get());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DecodeFloor);

} // namespace
