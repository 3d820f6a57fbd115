#include "platform/events.h"

void TNotifyEvent::operator()(TObject* sender) const noexcept
{
    void* arguments[] = {nullptr, &sender};
    try {
        try {
            receiver_->qt_metacall(QMetaObject::InvokeMetaMethod, methodIndex_, arguments);
        } catch (...) {
            // The pixels drawn before the fault are shown too. Should the announcement fail as well, its
            // own exception is the one reported.
            host_->announceDrawing();
            throw;
        }
        host_->announceDrawing();
    } catch (...) {
        host_->HandleException();
    }
}
