#include "platform/start_limits.h"
#include "start_needs.h"

#include <QThreadPool>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <malloc.h>
#include <optional>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace platform {

namespace {

// What Qt maps as it starts and shows the main form, beyond what is mapped before it starts and the
// stacks of its threads: about 10 MiB (the platform plugin and the libraries it brings, fonts, the
// window's pictures), with room for a desktop's themes and input methods. A GL driver that does not fit
// is done without: Qt paints the widgets into shared memory then.
constexpr std::uint64_t kMappedForQt = 48 * kMiB;
// Of that, what the data limit counts, the private memory the program may write: about 4 MiB (the heap,
// the libraries' writable data), with room as above. The limit counts the threads' stacks too, and the
// window's buffer not, which Qt shares with the display server.
constexpr std::uint64_t kDataForQt = 16 * kMiB;

// The program's mappings, all of them, as the address-space limit counts them: the first field of
// /proc/self/statm, in pages. None where /proc is not mounted.
std::uint64_t mappedNow()
{
    std::uintmax_t pages = 0;
    // C's streams: C++'s would set up their locales, a quarter of a MiB more memory at start-up.
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ju", &pages) != 1) {
            pages = 0;
        }
        std::fclose(statm);
    }
    return pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

// What the program may write of its own, as the data limit counts it: VmData in /proc/self/status.
std::uint64_t dataNow()
{
    std::uintmax_t kib = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status) != nullptr &&
               std::sscanf(line, "VmData: %ju", &kib) != 1) {
        }
        std::fclose(status);
    }
    return kib * kKiB;
}

// The stack each new thread reserves: the stack limit (ulimit -s) at the program's start, unless that
// is unlimited.
std::uint64_t threadStackSize()
{
    pthread_attr_t defaults;
    std::size_t size = 0;
    if (pthread_getattr_default_np(&defaults) == 0) {
        pthread_attr_getstacksize(&defaults, &size);
        pthread_attr_destroy(&defaults);
    }
    // One page beneath each stack guards it.
    return size + static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

struct MemoryLimit
{
    int resource;
    const char* what;
    const char* option; // of ulimit
    std::uint64_t (*now)();
    std::uint64_t forQt; // beside the threads' stacks
};

constexpr MemoryLimit kMemoryLimits[] = {
    {RLIMIT_AS, "the address space", "-v", mappedNow, kMappedForQt},
    {RLIMIT_DATA, "the data segment", "-d", dataNow, kDataForQt},
};

} // namespace

void reserveLittleAddressSpace()
{
    mallopt(M_ARENA_MAX, 1);
    // Qt's pool converts pictures for painting in parallel pieces; the pictures here are small.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // Versions of Qt after 6.4 give the painter a pool of its own, started as it first paints, unless
    // this is set: the painter then does its work itself, and waits for no thread that did not start.
    qputenv("QT_NO_GUI_THREADPOOL", "1");
}

void refuseTooSmallMemoryLimits()
{
    for (const MemoryLimit& memory : kMemoryLimits) {
        // What is mapped now is read only under a limit: most programs have none.
        const std::optional<std::uint64_t> limit = softLimit(memory.resource);
        if (!limit) {
            continue;
        }
        const std::uint64_t needed = memory.now() + kQtThreads * threadStackSize() + memory.forQt;
        if (*limit < needed) {
            // The need rounded up, so that a limit of the figure given is enough.
            refuseToStart("%s is limited to %ju MiB (ulimit %s): the program needs %ju MiB to start",
                          memory.what, std::uintmax_t{*limit / kMiB}, memory.option,
                          std::uintmax_t{(needed + kMiB - 1) / kMiB});
        }
    }
}

} // namespace platform
