#pragma once
// One generation track at run time: the levels bought, the level the next purchase buys, and
// the tuition bonus of the bought levels, held as an Add modification of the station's reward
// stat ("level_upgrade_{index}").
#include <cstdint>
#include <string>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IResource.h"
#include "Game/Core/Stats/StatModification.h"
#include "Game/Station/Progression/GenerationStationUpgradePreset.h"

namespace Game::Station::Progression {

class ActiveGenerationStationUpgrade {
public:
    ActiveGenerationStationUpgrade(const GenerationStationUpgradePreset& preset, int32_t index,
                                   Abstraction::IResource* costResource, Abstraction::IResource* pointResource);
    ActiveGenerationStationUpgrade(const ActiveGenerationStationUpgrade&) = delete;
    ActiveGenerationStationUpgrade& operator=(const ActiveGenerationStationUpgrade&) = delete;

    Engine::Core::Event<ActiveGenerationStationUpgrade*>& LevelChanged() { return levelChanged; }

    // Buys the next level: the point gate (points held, not spent), the charge of its cost with
    // the reason stationId + "_LevelUp", its tuition, its point bonus. False when at the last
    // level, short of points, or refused by the bank; nothing changes then.
    bool TryLevelUp(Abstraction::IBank& bank, const std::string& stationId);
    // The level kept within [0, levels]; the bonus becomes that of the first `level` levels.
    void SetLevel(int32_t level, bool invokeEvent);

    const std::string& Name() const { return preset->Name(); }
    Core::Stats::StatModification& Modification() { return modification; }
    int32_t CurrentLevel() const { return currentLevel; }
    int32_t LevelCount() const { return static_cast<int32_t>(preset->Levels().size()); }
    bool IsMax() const { return currentLevel == LevelCount(); }
    uint32_t Reward() const { return static_cast<uint32_t>(modification.Value()); }
    // The picture of the last bought level (the first level's before any purchase); null for a
    // track without levels.
    Engine::Render::Sprite* Icon() const;
    const GenerationStationLevel& NextUpgrade() const { return nextUpgrade; }
    int32_t Index() const { return index; }
    Abstraction::IResource* CostResource() const { return costResource; }
    Abstraction::IResource* PointResource() const { return pointResource; }

private:
    const GenerationStationUpgradePreset* preset;
    Core::Stats::StatModification modification;
    Abstraction::IResource* costResource;
    Abstraction::IResource* pointResource;
    Engine::Core::Event<ActiveGenerationStationUpgrade*> levelChanged;
    int32_t currentLevel = 0;
    GenerationStationLevel nextUpgrade;
    int32_t index;
};

}  // namespace Game::Station::Progression
