// Faults during a press of Button1 by the keyboard, and what a user sees of them through the real
// event path: the fault's message reported, the pixels written before the fault kept, the focus still
// on Button1, and the next press of Space converting the whole picture. An announcement of the drawn picture
// that cannot be made is a real failure, provoked by this program's own operator new; a fault part-way
// through the picture comes from a writer of the tests' own. Its own program, because it replaces the global
// operator new.
#include "running_form.h"
#include "tests/support/conversion_rule.h"
#include "tests/support/giving_up_press.h"
#include "tests/support/replaced_new.h"
#include "tests/support/reported_errors.h"
#include "tests/support/shown_form.h"

#include <QApplication>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <new>
#include <ostream>

namespace {

// Set, the next allocation of this thread fails with std::bad_alloc. Per thread, so that no thread of
// Qt's meets a failure armed for the one that presses.
thread_local bool failNextAllocation = false;

} // namespace

void onAllocation(std::size_t /*size*/)
{
    if (failNextAllocation) {
        failNextAllocation = false;
        throw std::bad_alloc();
    }
}

namespace {

using pictures::kStoredHeight;
using pictures::kStoredWidth;
using pictures::Picture;
using platform::testing::ReportedErrors;

constexpr char kFault[] = "The platform failed";
constexpr long long kPixels = kStoredWidth * kStoredHeight;

// The target after the conversion stopped at its `written`th write: the pixels it visits before that,
// column by column from the left and each column from the top, converted; the rest as they were.
Picture partlyConverted(const Picture& before, const Picture& converted, long long written)
{
    Picture partial = before;
    for (long long i = 0; i < written; ++i) {
        const int x = static_cast<int>(i / kStoredHeight);
        const int y = static_cast<int>(i % kStoredHeight);
        partial.setPixel(x, y, converted.pixel(x, y));
    }
    return partial;
}

// Armed when Button1 is released, just before its handler runs, the press's first allocation fails.
// The conversion allocates nothing, so that is the announcement of the picture it drew, once every pixel
// has been written.
class AnnouncementFails : public QObject
{
public:
    explicit AnnouncementFails(TButton& button)
    {
        connect(&button, &QAbstractButton::released, this, [] { failNextAllocation = true; });
    }
    ~AnnouncementFails() override { failNextAllocation = false; }
};

struct Fault
{
    const char* name;
    // Makes the next press fail, as long as what it returns lives.
    std::function<std::unique_ptr<QObject>(TForm1&)> arm;
    long long written; // pixels the conversion writes before the fault stops it
    const char* shown; // the box's text
};

void PrintTo(const Fault& fault, std::ostream* out)
{
    *out << fault.name;
}

class PressFault : public testing::TestWithParam<Fault>
{
};

TEST_P(PressFault, IsReportedKeepsTheWrittenPixelsAndTheNextPressConverts)
{
    platform::testing::ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    ASSERT_EQ(QApplication::focusWidget(), form->Button1);
    TBitmap& target = *form->Image2->Picture->Bitmap;
    const Picture white = target.picture();
    const Picture converted = platform::testing::convertedSource();

    ReportedErrors errors;
    {
        const std::unique_ptr<QObject> fault = GetParam().arm(*form.get());
        robustness::pressSpaceOnFocusedWidget();
    }

    EXPECT_EQ(errors.messages, QStringList{QString::fromUtf8(GetParam().shown)})
        << "the fault was not reported once";
    EXPECT_TRUE(target.picture() == partlyConverted(white, converted, GetParam().written))
        << "the target does not hold exactly the " << GetParam().written
        << " pixels written before the fault";
    EXPECT_TRUE(form->Image1->Picture->Bitmap->picture() == pictures::testing::storedSource())
        << "the source picture changed";

    ASSERT_EQ(QApplication::focusWidget(), form->Button1) << "the focus left Button1";
    robustness::pressSpaceOnFocusedWidget();
    EXPECT_EQ(errors.messages.size(), 1) << "the press after the fault reported an error";
    EXPECT_TRUE(target.picture() == converted) << "the press after the fault did not convert everything";
    EXPECT_TRUE(robustness::waitForPaint(*form->Image2)) << "the converted picture was not painted";
}

std::unique_ptr<QObject> writesGiveUpAfter(TForm1& form, long long writes)
{
    return std::make_unique<platform::testing::GivingUpPress>(form, writes, kFault);
}

INSTANTIATE_TEST_SUITE_P(
    Button1, PressFault,
    testing::Values(Fault{"AnnouncementFails",
                          [](TForm1& form) { return std::make_unique<AnnouncementFails>(*form.Button1); },
                          kPixels, "std::bad_alloc."},
                    Fault{"FirstWriteFails", [](TForm1& form) { return writesGiveUpAfter(form, 0); }, 0,
                          "The platform failed."},
                    Fault{"WriteInAColumnFails",
                          [](TForm1& form) { return writesGiveUpAfter(form, 5 * kStoredHeight + 100); },
                          5 * kStoredHeight + 100, "The platform failed."},
                    Fault{"LastWriteFails", [](TForm1& form) { return writesGiveUpAfter(form, kPixels - 1); },
                          kPixels - 1, "The platform failed."}),
    [](const testing::TestParamInfo<Fault>& info) { return info.param.name; });

} // namespace
