// Reading descriptions into forms: what a description sets, and every way one can be refused.

#include "pictures/bmp.h"
#include "platform/application.h"
#include "platform/control_properties.h"
#include "platform/loader.h"
#include "tests/cases/broken_forms.h"
#include "tests/platform/test_forms.h"
#include "tests/support/picture_data.h"
#include "tests/support/stored_pictures.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using description::DescriptionError;

using platform::testing::Broken;
using platform::testing::brokenForms;
using platform::testing::describe;
using platform::testing::pictureData;
using platform::testing::twoPixelBmp;

// One description sets properties on the form, the picture and the button, and the checks below
// follow the same order. The places and sizes differ from one another, so a value that landed on
// the wrong side or the wrong control would show.
TEST(Loader, SetsWhatTheDescriptionSays)
{
    TTestForm form;
    // The three arguments are the property lines of the form, of Image1 and of Button1, the last
    // two indented one level deeper.
    platform::loadFormDescription(form,
                                  describe("  Left = 10\n"
                                           "  Top = 20\n"
                                           "  Width = 300\n"
                                           "  Height = 200\n"
                                           "  Caption = 'It''s a test'\n"
                                           "  Color = $0000FF\n"
                                           "  Font.Color = $00FF00\n"
                                           "  Font.Height = -20\n"
                                           "  Font.Name = 'DejaVu Serif'\n"
                                           "  Font.Style = [fsBold, fsItalic]\n",
                                           "    Left = 5\n"
                                           "    Top = 6\n"
                                           "    Width = 50\n"
                                           "    Height = 60\n"
                                           "    AutoSize = False\n"
                                           "    Picture.Data = " +
                                               pictureData("TBitmap", twoPixelBmp()) + "\n",
                                           "    Left = 70\n"
                                           "    Top = 400\n"
                                           "    Width = 80\n"
                                           "    Height = 30\n"
                                           "    Caption = '&Go'\n"
                                           "    TabOrder = 3\n"
                                           "    OnClick = Button1Click\n"),
                                  *Application);
    EXPECT_EQ(form.objectName(), "TestForm");
    EXPECT_EQ(form.geometry(), QRect(10, 20, 300, 200));
    EXPECT_EQ(form.Caption(), "It's a test");
    // Red is in the low byte of a colour value, so $0000FF is red 255 with green and blue 0, not
    // blue.
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(form.palette().color(QPalette::WindowText), QColor(0, 255, 0));
    // The button has no font lines of its own. It takes size, family and style from the form's
    // font, as checked next, but its text keeps the application's colour instead of the form's
    // green.
    EXPECT_EQ(form.Button1->palette().color(QPalette::ButtonText),
              QApplication::palette().color(QPalette::ButtonText));
    const QFont font = form.Button1->font();
    // A negative Font.Height gives the size in pixels without its sign: -20 becomes 20.
    EXPECT_EQ(font.pixelSize(), 20);
    // QFontInfo tells which font is really used, where QFont would only repeat the name asked for,
    // so this needs DejaVu Serif to be installed.
    EXPECT_EQ(QFontInfo(font).family(), "DejaVu Serif");
    EXPECT_TRUE(font.bold() && font.italic() && !font.underline());

    ASSERT_NE(form.Image1, nullptr);
    // The bitmap is 2 by 1, but with AutoSize off the control keeps the 50 by 60 it was given.
    EXPECT_EQ(form.Image1->geometry(), QRect(5, 6, 50, 60));
    EXPECT_FALSE(form.Image1->AutoSize());
    EXPECT_EQ(form.Image1->Picture->Bitmap->picture(), pictures::readBmp(twoPixelBmp()));
    // The data handed back must match the description's digit for digit, which is stricter than
    // decoding to the same picture.
    const QByteArray data = form.Image1->Picture->Data();
    EXPECT_EQ("{" + platform::testing::hex({data.begin(), data.end()}) + "}",
              pictureData("TBitmap", twoPixelBmp()));
    EXPECT_EQ(form.Image1->Picture->EmbeddedFile(), "");
    // Turning AutoSize on takes effect at once, with the bitmap already loaded: 50 by 60 shrinks
    // to 2 by 1.
    form.Image1->setAutoSize(true);
    EXPECT_EQ(form.Image1->size(), QSize(2, 1));

    ASSERT_NE(form.Button1, nullptr);
    EXPECT_EQ(form.Button1->geometry(), QRect(70, 400, 80, 30));
    EXPECT_EQ(form.Button1->Caption(), "&Go");
    EXPECT_EQ(platform::ControlProperties::tabOrderOf(*form.Button1), 3);
    // The client must reach the farthest right and bottom edges of its controls. The button sets
    // both: 70 + 80 = 150 and 400 + 30 = 430, more than the form's own height of 200.
    EXPECT_EQ(form.client()->minimumSize(), QSize(150, 430));

    // The handler is found by the name given to OnClick, and it must run once with the button as
    // its sender.
    form.Button1->click();
    EXPECT_EQ(form.clicks, 1);
    EXPECT_EQ(form.lastSender, form.Button1);
}

