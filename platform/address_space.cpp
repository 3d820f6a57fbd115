#include "platform/address_space.h"

#include <QThreadPool>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <optional>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;

// What Qt maps as it starts and shows the main form, beyond what is mapped before it starts: the
// threads it starts (X11's or Wayland's event reader, Wayland's second one, D-Bus's, the one of its
// pool), each with a stack, and about 10 MiB more (the platform plugin and the libraries it brings,
// fonts, the window's pictures), with room for a desktop's themes and input methods. A GL driver that
// does not fit is done without: Qt paints the widgets into shared memory then.
constexpr int kQtThreads = 4;
constexpr std::uint64_t kForQtBesideStacks = 48 * kMiB;

std::optional<std::uint64_t> addressSpaceLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::nullopt;
    }
    return limit.rlim_cur;
}

// The program's mappings, all of them, as the limit counts them: the first field of statm, in pages.
// None where /proc is not mounted.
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

} // namespace

void reserveLittleAddressSpace()
{
    mallopt(M_ARENA_MAX, 1);
    // Qt's pool converts pictures for painting in parallel pieces; the pictures here are small.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

void refuseTooSmallAddressSpace()
{
    const std::optional<std::uint64_t> limit = addressSpaceLimit();
    if (!limit) {
        return;
    }
    const std::uint64_t needed = mappedNow() + kQtThreads * threadStackSize() + kForQtBesideStacks;
    if (*limit < needed) {
        // The need rounded up, so that a limit of the figure given is enough.
        std::fprintf(stderr,
                     "error: the address space is limited to %ju MiB (ulimit -v): the program needs %ju MiB "
                     "to start\n",
                     std::uintmax_t{*limit / kMiB}, std::uintmax_t{(needed + kMiB - 1) / kMiB});
        std::exit(EXIT_FAILURE);
    }
}

} // namespace platform
