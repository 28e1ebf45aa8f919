#pragma once
// Generation rooms for the track panel's tests, each on its own state component in a headless
// UI scene with a bank that keeps balances (gold and points). "Room" has tracks A (three
// levels: the free first, then 15 and 25 gold, adding 10, 20 and 30), B (5 gold, then 9 gold
// behind a gate of 100 points) and C (7 gold); "Small" has one track of one level, at its
// maximum from the start; "Wander" is a room whose students wander first, with its rows' names.
// The station manager lists two side rooms, unlocked as a test sets them. The host screen's
// layout is the test's (Includes of the shipped layouts).
#include <memory>
#include <string>
#include <type_traits>

#include "Engine/Assets/AssetDatabase.h"
#include "Game/Core.UI/ShellPartsFixture.h"
#include "Game/Core/CoreTestSupport.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/RegisterTypes.h"
#include "Game/Station/Data/GenerationStationData.h"
#include "Game/Station/State/AdvancedGenerationStationState.h"
#include "Game/Station/State/GenerationStationState.h"
#include "Game/Support/FakeBank.h"
#include "Game/Support/FakeStation.h"
#include "Game/Support/FakeStationManager.h"

namespace GenerationPanelTests {

inline const char* RoomAssets() {
    return R"({"assets": [
  {"type": "ResourceData", "name": "Gold", "identifier": "gold", "resourceName": "Gold"},
  {"type": "ResourceData", "name": "Points", "identifier": "points", "resourceName": "Points"},
  {"type": "StudentStationSettings", "name": "Side", "startSuccessRate": 100, "maxSeatCount": 1,
   "maxQueueLength": 3, "processingTime": [{"time": 4}]},
  {"type": "GenerationStationData", "name": "Room", "identifier": "room", "stationName": "Generation Room",
   "unlockedByDefault": true, "haveReward": true, "rewardAmount": 5, "rewardResource": "Gold",
   "stationSettings": "Side", "seatSettings": {"type": "Custom", "seatsPositions": [[1, 1]]},
   "queueSettings": {"queueStart": [3, 1]}, "seatUnlock": {"costResource": "Gold", "levels": [{"cost": 0}]},
   "generationStationUpgrade": {"costResource": "Gold", "pointsResource": "Points", "upgradePresets": [
     {"upgradeName": "A", "levels": [
       {"upgradeCost": 0, "upgradeAmount": 10, "icon": "Art/UI/Generation/brushing_drills_1.svg"},
       {"upgradeCost": 15, "upgradeAmount": 20, "icon": "Art/UI/Generation/brushing_drills_2.svg"},
       {"upgradeCost": 25, "upgradeAmount": 30, "icon": "Art/UI/Generation/brushing_drills_3.svg"}]},
     {"upgradeName": "B", "levels": [
       {"upgradeCost": 5, "upgradeAmount": 4, "icon": "Art/UI/Generation/agility_course_1.svg"},
       {"upgradeCost": 9, "pointCost": 100, "upgradeAmount": 6, "icon": "Art/UI/Generation/agility_course_2.svg"}]},
     {"upgradeName": "C", "levels": [{"upgradeCost": 7, "upgradeAmount": 5}]}]}},
  {"type": "GenerationStationData", "name": "Small", "identifier": "small", "stationName": "Small Room",
   "unlockedByDefault": true, "haveReward": true, "rewardAmount": 3, "rewardResource": "Gold",
   "stationSettings": "Side", "seatSettings": {"type": "Custom", "seatsPositions": [[1, 1]]},
   "queueSettings": {"queueStart": [3, 1]}, "seatUnlock": {"costResource": "Gold", "levels": [{"cost": 0}]},
   "generationStationUpgrade": {"costResource": "Gold", "pointsResource": "Points", "upgradePresets": [
     {"upgradeName": "Only", "levels": [{"upgradeCost": 0, "upgradeAmount": 2}]}]}},
  {"type": "AdvancedGenerationStationData", "name": "Wander", "identifier": "wander", "stationName": "Wander Room",
   "unlockedByDefault": true, "haveReward": true, "rewardAmount": 4, "rewardResource": "Gold",
   "stationSettings": "Side", "seatSettings": {"type": "Custom", "seatsPositions": [[1, 1]]},
   "queueSettings": {"queueStart": [3, 1]}, "seatUnlock": {"costResource": "Gold", "levels": [{"cost": 0}]},
   "processingTimeUpgrade": {"costResource": "Gold", "processingTimeUpgrade": -1, "levels": [{"cost": 12}]},
   "queueProcessingTimeUpgrade": {"costResource": "Gold", "processingTimeUpgrade": -2, "levels": [{"cost": 30}]},
   "entranceQueueSettings": {"queueStart": [4, 5]}, "entranceQueueLength": 2, "maxStudents": 2,
   "wanderProcessingTime": 9, "processingTimeLabelText": "Brushing time", "wanderingTimeLabelText": "Sniffing time",
   "generationStationUpgrade": {"costResource": "Gold", "pointsResource": "Points", "upgradePresets": [
     {"upgradeName": "Brush", "levels": [{"upgradeCost": 0, "upgradeAmount": 1}, {"upgradeCost": 8, "upgradeAmount": 1}]}]}}
]})";
}

