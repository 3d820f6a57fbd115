#pragma once

// What the first-paint probe reports to the harness that started the program: one line
//
//     <CLOCK_MONOTONIC in nanoseconds> <peak resident memory (VmHWM) in KiB> <the window's title>\n
//
// written to the file descriptor named by the environment variable below. The title tells the harness
// which window painted: the program's own, or an error box in its place.

#include <ctime>

namespace first_paint {

inline constexpr char kReportFdVariable[] = "BLACKWHITE_FIRST_PAINT_FD";

// The clock the harness starts and the probe stops.
inline long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace first_paint
