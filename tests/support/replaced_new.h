#pragma once

// Replaces a test program's global operator new and delete, so that a test can watch or fail its
// allocations. Include it in one source file of the program, which defines onAllocation(size): it is
// called before each allocation, and may throw std::bad_alloc to fail it.

#include <cstddef>
#include <cstdlib>
#include <new>

void onAllocation(std::size_t size);

void* operator new(std::size_t size)
{
    onAllocation(size);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

// GCC takes the memory for its own operator new's once these are inlined, and warns of a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
