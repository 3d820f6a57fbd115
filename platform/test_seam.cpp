#include "platform/test_seam.h"

namespace platform::test_seam {

struct Access
{
    static void failCanvasCreation(TBitmap& bitmap, std::string message)
    {
        bitmap.Canvas.canvas_.reset();
        bitmap.canvasFault_ = std::move(message);
    }

    static void failPixelWrites(TBitmap& bitmap, long long writesBefore, std::string message)
    {
        bitmap.writeFault_ = TBitmap::WriteFault{writesBefore, std::move(message)};
        bitmap.announced_ = false;
    }

    static void disarm(TBitmap& bitmap)
    {
        bitmap.canvasFault_.reset();
        bitmap.writeFault_.reset();
    }
};

void failCanvasCreation(TBitmap& bitmap, std::string message)
{
    Access::failCanvasCreation(bitmap, std::move(message));
}

void failPixelWrites(TBitmap& bitmap, long long writesBefore, std::string message)
{
    Access::failPixelWrites(bitmap, writesBefore, std::move(message));
}

void disarm(TBitmap& bitmap)
{
    Access::disarm(bitmap);
}

} // namespace platform::test_seam
