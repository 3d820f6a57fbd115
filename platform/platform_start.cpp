#include "platform/platform_start.h"

#include "start_needs.h"

#include <QMessageLogContext>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <cstdint>
#include <sanitizer/common_interface_defs.h>
#endif

namespace platform {

namespace {

struct HeldMessage
{
    QtMsgType type;
    std::optional<std::string> file;
    int line;
    std::optional<std::string> function;
    std::optional<std::string> category;
    QString text;
};

std::optional<std::string> copied(const char* text)
{
    return text == nullptr ? std::nullopt : std::optional<std::string>(text);
}

const char* pointed(const std::optional<std::string>& text)
{
    return text ? text->c_str() : nullptr;
}

// Qt's threads may say something while the QApplication is made.
std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler passedOn = nullptr;

// What the libraries under Qt write to the standard error themselves, as X's client library does when
// a display refuses the program, is held too: in a file in memory, put in the standard error's place.
int standardError = -1; // the program's own, while it is held
int heldWriting = -1;

// A sanitizer's report goes to the program's own standard error: the program may not live to pass on
// what is held.
void reportSanitizersTo([[maybe_unused]] int descriptor)
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(descriptor)));
#endif
}

void holdWriting()
{
    std::fflush(stderr);
    heldWriting = memfd_create("standard error while Qt starts", MFD_CLOEXEC);
    if (heldWriting < 0) {
        return;
    }
    standardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (standardError < 0 || dup2(heldWriting, STDERR_FILENO) < 0) {
        // Then written as it comes.
        if (standardError >= 0) {
            close(standardError);
        }
        close(heldWriting);
        standardError = heldWriting = -1;
        return;
    }
    reportSanitizersTo(standardError);
}

void writeAll(const char* text, std::size_t length)
{
    while (length > 0) {
        const ssize_t wrote = write(STDERR_FILENO, text, length);
        if (wrote <= 0) {
            return;
        }
        text += wrote;
        length -= static_cast<std::size_t>(wrote);
    }
}

// Puts the standard error back, after writing to it what was held, if `passOn`.
void putBackWriting(bool passOn)
{
    if (standardError < 0) {
        return;
    }
    std::fflush(stderr);
    dup2(standardError, STDERR_FILENO);
    reportSanitizersTo(STDERR_FILENO);
    close(standardError);
    standardError = -1;
    char buffer[4096];
    off_t at = 0;
    for (ssize_t length = 0; passOn && (length = pread(heldWriting, buffer, sizeof buffer, at)) > 0;
         at += length) {
        writeAll(buffer, static_cast<std::size_t>(length));
    }
    close(heldWriting);
    heldWriting = -1;
}

// Why a platform plugin Qt tried did not start, by what it needs: X11 and Wayland a display.
QString whyNot(const QString& plugin, bool found, const QString& available)
{
    if (!found) {
        const QString named = qEnvironmentVariable("QT_QPA_PLATFORM").isEmpty()
                                  ? QString()
                                  : QStringLiteral(" (QT_QPA_PLATFORM)");
        return QStringLiteral("Qt has no platform '%1'%2").arg(plugin, named) +
               (available.isEmpty() ? QString() : QStringLiteral(", only ") + available);
    }
    if (plugin == u"xcb") {
        const QString display = qEnvironmentVariable("DISPLAY");
        return display.isEmpty()
                   ? QStringLiteral("DISPLAY is not set")
                   : QStringLiteral("the X display '%1' (DISPLAY) cannot be opened").arg(display);
    }
    if (plugin.startsWith(u"wayland")) {
        const QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
        return display.isEmpty()
                   ? QStringLiteral("no Wayland display can be opened (WAYLAND_DISPLAY is not set)")
                   : QStringLiteral("the Wayland display '%1' (WAYLAND_DISPLAY) cannot be opened")
                         .arg(display);
    }
    return QStringLiteral("Qt's platform '%1' cannot start").arg(plugin);
}

// From what Qt said of each plugin it tried, in order, and its fatal message, which lists those it has.
QString failure(const std::vector<HeldMessage>& said, const QString& fatal)
{
    static const QRegularExpression tried(
        QStringLiteral(R"re(^Could not (find|load) the Qt platform plugin "([^"]*)")re"));
    static const QRegularExpression has(QStringLiteral(R"re(Available platform plugins are: ([^\n]*)\.)re"));
    const QString available = has.match(fatal).captured(1);
    QStringList reasons;
    bool onlyX11 = true;
    for (const HeldMessage& message : said) {
        if (const QRegularExpressionMatch plugin = tried.match(message.text); plugin.hasMatch()) {
            reasons.append(whyNot(plugin.captured(2), plugin.captured(1) == u"load", available));
            onlyX11 = onlyX11 && plugin.captured(2) == u"xcb" && plugin.captured(1) == u"load";
        }
    }
    if (reasons.isEmpty()) {
        return QStringLiteral("Qt cannot start: ") + fatal.section(u'\n', 0, 0);
    }
    // Qt's own choice, made where neither display is set.
    if (onlyX11 && qEnvironmentVariable("QT_QPA_PLATFORM").isEmpty() &&
        qEnvironmentVariable("DISPLAY").isEmpty() && qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty()) {
        return QStringLiteral("no window can be shown: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    return QStringLiteral("no window can be shown: ") + reasons.join(QStringLiteral("; "));
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard locked(heldLock);
    if (type == QtFatalMsg) {
        putBackWriting(false);
        refuseToStart("%s", qUtf8Printable(failure(held, text)));
    }
    held.push_back(
        {type, copied(context.file), context.line, copied(context.function), copied(context.category), text});
}

} // namespace

PlatformStart::PlatformStart()
{
    holdWriting();
    passedOn = qInstallMessageHandler(hold);
}

PlatformStart::~PlatformStart()
{
    qInstallMessageHandler(passedOn);
    putBackWriting(true);
    std::vector<HeldMessage> said;
    {
        const std::lock_guard locked(heldLock);
        said = std::exchange(held, {});
    }
    for (const HeldMessage& message : said) {
        qt_message_output(message.type,
                          QMessageLogContext(pointed(message.file), message.line, pointed(message.function),
                                             pointed(message.category)),
                          message.text);
    }
}

} // namespace platform
