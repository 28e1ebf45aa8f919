/*
 * Describes where a queue starts, where it is entered and how it runs, through getters alone.
 */
#pragma once
// The layout of a station's queue.
#include <string_view>

#include "Engine/Core/Math.h"
#include "Game/Abstraction/Enums.h"

namespace Game::Abstraction::Station {

class IQueueSettings {
public:
    static constexpr std::string_view TypeName = "IQueueSettings";
    virtual ~IQueueSettings() = default;
    // Inside the class the bare name means this getter, so the type is written with Enums.
    virtual Enums::Orientation Orientation() const = 0;
    virtual Engine::Core::Vec3Int QueueStart() const = 0;
    virtual Engine::Core::Vec3Int QueueEntrance() const = 0;
    virtual bool ReverseDirection() const = 0;
    virtual bool HavePatience() const = 0;
};

}  // namespace Game::Abstraction::Station
