#pragma once

#include <cstddef>

namespace test {

// The largest single allocation through operator new while a watch lives.
class AllocationWatch {
public:
    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    size_t Largest() const;
};

}  // namespace test
