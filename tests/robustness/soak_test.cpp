// A thousand presses of Button1 through the real event path, each painted: every press must give the
// first press's picture, and memory must not grow with them.
#include "running_form.h"
#include "tests/support/conversion_rule.h"
#include "tests/support/shown_form.h"

#include <QApplication>
#include <QImage>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int kPresses = 1000;
constexpr int kSettledPress = 10; // allocator and font caches have warmed up by then
constexpr long kAllowedGrowthKiB = 1024;

// AddressSanitizer holds freed memory back in a quarantine, so there resident memory grows without any
// leak; LeakSanitizer looks for leaks instead.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kResidentMemoryShowsLeaks = false;
#else
constexpr bool kResidentMemoryShowsLeaks = true;
#endif

// The process's resident memory, from the kernel's own account.
long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stol(line.substr(6));
        }
    }
    ADD_FAILURE() << "no VmRSS in /proc/self/status";
    return 0;
}

TEST(Soak, ThousandPressesGiveTheSamePictureAndKeepMemoryFlat)
{
    platform::testing::ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    ASSERT_EQ(QApplication::focusWidget(), form->Button1);
    TImage& target = *form->Image2;
    TBitmap& bitmap = *target.Picture->Bitmap;
    const pictures::Picture expected = platform::testing::convertedSource();

    QImage firstPainted;
    long settledKiB = 0;
    for (int press = 1; press <= kPresses; ++press) {
        // Spoil one pixel first, a different one each time, so that only a press that converts again
        // gives the picture back.
        const int x = press % bitmap.Width();
        const int y = press * 7 % bitmap.Height();
        bitmap.Canvas->Pixels[x][y] =
            bitmap.Canvas->Pixels[x][y] == pictures::kWhite ? pictures::kBlack : pictures::kWhite;

        robustness::pressSpaceOnFocusedWidget();
        ASSERT_TRUE(robustness::waitForPaint(target)) << "press " << press << " was not painted";
        ASSERT_TRUE(bitmap.picture() == expected) << "press " << press << " gave another picture";

        if (press == 1) {
            firstPainted = target.grab().toImage();
        }
        if (press == kSettledPress) {
            settledKiB = residentKiB();
        }
    }
    EXPECT_EQ(target.grab().toImage(), firstPainted) << "the last press is painted unlike the first";
    const long lastKiB = residentKiB();
    RecordProperty("rss_after_settled_press_kib", std::to_string(settledKiB));
    RecordProperty("rss_after_last_press_kib", std::to_string(lastKiB));
    if (kResidentMemoryShowsLeaks) {
        EXPECT_LE(lastKiB - settledKiB, kAllowedGrowthKiB)
            << "resident memory grew from " << settledKiB << " KiB after press " << kSettledPress << " to "
            << lastKiB << " KiB after press " << kPresses;
    }
}

} // namespace
