// The benchmarks run with the program's own application object, on Qt's offscreen platform: the form
// is real, but needs no screen.

#include "platform/application.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <malloc.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A picture's pixels always in memory just mapped, as the decode at start-up gets them: the C library
    // would otherwise raise its threshold once the first were given back and hand the next ones out warm
    // from its heap, or not, as its trimming fell, so that a decode's time came in bands.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    TApplication::Runtime runtime(argc, argv);
    Application->Initialize();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
