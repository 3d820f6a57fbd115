#pragma once

// What the program needs of the system to start and show its window, and how it refuses to start
// without it. The figures were measured on Debian 12 with Qt 6.4, on X11 (Xvfb with openbox) and on
// Wayland (weston), each with a desktop's accessibility bus, from the start to Alt+F4 after a press.

#include <cstdint>
#include <optional>

namespace platform {

inline constexpr std::uint64_t kKiB = 1024;
inline constexpr std::uint64_t kMiB = 1024 * kKiB;

// The threads Qt starts beside the main one: X11's event reader or Wayland's two, D-Bus's and the one
// of its pool. Each has a stack as large as the stack limit (ulimit -s), unless that is unlimited.
inline constexpr int kQtThreads = 4;

// Writes "error: ", the text and a line end to the standard error and ends the program with exit code 1
// at once: no handler registered with atexit and no destructor of a static object runs, since Qt's
// would wait for the threads of a Qt that has not started.
[[noreturn]] void refuseToStart(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The soft limit on `resource` (RLIMIT_...); none where it is unlimited.
std::optional<std::uint64_t> softLimit(int resource);

// Each refuses to start when the limits it names leave too little: the address space and the data
// segment (ulimit -v, -d); the processes of the user (ulimit -u), or anything else that keeps Qt's threads
// from starting.
void refuseTooSmallMemoryLimits();
void refuseTooFewThreads();

} // namespace platform
