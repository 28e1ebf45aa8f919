#pragma once
// The region the game scene plays: its identifier and name, and its progress from Fresh
// through Started (at the first GameInitialized) to Finished (when every main and side station
// of the map is completed; counted from the start after the one that began the region).
#include <cstdint>
#include <string>

#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IGameManager.h"
#include "Game/Abstraction/IRegionManager.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Core/Data/GameRegion.h"

namespace Game::Components {

class RegionManager final : public Framework::Core::BaseComponent<Abstraction::IRegionManager>,
                            public Abstraction::IRegionManager,
                            public Abstraction::ISaveGameEntity {
public:
    static constexpr const char* RecordId = "RegionManager";

    template <class V>
    void Fields(V& v) {
        v.Required("region", region);
    }

    Engine::Core::Event<>& RegionStateChanged() override { return regionStateChanged; }
    const Framework::Abstraction::IIdentifier& RegionId() const override;
    const std::string& RegionName() const override;
    Abstraction::RegionState RegionState() const override { return state; }
    // Sets the state and raises RegionStateChanged, when it differs from the current one.
    void ChangeState(Abstraction::RegionState newState);

    void SaveState() override;
    // A saved state outside Fresh..Finished (an edited save) is logged and read as Started.
    void RestoreState() override;
    int32_t SaveStatePriority() const override { return 0; }

    int32_t CompletionTarget() const { return completionTarget; }
    int32_t CurrentCompleted() const { return currentCompleted; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnGameInitialized();
    void OnStationCompleted();

    Core::Data::GameRegion* region = nullptr;
    Abstraction::RegionState state = Abstraction::RegionState::Fresh;
    int32_t completionTarget = 0;
    int32_t currentCompleted = 0;
    Abstraction::ISaveGame* saveGame = nullptr;
    Abstraction::IGameManager* gameManager = nullptr;
    Abstraction::Station::IStudentStationManager* studentStationManager = nullptr;
    Engine::Core::Event<> regionStateChanged;
    Engine::Core::Connection gameInitialized;
    Engine::Core::Connection stationCompleted;
};

}  // namespace Game::Components
