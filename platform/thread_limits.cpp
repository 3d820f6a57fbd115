#include "platform/start_limits.h"
#include "start_needs.h"

#include <QSemaphore>
#include <QThreadPool>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <optional>
#include <semaphore>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// The tasks (processes and threads) of the real user, as the kernel counts them against the process
// limit: from each process's status in /proc.
std::uint64_t tasksOfUser(uid_t user)
{
    std::uint64_t tasks = 0;
    DIR* processes = opendir("/proc");
    if (processes == nullptr) {
        return 0;
    }
    while (const dirent* entry = readdir(processes)) {
        char path[300];
        std::snprintf(path, sizeof path, "/proc/%s/status", entry->d_name);
        std::FILE* status =
            entry->d_name[0] >= '1' && entry->d_name[0] <= '9' ? std::fopen(path, "r") : nullptr;
        if (status == nullptr) {
            continue;
        }
        char line[256];
        unsigned long realUser = ~0UL;
        std::uintmax_t threads = 0;
        while (std::fgets(line, sizeof line, status) != nullptr) {
            std::sscanf(line, "Uid: %lu", &realUser);
            std::sscanf(line, "Threads: %ju", &threads);
        }
        std::fclose(status);
        if (realUser == user) {
            tasks += threads;
        }
    }
    closedir(processes);
    return tasks;
}

// The whole number at `format`'s one conversion in a file of the kernel's; none where it holds none
// there, as a limit of "max".
std::optional<std::uint64_t> numberIn(const std::string& path, const char* format = "%ju")
{
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) {
        return std::nullopt;
    }
    std::uintmax_t number = 0;
    const bool read = std::fscanf(file, format, &number) == 1;
    std::fclose(file);
    return read ? std::optional<std::uint64_t>(number) : std::nullopt;
}

// Whether the control groups the program is in leave room for `more` tasks: pids.max against
// pids.current, in its group of the pids controller and each above it. /proc/self/cgroup names the
// group as "N:pids:/PATH" where the controller has a hierarchy of its own, as "0::/PATH" in the
// unified one.
bool groupsHaveRoom(std::uint64_t more)
{
    std::FILE* groups = std::fopen("/proc/self/cgroup", "r");
    if (groups == nullptr) {
        return false;
    }
    std::string top;
    std::string group;
    char line[4096];
    while (std::fgets(line, sizeof line, groups) != nullptr) {
        std::string_view entry(line);
        entry.remove_suffix(entry.ends_with('\n') ? 1 : 0);
        if (const std::size_t at = entry.find(":pids:"); at != std::string_view::npos) {
            top = "/sys/fs/cgroup/pids";
            group = top + std::string(entry.substr(at + 6));
            break;
        }
        if (entry.starts_with("0::")) {
            top = "/sys/fs/cgroup";
            group = top + std::string(entry.substr(3));
        }
    }
    std::fclose(groups);
    if (group.empty()) {
        return false;
    }
    for (; group.size() > top.size(); group.resize(group.rfind('/'))) {
        if (const std::optional<std::uint64_t> limit = numberIn(group + "/pids.max")) {
            const std::optional<std::uint64_t> current = numberIn(group + "/pids.current");
            if (!current || *current + more > *limit) {
                return false;
            }
        }
    }
    return true;
}

// Whether nothing that counts tasks can refuse Qt's threads, by the kernel's own figures: the user's
// process limit, which does not hold for root, against all the system's tasks, the system's own limits on
// threads and on process ids, and the control groups'.
bool roomForQtThreads()
{
    // All the system's tasks, of which the user's are a part.
    const std::optional<std::uint64_t> tasks = numberIn("/proc/loadavg", "%*f %*f %*f %*u/%ju");
    if (!tasks) {
        return false;
    }
    const std::uint64_t needed = *tasks + kQtThreads;
    const std::optional<std::uint64_t> processes = softLimit(RLIMIT_NPROC);
    return (!processes || getuid() == 0 || *processes >= needed) &&
           numberIn("/proc/sys/kernel/threads-max").value_or(0) >= needed &&
           numberIn("/proc/sys/kernel/pid_max").value_or(0) >= needed && groupsHaveRoom(kQtThreads);
}

} // namespace

// Qt, when it cannot start a thread, says so and goes on without it, and whatever waits for that thread
// waits for ever: the D-Bus connection as the accessibility bus is looked for, the painter for its pool.
// So where the kernel's figures leave less room than Qt's threads need, or cannot be read, the threads
// are tried first, all at once, each waiting until every one has been tried. Reading takes a few
// microseconds; trying, their starts and ends, a tenth of a millisecond and more on a busy machine.
void refuseTooFewThreads()
{
    if (roomForQtThreads()) {
        return;
    }
    std::counting_semaphore<kQtThreads> gate(0);
    std::vector<std::thread> started;
    started.reserve(kQtThreads);
    int error = 0;
    while (error == 0 && started.size() < std::size_t{kQtThreads}) {
        try {
            started.emplace_back([&gate] { gate.acquire(); });
        } catch (const std::system_error& failure) {
            error = failure.code().value();
        }
    }
    // Counted while the threads that started still run, as the kernel counted when the next did not.
    const std::optional<std::uint64_t> limit = softLimit(RLIMIT_NPROC);
    const std::uint64_t tasks = error == EAGAIN && limit && getuid() != 0 ? tasksOfUser(getuid()) : 0;
    gate.release(static_cast<std::ptrdiff_t>(started.size()));
    for (std::thread& thread : started) {
        thread.join();
    }
    if (error == 0) {
        return;
    }
    if (limit && tasks >= *limit && tasks > started.size()) {
        // This process's own, its main thread and Qt's, and the user's others.
        const std::uint64_t others = tasks - 1 - started.size();
        const std::uint64_t needed = others + 1 + kQtThreads;
        if (others == 0) {
            refuseToStart(
                "the processes of this user are limited to %ju (ulimit -u): the program needs %ju to start",
                std::uintmax_t{*limit}, std::uintmax_t{needed});
        }
        refuseToStart(
            "the processes of this user are limited to %ju (ulimit -u): the program needs %ju to start (%d "
            "of its own beside the user's %ju other processes and threads)",
            std::uintmax_t{*limit}, std::uintmax_t{needed}, 1 + kQtThreads, std::uintmax_t{others});
    }
    refuseToStart("a thread cannot be started (%s): the program needs %d beside its own to start",
                  std::strerror(error), kQtThreads);
}

void startPoolThread()
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    // An idle thread would end after half a minute, to be started again at a later paint, and then
    // perhaps not.
    pool.setExpiryTimeout(-1);
    QSemaphore ran;
    pool.start([&ran] { ran.release(); });
    // A thread that started runs at once; one that did not never will.
    if (!ran.tryAcquire(1, 5000)) {
        refuseToStart("a thread cannot be started: Qt's pool has none to paint with");
    }
}

} // namespace platform
