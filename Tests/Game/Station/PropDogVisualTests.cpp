// The roaming prop dog on a seeded source: its waits (the interval, or a random 3 to 30 s), its
// walk at half a unit a second to the cell its owner hands out, a request answered with its own
// cell, the owner's placing and sending, and a dog asked to move before it was initialised.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Engine/Assets/SceneLoader.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Core/CoreTestSupport.h"
#include "Game/Station/Visuals/PropDogVisual.h"

namespace {

using Engine::Core::Vec3;
using Engine::Core::Vec3Int;
using Game::Abstraction::CellFloor;
using Game::Abstraction::MapCell;
using Game::Station::Visuals::PropDogVisual;

constexpr const char* DogAssets = R"({"assets": [{"type": "AnimatorController", "name": "DogClips",
  "defaultState": "Idle",
  "parameters": [{"name": "Direction", "type": "Float"}, {"name": "IsWalking", "type": "Bool"}],
  "states": [{"name": "Idle", "clip": {"length": 1, "loop": true}}, {"name": "Walk", "clip": {"length": 1, "loop": true}}]}]})";

// The dog's sprite sits on a child, as the shipped dogs have it, so its depth can move alone.
constexpr const char* DogScene = R"({"name": "Dogs", "objects": [{"name": "Dog", "components": [
    {"type": "Animator", "controller": "DogClips"},
    {"type": "PropDogVisual", "spriteRenderer": "Dog/Sprite#SpriteRenderer", "animator": "Dog#Animator"}],
  "children": [{"name": "Sprite", "components": [{"type": "SpriteRenderer"}]}]}]})";

// Cells one unit apart along x, their centres at (x, 0, 0.5).
MapCell Cell(int x, CellFloor floor = CellFloor::FirstFloor) {
    return MapCell(Vec3Int{x, 0, 0}, Vec3{static_cast<float>(x), 0, 0.5f}, true, floor, true, 0);
}

class DogYard {
public:
    explicit DogYard(uint64_t seed = 11) : app(Options(seed)) {
        assets = CoreTests::LoadAssets(DogAssets);
        Engine::Assets::SceneLoader loader(*assets, {});
        app.AdoptScene(loader.LoadText(app, DogScene, "Dogs.json"));
        dog = app.CurrentScene()->FindFirst<PropDogVisual>();
    }

    static Engine::Core::Application::Options Options(uint64_t seed) {
        Engine::Core::Application::Options o;
        o.random = std::make_unique<Engine::Core::Random>(seed);
        return o;
    }

    // The owner's request: the next of `answers` (then the last one again), each call recorded.
    PropDogVisual::RequestTargetCell Owner() {
        return [this](const MapCell& current) {
            asked.push_back(current.cellId.x);
            const MapCell next = answers[std::min(asked.size(), answers.size()) - 1];
            return next;
        };
    }

    void Run(float seconds) { app.StepFrames(static_cast<int>(std::lround(seconds * 60)), 1.0 / 60.0); }
    Vec3 At() const { return dog->GetTransform().Position(); }
    bool Walking() const { return dog->AnimatorOf()->GetBool(PropDogVisual::IsWalking); }

    Engine::Core::Application app;
    std::unique_ptr<Engine::Assets::AssetDatabase> assets;
    PropDogVisual* dog = nullptr;
    std::vector<MapCell> answers{Cell(3)};
    std::vector<int> asked;
};

}  // namespace

TEST(PropDog, StandsItsIntervalThenWalksHalfAUnitASecondToTheCellItIsGivenAndStandsThere) {
    DogYard yard;
    yard.dog->Initialize(Cell(1), yard.Owner(), 4);
    yard.dog->Initialize(Cell(1), yard.Owner(), 4);  // the first wait is the stored interval: 4 s
    EXPECT_EQ(yard.At(), Cell(1).cellCenter);
    EXPECT_TRUE(yard.dog->Object().ActiveSelf());

    yard.Run(3.9f);
    EXPECT_TRUE(yard.asked.empty());
    EXPECT_FALSE(yard.Walking());
    yard.Run(0.2f);
    ASSERT_EQ(yard.asked, std::vector<int>{1});
    EXPECT_EQ(yard.dog->TargetCell().cellId, Cell(3).cellId);
    EXPECT_EQ(yard.dog->LookDirection(), (Vec3{1, 0, 0}));
    EXPECT_TRUE(yard.Walking());

    yard.Run(2.0f);  // one unit of the two
    EXPECT_NEAR(yard.At().x, 2, 0.1f);
    EXPECT_FLOAT_EQ(yard.At().z, 0.5f);
    yard.Run(2.1f);
    EXPECT_EQ(yard.At(), Cell(3).cellCenter);  // snapped to the centre
    EXPECT_EQ(yard.dog->CurrentCell().cellId, Cell(3).cellId);
    EXPECT_TRUE(yard.dog->ReachedTarget());
    EXPECT_FALSE(yard.Walking());
    // The next wait was set at the request and counts only while the dog stands.
    const float wait = yard.dog->MoveCounter();
    EXPECT_GT(wait, 3.8f);
    EXPECT_LE(wait, 4.0f);
    yard.answers.push_back(Cell(1));
    yard.Run(wait - 0.05f);
    EXPECT_EQ(yard.asked.size(), 1u);
    yard.Run(0.1f);
    EXPECT_EQ(yard.asked, (std::vector<int>{1, 3}));
}

