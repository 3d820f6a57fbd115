#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// Qt's own scale factors as the environment states them: QT_SCALE_FACTOR for every screen, and
// QT_SCREEN_SCALE_FACTORS for screens by name ("HDMI-1=2") or by their place in the list ("2;1.5").
// The form's scaling rule takes a factor as a statement of resolution, as QT_FONT_DPI would make it.
struct ScaleFactors
{
    QString scaleFactor;        // QT_SCALE_FACTOR
    QString screenScaleFactors; // QT_SCREEN_SCALE_FACTORS

    // What Qt is told instead, so that it multiplies the resolution by `factor` and by the ratio the
    // desktop itself magnifies windows by (`nativeRatio`, Wayland's output scale), and magnifies
    // nothing. Qt magnifies windows by the product of both factors and the native ratio and divides a
    // screen's resolution by its screen factor, so the factor itself goes to QT_SCALE_FACTOR and the
    // inverse of the whole to every screen.
    static ScaleFactors asResolution(double factor, double nativeRatio = 1);
};

// The one factor the variables state: QT_SCALE_FACTOR times the first screen factor given. Screens
// given different factors all take the first one, since the resolution can only be scaled as a whole.
// Entries that are not positive numbers are left out, each with a message in `problems`; nothing
// stated gives nullopt.
std::optional<double> combinedFactor(const ScaleFactors& stated, QStringList& problems);

// The factor Qt's scale factors in the environment state, 1 when none; ill-formed entries are
// reported on the standard error.
double statedScaleFactor();

// Puts what asResolution gives in place of Qt's scale factors in the environment. Qt reads them when
// its application object is made.
void restateScaleFactorsAsResolution(double factor, double nativeRatio);

// Once Qt scales at all, even by 1, it stops hinting the glyphs of fonts that leave hinting to it:
// this asks for the slight hinting that fontconfig gives an unscaled screen by default, so that text
// looks as it does at the resolution stated. For after the QApplication exists.
void keepUnscaledFontHinting();

} // namespace platform
