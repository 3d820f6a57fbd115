#pragma once

// The program's form as its description places it (unit1/Unit1.dfm), components in its order: Image1,
// Image2, Button1; and the face its font names.

#include "platform/layout.h"

#include <cstddef>

namespace platform::testing {

inline constexpr std::size_t kImage1 = 0;
inline constexpr std::size_t kImage2 = 1;
inline constexpr std::size_t kButton1 = 2;

inline constexpr const char* kMainFormFontName = "MS Sans Serif";

inline DescribedLayout describedMainForm()
{
    return {-11,
            96,
            QRect(265, 314, 696, 480),
            {QRect(112, 16, 357, 488), QRect(507, 16, 357, 488), QRect(448, 544, 105, 41)}};
}

} // namespace platform::testing
