#pragma once
// Counts the heap allocations of the game tests' process, so a test can show that a step meant
// for every frame makes none: take Allocations() before and after and compare.
#include <cstddef>

namespace GameTestSupport {
std::size_t Allocations();
}
