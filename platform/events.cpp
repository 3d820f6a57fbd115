#include "platform/events.h"

#include "meta_call.h"

void TNotifyEvent::operator()(TObject* sender) const noexcept
{
    try {
        try {
            platform::invokeMethod(*receiver_, methodIndex_, &sender);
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
