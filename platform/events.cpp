#include "platform/events.h"

void TNotifyEvent::operator()(TObject* sender) const noexcept
{
    void* arguments[] = {nullptr, &sender};
    try {
        receiver_->qt_metacall(QMetaObject::InvokeMetaMethod, methodIndex_, arguments);
    } catch (...) {
        exceptions_->HandleException();
    }
}
