#pragma once

#include <cstddef>

namespace orbit::test {

/// Counts the heap blocks that the calling thread asks for while the result lives; one watch at a time. Every
/// allocation of this program passes through the count, C's and C++'s alike, so a library that allocates behind our
/// back is seen too.
class AllocationWatch {
public:
    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    std::size_t count() const;
};

}  // namespace orbit::test
