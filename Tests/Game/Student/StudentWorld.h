#pragma once
// A corridor of the academy for the student tests: cells (0, 0) to (8, 0) are walkable; the
// spawn path runs from (0, 0) to (3, 0) and the exit path from (6, 0) to (8, 0). The scene has
// the map, the student manager and stand-ins for the game loop, the stations, the save service
// and the spawn interval.
#include <string>

#include "Game/Map/MapTestSupport.h"
#include "Game/Student/StudentManager.h"
#include "Game/Student/StudentTestSupport.h"

namespace StudentTests {

inline nlohmann::json Corridor() {
    auto map = MapTests::DataMap(1, 9, 8, 0);  // one column, rows 0..8 are x 8..0
    auto& path = MapTests::AddLayer(map, "Path");
    for (auto& cell : path) cell = 1;
    return map;
}

inline std::string StudentObjects(float interval, bool runLoop, bool listen = true) {
    return R"({"name": "Stand-ins", "components": [
        {"type": "StudentFakeGameManager", "runLoop": )" +
           std::string(runLoop ? "true" : "false") + R"(, "listen": )" + (listen ? "true" : "false") + R"(},
        {"type": "StudentFakeSpawnInterval", "interval": )" +
           std::to_string(interval) + R"(},
        {"type": "StudentFakeStationManager"}, {"type": "StudentFakeSaveGame"}]},
      {"name": "Students", "components": [
        {"type": "StudentManager", "spawnPath": [[0, 0], [1, 0], [3, 0]], "exitPath": [[6, 0], [8, 0]]}]})";
}

class StudentWorld : public MapTests::World {
public:
    explicit StudentWorld(float interval = 2, bool runLoop = false, bool listen = true)
        : World((RegisterFakes(), Corridor()), -2, 11, StudentObjects(interval, runLoop, listen)) {
        auto* scene = app.CurrentScene();
        students = scene->FindFirst<Game::Student::StudentManager>();
        game = scene->FindFirst<FakeGameManager>();
        spawn = scene->FindFirst<FakeSpawnInterval>();
        stations = scene->FindFirst<FakeStationManager>();
        save = scene->FindFirst<FakeSaveGame>();
        driver = &scene->CreateObject("Driver").AddComponent<Framework::Core::BaseComponent<>>();
    }

    // The game's initialisation, as far as the map and the students go; then GameInitialized.
    void Initialize(bool startGame = true) {
        bool done = false;
        driver->StartRoutine([](StudentWorld* w, bool* d) -> Engine::Core::Routine {
            co_await w->manager->Initialize();
            co_await w->students->Initialize();
            *d = true;
        }(this, &done));
        for (int i = 0; i < 10 && !done; ++i) app.StepFrames(1);
        EXPECT_TRUE(done);
        if (startGame) game->GameInitialized().Raise();
    }

    // Steps frames of exactly `delta` seconds of game time.
    void Step(float delta, int frames = 1) {
        app.SetTimeScale(delta * 3);
        for (int i = 0; i < frames; ++i) app.Step(1.0 / 3.0);
    }

    Game::Student::StudentManager* students = nullptr;
    FakeGameManager* game = nullptr;
    FakeSpawnInterval* spawn = nullptr;
    FakeStationManager* stations = nullptr;
    FakeSaveGame* save = nullptr;
    Framework::Core::BaseComponent<>* driver = nullptr;
};

}  // namespace StudentTests
