// The widget tests' entry: the program's own run-time start-up, then the tests.

#include "platform/application.h"

#include <gtest/gtest.h>
#include <optional>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests happens at build time, where there may be no display to start Qt on.
    std::optional<TApplication::Runtime> runtime;
    if (!GTEST_FLAG_GET(list_tests)) {
        runtime.emplace(argc, argv);
    }
    return RUN_ALL_TESTS();
}
