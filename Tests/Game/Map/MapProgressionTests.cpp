// Map progression: the level comes from the save (1 without a record), rises by one with each
// unlock of a main station that counts for map progress, and every change applies the picture
// state of the level (the picture layers repainted whole, the data layers untouched) and its
// camera bounds. The stations' academy-rank bonus follows it.
#include <gtest/gtest.h>

#include "Engine/World/Tile.h"
#include "Engine/World/Tilemap.h"
#include "Game/Map/MapProgression.h"
#include "Game/Map/MapProgressionTrigger.h"
#include "Game/Map/TilemapManager.h"
#include "Game/Station/StationTestSupport.h"

namespace {

using namespace StationTests;
using Game::Abstraction::WorldTileMaps;
using Game::Map::MapPictureState;

// The stations' academy with the real map progression over nine empty tile-map layers and an
// object shown from level 3; the classroom's and the exam's first seats are for sale (only the
// exam's costs anything).
StationWorld::Edit WithMapProgression() {
    return [](Json& assets, Json& scene) {
        for (auto& a : assets["assets"])
            if (a["name"] == "Class" || a["name"] == "Exam") a["unlockedByDefault"] = false;
        auto& services = scene["objects"][0]["components"];
        for (auto it = services.begin(); it != services.end(); ++it)
            if ((*it)["type"] == "StationFakeMapProgression") {
                services.erase(it);
                break;
            }
        Json grid = {{"name", "Grid"}, {"components", Json::parse(R"([{"type": "Grid"}])")}};
        Json refs = Json::array();
        for (const char* name :
             {"Path", "Planning", "Floor", "Walls", "Props1", "Floor2", "Walls2", "Props2", "PoopMap"}) {
            grid["children"].push_back({{"name", name}, {"components", Json::parse(R"([{"type": "Tilemap"}])")}});
            refs.push_back(std::string("Grid/") + name);
        }
        scene["objects"].push_back(grid);
        scene["objects"].push_back(
            {{"name", "Gate"},
             {"components", Json::parse(R"([{"type": "MapProgressionTrigger", "progressionTarget": 3}])")}});
        scene["objects"].push_back({{"name", "Map"},
                                    {"components",
                                     {{{"type", "TilemapManager"}, {"tilemaps", refs}},
                                      {{"type", "MapProgression"}, {"tilemapManager", "Map#TilemapManager"}}}}});
    };
}

struct MapWorld : StationWorld {
    MapWorld() : StationWorld(WithMapProgression()) {
        progression = scene->FindFirst<Game::Map::MapProgression>();
        tilemaps = scene->FindFirst<Game::Map::TilemapManager>();
        progression->SetStates(States({2, 4, 6}));
        progression->DataLoaded().Subscribe([this](uint32_t l) { events.push_back("loaded " + std::to_string(l)); });
        progression->MapProgressionChanged().Subscribe(
            [this](uint32_t l) { events.push_back("changed " + std::to_string(l)); });
    }
    // A state per level-up target, painting one floor tile at (target, 0) and bounds of
    // (target, target + 1); the last is the default.
    std::vector<MapPictureState> States(std::vector<uint32_t> targets) {
        std::vector<MapPictureState> states;
        for (uint32_t t : targets) {
            MapPictureState s;
            s.name = "up to " + std::to_string(t);
            s.levelUp = t;
            s.cameraBounds = {static_cast<int32_t>(t), static_cast<int32_t>(t) + 1};
            Engine::World::TileChangeData cell;
            cell.position = {static_cast<int32_t>(t), 0, 0};
            cell.tile = &tile;
            s.layers.push_back({WorldTileMaps::Floor, {cell}});
            s.layers.push_back({WorldTileMaps::Path, {cell}});  // a data layer: never painted
            states.push_back(std::move(s));
        }
        return states;
    }
    Engine::World::Tilemap* Layer(WorldTileMaps layer) const { return tilemaps->GetTilemap(layer); }

