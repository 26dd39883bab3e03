#pragma once

#include <cstddef>

// While one of these lives, every allocation through operator new of at
// least `bytes` bytes fails with std::bad_alloc (the nothrow forms answer
// null), as it would on a machine short of memory. The test program's
// operator new and delete are replaced to make this possible; they take the
// memory from malloc, so the sanitizers still see every block.
class ScopedFailingAllocation {
public:
    explicit ScopedFailingAllocation(size_t bytes);
    ~ScopedFailingAllocation();
    ScopedFailingAllocation(const ScopedFailingAllocation&) = delete;
    ScopedFailingAllocation& operator=(const ScopedFailingAllocation&) = delete;

private:
    size_t previous_;
};
