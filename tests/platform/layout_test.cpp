// The layout of the program's form for a screen, in Qt's logical pixels: with DejaVu Sans (the face
// that stands in for the description's MS Sans Serif) as it has always been, with a substitute face of
// other proportions exactly the description's at its resolution and twice it at twice that, and at the
// nearest resolution a screen can have for one that no screen can.

#include "platform/layout.h"
#include "tests/support/main_form_layout.h"

#include <QFont>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {

using platform::testing::describedMainForm;

// A face whose text height at 11 pixels is 16, not DejaVu Sans's 13, and grows in proportion.
int substituteTextHeight(int pixelHeight)
{
    return (pixelHeight * 16 + 5) / 11;
}

struct LayoutCase
{
    const char* name;
    bool substitute;
    double resolution;
    double ratio;
    int pixelsPerInch;
    int fontHeight;
    int fontPixelSize;
    std::optional<int> textHeight; // none where nothing is to be measured
    QRect outer;
    QRect image1;
    QRect image2;
    QRect button1;
    const char* warning = "";

    friend void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }
};

class LayoutTest : public testing::TestWithParam<LayoutCase>
{
};

TEST_P(LayoutTest, PlacesTheFormAndItsComponents)
{
    const LayoutCase& c = GetParam();
    QFont dejaVu("DejaVu Sans");
    const platform::TextHeights face =
        c.substitute ? platform::TextHeights(substituteTextHeight) : platform::textHeightsOf(dejaVu);
    int measured = 0;
    const platform::TextHeights textHeights = [&](int pixelHeight) {
        ++measured;
        return face(pixelHeight);
    };
    const platform::Layout layout =
        platform::layOut(describedMainForm(), {c.resolution, c.ratio, {}}, textHeights);
    // The first font measured has Qt read every font of the desktop: at the description's font height,
    // where nothing scales, none is.
    EXPECT_EQ(measured, c.textHeight ? 2 : 0);
    EXPECT_EQ(layout.screen, (platform::ScreenFacts{c.resolution, c.ratio, {}}));
    EXPECT_EQ(layout.pixelsPerInch, c.pixelsPerInch);
    EXPECT_EQ(layout.fontHeight, c.fontHeight);
    EXPECT_EQ(layout.fontPixelSize, c.fontPixelSize);
    EXPECT_EQ(layout.textHeight, c.textHeight);
    EXPECT_EQ(layout.outer, c.outer);
    EXPECT_EQ(layout.components, (std::vector<QRect>{c.image1, c.image2, c.button1}));
    EXPECT_EQ(layout.warning.toStdString(), c.warning);
}

// The description's own rectangles, at its resolution.
constexpr QRect kOuter(265, 314, 696, 480);
constexpr QRect kImage1(112, 16, 357, 488);
constexpr QRect kImage2(507, 16, 357, 488);
constexpr QRect kButton1(448, 544, 105, 41);

INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutTest,
    testing::Values(
        LayoutCase{"DejaVu96", false, 96, 1, 96, -11, 11, std::nullopt, kOuter, kImage1, kImage2, kButton1},
        LayoutCase{"DejaVu96AtRatio1_5",
                   false,
                   96,
                   1.5,
                   96,
                   -11,
                   7,
                   std::nullopt,
                   {177, 209, 464, 320},
                   {75, 11, 238, 325},
                   {338, 11, 238, 325},
                   {299, 363, 70, 27}},
        LayoutCase{"DejaVu120",
                   false,
                   120,
                   1,
                   120,
                   -14,
                   14,
                   16,
                   {326, 386, 857, 591},
                   {138, 20, 439, 601},
                   {624, 20, 439, 601},
                   {551, 670, 129, 50}},
        LayoutCase{"DejaVu144",
                   false,
                   144,
                   1,
                   144,
                   -17,
                   17,
                   20,
                   {408, 483, 1071, 738},
                   {172, 25, 549, 751},
                   {780, 25, 549, 751},
                   {689, 837, 162, 63}},
        LayoutCase{"DejaVu144AtRatio1_5",
                   false,
                   144,
                   1.5,
                   144,
                   -17,
                   11,
                   20,
                   {272, 322, 714, 492},
                   {115, 17, 366, 500},
                   {520, 17, 366, 500},
                   {459, 558, 108, 42}},
        LayoutCase{"DejaVu192",
                   false,
                   192,
                   1,
                   192,
                   -22,
                   22,
                   25,
                   {510, 604, 1338, 923},
                   {215, 31, 687, 938},
                   {975, 31, 687, 938},
                   {862, 1046, 202, 79}},
        LayoutCase{"DejaVu192AtRatio1_5",
                   false,
                   192,
                   1.5,
                   192,
                   -22,
                   15,
                   25,
                   {340, 403, 892, 615},
                   {143, 21, 458, 625},
                   {650, 21, 458, 625},
                   {575, 697, 134, 53}},
        LayoutCase{"DejaVu192AtRatio2",
                   false,
                   192,
                   2,
                   192,
                   -22,
                   11,
                   25,
                   {255, 302, 669, 462},
                   {108, 16, 343, 469},
                   {488, 16, 343, 469},
                   {431, 523, 101, 40}},
        LayoutCase{"Substitute96", true, 96, 1, 96, -11, 11, std::nullopt, kOuter, kImage1, kImage2,
                   kButton1},
        // A step in resolution too small to change the font changes nothing else either.
        LayoutCase{"Substitute97", true, 97, 1, 97, -11, 11, std::nullopt, kOuter, kImage1, kImage2,
                   kButton1},
        LayoutCase{"Substitute192",
                   true,
                   192,
                   1,
                   192,
                   -22,
                   22,
                   32,
                   {530, 628, 1392, 960},
                   {224, 32, 714, 976},
                   {1014, 32, 714, 976},
                   {896, 1088, 210, 82}},
        LayoutCase{"Substitute192AtRatio2", true, 192, 2, 192, -22, 11, 32, kOuter, kImage1, kImage2,
                   kButton1},
        LayoutCase{
            "ScreenOf10Dpi",
            false,
            10,
            1,
            24,
            -3,
            3,
            4,
            {82, 97, 214, 148},
            {34, 5, 110, 150},
            {156, 5, 110, 150},
            {138, 167, 32, 13},
            "the screen's resolution of 10 pixels per inch is outside 24 to 1920: the form is laid out "
            "at 24"},
        LayoutCase{
            "ScreenOf100000Dpi",
            false,
            100000,
            1,
            1920,
            -220,
            220,
            256,
            {5218, 6183, 13706, 9452},
            {2206, 315, 7030, 9610},
            {9984, 315, 7030, 9610},
            {8822, 10713, 2068, 807},
            "the screen's resolution of 100000 pixels per inch is outside 24 to 1920: the form is laid "
            "out at 1920"}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// Within the screen's available area: a form larger than it takes the whole of it, one partly outside
// it is moved onto it, one within it stays; the components stay where the layout placed them.
struct AreaCase
{
    const char* name;
    double resolution;
    QRect available;
    QRect outer;

    friend void PrintTo(const AreaCase& c, std::ostream* out) { *out << c.name; }
};

class LayoutWithinTest : public testing::TestWithParam<AreaCase>
{
};

TEST_P(LayoutWithinTest, KeepsTheFormWithinTheAvailableArea)
{
    const AreaCase& c = GetParam();
    const platform::TextHeights textHeights = platform::textHeightsOf(QFont("DejaVu Sans"));
    const platform::Layout unbounded =
        platform::layOut(describedMainForm(), {c.resolution, 1, {}}, textHeights);
    const platform::Layout layout =
        platform::layOut(describedMainForm(), {c.resolution, 1, c.available}, textHeights);
    EXPECT_EQ(layout.outer, c.outer);
    EXPECT_EQ(layout.components, unbounded.components);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, LayoutWithinTest,
    testing::Values(AreaCase{"LargerThanTheScreen", 192, {0, 0, 800, 600}, {0, 0, 800, 600}},
                    AreaCase{
                        "WiderThanAMonitorBesidePanels", 192, {1600, 30, 1200, 1170}, {1600, 277, 1200, 923}},
                    AreaCase{"PartlyOutside", 96, {0, 0, 800, 600}, {104, 120, 696, 480}},
                    AreaCase{"Within", 96, {0, 0, 1600, 1200}, kOuter}),
    [](const testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

} // namespace
