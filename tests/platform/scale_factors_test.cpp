// Which of Qt's scale factors are kept from it, and the one line that says why.

#include "platform/scale_factors.h"
#include "tests/support/qt_printing.h"

#include <gtest/gtest.h>

namespace {

using platform::kScaleFactor;
using platform::kScreenScaleFactors;
using platform::ScaleFactorVariable;

struct Stated
{
    ScaleFactorVariable variable;
    QString value;
    QString problem; // empty: Qt may have it

    friend void PrintTo(const Stated& c, std::ostream* out)
    {
        *out << c.variable.name << "='" << c.value.left(60).toStdString() << "'";
    }
};

class ScaleFactorProblemTest : public testing::TestWithParam<Stated>
{
};

TEST_P(ScaleFactorProblemTest, NamesTheVariableAndItsFirstBadEntry)
{
    EXPECT_EQ(platform::scaleFactorProblem(GetParam().variable, GetParam().value), GetParam().problem);
}

QString notAFactor(const char* value)
{
    return QStringLiteral("QT_SCALE_FACTOR is ignored: '%1' is not a factor from 0.1 to 20").arg(value);
}

QString badEntries(const char* entries)
{
    return QStringLiteral("QT_SCREEN_SCALE_FACTORS is ignored: its entry %1 neither a factor from 0.1 to 20 nor "
                          "NAME=FACTOR with one")
        .arg(entries);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ScaleFactorProblemTest,
    testing::Values(
        // What desktops state: Plasma's per-output list with its trailing semicolon, LXQt's factor.
        Stated{kScaleFactor, "", ""}, Stated{kScaleFactor, "2", ""}, Stated{kScaleFactor, " 1.25 ", ""},
        Stated{kScaleFactor, "0.1", ""}, Stated{kScaleFactor, "20", ""}, Stated{kScreenScaleFactors, "", ""},
        Stated{kScreenScaleFactors, "screen=2;", ""}, Stated{kScreenScaleFactors, "HDMI-1=2;screen=1;", ""},
        Stated{kScreenScaleFactors, "2;1.5", ""}, Stated{kScreenScaleFactors, "eDP-1= 2", ""},
        // Ill-formed, or no factor a screen can mean: Qt crashes on 0 and -1, 1e-310 makes its ratio
        // infinite, 1e-9 lays everything out at 0, 1e9 overflows every size.
        Stated{kScaleFactor, "abc", notAFactor("abc")}, Stated{kScaleFactor, "0", notAFactor("0")},
        Stated{kScaleFactor, "-1", notAFactor("-1")}, Stated{kScaleFactor, "1e9", notAFactor("1e9")},
        Stated{kScaleFactor, "1e-310", notAFactor("1e-310")}, Stated{kScaleFactor, "1e-9", notAFactor("1e-9")},
        Stated{kScaleFactor, "0.09", notAFactor("0.09")}, Stated{kScaleFactor, "20.5", notAFactor("20.5")},
        Stated{kScaleFactor, "nan", notAFactor("nan")}, Stated{kScaleFactor, "inf", notAFactor("inf")},
        Stated{kScaleFactor, "2;2", notAFactor("2;2")},
        Stated{kScreenScaleFactors, "screen=0;", badEntries("'screen=0' is")},
        Stated{kScreenScaleFactors, "screen=2;=2", badEntries("'=2' is")},
        Stated{kScreenScaleFactors, "1e9;screen", badEntries("'1e9' and 1 more are")},
        // However many bad entries, one line, and a long entry only begun.
        Stated{kScreenScaleFactors, QStringLiteral("0;").repeated(60000), badEntries("'0' and 59999 more are")},
        Stated{kScreenScaleFactors, "screen=" + QString(100, u'9'),
               badEntries(qPrintable("'screen=" + QString(33, u'9') + "...' is"))}));

} // namespace