    Game::Map::MapProgression* progression = nullptr;
    Game::Map::TilemapManager* tilemaps = nullptr;
    Engine::World::Tile tile;
    std::vector<std::string> events;
};

TEST(MapProgression, AFirstStartIsLevelOneWithItsStateApplied) {
    MapWorld w;
    w.Initialize();
    EXPECT_EQ(w.progression->Progression(), 0u);
    w.Layer(WorldTileMaps::Walls)->SetTile({9, 9, 0}, &w.tile);
    w.Layer(WorldTileMaps::Path)->SetTile({9, 9, 0}, &w.tile);
    w.progression->RestoreState();
    EXPECT_EQ(w.events, (std::vector<std::string>{"loaded 1", "changed 1"}));
    EXPECT_EQ(w.progression->Progression(), 1u);
    ASSERT_NE(w.progression->SelectedState(), nullptr);
    EXPECT_EQ(w.progression->SelectedState()->levelUp, 2u);
    EXPECT_EQ(w.camera->bounds, (std::vector<std::pair<uint32_t, uint32_t>>{{2, 3}}));
    // The picture layers are repainted whole; the data layers are left as they were.
    EXPECT_FALSE(w.Layer(WorldTileMaps::Walls)->HasTile({9, 9, 0}));
    EXPECT_TRUE(w.Layer(WorldTileMaps::Floor)->HasTile({2, 0, 0}));
    EXPECT_TRUE(w.Layer(WorldTileMaps::Path)->HasTile({9, 9, 0}));
    EXPECT_FALSE(w.Layer(WorldTileMaps::Path)->HasTile({2, 0, 0}));
}

TEST(MapProgression, EachCountedUnlockRaisesTheLevelAndTheStationsBonusFollowsIt) {
    MapWorld w;
    w.Initialize();
    w.progression->RestoreState();
    w.events.clear();
    // The classroom's first seat is free: its unlock does not count.
    ASSERT_TRUE(w.classroom->TryUnlockSeat());
    EXPECT_EQ(w.progression->Progression(), 1u);
    EXPECT_EQ(w.classroom->RewardAmount(), 10u);
    ASSERT_TRUE(w.exam->TryUnlockSeat());
    EXPECT_EQ(w.progression->Progression(), 2u);
    EXPECT_EQ(w.events, std::vector<std::string>{"changed 2"});
    EXPECT_EQ(w.progression->SelectedState()->levelUp, 4u);
    EXPECT_EQ(w.camera->bounds.back(), (std::pair<uint32_t, uint32_t>{4, 5}));
    EXPECT_FALSE(w.Layer(WorldTileMaps::Floor)->HasTile({2, 0, 0}));
    EXPECT_TRUE(w.Layer(WorldTileMaps::Floor)->HasTile({4, 0, 0}));
    // The academy rank rose with it: 25 more tuition.
    EXPECT_EQ(w.classroom->RewardAmount(), 35u);
    w.progression->SaveState();
    EXPECT_EQ(w.save->records.at("MapProgression"), "2");
}

TEST(MapProgression, ARestoredLevelSkipsThePassedStatesAndBeyondTheLastTakesTheDefault) {
    struct Case {
        const char* saved;
        uint32_t level;
        uint32_t levelUp;
    };
    for (const Case c : {Case{"3", 3, 4}, Case{"5", 5, 6}, Case{"6", 6, 6}, Case{"40", 40, 6}, Case{"0", 1, 2}}) {
        MapWorld w;
        w.Initialize();
        w.save->records["MapProgression"] = c.saved;
        w.progression->RestoreState();
        EXPECT_EQ(w.progression->Progression(), c.level) << c.saved;
        ASSERT_NE(w.progression->SelectedState(), nullptr);
        EXPECT_EQ(w.progression->SelectedState()->levelUp, c.levelUp) << c.saved;
        EXPECT_EQ(w.classroom->RewardAmount(), 10u + 25u * (c.level - 1)) << c.saved;
    }
}

TEST(MapProgressionTrigger, AnObjectShowsOnceTheLevelIsReachedAndFiresOnce) {
    struct Case {
        const char* saved;
        bool shownAfterRestore;
        int firedAfterRestore;
    };
    // Restored at or above the target it stays and fires with the restore's change; below it,
    // it hides until the unlock that reaches the target.
    for (const Case c : {Case{"5", true, 1}, Case{"3", true, 1}, Case{"2", false, 0}}) {
        MapWorld w;
        w.Initialize();
        auto* gate = w.scene->Find("Gate");
        auto* trigger = gate->GetComponent<Game::Map::MapProgressionTrigger>();
        int fired = 0;
        trigger->Triggered().Subscribe([&] { ++fired; });
        w.save->records["MapProgression"] = c.saved;
        w.progression->RestoreState();
        EXPECT_EQ(gate->ActiveSelf(), c.shownAfterRestore) << c.saved;
        EXPECT_EQ(fired, c.firedAfterRestore) << c.saved;
        ASSERT_TRUE(w.exam->TryUnlockSeat());
        EXPECT_TRUE(gate->ActiveSelf()) << c.saved;
        EXPECT_EQ(fired, 1) << c.saved;
        w.progression->UpdateProgression(w.progression->Progression() + 1);
        EXPECT_EQ(fired, 1) << c.saved;
    }
}

}  // namespace
