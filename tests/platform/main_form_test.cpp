// The main form as the program's own description makes it: its values, its components, its pictures,
// and what the window shows once it has become active.

#include "pictures/bmp.h"
#include "platform/component_rules.h"
#include "platform/control_properties.h"
#include "tests/support/shown_form.h"
#include "tests/support/shown_picture.h"
#include "tests/support/stored_pictures.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::testing::settle;
using platform::testing::ShownForm;

TEST(MainForm, KeepsTheComponentLibrarysRules)
{
    EXPECT_EQ(platform::brokenRules(TForm1::staticMetaObject), std::vector<std::string>{});
}

TEST(MainForm, HasTheStoredPlaceCaptionColourAndFont)
{
    ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    // No window manager offscreen, so the outer size is the client's. The stored place, 265,314, or,
    // where the window would stand partly off Qt's offscreen screen there (one 800 pixels wide), just
    // within it.
    const QRect screen = form->screen()->availableGeometry();
    EXPECT_EQ(form->frameGeometry(), QRect(std::min(265, screen.right() + 1 - 696),
                                           std::min(314, screen.bottom() + 1 - 480), 696, 480));
    EXPECT_EQ(form->Caption(), "Form1");
    EXPECT_EQ(form->windowTitle(), "Form1");
    EXPECT_EQ(form->Color(), clBtnFace);
    EXPECT_EQ(form->PixelsPerInch(), 96);
    EXPECT_EQ(form->TextHeight(), 13);

    const TFont& font = *form->Font;
    EXPECT_EQ(font.Charset, DEFAULT_CHARSET);
    EXPECT_EQ(font.Color, clWindowText);
    EXPECT_EQ(font.Height, -11);
    EXPECT_EQ(font.Name, "MS Sans Serif");
    EXPECT_EQ(font.Style, TFontStyles{});

    // The button's caption is drawn in the form's font: 11 pixels, the desktop's sans-serif face
    // where MS Sans Serif is not installed, 13 pixels from line to line as the form was laid out.
    const QFont shown = form->Button1->font();
    EXPECT_EQ(shown.family(), "MS Sans Serif");
    EXPECT_EQ(shown.pixelSize(), 11);
    EXPECT_FALSE(shown.bold() || shown.italic() || shown.underline() || shown.strikeOut());
    if (!QFontDatabase::hasFamily("MS Sans Serif")) {
        EXPECT_EQ(QFontInfo(shown).family(), "DejaVu Sans");
    }
    EXPECT_EQ(QFontMetrics(shown).height(), 13);

    // The background between the components is the desktop's button face.
    const QImage window = form->grab().toImage();
    EXPECT_EQ(window.pixelColor(5, 5), QApplication::palette().color(QPalette::Button));
}

// A colour scheme of dark buttons with light text on a light window: the caption is drawn light on the
// dark face, as on every push button of the desktop, and not in the form's font colour, the window's text.
TEST(MainForm, DrawsTheButtonCaptionInTheDesktopsButtonTextColour)
{
    struct SchemeForTheTest
    {
        QPalette desktop = QApplication::palette();
        ~SchemeForTheTest() { QApplication::setPalette(desktop); }
    } restore;
    QPalette scheme = restore.desktop;
    scheme.setColor(QPalette::Window, QColor(0xf0, 0xf0, 0xf0));
    scheme.setColor(QPalette::WindowText, Qt::black);
    scheme.setColor(QPalette::Button, QColor(0x20, 0x20, 0x20));
    scheme.setColor(QPalette::ButtonText, Qt::white);
    QApplication::setPalette(scheme);

    ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    EXPECT_EQ(form->Button1->palette().color(QPalette::ButtonText), QColor(Qt::white));
    // Only the caption can be light on that face.
    const QImage button = form->Button1->grab().toImage();
    int light = 0;
    for (int y = 0; y < button.height(); ++y) {
        for (int x = 0; x < button.width(); ++x) {
            light += qGray(button.pixel(x, y)) > 0xc0;
        }
    }
    EXPECT_GT(light, 20);
}

