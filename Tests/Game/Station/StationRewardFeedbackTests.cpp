// A station's reward feedback: a popup of the station's reward at the passing student, with the
// tuition sound, for every pass that earns something; nothing for a failure, a student who gave
// up, or a station whose reward is 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Feedback/IResourceGeneratedFeedbackManager.h"
#include "Game/RegisterTypes.h"
#include "Game/Station/Feedback/StationResourceGeneratedFeedback.h"
#include "Game/Support/FakeResource.h"
#include "Game/Support/FakeStation.h"
#include "Game/Support/FakeStationState.h"
#include "Game/Support/FakeStudent.h"

namespace {

using Engine::Core::Vec3;
using Framework::Abstraction::SfxEnum;
using Game::Abstraction::IResource;
using Game::Abstraction::Student::StudentSubState;

// Loads a small scene with a fake station and a recorder in place of the popup manager, then
// checks which popups the reward feedback asks for. Pass gives the student an outcome and raises
// the station's finished event; the feedback component answers with a call to Show, which the
// recorder keeps as a Popup. The reward comes from a RewardingState that the fixture owns and the
// tests change between passes. One test covers the outcomes, the other the component's life from
// its first frames to its removal.
struct Popup {
    Vec3 position;
    IResource* resource;
    uint64_t count;
    SfxEnum sfx;
};

class RecordingPopups final
    : public Framework::Core::BaseComponent<Game::Abstraction::Feedback::IResourceGeneratedFeedbackManager>,
      public Game::Abstraction::Feedback::IResourceGeneratedFeedbackManager {
public:
    std::vector<Popup> shown;
    void Show(Vec3 position, IResource* resource, uint64_t count, SfxEnum sfx) override {
        shown.push_back({position, resource, count, sfx});
    }
};

// Reward and resource are plain fields read at call time, so a test can change the reward without
// rebuilding the scene.
class RewardingState final : public GameTestSupport::FakeStationState {
public:
    uint64_t reward = 0;
    IResource* resource = nullptr;
    uint64_t RewardAmount() const override { return reward; }
    IResource* RewardResource() const override { return resource; }
};

// The type names must match those registered in SetUpTestSuite. The feedback finds its station
// through the parent reference, and its offset of 1.5 on the second axis is what the popup's
// position is checked against.
constexpr const char* RewardScene = R"({"name": "Game", "objects": [
  {"name": "Services", "components": [{"type": "SceneController"}, {"type": "RewardFeedbackTestPopups"}]},
  {"name": "Room", "components": [{"type": "RewardFeedbackTestStation"},
    {"type": "StationResourceGeneratedFeedback", "parent": "Room#RewardFeedbackTestStation",
     "rewardFeedbackOffset": [0, 1.5, 0]}]}
]})";

class StationRewardFeedback : public ::testing::Test {
protected:
    // The loader looks component types up by name, so they are registered before the first fixture
    // is built. Once per suite is enough because the registry is a shared instance.
    static void SetUpTestSuite() {
        Game::RegisterTypes();
        auto& r = Engine::Assets::TypeRegistry::Instance();
        r.RegisterComponent<RecordingPopups>("RewardFeedbackTestPopups");
        r.RegisterComponent<GameTestSupport::FakeStation>("RewardFeedbackTestStation");
    }
    StationRewardFeedback() {
        Engine::Assets::SceneLoader loader(assets, std::filesystem::path(ACADEMY_SOURCE_DATA) / "Scenes");
        app.AdoptScene(loader.LoadText(app, RewardScene, "Scenes/Test.json"));
        popups = app.CurrentScene()->FindFirst<RecordingPopups>();
        station = app.CurrentScene()->FindFirst<GameTestSupport::FakeStation>();
        // The fake station only points at the fixture's state, so the state has to be attached
        // before a pass is raised.
        station->state = &state;
        state.resource = &gold;
        student.position = {4, 2, 0};
    }
    void Pass(StudentSubState outcome) {
        // The outcome is set before the event, since handlers run during Raise and would otherwise
        // see the previous case's outcome.
        student.subState = outcome;
        station->finished.Raise(station, &student);
    }

    Engine::Assets::AssetDatabase assets;
    Engine::Core::Application app;
    // Both pointers refer to components of the scene held by the application; the fixture does not
    // own them.
    RecordingPopups* popups = nullptr;
    GameTestSupport::FakeStation* station = nullptr;
    RewardingState state;
    GameTestSupport::FakeResource gold{"Resource.Gold"};
    GameTestSupport::FakeStudent student{1, Game::Abstraction::Student::StudentState::Free};
};

TEST_F(StationRewardFeedback, OnlyPassesThatEarnSomethingFloatTheirReward) {
    struct Case {
        StudentSubState outcome;
        uint64_t reward;
        bool shown;
    };
    // Default counts as a pass here, so only Fail and GiveUp hide a reward of 1500. The last case
    // is a pass that earns 0.
    const Case cases[] = {{StudentSubState::Finished, 1500, true}, {StudentSubState::Default, 10, true},
                          {StudentSubState::Fail, 1500, false},    {StudentSubState::GiveUp, 1500, false},
                          {StudentSubState::Finished, 0, false}};
    for (const Case& c : cases) {
        popups->shown.clear();
        state.reward = c.reward;
        Pass(c.outcome);
        ASSERT_EQ(popups->shown.size(), c.shown ? 1u : 0u)
            << "outcome " << static_cast<int>(c.outcome) << ", reward " << c.reward;
        if (!c.shown) continue;
        const Popup& p = popups->shown[0];
        // The student stands at height 2 and the offset adds 1.5, which gives 3.5; the other axes
        // are unchanged.
        EXPECT_EQ(p.position, (Vec3{4, 3.5f, 0})) << "the student's position plus the offset";
        EXPECT_EQ(p.resource, &gold);
        EXPECT_EQ(p.count, c.reward);
        EXPECT_EQ(p.sfx, SfxEnum::Tuition);
    }
}

TEST_F(StationRewardFeedback, AfterItsFirstFrameAndUntilDestroyed) {
    state.reward = 25;
    // The other test raises its events before any frame has run. Stepping first covers a component
    // that has been through its start and an update.
    app.StepFrames(2);
    Pass(StudentSubState::Finished);
    EXPECT_EQ(popups->shown.size(), 1u);
    app.CurrentScene()->Destroy(*app.CurrentScene()->FindFirst<Game::Station::Feedback::StationResourceGeneratedFeedback>());
    // A frame runs after Destroy so that the removal is complete before the handlers are counted.
    app.StepFrames(1);
    EXPECT_EQ(station->finished.Count(), 0u) << "its handler is removed";
    // A pass after the removal must leave the count at the one popup from before.
    Pass(StudentSubState::Finished);
    EXPECT_EQ(popups->shown.size(), 1u);
}

}  // namespace
