#pragma once
// Counts heap allocations, so benchmarks can show that a steady-state frame makes none.
#include <atomic>
#include <cstddef>

namespace Bench {
std::size_t Allocations();
}
