// Starts the component library and the main form as the program does, then runs the tests on it.
#include "Unit1.h"
#include "platform/application.h"

#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication::Runtime runtime(argc, argv);
    Application->Initialize();
    Application->CreateForm<TForm1>(Form1);
    if (Form1 == nullptr) {
        std::fputs("the main form could not be created\n", stderr);
        return 1;
    }
    Form1->show();
    Form1->activateWindow();
    if (!QTest::qWaitForWindowActive(Form1)) {
        std::fputs("the main form did not become active\n", stderr);
        return 1;
    }
    return RUN_ALL_TESTS();
}
