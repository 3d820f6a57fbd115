// Holds the BMP reader to its promise on any byte string, and to Qt's BMP decoder as its judge; a
// broken promise, a crash or a sanitizer report fails the run. At the end it prints how often each
// settled difference came up.
#include "fuzz/bmp_against_qt.h"

#include <QImageReader>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <span>

namespace {

struct SettledCounts
{
    std::map<const char*, long> counts;

    ~SettledCounts()
    {
        for (const auto& [name, count] : counts) {
            std::fprintf(stderr, "settled difference \"%s\": %ld inputs\n", name, count);
        }
    }
};

SettledCounts settled;

void ignoreQtMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Qt warns of every seek past the end, as fast as the inputs come.
    qInstallMessageHandler(ignoreQtMessages);
    // Qt's allocation limit down to 1 MiB: no input of fuzz/run's largest size (512 KiB) holds more
    // than 700 KB of our pixels, so Qt refuses at once what we refuse too, instead of allocating up to
    // 128 MiB for a file cut short. Were the limit ever met, the judge settles it as Qt's limit.
    QImageReader::setAllocationLimit(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto judged = reader_checks::checkBmpAgainstQt(std::span(data, size));
    if (judged.settledBy != nullptr) {
        ++settled.counts[judged.settledBy->name];
    }
    return 0;
}
