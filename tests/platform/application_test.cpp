// The application object: its title, creating forms, and running until the main form closes.

#include "platform/application.h"
#include "tests/platform/test_forms.h"
#include "tests/support/reported_errors.h"
#include "unit1/Unit1.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using platform::testing::ReportedErrors;

struct Title
{
    const char* startedAs; // argv[0], bytes as the command line gives them
    const char* title;
    const char* found = "/usr/lib/blackwhite/blackwhite"; // the file behind it

    friend void PrintTo(const Title& c, std::ostream* out) { *out << c.startedAs << " -> " << c.found; }
};

class TitleTest : public testing::TestWithParam<Title>
{
};

// Qt decodes the command line as UTF-8, an undecodable byte as a replacement character.
TEST_P(TitleTest, IsTheFileNameUpToItsFirstFullStopWithTheLettersAfterTheFirstInLowerCase)
{
    const QString programFile =
        platform::programFile(QString::fromUtf8(GetParam().startedAs), QString::fromUtf8(GetParam().found));
    EXPECT_EQ(platform::titleForProgramFile(programFile), QString::fromUtf8(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(
    ProgramFiles, TitleTest,
    testing::Values(Title{"/usr/bin/blackwhite", "blackwhite"}, Title{"BlackWhite.exe", "Blackwhite"},
                    Title{"/opt/my.prog.x", "my"}, Title{"/usr/local/bin/PROGRAM", "Program"},
                    Title{"/home/a.b/Tool", "Tool"}, Title{"ÄPFEL.BIN", "Äpfel"}, Title{"x", "x"},
                    Title{"/tmp/.hidden", ""}, Title{"BAD\xffNAME", "Bad\xef\xbf\xbdname"},
                    Title{"./LinkName.sh", "Linkname"}, Title{"", "blackwhite"}, Title{"", "", ""}));

// The name this test program was started by: its own, or a link's that the run names.
QString startedAs()
{
    return qEnvironmentVariable("BLACKWHITE_TEST_STARTED_AS", QStringLiteral("platform_tests"));
}

TEST(Application, TakesItsTitleFromTheRunningProgramFile)
{
    EXPECT_EQ(Application->Title(), platform::titleForProgramFile(startedAs()));
}

// Whatever the program file is called, so that the window is matched to the installed menu entry.
TEST(Application, GivesQtTheApplicationIdAsItsDesktopFileName)
{
    EXPECT_EQ(QGuiApplication::desktopFileName(), BLACKWHITE_APPLICATION_ID);
}

// Application objects of the tests' own, here and below: what is checked is how a new one starts and
// ends, and the one Application, which the other tests share, must go on.
TEST(Application, MakesTheFirstFormCreatedTheMainOneAndRunsUntilItCloses)
{
    TApplication application;
    TForm1* first = nullptr;
    TForm1* second = nullptr;
    {
        ReportedErrors failures(application);
        application.CreateForm(first);
        application.CreateForm(second);
        EXPECT_EQ(failures.messages, QStringList());
    }
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(application.MainForm(), first);
    EXPECT_FALSE(first->isVisible());

    bool shownWhileRunning = false;
    QTimer::singleShot(0, first, [&] {
        shownWhileRunning = first->isVisible();
        second->close();
        QTimer::singleShot(0, first, [&] { first->close(); });
    });
    EXPECT_EQ(application.Run(), 0);
    EXPECT_TRUE(shownWhileRunning);
    EXPECT_FALSE(second->isVisible());
}

// A form deleted by whoever holds it is not deleted again with the application object, and the next
// form created takes over from a deleted main form.
TEST(Application, ForgetsADeletedFormAndMakesTheNextOneCreatedTheMainForm)
{
    QPointer<TForm1> left;
    {
        TApplication application;
        TForm1* first = nullptr;
        TForm1* second = nullptr;
        TForm1* third = nullptr;
        ReportedErrors failures(application);
        application.CreateForm(first);
        application.CreateForm(second);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        delete first;
        EXPECT_EQ(application.MainForm(), nullptr);
        application.CreateForm(third);
        ASSERT_NE(third, nullptr);
        EXPECT_EQ(application.MainForm(), third);
        delete second;
        EXPECT_EQ(application.MainForm(), third);
        left = third;
    }
    EXPECT_TRUE(left.isNull()) << "the application object did not delete the form it still had";
}

struct Failure
{
    const char* name;
    void (*create)(TApplication& application);
    const char* shown;

    friend void PrintTo(const Failure& c, std::ostream* out) { *out << c.name; }
};

class CreateFormFailureTest : public testing::TestWithParam<Failure>
{
};

TEST_P(CreateFormFailureTest, IsReportedLeavesNothingBehindAndEndsTheProgram)
{
    TApplication application;
    {
        ReportedErrors failures(application);
        GetParam().create(application);
        EXPECT_EQ(failures.messages, QStringList{GetParam().shown});
    }
    EXPECT_EQ(TTestForm::alive, 0);
    EXPECT_EQ(application.MainForm(), nullptr);

    // Run must neither show anything nor wait for a window that never comes.
    bool ran = false;
    QObject context;
    QTimer::singleShot(0, &context, [&] { ran = true; });
    EXPECT_NE(application.Run(), 0);
    EXPECT_FALSE(ran);
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
    }
}

// The description built in for TTestForm (descriptions/TTestForm.dfm) makes its Image1 before it fails
// on the line after.
INSTANTIATE_TEST_SUITE_P(Forms, CreateFormFailureTest,
                         testing::Values(Failure{"BrokenDescription",
                                                 [](TApplication& application) {
                                                     TTestForm* form = nullptr;
                                                     application.CreateForm(form);
                                                     EXPECT_EQ(form, nullptr);
                                                 },
                                                 "line 4: TImage has no property 'Foo'"},
                                         Failure{"NoDescription",
                                                 [](TApplication& application) {
                                                     TUndescribedForm* form = nullptr;
                                                     application.CreateForm(form);
                                                     EXPECT_EQ(form, nullptr);
                                                 },
                                                 "no description is built in for TUndescribedForm."}),
                         [](const testing::TestParamInfo<Failure>& info) { return info.param.name; });

} // namespace
