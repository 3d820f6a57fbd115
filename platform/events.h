#pragma once

#include <QObject>

using TObject = QObject;

// A handler a description binds by name: a form's method `void Name(TObject* Sender)`.
class TNotifyEvent
{
public:
    TNotifyEvent() = default;
    // `methodIndex` is the method's index in the receiver's meta-object.
    TNotifyEvent(QObject& receiver, int methodIndex) noexcept
        : receiver_(&receiver), methodIndex_(methodIndex)
    {
    }

    explicit operator bool() const noexcept { return receiver_ != nullptr; }

    // Calls the handler through the form's own meta-object code, so that an exception from it passes
    // through none of Qt's frames on its way back to our dispatch point.
    void operator()(TObject* sender) const;

private:
    QObject* receiver_ = nullptr;
    int methodIndex_ = -1;
};
