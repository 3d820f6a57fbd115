#pragma once

// Takes the errors an application object reports while it lives, in place of its error box: each
// message is recorded, and nothing is shown.

#include "platform/application.h"
#include "tests/support/qt_printing.h"

#include <QString>
#include <QStringList>
#include <utility>

namespace platform::testing {

class ReportedErrors
{
public:
    explicit ReportedErrors(TApplication& application = *Application)
        : application_(application), replaced_(application.setErrorReporter(
                                         [this](const QString& message) { messages.append(message); }))
    {
    }
    ~ReportedErrors() { application_.setErrorReporter(std::move(replaced_)); }
    ReportedErrors(const ReportedErrors&) = delete;
    ReportedErrors& operator=(const ReportedErrors&) = delete;

    // As reported, full stop added, in order.
    QStringList messages;

private:
    TApplication& application_;
    TApplication::ErrorReporter replaced_;
};

} // namespace platform::testing