TEST(PropDog, ARequestAnsweredWithItsOwnCellKeepsItStandingAndAsksAgainNextFrame) {
    DogYard yard;
    yard.answers = {Cell(1), Cell(1), Cell(1), Cell(2)};
    yard.dog->Initialize(Cell(1), yard.Owner(), 2);
    yard.dog->Initialize(Cell(1), yard.Owner(), 2);
    yard.Run(2.0f + 1.0f / 60);
    const size_t first = yard.asked.size();
    ASSERT_EQ(first, 1u);
    yard.Run(2.0f / 60);  // no new wait: one request a frame
    EXPECT_EQ(yard.asked.size(), 3u);
    EXPECT_FALSE(yard.Walking());
    EXPECT_EQ(yard.At(), Cell(1).cellCenter);
    yard.Run(1.0f / 60);
    EXPECT_EQ(yard.asked.size(), 4u);
    EXPECT_EQ(yard.dog->TargetCell().cellId, Cell(2).cellId);
    EXPECT_TRUE(yard.Walking());
}

TEST(PropDog, AnIntervalOfZeroDrawsEachWaitFromThreeToThirtySeconds) {
    // Across seeds: the first request comes within the bounds and the draws differ.
    std::vector<float> firstWaits;
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        DogYard yard(seed);
        yard.dog->Initialize(Cell(1), yard.Owner(), 0);
        const float wait = yard.dog->MoveCounter();
        EXPECT_GE(wait, PropDogVisual::MinRandomInterval);
        EXPECT_LE(wait, PropDogVisual::MaxRandomInterval);
        yard.Run(wait - 0.05f);
        EXPECT_TRUE(yard.asked.empty());
        yard.Run(0.1f);
        EXPECT_EQ(yard.asked.size(), 1u);
        const float next = yard.dog->MoveCounter();
        EXPECT_GE(next, PropDogVisual::MinRandomInterval - 0.1f);
        EXPECT_LE(next, PropDogVisual::MaxRandomInterval);
        firstWaits.push_back(wait);
    }
    std::sort(firstWaits.begin(), firstWaits.end());
    EXPECT_LT(firstWaits.front() + 1, firstWaits.back());
}

TEST(PropDog, PlacedItWaitsWithoutMovingAndSentItWalksThereAndStopsForGood) {
    DogYard yard;
    yard.dog->Initialize(Cell(1), yard.Owner(), 1);
    yard.dog->SetPosition(Cell(5, CellFloor::SecondFloor), Vec3{0, -1, 0}, 0.5f);
    EXPECT_EQ(yard.At(), Cell(5).cellCenter);
    EXPECT_FALSE(yard.dog->UpdateMovement());
    EXPECT_FLOAT_EQ(yard.dog->MoveCounter(), 0.5f);
    EXPECT_EQ(yard.dog->LookDirection(), (Vec3{0, -1, 0}));
    EXPECT_EQ(yard.dog->Sprite()->SortingOrder(),
              PropDogVisual::SortingOrderOf(CellFloor::SecondFloor));  // drawn over the floor it stands on
    yard.dog->SetPosition(Vec3{5, 2, 0}, Vec3{}, 0);  // a zero look keeps the way it faces
    EXPECT_EQ(yard.dog->LookDirection(), (Vec3{0, -1, 0}));
    yard.Run(5);
    EXPECT_TRUE(yard.asked.empty());
    EXPECT_EQ(yard.At(), (Vec3{5, 2, 0}));

    yard.dog->SetTargetPosition(Cell(6));  // from where it stands, not from its cell
    EXPECT_TRUE(yard.dog->UpdateMovement());
    const Vec3 look = yard.dog->LookDirection();
    EXPECT_NEAR(look.x, 1 / std::sqrt(5.0f), 1e-5f);
    EXPECT_NEAR(look.y, -2 / std::sqrt(5.0f), 1e-5f);
    yard.Run(5);
    EXPECT_EQ(yard.At(), Cell(6).cellCenter);
    EXPECT_FALSE(yard.dog->UpdateMovement());
    EXPECT_TRUE(yard.asked.empty());  // the owner is never asked on the way or after

    // Hidden before it arrives: the pending stop is forgotten, so shown again it keeps roaming.
    yard.dog->SetTargetPosition(Cell(9));
    yard.dog->SetActive(false);
    EXPECT_FALSE(yard.dog->Object().ActiveSelf());
    yard.dog->SetActive(true);
    yard.Run(6.1f);  // three units, then its wait of 0 is over at once
    EXPECT_TRUE(yard.dog->UpdateMovement());
    EXPECT_EQ(yard.asked, std::vector<int>{9});
}

TEST(PropDog, TheSpriteTakesTheDepthAndADogNeverInitialisedLogsWhenItWouldAskForACell) {
    DogYard yard;
    yard.dog->SetZPosition(2);
    EXPECT_EQ(yard.dog->Sprite()->GetTransform().LocalPosition(), (Vec3{0, 0, 2}));
    EXPECT_EQ(yard.dog->GetTransform().LocalPosition(), (Vec3{}));

    Engine::Core::LogCapture log;
    yard.dog->SetActive(true);
    yard.Run(0.1f);
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Error, "Prop dog visuals was not initialized"));
    EXPECT_EQ(yard.At(), (Vec3{}));
}
