#pragma once
// A classroom's progression.
#include <cstdint>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/Station/IStudentStationState.h"

namespace Game::Abstraction::Station {

class IClassroomState : public virtual IStudentStationState {
public:
    static constexpr std::string_view TypeName = "IClassroomState";
    // The new level and whether it is a major level.
    virtual Engine::Core::Event<int32_t, bool>& LevelChanged() = 0;
    virtual Engine::Core::Event<>& SuccessChangeReduces() = 0;
    virtual int32_t Level() const = 0;
};

}  // namespace Game::Abstraction::Station
