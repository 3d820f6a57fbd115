#pragma once

#include <QObject>

using TObject = QObject;

namespace platform {

// Takes what an event handler leaves behind once it has returned or thrown: the pictures it drew on are
// announced, so that a whole handler ends in one repaint, and an exception it let out is reported, so
// that it goes no further: Qt's event loop must never be unwound by one. The application object is one.
class HandlerHost
{
public:
    // Announces every picture drawn on since the last call. May throw: the announcements allocate.
    virtual void announceDrawing() = 0;
    // Reports the exception being handled. Called from catch blocks only.
    virtual void HandleException() noexcept = 0;

protected:
    ~HandlerHost() = default;
};

// Reports the exception being handled once control is back in the event loop, through the application
// object where there is one: for where the error box's own event loop must not run, as within a paint.
// For catch blocks only.
void handleExceptionLater() noexcept;

} // namespace platform

// A handler a description binds by name: a form's method `void Name(TObject* Sender)`.
class TNotifyEvent
{
public:
    TNotifyEvent() = default;
    // `methodIndex` is the method's index in the receiver's meta-object; `host` takes what the method
    // drew and what it throws.
    TNotifyEvent(QObject& receiver, int methodIndex, platform::HandlerHost& host) noexcept
        : receiver_(&receiver), methodIndex_(methodIndex), host_(&host)
    {
    }

    explicit operator bool() const noexcept { return receiver_ != nullptr; }
    friend bool operator==(const TNotifyEvent&, const TNotifyEvent&) noexcept = default;

    // Calls the handler through the form's own meta-object code, so that an exception from it passes
    // through none of Qt's frames on its way back here, where it is reported and stops. What the handler
    // drew is announced first, also when it threw.
    void operator()(TObject* sender) const noexcept;

private:
    QObject* receiver_ = nullptr;
    int methodIndex_ = -1;
    platform::HandlerHost* host_ = nullptr;
};
