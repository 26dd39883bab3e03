/*
 * Global operator new and delete are replaced by versions on malloc and free that refuse a request
 * once its size reaches one process-wide threshold. A scoped object swaps that threshold and puts
 * the old one back.
 */
#include "core/support/failing_allocation.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> gFailFrom{SIZE_MAX};

void* Allocate(size_t bytes) noexcept {
    if (bytes >= gFailFrom.load(std::memory_order_relaxed)) return nullptr;
    // malloc(0) may answer null, which would look like a refusal here; asking for one byte keeps a
    // zero-sized new valid.
    return std::malloc(bytes == 0 ? 1 : bytes);
}

void* AllocateOrThrow(size_t bytes) {
    void* block = Allocate(bytes);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

}  // namespace

// exchange hands back the threshold of the enclosing scope, so nested scopes work if they end in
// reverse order.
ScopedFailingAllocation::ScopedFailingAllocation(size_t bytes) : previous_(gFailFrom.exchange(bytes)) {}

ScopedFailingAllocation::~ScopedFailingAllocation() { gFailFrom.store(previous_); }

void* operator new(size_t bytes) { return AllocateOrThrow(bytes); }
void* operator new[](size_t bytes) { return AllocateOrThrow(bytes); }
void* operator new(size_t bytes, const std::nothrow_t&) noexcept { return Allocate(bytes); }
void* operator new[](size_t bytes, const std::nothrow_t&) noexcept { return Allocate(bytes); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
void operator delete[](void* block, size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
