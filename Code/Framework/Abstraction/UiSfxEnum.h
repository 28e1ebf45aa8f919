#pragma once
#include <cstdint>

namespace Framework::Abstraction {

// A UI sound: an index into the UI sound list; None plays nothing.
enum class UiSfxEnum : int32_t {
    None = -1,
    Click = 0,
    Toggle = 1,
    Upgrade = 2,
    MajorUpgrade = 3,
    SpendDogBiscuit = 4,
    BoosterUnlock = 5,
    Reward = 6,
    Reward2 = 7,
    DoggyBankBreak = 8,
    TeacherUnlock = 9,
    BubblePop = 10,
};

}  // namespace Framework::Abstraction
