#pragma once
// How much of the academy the map shows: the level starts at 1 when the save is restored and
// rises by one at every unlock of a main station whose first seat is bought (its data counts
// for map progress). Each level shows a picture state of the map file (MapLoader's): the six
// picture layers painted whole, and the camera's bounds.
#include <cstdint>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Abstraction/IMapProgression.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Abstraction/ITilemapManager.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Map/MapLoader.h"
#include "Game/Map/MapPictureState.h"

namespace Game::Map {

class MapProgression final : public Framework::Core::BaseComponent<Abstraction::IMapProgression>,
                             public Abstraction::IMapProgression,
                             public Abstraction::ISaveGameEntity {
public:
    static constexpr const char* SaveId = "MapProgression";

    template <class V>
    void Fields(V& v) {
        v.Required("tilemapManager", tilemapManager);
        v("mapLoader", mapLoader);
    }

    // Raised once by the restore, with the restored level.
    Engine::Core::Event<uint32_t>& DataLoaded() override { return dataLoaded; }
    // After every change of the level.
    Engine::Core::Event<uint32_t>& MapProgressionChanged() override { return mapProgressionChanged; }
    // 0 until the restore, at least 1 from then on.
    uint32_t Progression() const override { return progression; }

    void SaveState() override;
    // Without a record the level is 1.
    void RestoreState() override;
    int32_t SaveStatePriority() const override { return 6; }

    // Nothing when the level is the current one; otherwise the level, its state applied whole
    // and MapProgressionChanged.
    void UpdateProgression(uint32_t level);
    const MapPictureState* SelectedState() const { return selectedState; }
    // For states given in code (tests); otherwise the map loader's are read at the restore.
    void SetStates(std::vector<MapPictureState> states);

protected:
    void OnCreated() override;
    void OnDestroyed() override { subscriptions.Clear(); }

private:
    const MapPictureState* GetMapState();
    void ApplyState(const MapPictureState& state);
    void LoadStates();

    Abstraction::ITilemapManager* tilemapManager = nullptr;
    MapLoader* mapLoader = nullptr;
    Abstraction::Station::IStudentStationManager* stationManager = nullptr;
    Abstraction::ISaveGame* saveGame = nullptr;
    Abstraction::ICamera* cam = nullptr;
    // The listed states in ascending levelUp, and the one used once all are passed.
    std::vector<MapPictureState> mapStates;
    int32_t defaultIndex = -1;
    bool statesLoaded = false;
    const MapPictureState* selectedState = nullptr;
    size_t currentIndex = 0;
    uint32_t progression = 0;
    Engine::Core::Event<uint32_t> dataLoaded;
    Engine::Core::Event<uint32_t> mapProgressionChanged;
    Engine::Core::Connections subscriptions;
};

}  // namespace Game::Map
