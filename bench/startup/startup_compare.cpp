// Times two Qt Widgets programs from process start to their first painted frame and compares them:
//
//     startup_compare <probe.so> <runs> <program> <baseline>
//
// Each run forks and execs one program on the offscreen platform with the first-paint probe preloaded;
// the clock starts just before the fork and stops at the time the probe reports. The two programs take
// turns, after one unrecorded run each to warm the caches, so that drift on the machine falls on both
// alike. Prints, for
// each program, the median, fastest and slowest times and the median peak resident memory at the
// first paint, tab-separated under a header line.

#include "bench/startup/first_paint_report.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kTimeoutMilliseconds = 20'000;

// Both programs caption their window so. The first paint of another window, such as an error box in
// its place, is no start-up.
constexpr char kWindowTitle[] = "Form1";

struct Run
{
    double milliseconds;
    long long peakKib;
};

[[noreturn]] void fail(const std::string& message)
{
    throw std::runtime_error(message);
}

// Reads the probe's one line, or fails once the program has closed the pipe or the time is up.
std::string readReport(int fd, const std::string& program)
{
    std::string text;
    char buffer[128];
    while (text.find('\n') == std::string::npos) {
        pollfd ready{fd, POLLIN, 0};
        const int polled = poll(&ready, 1, kTimeoutMilliseconds);
        if (polled == 0) {
            fail(program + " did not paint within " + std::to_string(kTimeoutMilliseconds / 1000) + " s");
        }
        if (polled < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(std::string("poll: ") + std::strerror(errno));
        }
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            fail(program +
                 " ended without painting a window (run it with QT_QPA_PLATFORM=offscreen to see why)");
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

Run runOnce(const std::string& probe, const std::string& program)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        fail(std::string("pipe: ") + std::strerror(errno));
    }
    const long long started = first_paint::monotonicNanoseconds();
    const pid_t child = fork();
    if (child < 0) {
        fail(std::string("fork: ") + std::strerror(errno));
    }
    if (child == 0) {
        // Only the write end stays open across exec, at a number the probe learns from its variable.
        const int reportFd = fcntl(fds[1], F_DUPFD, 3);
        const int quiet = open("/dev/null", O_WRONLY);
        if (reportFd < 0 || quiet < 0 || dup2(quiet, STDOUT_FILENO) < 0 || dup2(quiet, STDERR_FILENO) < 0) {
            _exit(127);
        }
        setenv(first_paint::kReportFdVariable, std::to_string(reportFd).c_str(), 1);
        setenv("LD_PRELOAD", probe.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string report;
    try {
        report = readReport(fds[0], program);
    } catch (...) {
        close(fds[0]);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        throw;
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fail(program + " did not exit cleanly after its first paint (status " + std::to_string(status) + ")");
    }
    long long paintedAt = 0;
    long long peakKib = 0;
    int titleAt = 0;
    if (std::sscanf(report.c_str(), "%lld %lld %n", &paintedAt, &peakKib, &titleAt) != 2 || peakKib <= 0) {
        fail(program + ": unreadable report from the probe: " + report);
    }
    const std::string title = report.substr(static_cast<std::size_t>(titleAt), report.find('\n') - titleAt);
    if (title != kWindowTitle) {
        fail(program + " first painted a window titled '" + title + "', not " + kWindowTitle);
    }
    return {static_cast<double>(paintedAt - started) / 1e6, peakKib};
}

template <class T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void printRow(const std::string& name, const std::vector<Run>& runs)
{
    std::vector<double> times;
    std::vector<long long> peaks;
    for (const Run& run : runs) {
        times.push_back(run.milliseconds);
        peaks.push_back(run.peakKib);
    }
    const auto [fastest, slowest] = std::minmax_element(times.begin(), times.end());
    std::printf("%s\t%zu\t%.2f\t%.2f\t%.2f\t%lld\n", name.c_str(), runs.size(), median(times), *fastest,
                *slowest, median(peaks));
}

std::string baseName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: startup_compare <probe.so> <runs> <program> <baseline>\n");
        return 2;
    }
    const std::string probe = argv[1];
    const int runs = std::atoi(argv[2]);
    const std::string program = argv[3];
    const std::string baseline = argv[4];
    if (runs < 1) {
        std::fprintf(stderr, "startup_compare: the number of runs must be at least 1, not '%s'\n", argv[2]);
        return 2;
    }
    try {
        runOnce(probe, program);
        runOnce(probe, baseline);
        std::vector<Run> programRuns;
        std::vector<Run> baselineRuns;
        for (int i = 0; i < runs; ++i) {
            // Which of the two goes first changes every round, so neither always follows the other.
            if (i % 2 == 0) {
                programRuns.push_back(runOnce(probe, program));
                baselineRuns.push_back(runOnce(probe, baseline));
            } else {
                baselineRuns.push_back(runOnce(probe, baseline));
                programRuns.push_back(runOnce(probe, program));
            }
        }
        std::printf("program\truns\tmedian_ms\tfastest_ms\tslowest_ms\tpeak_rss_kib\n");
        printRow(baseName(program), programRuns);
        printRow(baseName(baseline), baselineRuns);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_compare: %s\n", error.what());
        return 1;
    }
    return 0;
}
