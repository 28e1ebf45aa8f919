/*
 * Adds upgrade levels, looked up by index, to the student station state. UpgradeLevelChanged
 * carries no index, so a listener has to read the levels again through GetUpgradeLevel.
 */
#pragma once
// A generation station's upgrades.
#include <cstdint>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/Station/IStudentStationState.h"

namespace Game::Abstraction::Station {

class IGenerationStationState : public virtual IStudentStationState {
public:
    static constexpr std::string_view TypeName = "IGenerationStationState";
    virtual Engine::Core::Event<>& UpgradeLevelChanged() = 0;
    virtual int32_t GetUpgradeLevel(int32_t index) = 0;
};

}  // namespace Game::Abstraction::Station
