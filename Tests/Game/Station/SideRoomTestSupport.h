#pragma once
// A walled square for the side-room tests: cells (-1, -1) to (10, 10) are walkable. The scene
// holds the map, stand-ins for the game loop, the save service and the station manager, a bank
// that keeps balances, and the side rooms of the assets below. Students are made here and walk
// by being put on each of their destinations in turn.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Map/MapTestSupport.h"
#include "Game/Station/AdvancedGenerationStudentStation.h"
#include "Game/Student/Student.h"
#include "Game/Student/StudentTestSupport.h"

namespace SideRoomTests {

using Game::Abstraction::BankTransaction;
using Game::Abstraction::BankTransactionType;
using Game::Abstraction::IResource;
using Engine::Core::Vec3Int;

// Balances by resource; a charge beyond the balance is refused.
class BalanceBank final : public Framework::Core::BaseComponent<Game::Abstraction::IBank>,
                          public Game::Abstraction::IBank {
public:
    template <class V>
    void Fields(V&) {}
    Engine::Core::Event<>& DataLoaded() override { return dataLoaded; }
    Engine::Core::Event<const BankTransaction&, uint64_t>& TransactionPerformed() override { return performed; }
    Engine::Core::Event<const BankTransaction&>& TransactionFailed() override { return failed; }
    Engine::Core::Event<std::span<const BankTransaction>>& TransactionsFailed() override { return batchFailed; }
    bool TryPerformTransaction(const BankTransaction& t) override {
        auto& balance = balances[t.Resource()];
        if (t.Type() == BankTransactionType::Charge) {
            if (balance < t.Value()) return false;
            balance -= t.Value();
        } else {
            balance += t.Value();
        }
        log.push_back(t);
        return true;
    }
    bool TryPerformTransaction(std::span<const BankTransaction> ts) override {
        for (const auto& t : ts)
            if (!TryPerformTransaction(t)) return false;
        return true;
    }
    bool ValidateTransaction(const BankTransaction&) override { return true; }
    bool ValidateTransaction(std::span<const BankTransaction>) override { return true; }
    uint64_t GetResource(IResource* r) override { return balances[r]; }

    std::map<IResource*, uint64_t> balances;
    std::vector<BankTransaction> log;

private:
    Engine::Core::Event<> dataLoaded;
    Engine::Core::Event<const BankTransaction&, uint64_t> performed;
    Engine::Core::Event<const BankTransaction&> failed;
    Engine::Core::Event<std::span<const BankTransaction>> batchFailed;
};

inline nlohmann::json Square() {
    auto map = MapTests::DataMap(12, 12, 10, 10);  // column c, row r is the cell (10 - r, 10 - c)
    for (auto& cell : MapTests::AddLayer(map, "Path")) cell = 1;
    return map;
}

// Gold and points; the shared settings (one seat, a queue of 3, 4 s lessons); three rooms:
// "Generation Room" (tracks A of 10/20/30 tuition and B whose second level needs 100 points),
// "Grooming Station" (a 3 x 3 area from (6, 6), dog cell (5, 5)) and "Bonding Yard" (a path of
// five cells). Every room pays 5 gold a student; the wandering rooms let two students wander.
inline std::string SideRoomAssets(bool groomingUnlocked = true) {
    return std::string(R"({"assets": [
  {"type": "GameplayData", "name": "Tuning", "maxStudentAmount": 5, "studentSpawnInterval": 6,
   "baseDogPoopChance": 7, "studentVisualDefaultZ": -3},
  {"type": "ResourceData", "name": "Gold", "identifier": "gold", "resourceName": "Gold"},
  {"type": "ResourceData", "name": "Points", "identifier": "points", "resourceName": "Points"},
  {"type": "StudentStationSettings", "name": "Side", "startSuccessRate": 100, "maxSeatCount": 1,
   "maxQueueLength": 3, "processingTime": [{"time": 4}]},
  {"type": "GenerationStationData", "name": "Room.Generation", "identifier": "generation_room",
   "stationName": "Generation Room", "unlockedByDefault": true, "haveReward": true, "rewardAmount": 5,
   "rewardResource": "Gold", "stationSettings": "Side", "overrideMaxSeats": true, "maxSeatCount": 2,
   "seatSettings": {"type": "Custom", "seatsPositions": [[1, 1], [1, 2]]},
   "queueSettings": {"queueStart": [3, 1]},
   "seatUnlock": {"costResource": "Gold", "levels": [{"cost": 0}, {"cost": 40}]},
   "processingTimeUpgrade": {"costResource": "Gold", "processingTimeUpgrade": -1, "levels": [{"cost": 7}]},
   "generationStationUpgrade": {"costResource": "Gold", "pointsResource": "Points", "upgradePresets": [
     {"upgradeName": "A", "levels": [{"upgradeCost": 0, "upgradeAmount": 10}, {"upgradeCost": 15, "upgradeAmount": 20},
                                     {"upgradeCost": 25, "upgradeAmount": 30, "pointBonus": 3}]},
     {"upgradeName": "B", "levels": [{"upgradeCost": 5, "upgradeAmount": 4},
                                     {"upgradeCost": 9, "pointCost": 100, "upgradeAmount": 6}]}]}},
  {"type": "AdvancedGenerationStationData", "name": "Room.Grooming", "identifier": "grooming_station",
   "stationName": "Grooming Station", "unlockedByDefault": )") +
           (groomingUnlocked ? "true" : "false") + R"(, "haveReward": true, "rewardAmount": 5,
   "rewardResource": "Gold", "stationSettings": "Side",
   "seatSettings": {"type": "Custom", "seatsPositions": [[9, 9]]},
   "queueSettings": {"queueStart": [9, 7], "orientation": "Vertical", "reverseDirection": true},
   "pathSettings": {"queueExitPath": [[6, 5]]},
   "startPosition": [6, 8], "width": 3, "height": 3,
   "entranceQueueSettings": {"queueStart": [4, 5], "havePatience": true},
   "entranceQueueLength": 2, "maxStudents": 2, "wanderProcessingTime": 9,
   "seatUnlock": {"costResource": "Gold", "levels": [{"cost": 30}]},
   "processingTimeUpgrade": {"costResource": "Gold", "processingTimeUpgrade": -1, "levels": [{"cost": 1}]},
   "queueProcessingTimeUpgrade": {"costResource": "Gold", "processingTimeUpgrade": 3, "levels": [{"cost": 10}]},
   "generationStationUpgrade": {"costResource": "Gold", "upgradePresets": [
     {"upgradeName": "Brush", "levels": [{"upgradeCost": 0, "upgradeAmount": 1}]}]}},
  {"type": "AdvancedGenerationStationData", "name": "Room.Yard", "identifier": "bonding_yard",
   "stationName": "Bonding Yard", "unlockedByDefault": true, "haveReward": true, "rewardAmount": 5,
   "rewardResource": "Gold", "stationSettings": "Side",
   "seatSettings": {"type": "Custom", "seatsPositions": [[0, 9]]},
   "queueSettings": {"queueStart": [2, 9]},
   "startPosition": [0, 5], "width": 1, "height": 5,
   "entranceQueueSettings": {"queueStart": [-1, 3], "reverseDirection": true, "havePatience": true},
   "entranceQueueLength": 3, "maxStudents": 2, "wanderProcessingTime": 2,
   "seatUnlock": {"costResource": "Gold", "levels": [{"cost": 0}]},
   "generationStationUpgrade": {"costResource": "Gold", "upgradePresets": []}}
]})";
}

