// Pixels drawn are announced once the handler that drew them returns or throws: each picture control
// whose bitmap was drawn on, on any window, announces once, and one that was not drawn on, or only
// outside its picture, announces nothing.

#include "platform/application.h"
#include "platform/image.h"
#include "tests/support/reported_errors.h"

#include <QObject>
#include <QWidget>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using platform::testing::ReportedErrors;

constexpr int kWidth = 3;
constexpr int kHeight = 2;

// A handler of the test's own, bound as a description binds one.
class Drawer : public QObject
{
    Q_OBJECT

public:
    std::function<void()> draw;

    TNotifyEvent event()
    {
        return TNotifyEvent(*this, metaObject()->indexOfMethod("Draw(TObject*)"), *Application);
    }

    Q_INVOKABLE void Draw(TObject* /*Sender*/) { draw(); }
};

// Two windows, each with a picture control inside, and a picture control that is a window itself.
class Windows
{
public:
    Windows()
    {
        for (int i = 0; i < 3; ++i) {
            TImage* image = images[i];
            image->Picture->Bitmap->assign(pictures::Picture(kWidth, kHeight));
            QObject::connect(image->Picture->Bitmap, &TBitmap::changed, [this, i] { ++announced[i]; });
        }
    }

private:
    QWidget first_;
    QWidget second_;
    TImage third_;

public:
    // After the windows, which own the first two.
    std::array<TImage*, 3> images{new TImage(&first_), new TImage(&second_), &third_};
    std::array<int, 3> announced{};
};

void blacken(TImage& image, int x, int y)
{
    image.Picture->Bitmap->Canvas->Pixels[x][y] = pictures::kBlack;
}

struct Drawing
{
    const char* name;
    std::function<void(Windows&)> draw;
    std::array<int, 3> announced;
    bool throws = false;

    friend void PrintTo(const Drawing& c, std::ostream* out) { *out << c.name; }
};

class AnnouncementTest : public testing::TestWithParam<Drawing>
{
};

TEST_P(AnnouncementTest, AnnouncesEachPictureDrawnOnOnceAfterTheHandler)
{
    Windows windows;
    Drawer drawer;
    drawer.draw = [&] {
        GetParam().draw(windows);
        EXPECT_EQ(windows.announced, (std::array<int, 3>{})) << "announced before the handler ended";
        if (GetParam().throws) {
            throw std::runtime_error("gave up");
        }
    };
    ReportedErrors errors;
    drawer.event()(nullptr);
    EXPECT_EQ(windows.announced, GetParam().announced);
    EXPECT_EQ(errors.messages, GetParam().throws ? QStringList{"gave up."} : QStringList());

    // Announced once: the next handler that draws nothing announces nothing.
    drawer.draw = [] {};
    drawer.event()(nullptr);
    EXPECT_EQ(windows.announced, GetParam().announced);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, AnnouncementTest,
    testing::Values(
        Drawing{"NothingDrawn", [](Windows&) {}, {0, 0, 0}},
        Drawing{"OnlyOutside",
                [](Windows& w) {
                    blacken(*w.images[0], -1, 0);
                    blacken(*w.images[0], 0, -1);
                    blacken(*w.images[0], kWidth, 0);
                    blacken(*w.images[0], 0, kHeight);
                },
                {0, 0, 0}},
        Drawing{"OnePixelOnAnotherWindow",
                [](Windows& w) { blacken(*w.images[1], kWidth - 1, kHeight - 1); },
                {0, 1, 0}},
        Drawing{"EveryPixelOfEveryPicture",
                [](Windows& w) {
                    for (TImage* image : w.images) {
                        for (int x = 0; x < kWidth; ++x) {
                            for (int y = 0; y < kHeight; ++y) {
                                blacken(*image, x, y);
                            }
                        }
                    }
                },
                {1, 1, 1}},
        Drawing{"ThrowsAfterDrawing", [](Windows& w) { blacken(*w.images[2], 0, 0); }, {0, 0, 1}, true}),
    [](const testing::TestParamInfo<Drawing>& info) { return info.param.name; });

TEST(Announcement, DrawingOutsideAHandlerWaitsForTheNextOneOrIsAnnouncedOnRequest)
{
    Windows windows;
    Drawer drawer;
    drawer.draw = [] {};

    blacken(*windows.images[0], 0, 0);
    EXPECT_EQ(windows.announced, (std::array<int, 3>{0, 0, 0}));
    drawer.event()(nullptr);
    EXPECT_EQ(windows.announced, (std::array<int, 3>{1, 0, 0}));

    blacken(*windows.images[1], 1, 1);
    windows.images[1]->Picture->Bitmap->announceChange();
    windows.images[1]->Picture->Bitmap->announceChange();
    EXPECT_EQ(windows.announced, (std::array<int, 3>{1, 1, 0}));
}

} // namespace

#include "announcement_test.moc"
