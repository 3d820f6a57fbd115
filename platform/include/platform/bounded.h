#pragma once

namespace platform {

// A whole number that a description gives within the range its property allows: a property of this
// type refuses a value outside [Min, Max] when a description is read. In code it is a plain int.
template <int Min, int Max> class Bounded
{
public:
    static constexpr int kMin = Min;
    static constexpr int kMax = Max;

    constexpr Bounded() noexcept = default;
    constexpr Bounded(int value) noexcept : value_(value) {}   // NOLINT(google-explicit-constructor)
    constexpr operator int() const noexcept { return value_; } // NOLINT(google-explicit-constructor)

private:
    int value_ = 0;
};

// The ranges of the properties the component library declares. Positions and sizes have 16 bits in the
// format; the others are limits of what the library can lay out.
using Coordinate = Bounded<-32768, 32767>;
using Extent = Bounded<0, 32767>;      // a size, or a place in the keyboard order
using FontHeight = Bounded<-1000, -1>; // negative: the characters' height in pixels
using Resolution = Bounded<1, 10000>;  // pixels per inch
using LineHeight = Bounded<1, 1000>;   // pixels from one line of text to the next

} // namespace platform
