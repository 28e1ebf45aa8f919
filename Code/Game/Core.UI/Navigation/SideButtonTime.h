#pragma once
// The minutes and seconds the side buttons show ("01:05"): each part in two digits, hours left
// out (3,725 s shows 02:05), and never below 00:00 (a late tick can leave a negative remainder,
// which would otherwise read "0-1").
#include <cstdint>
#include <string>

#include "Engine/Core/TimeSpan.h"

namespace Game::Core::UI::Navigation {

class SideButtonTime {
public:
    SideButtonTime() = delete;
    static std::string Format(int64_t seconds);
    static std::string Format(const Engine::Core::TimeSpan& span);
};

}  // namespace Game::Core::UI::Navigation