// The assets, loaded once for every test (the types registered first).
inline Engine::Assets::AssetDatabase& RoomDatabase() {
    static std::unique_ptr<Engine::Assets::AssetDatabase> assets = [] {
        Game::RegisterTypes();
        return CoreTests::LoadAssets(RoomAssets());
    }();
    return *assets;
}

// A UI scene with the bank and the rooms' states (initialised), the host screen on `body`.
struct RoomScene {
    explicit RoomScene(const std::string& body, const std::function<void(ShellParts::ShellPartsScene&)>& more = {})
        : ui(body, [this, more](ShellParts::ShellPartsScene& s) {
              bank = &s.Service<GameTestSupport::FakeBank>("Bank");
              stations = &s.Service<GameTestSupport::FakeStationManager>("Stations");
              for (auto* side : {&sideA, &sideB}) stations->sideStations.push_back(side);
              room = &State<Game::Station::State::GenerationStationState>(s, "Room");
              small = &State<Game::Station::State::GenerationStationState>(s, "Small");
              wander = &State<Game::Station::State::AdvancedGenerationStationState>(s, "Wander");
              if (more) more(s);
          }) {
        room->Initialize();
        small->Initialize();
        wander->Initialize();
        gold = Resource("Gold");
        points = Resource("Points");
    }
    static Game::Abstraction::IResource* Resource(const std::string& name) {
        return RoomDatabase().Find<Game::Core::Data::ResourceData>(name);
    }
    template <class S>
    static S& State(ShellParts::ShellPartsScene& s, const std::string& data) {
        auto& o = s.Inactive(data);
        auto& state = o.AddComponent<S>();
        using D = std::remove_pointer_t<decltype(state.FullData())>;
        state.SetStationData(RoomDatabase().Find<D>(data));
        o.SetActive(true);
        return state;
    }

    // Before the scene, which holds the manager that lists them.
    GameTestSupport::FakeStationWithState sideA{"Side A"}, sideB{"Side B"};
    GameTestSupport::FakeBank* bank = nullptr;
    GameTestSupport::FakeStationManager* stations = nullptr;
    Game::Station::State::GenerationStationState* room = nullptr;
    Game::Station::State::GenerationStationState* small = nullptr;
    Game::Station::State::AdvancedGenerationStationState* wander = nullptr;
    Game::Abstraction::IResource* gold = nullptr;
    Game::Abstraction::IResource* points = nullptr;
    ShellParts::ShellPartsScene ui;
};

}  // namespace GenerationPanelTests
