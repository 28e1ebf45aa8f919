#include "Game/Support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Every plain and array form is replaced, the non-throwing ones too, so whatever the library
// allocates with is counted and every block goes back through free.
namespace {
std::atomic<std::size_t> count{0};

void* Allocate(std::size_t n) noexcept {
    count.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
}  // namespace

namespace GameTestSupport {
std::size_t Allocations() { return count.load(std::memory_order_relaxed); }
}  // namespace GameTestSupport

void* operator new(std::size_t n) {
    if (void* p = Allocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = Allocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
