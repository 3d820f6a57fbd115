// The reader must refuse a file that claims more pixels than it holds before it allocates anything for
// them. This test program replaces the global operator new to see the largest allocation made while
// one file is read.

#include "pictures/bmp.h"
#include "tests/cases/bmp_bytes.h"
#include "tests/support/replaced_new.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <new>
#include <string>

namespace {

bool watching = false;
std::size_t largest = 0;
std::size_t failingFrom = 0; // allocations of this size or more fail; 0: none do

} // namespace

void onAllocation(std::size_t size)
{
    if (watching && size > largest) {
        largest = size;
    }
    if (failingFrom != 0 && size >= failingFrom) {
        throw std::bad_alloc();
    }
}

namespace pictures {
namespace {

using testing::bmpFile;
using testing::Bytes;
using testing::put32;

// The largest single allocation made while the file is read, whether it is read or refused.
std::size_t largestAllocationReading(const Bytes& file, bool& refused)
{
    largest = 0;
    watching = true;
    refused = false;
    try {
        readBmp(file);
    } catch (const BmpError&) {
        refused = true;
    }
    watching = false;
    return largest;
}

// Enough for an error message, far too little for any claimed picture.
constexpr std::size_t kSmall = 1024;

TEST(ReadBmpAllocation, SeesThePictureOfAGoodFile)
{
    // 32 x 32 pixels of four bytes: the probe sees the picture's buffer.
    const Bytes file = bmpFile({.width = 32, .height = 32}, Bytes(32 * 96, 0));
    bool refused = true;
    EXPECT_GE(largestAllocationReading(file, refused), 32u * 32u * 4u);
    EXPECT_FALSE(refused);
}

TEST(ReadBmpAllocation, RefusesASixtyByteFileClaimingTwoToTheThirtyOneSquaredPixelsWithoutAllocating)
{
    Bytes file = bmpFile({}, Bytes(6, 0));
    ASSERT_EQ(file.size(), 60u);
    put32(file, 18, 0x80000000);
    put32(file, 22, 0x80000000);
    bool refused = false;
    EXPECT_LT(largestAllocationReading(file, refused), kSmall);
    EXPECT_TRUE(refused);
}

TEST(ReadBmpAllocation, RefusesTheLargestDimensionsInASmallFileWithoutAllocating)
{
    const Bytes file = bmpFile({.width = kMaxBmpDimension, .height = kMaxBmpDimension}, Bytes(6, 0));
    bool refused = false;
    EXPECT_LT(largestAllocationReading(file, refused), kSmall);
    EXPECT_TRUE(refused);
}

// Makes allocations of `size` bytes or more fail while it lives.
struct FailingAllocations
{
    explicit FailingAllocations(std::size_t size) { failingFrom = size; }
    ~FailingAllocations() { failingFrom = 0; }
};

// A file the reader could read, but whose picture the memory does not hold: refused with the reader's
// own error, not with std::bad_alloc.
TEST(ReadBmpAllocation, RefusesWhenThePictureCannotBeAllocated)
{
    const Bytes file = bmpFile({.width = 32, .height = 32}, Bytes(32 * 96, 0));
    std::string refusal;
    {
        const FailingAllocations failing(32 * 32 * 4);
        try {
            readBmp(file);
        } catch (const BmpError& e) {
            refusal = e.what();
        }
    }
    EXPECT_EQ(refusal, "not enough memory for 32 x 32 pixels");
}

} // namespace
} // namespace pictures
