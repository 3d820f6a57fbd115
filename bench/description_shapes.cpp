// The description parser on large texts of one shape each: many properties, many child objects, one
// long set, and the shapes where a single value is large. The time per megabyte of every shape should
// be of one order: none may cost much more per item than the others.
//
//   description_shapes [--megabytes=N] [Google Benchmark's options]
//
// Each text is about N megabytes (100 unless given), made once before its first run.

#include "description/parser.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

namespace {

std::size_t megabytes = 100;

// "object A: TA", then `item(i)` for i = 0, 1, ... until the text is about the size asked for, then
// `close`.
std::string textOf(const std::string& open, const std::function<std::string(std::size_t)>& item,
                   const std::string& close)
{
    const std::size_t size = megabytes << 20;
    std::string text = "object A: TA\n" + open;
    text.reserve(size + 64);
    for (std::size_t i = 0; text.size() < size; ++i) {
        text += item(i);
    }
    return text + close + "end\n";
}

std::string properties()
{
    return textOf("", [](std::size_t i) { return "  Property" + std::to_string(i) + " = 1\n"; }, "");
}

std::string childObjects()
{
    return textOf("", [](std::size_t i) { return "  object C" + std::to_string(i) + ": TC\n  end\n"; }, "");
}

std::string setMembers()
{
    return textOf("  Style = [m", [](std::size_t i) { return std::to_string(i) + ", m"; }, "last]\n");
}

std::string binaryData()
{
    return textOf(
        "  Data = {\n", [](std::size_t) { return "    0123456789ABCDEF0123456789ABCDEF\n"; }, "  }\n");
}

std::string longString()
{
    return textOf("  Caption = '", [](std::size_t) { return std::string(64, 'a'); }, "'\n");
}

std::string stringParts()
{
    return textOf("  Caption = ''", [](std::size_t) { return " +\n    'part of a long caption'"; }, "\n");
}

std::string characterCodes()
{
    return textOf("  Caption = ''", [](std::size_t) { return "#65#$42"; }, "\n");
}

std::string blankLines()
{
    return textOf("", [](std::size_t) { return std::string(63, ' ') + "\n"; }, "");
}

void parseShape(benchmark::State& state, std::string (*make)())
{
    static std::string text;
    static std::string (*made)() = nullptr;
    if (made != make) {
        text = make();
        made = make;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(description::parse(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

} // namespace

BENCHMARK_CAPTURE(parseShape, Properties, properties)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parseShape, ChildObjects, childObjects)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parseShape, SetMembers, setMembers)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parseShape, BinaryData, binaryData)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parseShape, LongString, longString)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parseShape, StringParts, stringParts)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parseShape, CharacterCodes, characterCodes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parseShape, BlankLines, blankLines)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    constexpr std::string_view option = "--megabytes=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).starts_with(option)) {
            megabytes = std::strtoul(argv[i] + option.size(), nullptr, 10);
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
