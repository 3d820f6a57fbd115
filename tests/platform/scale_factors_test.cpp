// Which of Qt's scale factors are kept from it, and the one line that says why.

#include "platform/scale_factors.h"
#include "tests/support/qt_printing.h"

#include <gtest/gtest.h>

namespace {

using platform::kFontDpi;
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

QString notAWholeNumber(const char* value)
{
    return QStringLiteral("QT_FONT_DPI is ignored: '%1' is not a whole number from 24 to 1920").arg(value);
}

QString badEntries(const char* entries)
{
    return QStringLiteral(
               "QT_SCREEN_SCALE_FACTORS is ignored: its entry %1 neither a factor from 0.1 to 20 nor "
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
        Stated{kFontDpi, "", ""}, Stated{kFontDpi, "24", ""}, Stated{kFontDpi, "192", ""},
        Stated{kFontDpi, "1920", ""},
        // Qt reads a whole number as C does: 0x90 and 0220 are 144.
        Stated{kFontDpi, "0x90", ""}, Stated{kFontDpi, "0220", ""}, Stated{kFontDpi, " 144 ", ""},
        // Ill-formed, or no factor a screen can mean: Qt crashes on 0 and -1, 1e-310 makes its ratio
        // infinite, 1e-9 lays everything out at 0, 1e9 overflows every size.
        Stated{kScaleFactor, "abc", notAFactor("abc")}, Stated{kScaleFactor, "0", notAFactor("0")},
        Stated{kScaleFactor, "-1", notAFactor("-1")}, Stated{kScaleFactor, "1e9", notAFactor("1e9")},
        Stated{kScaleFactor, "1e-310", notAFactor("1e-310")},
        Stated{kScaleFactor, "1e-9", notAFactor("1e-9")}, Stated{kScaleFactor, "0.09", notAFactor("0.09")},
        Stated{kScaleFactor, "20.5", notAFactor("20.5")}, Stated{kScaleFactor, "nan", notAFactor("nan")},
        Stated{kScaleFactor, "inf", notAFactor("inf")}, Stated{kScaleFactor, "2;2", notAFactor("2;2")},
        // A resolution no screen has: 100000 leaves a window of two colours.
        Stated{kFontDpi, "100000", notAWholeNumber("100000")}, Stated{kFontDpi, "23", notAWholeNumber("23")},
        Stated{kFontDpi, "1921", notAWholeNumber("1921")}, Stated{kFontDpi, "0", notAWholeNumber("0")},
        Stated{kFontDpi, "abc", notAWholeNumber("abc")},
        // What Qt does not read as a whole number it ignores, as if unset.
        Stated{kFontDpi, "96.5", notAWholeNumber("96.5")},
        Stated{kFontDpi, "144.0", notAWholeNumber("144.0")}, Stated{kFontDpi, "1e2", notAWholeNumber("1e2")},
        Stated{kFontDpi, "0x", notAWholeNumber("0x")},
        Stated{kFontDpi, "4294967440", notAWholeNumber("4294967440")},
        Stated{kScreenScaleFactors, "screen=0;", badEntries("'screen=0' is")},
        Stated{kScreenScaleFactors, "screen=2;=2", badEntries("'=2' is")},
        Stated{kScreenScaleFactors, "1e9;screen", badEntries("'1e9' and 1 more are")},
        // However many bad entries, one line, and a long entry only begun.
        Stated{kScreenScaleFactors, QStringLiteral("0;").repeated(60000),
               badEntries("'0' and 59999 more are")},
        Stated{kScreenScaleFactors, "screen=" + QString(100, u'9'),
               badEntries(qPrintable("'screen=" + QString(33, u'9') + "...' is"))}));

// Factors each usable alone whose product is not: QT_SCALE_FACTOR, which multiplies every screen's, is
// refused when it takes one of them out of the range.
struct Combined
{
    QString scaleFactor;
    QString screenScaleFactors;
    QString problem; // empty: Qt may have both

    friend void PrintTo(const Combined& c, std::ostream* out)
    {
        *out << "QT_SCALE_FACTOR='" << c.scaleFactor.toStdString() << "' QT_SCREEN_SCALE_FACTORS='"
             << c.screenScaleFactors.toStdString() << "'";
    }
};

class CombinedFactorProblemTest : public testing::TestWithParam<Combined>
{
};

TEST_P(CombinedFactorProblemTest, NamesTheScaleFactorAndTheEntryItTakesOutOfTheRange)
{
    EXPECT_EQ(platform::combinedFactorProblem(GetParam().scaleFactor, GetParam().screenScaleFactors),
              GetParam().problem);
}

QString outOfRange(const char* factor, const char* entry)
{
    return QStringLiteral(
               "QT_SCALE_FACTOR is ignored: '%1' times the entry '%2' of QT_SCREEN_SCALE_FACTORS is not "
               "a factor from 0.1 to 20")
        .arg(factor, entry);
}

INSTANTIATE_TEST_SUITE_P(Products, CombinedFactorProblemTest,
                         testing::Values(Combined{"", "0.1", ""}, Combined{"20", "", ""},
                                         Combined{"2", "screen=2;", ""}, Combined{"0.5", "0.2", ""},
                                         Combined{"4", "5", ""}, Combined{"2", "HDMI-1=0.5;screen=10", ""},
                                         // A blank window of one colour, one of two colours.
                                         Combined{"0.1", "0.1", outOfRange("0.1", "0.1")},
                                         Combined{"20", "20", outOfRange("20", "20")},
                                         Combined{"0.5", "HDMI-1=1;eDP-1=0.1;",
                                                  outOfRange("0.5", "eDP-1=0.1")},
                                         Combined{"4", "2;5.5", outOfRange("4", "5.5")}));

} // namespace
