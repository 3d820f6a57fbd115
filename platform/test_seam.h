#pragma once

// Lets tests make a bitmap fail the way a platform can: its canvas cannot be made, or a pixel write
// fails part-way through a conversion. The program never arms it; unarmed, the pixel path pays nothing
// for it (an armed write fault rides on the change-announcement test that every write makes anyway).

#include "platform/graphics.h"

#include <string>

namespace platform::test_seam {

// Drops the bitmap's canvas; making it again throws std::runtime_error(message) until disarm().
void failCanvasCreation(TBitmap& bitmap, std::string message);

// Lets `writesBefore` more pixel writes through, then makes every further write throw
// std::runtime_error(message), writing nothing, until disarm().
void failPixelWrites(TBitmap& bitmap, long long writesBefore, std::string message);

void disarm(TBitmap& bitmap);

} // namespace platform::test_seam
