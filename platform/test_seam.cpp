#include "platform/test_seam.h"

#include <algorithm>

namespace platform::test_seam {

struct Access
{
    static void failPixelWrites(TBitmap& bitmap, long long writesBefore, std::string message)
    {
        restartCount(bitmap, static_cast<unsigned long long>(std::max(writesBefore, 0LL)));
        bitmap.writeFault_ = std::move(message);
    }

    static void disarm(TBitmap& bitmap)
    {
        restartCount(bitmap, TBitmap::kUnlimitedWrites);
        bitmap.writeFault_.reset();
    }

private:
    // The changes so far are announced first, so that only writes after this are marked as changes.
    static void restartCount(TBitmap& bitmap, unsigned long long writes)
    {
        bitmap.announceChange();
        bitmap.writesLeft_ = writes;
        bitmap.writesLeftAnnounced_ = writes;
        bitmap.writableHeight_ = 0; // the next write meets the new count
    }
};

void failPixelWrites(TBitmap& bitmap, long long writesBefore, std::string message)
{
    Access::failPixelWrites(bitmap, writesBefore, std::move(message));
}

void failCanvasCreation(TBitmap& bitmap, std::string message)
{
    Access::failPixelWrites(bitmap, 0, std::move(message));
}

void disarm(TBitmap& bitmap)
{
    Access::disarm(bitmap);
}

} // namespace platform::test_seam
