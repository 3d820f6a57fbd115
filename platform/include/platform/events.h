#pragma once

#include <QObject>

using TObject = QObject;

namespace platform {

// Reports an exception that an event handler let out, so that it goes no further: Qt's event loop
// must never be unwound by one. The application object is one.
class ExceptionHandler
{
public:
    // Reports the exception being handled. Called from catch blocks only.
    virtual void HandleException() noexcept = 0;

protected:
    ~ExceptionHandler() = default;
};

} // namespace platform

// A handler a description binds by name: a form's method `void Name(TObject* Sender)`.
class TNotifyEvent
{
public:
    TNotifyEvent() = default;
    // `methodIndex` is the method's index in the receiver's meta-object; what the method throws goes
    // to `exceptions`.
    TNotifyEvent(QObject& receiver, int methodIndex, platform::ExceptionHandler& exceptions) noexcept
        : receiver_(&receiver), methodIndex_(methodIndex), exceptions_(&exceptions)
    {
    }

    explicit operator bool() const noexcept { return receiver_ != nullptr; }

    // Calls the handler through the form's own meta-object code, so that an exception from it passes
    // through none of Qt's frames on its way back here, where it is reported and stops.
    void operator()(TObject* sender) const noexcept;

private:
    QObject* receiver_ = nullptr;
    int methodIndex_ = -1;
    platform::ExceptionHandler* exceptions_ = nullptr;
};