// The stored picture as the program carries it, named as in the source tree.
TEST(Loader, ShowsTheEmbeddedFileThatPictureEmbeddedFileNames)
{
    TTestForm form;
    platform::loadFormDescription(
        form, describe("", "    Picture.EmbeddedFile = 'pictures/data/source.bmp'\n", ""), *Application);
    EXPECT_EQ(form.Image1->Picture->Bitmap->picture(), pictures::testing::storedSource());
    EXPECT_EQ(form.Image1->Picture->EmbeddedFile(), "pictures/data/source.bmp");
}

// A description's names are the same in any case: properties and their parts, classes, fields and
// handlers.
TEST(Loader, TakesNamesInAnyCase)
{
    TTestForm form;
    // Written out whole because the class and object names vary in case too, not just the property
    // lines.
    platform::loadFormDescription(form,
                                  "object TestForm: TTESTFORM\n"
                                  "  caption = 'x'\n"
                                  "  FONT.height = -20\n"
                                  "  object image1: timage\n"
                                  "    picture.embeddedFILE = 'pictures/data/source.bmp'\n"
                                  "  end\n"
                                  "  object BUTTON1: TButton\n"
                                  "    left = 7\n"
                                  "    onclick = button1CLICK\n"
                                  "  end\n"
                                  "end\n",
                                  *Application);
    EXPECT_EQ(form.Caption(), "x");
    EXPECT_EQ(form.Font->Height, -20);
    ASSERT_NE(form.Image1, nullptr);
    EXPECT_EQ(form.Image1->Picture->Bitmap->picture(), pictures::testing::storedSource());
    ASSERT_NE(form.Button1, nullptr);
    EXPECT_EQ(form.Button1->x(), 7);
    form.Button1->click();
    EXPECT_EQ(form.clicks, 1);
}

class BrokenDescriptionTest : public testing::TestWithParam<Broken>
{
};

TEST_P(BrokenDescriptionTest, IsRefusedNamingTheProblemAndItsLine)
{
    TTestForm form;
    try {
        platform::loadFormDescription(form, GetParam().description, *Application);
        FAIL() << "loaded";
    } catch (const DescriptionError& e) {
        EXPECT_EQ(e.line(), GetParam().line);
        EXPECT_EQ(e.what(), "line " + std::to_string(GetParam().line) + ": " + GetParam().problem);
    }
}

// GoogleTest requires the names to be unique and made of letters, digits and underscores, which
// binds the name of every case in brokenForms().
INSTANTIATE_TEST_SUITE_P(Descriptions, BrokenDescriptionTest, testing::ValuesIn(brokenForms()),
                         [](const testing::TestParamInfo<Broken>& info) { return info.param.name; });

// The parser's complaints reach the caller as they are.
TEST(Loader, PassesTheParsersErrorsThrough)
{
    // In turn: no text at all, a property without a value, a G among hexadecimal digits, and an
    // object without its end.
    const char* const texts[] = {
        "",
        "object TestForm: TTestForm\n  Left = \nend\n",
        "object TestForm: TTestForm\n  Picture.Data = {0G}\nend\n",
        "object TestForm: TTestForm\n",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::string parserSays;
        try {
            description::parse(text);
        } catch (const DescriptionError& e) {
            parserSays = e.what();
        }
        // An empty message would mean that the parser took the text, leaving nothing to compare
        // with. The assertion then ends the whole test, later texts included.
        ASSERT_FALSE(parserSays.empty());
        // A new form for each text, so that nothing left by one refused load can affect the next.
        TTestForm form;
        try {
            platform::loadFormDescription(form, text, *Application);
            // Unlike FAIL(), this does not return, so the remaining texts are still tried.
            ADD_FAILURE() << "loaded";
        } catch (const DescriptionError& e) {
            EXPECT_EQ(e.what(), parserSays);
        }
    }
}

} // namespace
