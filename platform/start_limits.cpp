#include "platform/start_limits.h"

#include "start_needs.h"

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/resource.h>

namespace platform {

namespace {

// The deepest the main thread's stack went, 108 KiB, in fontconfig's reading of its configuration as the
// button is first painted; Qt's threads, whose stacks are as large, go less deep. Twice that, for a
// desktop's deeper font configuration and themes.
constexpr std::uint64_t kStackNeeded = 256 * kKiB;

// The descriptors Qt opens at most, beyond those open when the program starts: 13 on Wayland (the
// display's socket, the event threads' pipes, event descriptors, the D-Bus connections), 7 on X11, and
// two of the program's own while Qt starts; with room for an input method's bus, a GPU's device and a
// file watcher.
constexpr int kDescriptorsForQt = 20;

void refuseTooSmallStack()
{
    const std::optional<std::uint64_t> limit = softLimit(RLIMIT_STACK);
    if (limit && *limit < kStackNeeded) {
        refuseToStart("the stack is limited to %ju KiB (ulimit -s): the program needs %ju KiB to start",
                      std::uintmax_t{*limit / kKiB}, std::uintmax_t{kStackNeeded / kKiB});
    }
}

// A new descriptor takes the lowest number free, and the limit bounds the numbers: the limit it needs is
// one more than the number the last of Qt's descriptors would take.
void refuseTooFewDescriptors()
{
    const std::optional<std::uint64_t> limit = softLimit(RLIMIT_NOFILE);
    if (!limit) {
        return;
    }
    int number = 0;
    for (int unused = 0; unused < kDescriptorsForQt; ++number) {
        if (fcntl(number, F_GETFD) == -1 && errno == EBADF) {
            ++unused;
        }
    }
    if (*limit < static_cast<std::uint64_t>(number)) {
        refuseToStart(
            "the open file descriptors are limited to %ju (ulimit -n): the program needs %d to start",
            std::uintmax_t{*limit}, number);
    }
}

} // namespace

void refuseToStart(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::fputs("error: ", stderr);
    std::vfprintf(stderr, format, arguments);
    std::fputc('\n', stderr);
    va_end(arguments);
    std::_Exit(EXIT_FAILURE);
}

std::optional<std::uint64_t> softLimit(int resource)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::nullopt;
    }
    return limit.rlim_cur;
}

void refuseTooSmallLimits()
{
    refuseTooSmallMemoryLimits();
    refuseTooSmallStack();
    refuseTooFewDescriptors();
    // Last: the threads' stacks need the memory above.
    refuseTooFewThreads();
}

} // namespace platform
