// Preloaded into a Qt Widgets program (LD_PRELOAD) to time its start-up from the outside: once the
// first top-level window has painted its first frame, the probe writes its report (see
// first_paint_report.h) and ends the process at once. The program itself takes no arguments, so it
// needs to know nothing of this. Without the report's variable the probe does nothing.

#include "bench/startup/first_paint_report.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

long long peakResidentKib()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return -1;
    }
    long long kib = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::sscanf(line, "VmHWM: %lld kB", &kib) == 1) {
            break;
        }
    }
    std::fclose(status);
    return kib;
}

[[noreturn]] void reportAndExit(int fd, const QByteArray& title)
{
    const long long at = first_paint::monotonicNanoseconds();
    char text[256];
    const int length =
        std::snprintf(text, sizeof text, "%lld %lld %.200s\n", at, peakResidentKib(), title.constData());
    const bool written = write(fd, text, static_cast<std::size_t>(length)) == length;
    _exit(written ? 0 : 1); // no destructors, no further events: the measurement ends here
}

class FirstPaintFilter : public QObject
{
public:
    explicit FirstPaintFilter(int fd) : fd_(fd) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The first paint event of a top-level window starts its first frame; its children paint and
        // the frame is flushed within the same dispatch, so the report is queued to run right after it.
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            const QByteArray title = static_cast<QWidget*>(watched)->windowTitle().toUtf8();
            QMetaObject::invokeMethod(
                qApp, [fd = fd_, title] { reportAndExit(fd, title); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    int fd_;
    bool seen_ = false;
};

void installFirstPaintFilter()
{
    const char* fdText = std::getenv(first_paint::kReportFdVariable);
    if (fdText == nullptr || *fdText == '\0') {
        return;
    }
    qApp->installEventFilter(new FirstPaintFilter(std::atoi(fdText)));
}

} // namespace

// Runs as the application object is constructed, before the program creates any window.
Q_COREAPP_STARTUP_FUNCTION(installFirstPaintFilter)
