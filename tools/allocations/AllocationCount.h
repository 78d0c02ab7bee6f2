#pragma once

#include <cstddef>

// Counts the heap allocations made by operator new on the calling thread.
// Linked only into the programs that look at allocations (the bench and the
// tests): it replaces the global operator new and delete there.
namespace allocations {

// Allocations made on this thread so far, and the bytes they asked for.
[[nodiscard]] size_t madeOnThisThread();
[[nodiscard]] size_t bytesOnThisThread();

}  // namespace allocations
