#pragma once

namespace platform {

// Once Qt has started, running out of address space shows as an abort inside Qt, a crash in its D-Bus
// connection or a window waiting for ever on a thread that could not be started. So the program
// reserves little beyond what it uses, and refuses to start under a limit too small for Qt.

// One allocation arena shared by all threads instead of one of 64 MiB reserved for each, and one thread
// in Qt's pool instead of one for each processor. For before any thread starts.
void reserveLittleAddressSpace();

// Ends the program with exit code 1 and one line on the standard error, naming the limit it needs, when
// its address-space limit (ulimit -v) is too small for Qt to start in. For before Qt starts.
void refuseTooSmallAddressSpace();

} // namespace platform
