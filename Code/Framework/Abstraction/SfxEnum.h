#pragma once
#include <cstdint>

namespace Framework::Abstraction {

// A general sound effect: an index into the effect list; None plays nothing.
enum class SfxEnum : int32_t { None = -1, Tuition = 0, StepOnPoop = 1, CleanPoop = 2 };

}  // namespace Framework::Abstraction
