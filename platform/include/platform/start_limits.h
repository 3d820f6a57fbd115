#pragma once

namespace platform {

// Where Qt meets a limit of the system it fails in its own ways: an abort, a crash in its D-Bus
// connection or deep in a recursion, a window waiting for ever on a thread that could not be started.
// So the program reserves little beyond what it uses, and refuses to start under a limit too small for
// what it needs, in one line on the standard error that names the limit and the need, with exit code 1.

// One allocation arena shared by all threads instead of one of 64 MiB reserved for each, one thread in
// Qt's pool instead of one for each processor, and none in the painter's own pool of later versions of
// Qt. For before any thread starts.
void reserveLittleAddressSpace();

// Ends the program so when the address space, the data segment, the stack, the open file descriptors
// or the processes of its user are limited (ulimit -v, -d, -s, -n, -u) below what it needs, or when the
// threads Qt starts cannot be started for another reason. For before Qt starts.
void refuseTooSmallLimits();

// Starts the one thread of Qt's pool and keeps it for the program's life, and ends the program so when
// it cannot be started: Qt's painter hands the larger fills to it and waits for them, so that a window
// whose pool has no thread never paints. For once the QApplication exists.
void startPoolThread();

} // namespace platform
