// Qt's scale factors read as one factor of resolution, and what Qt is told instead.

#include "platform/scale_factors.h"
#include "tests/support/qt_printing.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

struct Stated
{
    const char* scaleFactor;
    const char* screenScaleFactors;
    std::optional<double> factor;
    QStringList problems;

    friend void PrintTo(const Stated& c, std::ostream* out)
    {
        *out << "QT_SCALE_FACTOR='" << c.scaleFactor << "' QT_SCREEN_SCALE_FACTORS='" << c.screenScaleFactors
             << "'";
    }
};

class CombinedFactorTest : public testing::TestWithParam<Stated>
{
};

TEST_P(CombinedFactorTest, IsTheGlobalFactorTimesTheFirstScreenFactor)
{
    QStringList problems;
    EXPECT_EQ(platform::combinedFactor({GetParam().scaleFactor, GetParam().screenScaleFactors}, problems),
              GetParam().factor);
    EXPECT_EQ(problems, GetParam().problems);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, CombinedFactorTest,
    testing::Values(Stated{"", "", std::nullopt, {}}, Stated{"2", "", 2.0, {}}, Stated{"", "1.5", 1.5, {}},
                    Stated{"1.5", "2", 3.0, {}}, Stated{"", "HDMI-1=2;DP-1=1.5;", 2.0, {}},
                    Stated{" 1.25 ", "eDP-1= 2", 2.5, {}},
                    Stated{"abc", "0;-1;=2;3", 3.0,
                           {"QT_SCALE_FACTOR 'abc' is not a positive number",
                            "QT_SCREEN_SCALE_FACTORS entry '0' is neither a positive number nor NAME=NUMBER",
                            "QT_SCREEN_SCALE_FACTORS entry '-1' is neither a positive number nor NAME=NUMBER",
                            "QT_SCREEN_SCALE_FACTORS entry '=2' is neither a positive number nor NAME=NUMBER"}},
                    Stated{"0", "inf", std::nullopt,
                           {"QT_SCALE_FACTOR '0' is not a positive number",
                            "QT_SCREEN_SCALE_FACTORS entry 'inf' is neither a positive number nor NAME=NUMBER"}}));

// Qt magnifies by the product of the two and the desktop's own ratio, and divides the resolution by
// the screen factor: the product must be exactly 1, or every window would be resampled by a rounding
// error.
TEST(ScaleFactors, RestateAFactorAsAResolutionThatMagnifiesNothing)
{
    for (const double nativeRatio : {1.0, 2.0, 3.0}) {
        for (const double factor : {1.0, 2.0, 1.5, 1.25, 3.0, 1.1, 0.75}) {
            if (factor == 1 && nativeRatio == 1) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "factor " << factor << ", native ratio " << nativeRatio);
            const platform::ScaleFactors restated = platform::ScaleFactors::asResolution(factor, nativeRatio);
            // An empty QT_SCALE_FACTOR is Qt's 1.
            const double global = restated.scaleFactor.isEmpty() ? 1 : restated.scaleFactor.toDouble();
            EXPECT_EQ(global, factor);
            const QStringList screens = restated.screenScaleFactors.split(u';');
            ASSERT_GE(screens.size(), 8) << "too few screens covered";
            for (const QString& screen : screens) {
                EXPECT_EQ(global * nativeRatio * screen.toDouble(), 1.0) << screen.toStdString();
            }
        }
    }
    const platform::ScaleFactors unscaled = platform::ScaleFactors::asResolution(1, 1);
    EXPECT_TRUE(unscaled.scaleFactor.isEmpty());
    EXPECT_TRUE(unscaled.screenScaleFactors.isEmpty());
}

} // namespace
