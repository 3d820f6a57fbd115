// What assistive technology is told of the main form: the window, the pictures and the button by
// role, name and place, and that the right picture changed, once for each press.

#include "tests/support/shown_form.h"

#include <QAccessible>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using platform::testing::settle;
using platform::testing::ShownForm;

QAccessibleInterface* described(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

TEST(Accessibility, DescribesTheFormAsAWindowNamedByItsCaption)
{
    ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    QAccessibleInterface* window = described(form.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Form1");
    EXPECT_TRUE(window->state().active);
    EXPECT_EQ(window->rect(), QRect(form->mapToGlobal(QPoint(0, 0)), form->size()));
}

TEST(Accessibility, DescribesEachPictureAsAnImageNamedByItsComponentWithThePicturesSizeAndPlace)
{
    ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    for (TImage* image : {form->Image1, form->Image2}) {
        SCOPED_TRACE(image->objectName().toStdString());
        QAccessibleInterface* picture = described(image);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->role(), QAccessible::Graphic);
        EXPECT_EQ(picture->text(QAccessible::Name), image->objectName());
        EXPECT_FALSE(picture->state().focusable);
        const QPoint topLeft = image->mapToGlobal(QPoint(0, 0));
        EXPECT_EQ(picture->rect(), QRect(topLeft, QSize(357, 488)));
        QAccessibleImageInterface* shown = picture->imageInterface();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->imageSize(), QSize(357, 488));
        EXPECT_EQ(shown->imagePosition(), topLeft);
    }
    // The interfaces are found from the window down, as a screen reader walks them.
    EXPECT_EQ(described(form->Image2)->parent()->parent()->parent(), described(form.get()));
}

TEST(Accessibility, LeavesTheButtonAFocusedPushButtonNamedByItsCaption)
{
    ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    QAccessibleInterface* button = described(form->Button1);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::PushButton);
    EXPECT_EQ(button->text(QAccessible::Name), "Button1");
    EXPECT_TRUE(button->state().focused);
    EXPECT_EQ(described(form.get())->focusChild(), button);
}

// The accessibility events Qt is given while it lives, in place of its bridge to the desktop.
class AccessibilityEvents
{
public:
    AccessibilityEvents() : previous_(QAccessible::installUpdateHandler(record)) { seen().clear(); }
    ~AccessibilityEvents() { QAccessible::installUpdateHandler(previous_); }
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    static long long count(const QObject* object, QAccessible::Event type)
    {
        return std::ranges::count(seen(), std::pair(object, type));
    }

private:
    static std::vector<std::pair<const QObject*, QAccessible::Event>>& seen()
    {
        static std::vector<std::pair<const QObject*, QAccessible::Event>> events;
        return events;
    }
    static void record(QAccessibleEvent* event) { seen().emplace_back(event->object(), event->type()); }

    QAccessible::UpdateHandler previous_;
};

TEST(Accessibility, TellsThatTheRightPictureChangedOncePerPress)
{
    ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    // Qt passes events on only while its bridge to the desktop's accessibility bus is connected.
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
        << "accessibility is off: run this on X11 with an AT-SPI bus (scripts/with-accessibility-bus)";
    const AccessibilityEvents events;
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(testing::Message() << "press " << press);
        QTest::keyClick(form->Button1, Qt::Key_Space);
        settle();
        EXPECT_EQ(AccessibilityEvents::count(form->Image2, QAccessible::VisibleDataChanged), press);
        EXPECT_EQ(AccessibilityEvents::count(form->Image1, QAccessible::VisibleDataChanged), 0);
    }
}

} // namespace
