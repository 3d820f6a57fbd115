#pragma once

// Lets tests make a bitmap fail the way a platform can while a conversion draws on it: its canvas
// cannot be made, or a pixel write fails part-way. The program never arms it; unarmed it costs the
// pixel path nothing: armed, it sends every write the other way at the bounds test a write makes anyway.

#include "platform/graphics.h"

#include <string>

namespace platform::test_seam {

// Lets `writesBefore` more pixel writes through, then makes every further write throw
// std::runtime_error(message), writing nothing, until disarm(). The changes made so far are announced.
void failPixelWrites(TBitmap& bitmap, long long writesBefore, std::string message);

// The bitmap's canvas cannot be made: drawing on it throws std::runtime_error(message) at once,
// before anything is written, until disarm(). (Its canvas comes with it, so this shows at the first
// write.)
void failCanvasCreation(TBitmap& bitmap, std::string message);

void disarm(TBitmap& bitmap);

} // namespace platform::test_seam
