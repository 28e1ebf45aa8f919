#pragma once
// The dog-mess service: spawn, count and clean mess, position check, the cleaning-robot
// station and robot state, camera focus.
#include <cstdint>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Game/Abstraction/MapCell.h"
#include "Game/Abstraction/PoopType.h"

namespace Game::Abstraction {

class IPoopManager {
public:
    static constexpr std::string_view TypeName = "IPoopManager";
    virtual ~IPoopManager() = default;
    virtual Engine::Core::Event<>& PoopCountChanged() = 0;
    // Where the mess was.
    virtual Engine::Core::Event<Engine::Core::Vec3>& PoopCleaned() = 0;
    virtual Engine::Core::Event<>& VodizadezarStateChanged() = 0;
    virtual Engine::Core::Event<>& VodizadezarStationUnlocked() = 0;
    virtual bool ValidatePosition(Engine::Core::Vec3Int gridPosition) = 0;
    virtual void Focus() = 0;
    virtual void SpawnPoop(const MapCell& cell, float creationTime, PoopType type, bool notify) = 0;
    virtual int32_t PoopCount() const = 0;
    virtual bool HaveVodizadezar() const = 0;
    virtual bool IsVodizadezarStationUnlocked() const = 0;
    virtual uint32_t PoopsCreated() const = 0;
    virtual uint32_t PoopsCleaned() const = 0;
};

}  // namespace Game::Abstraction
