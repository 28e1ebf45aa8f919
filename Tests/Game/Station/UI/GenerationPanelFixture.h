#pragma once
// Generation rooms for the track panel's tests, each on its own state component in a headless
// UI scene with a bank that keeps balances (gold and points). "Room" has tracks A (three
// levels: the free first, then 15 and 25 gold, adding 10, 20 and 30), B (5 gold, then 9 gold
// behind a gate of 100 points) and C (7 gold); "Small" has one track of one level, at its
// maximum from the start. The host screen's layout is the test's (Includes of the shipped
// layouts).
#include <memory>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Game/Core/CoreTestSupport.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Core.UI/ShellPartsFixture.h"
#include "Game/RegisterTypes.h"
#include "Game/Station/Data/GenerationStationData.h"
#include "Game/Station/State/GenerationStationState.h"
#include "Game/Support/FakeBank.h"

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
     {"upgradeName": "Only", "levels": [{"upgradeCost": 0, "upgradeAmount": 2}]}]}}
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
              room = &State(s, "Room");
              small = &State(s, "Small");
              if (more) more(s);
          }) {
        room->Initialize();
        small->Initialize();
        gold = Resource("Gold");
        points = Resource("Points");
    }
    static Game::Abstraction::IResource* Resource(const std::string& name) {
        return RoomDatabase().Find<Game::Core::Data::ResourceData>(name);
    }
    static Game::Station::State::GenerationStationState& State(ShellParts::ShellPartsScene& s, const std::string& data) {
        auto& o = s.Inactive(data);
        auto& state = o.AddComponent<Game::Station::State::GenerationStationState>();
        state.SetStationData(RoomDatabase().Find<Game::Station::Data::GenerationStationData>(data));
        o.SetActive(true);
        return state;
    }

    GameTestSupport::FakeBank* bank = nullptr;
    Game::Station::State::GenerationStationState* room = nullptr;
    Game::Station::State::GenerationStationState* small = nullptr;
    Game::Abstraction::IResource* gold = nullptr;
    Game::Abstraction::IResource* points = nullptr;
    ShellParts::ShellPartsScene ui;
};

}  // namespace GenerationPanelTests
