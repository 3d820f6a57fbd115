#include "platform/events.h"

void TNotifyEvent::operator()(TObject* sender) const
{
    void* arguments[] = {nullptr, &sender};
    receiver_->qt_metacall(QMetaObject::InvokeMetaMethod, methodIndex_, arguments);
}