// The grooming room's station is a GroomingStation, or with plainWanderer the base wandering
// station over the same data.
inline std::string SideRoomObjects(bool plainWanderer) {
    const std::string groomer = plainWanderer ? "AdvancedGenerationStudentStation" : "GroomingStation";
    const std::string dogCell = plainWanderer ? "" : R"(, "putDogPosition": [5, 5])";
    return R"({"name": "Stand-ins", "components": [
        {"type": "StudentFakeGameManager"}, {"type": "StudentFakeSaveGame"},
        {"type": "StudentFakeStationManager"}, {"type": "SideRoomBank"}]},
      {"name": "Generation", "components": [
        {"type": "GenerationStationState", "stationData": "Room.Generation"},
        {"type": "StudentStation", "state": "Generation#GenerationStationState"}]},
      {"name": "Grooming", "components": [
        {"type": "AdvancedGenerationStationState", "stationData": "Room.Grooming"},
        {"type": ")" +
           groomer + R"(", "state": "Grooming#AdvancedGenerationStationState")" + dogCell + R"(}]},
      {"name": "Site", "active": false},
      {"name": "Construction", "components": [
        {"type": "StationUnderConstruction", "mainContainer": "Site", "station": "Grooming#)" +
           groomer + R"("}]},
      {"name": "Yard", "components": [
        {"type": "AdvancedGenerationStationState", "stationData": "Room.Yard"},
        {"type": "BondingYard", "state": "Yard#AdvancedGenerationStationState",
         "wanderPath": [[0, 5], [1, 5], [2, 5], [3, 5], [4, 5]]}]})";
}

