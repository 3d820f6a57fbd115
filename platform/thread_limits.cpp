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

} // namespace

// Qt, when it cannot start a thread, says so and goes on without it, and whatever waits for that thread
// waits for ever: the D-Bus connection as the accessibility bus is looked for, the painter for its pool.
// So Qt's threads are tried first, all at once, each waiting until every one has been tried.
void refuseTooFewThreads()
{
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
