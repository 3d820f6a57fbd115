#pragma once

#include <QString>

namespace platform {

// Qt scales windows to the desktop by itself: by the platform's resolution over 96 (X11's Xft.dpi,
// which QT_FONT_DPI, a whole number, replaces), a factor that QT_SCREEN_SCALE_FACTORS replaces for the
// screens it names
// ("HDMI-1=2") or places in order ("2;1.5"), times QT_SCALE_FACTOR for every screen. Values outside
// what a screen can mean are kept from Qt: some crash it (0, -1), others would shrink every widget to
// nothing (1e9) or place it beyond what an int holds (1e-9), or leave a window of one colour.
inline constexpr double kMinScaleFactor = 0.1;
inline constexpr double kMaxScaleFactor = 20;

struct ScaleFactorVariable
{
    const char* name;
    bool perScreen; // a list of entries, each FACTOR or NAME=FACTOR, separated by semicolons
    const char* unit = "a factor";
    double min = kMinScaleFactor;
    double max = kMaxScaleFactor;
    // Read as Qt reads a whole number: in decimal, or in hexadecimal after 0x or octal after 0. Qt
    // ignores anything else, as 96.5.
    bool whole = false;
};

inline constexpr ScaleFactorVariable kScaleFactor{"QT_SCALE_FACTOR", false};
inline constexpr ScaleFactorVariable kScreenScaleFactors{"QT_SCREEN_SCALE_FACTORS", true};
inline constexpr ScaleFactorVariable kFontDpi{"QT_FONT_DPI", false, "a whole number", 24, 1920, true};

// What keeps the value from Qt, in one line that quotes its first bad entry and counts the others;
// empty when Qt may have it.
QString scaleFactorProblem(const ScaleFactorVariable& variable, const QString& value);

// What keeps QT_SCALE_FACTOR from Qt when both it and QT_SCREEN_SCALE_FACTORS may be had alone: a
// product with one of the screens' factors outside the range.
QString combinedFactorProblem(const QString& scaleFactor, const QString& screenScaleFactors);

// Takes each of Qt's scale variables with a problem out of the environment, saying so on the standard
// error once for each. For before the QApplication is made, which reads them.
void refuseUnusableScaleFactors();

} // namespace platform