inline bool RegisterSideRoomFakes() {
    StudentTests::RegisterFakes();
    Engine::Assets::TypeRegistry::Instance().RegisterComponent<BalanceBank>("SideRoomBank");
    return true;
}

// Runs the map manager's initialisation (its cells), as the game does before the stations start.
inline void InitializeMap(MapTests::World& world) {
    bool done = false;
    auto* driver = &world.app.CurrentScene()->CreateObject("Driver").AddComponent<Framework::Core::BaseComponent<>>();
    driver->StartRoutine([](MapTests::World* w, bool* d) -> Engine::Core::Routine {
        co_await w->manager->Initialize();
        *d = true;
    }(&world, &done));
    for (int i = 0; i < 10 && !done; ++i) world.app.StepFrames(1);
    EXPECT_TRUE(done);
}

// The student stands on the map's cell, its path finished there.
inline void PlaceOnCell(Game::Map::MapManager& map, Game::Abstraction::Student::IStudent& s, Vec3Int cell) {
    const auto& c = map.MapCells().at(cell);
    s.SetPosition(c.cellCenter);
    s.Path()->LoadState(c, c, {}, {}, 0, true);
}

class SideRoomWorld : public MapTests::World {
public:
    // extraObjects: more scene objects after the rooms (a leading comma included).
    explicit SideRoomWorld(bool groomingUnlocked = true, bool plainWanderer = false,
                           const std::string& extraObjects = {})
        : World((RegisterSideRoomFakes(), Square()), -2, 12, SideRoomObjects(plainWanderer) + extraObjects,
                SideRoomAssets(groomingUnlocked)) {
        auto* scene = app.CurrentScene();
        bank = scene->FindFirst<BalanceBank>();
        save = scene->FindFirst<StudentTests::FakeSaveGame>();
        game = scene->FindFirst<StudentTests::FakeGameManager>();
        stations = scene->FindFirst<StudentTests::FakeStationManager>();
        InitializeMap(*this);
    }

    template <class T>
    T* Find(const std::string& object) {
        return app.CurrentScene()->Find(object)->GetComponent<T>();
    }
    IResource* Resource(const std::string& name) { return assets->Find<Game::Core::Data::ResourceData>(name); }

    // A student standing on a cell, in the station's care, with a scene object (its picture's
    // transform) unless told otherwise.
    Game::Student::Student* MakeStudent(Vec3Int cell, bool pictured = true) {
        auto& s = students.emplace_back(std::make_unique<Game::Student::Student>(static_cast<int32_t>(students.size()), nullptr));
        s->SetState(Game::Abstraction::Student::StudentState::MovingToStation);
        if (pictured) s->SetTransform(&app.CurrentScene()->CreateObject("Student picture").GetTransform());
        Place(s.get(), cell);
        return s.get();
    }
    void Place(Game::Student::Student* s, Vec3Int cell) { PlaceOnCell(*manager, *s, cell); }
    // Every student walks to its last destination at once.
    void Walk() {
        for (auto& s : students)
            while (s->DestinationQueue()->Count() > 0) Place(s.get(), s->DestinationQueue()->Dequeue());
    }
    // delta seconds of game time in one frame; then the students walk and the stations work.
    void Tick(float delta, std::initializer_list<Game::Station::StudentStationBase*> working) {
        app.SetTimeScale(delta * 3);
        app.Step(1.0 / 3.0);
        Walk();
        for (auto* s : working) s->DoWork();
    }
    float Now() const { return static_cast<float>(app.GetTime().time); }

    BalanceBank* bank = nullptr;
    StudentTests::FakeSaveGame* save = nullptr;
    StudentTests::FakeGameManager* game = nullptr;
    StudentTests::FakeStationManager* stations = nullptr;
    std::vector<std::unique_ptr<Game::Student::Student>> students;
};

}  // namespace SideRoomTests
