#include "Unit1.h"
#include "platform/application.h"

int main(int argc, char* argv[])
{
    TApplication::Runtime runtime(argc, argv);
    Application->Initialize();
    Application->CreateForm<TForm1>(Form1);
    return Application->Run();
}
