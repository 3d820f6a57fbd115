/*
 * Creates one form and runs it under a runtime that lasts until main returns.
 */
#include "platform/application.h"
#include "unit1/Unit1.h"

int main(int argc, char* argv[])
{
    TApplication::Runtime runtime(argc, argv);
    Application->Initialize();
    Application->CreateForm<TForm1>(Form1);
    return Application->Run();
}
