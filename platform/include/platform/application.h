#pragma once

#include "platform/events.h"
#include "platform/form.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QApplication;

// The application object: creates the forms, runs the event loop, hosts their event handlers, and
// reports what goes wrong in a message box captioned with its title.
class TApplication final : public platform::HandlerHost
{
public:
    // The run-time start-up, made first thing in main(): Qt's application object and the global
    // Application, both gone when it is.
    class Runtime;

    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Gives the windows the program's icon, when it has one.
    void Initialize();

    // Creates a form of class F, reads the description built in for that class and stores the form in
    // `form`. The first form created becomes the main form. A failure is reported at once and leaves
    // `form` null and nothing of the form behind; Run() then ends the program. The application object
    // owns the form until it is deleted, by whoever deletes it; when the main form is, the next form
    // created becomes the main one.
    template <std::derived_from<TForm> F> void CreateForm(F*& form)
    {
        form = static_cast<F*>(createForm([]() -> std::unique_ptr<TForm> { return std::make_unique<F>(); }));
    }

    // Shows the main form and handles events until it is closed, then returns the exit code, 0. When a
    // form could not be created it shows nothing and returns 1.
    int Run();

    TForm* MainForm() const noexcept { return mainForm_; }

    // The title of the program file it was started as; see platform::programFile and
    // platform::titleForProgramFile.
    const QString& Title() const noexcept { return title_; }

    // Has every picture control, in every window, whose bitmap was drawn on announce the change.
    void announceDrawing() override;

    // Reports an exception: its message, with platform::withFullStop's full stop, goes to the error
    // reporter.
    void ShowException(const std::exception& exception);
    // Reports the exception being handled. For catch blocks only.
    void HandleException() noexcept override;
    // Reports the exception being handled as HandleException does, once control is back in the event
    // loop: for where the error box's own event loop must not run, as within a paint. For catch blocks
    // only. An exception that cannot be held for want of memory goes unreported.
    void HandleExceptionLater() noexcept;

    // What an error's message is reported to. The application object's own shows it in the error box
    // (platform::showErrorBox) captioned with the title; a test puts one of its own in its place, to
    // see what is reported without a modal box to answer. It must not throw.
    using ErrorReporter = std::function<void(const QString& message)>;
    // Puts `reporter` in place and returns the one it replaces, for putting back.
    ErrorReporter setErrorReporter(ErrorReporter reporter);

private:
    TForm* createForm(std::unique_ptr<TForm> (*make)());
    void reportHeldExceptions();

    QString title_;
    // Guarded: a form that whoever holds it deletes is null here, and not deleted again.
    std::vector<QPointer<TForm>> forms_;
    QPointer<TForm> mainForm_;
    bool createFormFailed_ = false;
    ErrorReporter errorReporter_;
    // What HandleExceptionLater holds for the event loop, in order, and the context of the call that
    // reports it, gone with the application object.
    std::vector<std::exception_ptr> heldExceptions_;
    bool reportQueued_ = false;
    QObject reportContext_;
};

extern TApplication* Application;

class TApplication::Runtime
{
public:
    // The program takes no arguments, so Qt sees only the program's name.
    Runtime(int argc, char** argv);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

private:
    int qtArgc_ = 1;
    char* qtArgv_[2];
    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<TApplication> application_;
};

namespace platform {

// The program file: the name it was started by, as the window class has it, so that a symbolic link
// names the program after itself; the file found behind it only when the command line gives none.
QString programFile(const QString& startedAs, const QString& found);

// The program file's name without its directory and without everything from its first full stop on,
// all letters after the first in lower case: "/usr/bin/BlackWhite.exe" gives "Blackwhite".
QString titleForProgramFile(const QString& path);

// An exception's message as the error box shows it: with a full stop added when its last character
// sorts after one, as a letter or a digit does.
QString withFullStop(const QString& message);

} // namespace platform
