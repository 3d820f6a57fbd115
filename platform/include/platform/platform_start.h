#pragma once

namespace platform {

// Made just before the QApplication and ended once it is made: meanwhile, Qt's fatal error for a platform
// it cannot start (no display, a display it cannot open, a platform it does not have) ends the program
// with one line on the standard error that says why, and exit code 1, in place of Qt's abort and its
// core dump; and Qt's other messages, and what the libraries under it write to the standard error, are
// held, to be passed on as they were when it ends, so that a refusal is the one line. Qt's platform is its
// own choice, made from variables that differ from one version of Qt to the next, so what it tried is learnt
// from what it says.
class PlatformStart
{
public:
    PlatformStart();
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;
};

} // namespace platform