TEST(MainForm, CreatesItsComponentsInOrderAtTheirStoredPlaces)
{
    ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    struct Expected
    {
        QWidget* field;
        const char* name;
        const char* className;
        QRect geometry;
    };
    const Expected expected[] = {
        {form->Image1, "Image1", "TImage", {112, 16, 357, 488}},
        {form->Image2, "Image2", "TImage", {507, 16, 357, 488}},
        {form->Button1, "Button1", "TButton", {448, 544, 105, 41}},
    };
    const QList<QWidget*> components = form->components();
    ASSERT_EQ(components.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(components[static_cast<qsizetype>(i)], expected[i].field);
        EXPECT_EQ(expected[i].field->objectName(), expected[i].name);
        EXPECT_STREQ(expected[i].field->metaObject()->className(), expected[i].className);
        EXPECT_EQ(expected[i].field->geometry(), expected[i].geometry);
        EXPECT_EQ(expected[i].field->parentWidget(), form->client());
    }

    EXPECT_EQ(form->Button1->Caption(), "Button1");
    EXPECT_EQ(platform::ControlProperties::tabOrderOf(*form->Button1), 0);
    EXPECT_TRUE(form->Button1->OnClick);
    EXPECT_FALSE(form->Button1->isDefault());
    EXPECT_FALSE(form->Button1->autoDefault());
    EXPECT_TRUE(form->Image1->AutoSize());
    EXPECT_TRUE(form->Image2->AutoSize());
}

TEST(MainForm, ShowsTheStoredPictures)
{
    ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    struct Expected
    {
        TImage* image;
        const char* file;
    };
    for (const auto& [image, file] :
         {Expected{form->Image1, "source.bmp"}, Expected{form->Image2, "target.bmp"}}) {
        SCOPED_TRACE(file);
        const pictures::Picture stored = pictures::readBmp(pictures::testing::storedFile(file));
        EXPECT_EQ(image->Picture->Bitmap->picture(), stored);

        const QImage shown = image->grab().toImage();
        ASSERT_EQ(shown.size(), QSize(stored.width(), stored.height()));
        EXPECT_EQ(platform::testing::differingPixels(shown, stored), 0);
    }
}

TEST(MainForm, FocusesTheButtonAndScrollsJustFarEnoughToShowItWhenFirstActive)
{
    ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), form->Button1);
    EXPECT_EQ(form->horizontalScrollBar()->value(), 0);
    const QRect button(form->Button1->mapTo(form->viewport(), QPoint(0, 0)), form->Button1->size());
    EXPECT_EQ(button.bottom() + 1, form->viewport()->height());
    EXPECT_EQ(button.left(), 448);
}

TEST(MainForm, ShowsEachScrollBarOnlyWhileTheComponentsReachBeyondTheClientArea)
{
    ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    // The components reach 864 pixels right (Image2) and 585 down (Button1).
    struct Case
    {
        QSize client;
        bool horizontal;
        bool vertical;
    };
    const Case cases[] = {
        {{696, 480}, true, true},       {{864, 585}, false, false}, {{1200, 900}, false, false},
        {{863, 585}, true, true},       {{864, 584}, true, true},   {{864, 700}, false, false},
        {{700, 585 + 40}, true, false}, {{696, 480}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.client.width() << " x " << c.client.height());
        form->resize(c.client);
        settle();
        EXPECT_EQ(form->horizontalScrollBar()->isVisible(), c.horizontal);
        EXPECT_EQ(form->verticalScrollBar()->isVisible(), c.vertical);
        EXPECT_EQ(form->horizontalScrollBar()->maximum(), std::max(0, 864 - form->viewport()->width()));
        EXPECT_EQ(form->verticalScrollBar()->maximum(), std::max(0, 585 - form->viewport()->height()));
    }
}

} // namespace
