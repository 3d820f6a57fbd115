// Holds the loader to its promise on any description text: a test form built, or an error naming a
// line. A broken promise, another exception, a crash, a sanitizer report or a leak fails the run. Qt
// runs on its offscreen platform, which needs no display.
#include "fuzz/form_checks.h"
#include "platform/application.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// Fontconfig keeps part of the configuration it reads when Qt first loads its font database (a
// description of another resolution measures its font) where no pointer leads; since Qt is never ended
// here, the leak check at exit finds it. It is fontconfig's, once per process.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Kept until the process ends: Qt's application object cannot be destroyed among the exit handlers,
    // after Qt's own.
    static auto* const runtime = new TApplication::Runtime(*argc, *argv);
    (void)runtime;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    reader_checks::checkForm(std::string_view(reinterpret_cast<const char*>(data), size), *Application);
    return 0;
}
