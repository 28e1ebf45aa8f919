#pragma once
// The start of the ad-mediation back end, run once in the start-up sequence.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/Routine.h"

namespace Game::Abstraction {

class IAdsSdk {
public:
    static constexpr std::string_view TypeName = "IAdsSdk";
    virtual ~IAdsSdk() = default;
    virtual Engine::Core::Routine Initialize(int32_t age, const std::string& userId) = 0;
};

}  // namespace Game::Abstraction
