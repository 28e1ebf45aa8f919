// The animator: controllers read from data, states and parameters by name or hash, clip time and
// its timed events, transitions on parameters and at a clip's end, and the pictures a clip shows.
// Everything runs headless: the frames are stepped with no window and a null drawing backend.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/LoadError.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/AnimatorController.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/SpriteRenderer.h"

using namespace Engine::Render;

namespace {

// A slap: a half-second clip that lands at 0.2 s and ends at 0.5 s, then waits in Idle until
// the Again trigger, or leaves for Spin while Fast is above 1. Spin loops over 0.5 s.
constexpr const char* SlapController = R"({"type": "AnimatorController", "name": "Slap", "defaultState": "Slap",
  "parameters": [{"name": "Again", "type": "Trigger"}, {"name": "Fast", "type": "Float"},
                 {"name": "Hold", "type": "Bool", "defaultBool": true}, {"name": "Count", "type": "Int"}],
  "states": [
    {"name": "Idle", "clip": {"length": 1}},
    {"name": "Slap", "clip": {"length": 0.5, "events": [{"time": 0, "function": "OnStart"},
                                                        {"time": 0.2, "function": "OnSlap"},
                                                        {"time": 0.5, "function": "OnFinished"}],
                              "frames": ["Art/slap0.png", "Art/slap1.png"]}},
    {"name": "Spin", "speed": 2, "clip": {"length": 0.5, "loop": true, "events": [{"time": 0.1, "function": "Tick"}]}}],
  "transitions": [
    {"from": "Slap", "to": "Idle", "hasExitTime": true, "exitTime": 1},
    {"from": "Idle", "to": "Slap", "conditions": [{"parameter": "Again"}]},
    {"to": "Spin", "conditions": [{"parameter": "Fast", "mode": "Greater", "threshold": 1}]}]})";

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        Engine::Assets::TypeRegistry::Instance().RegisterAsset<AnimatorController>("AnimatorController");
        assets.LoadText(SlapController, "Animations/Slap.json");
        assets.Resolve();
        controller = assets.Find<AnimatorController>("Slap");
        auto& object = scene.CreateObject("slap");
        renderer = &object.AddComponent<SpriteRenderer>();
        animator = &object.AddComponent<Animator>();
        animator->ClipEvent().Subscribe([this](const std::string& name) { events.push_back(name); });
    }
    void Start() {
        animator->SetController(controller);
        // Frames drawn by nobody.
        for (int i = 0; i < 2; ++i) app.Step(0.125);
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    Engine::Core::Application app;
    Engine::Core::Scene& scene = app.CreateScene("s");
    NullRenderBackend backend;
    Engine::Assets::AssetDatabase assets;
    AnimatorController* controller = nullptr;
    SpriteRenderer* renderer = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, StatesAndParametersAreFoundByNameOrHash) {
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->DefaultState()->name, "Slap");
    EXPECT_EQ(controller->FindState("Spin"), controller->FindState(AnimatorHash("Spin")));
    EXPECT_EQ(controller->FindState("Spin")->clip.length, 0.5f);
    EXPECT_EQ(controller->FindState("Missing"), nullptr);
    EXPECT_EQ(controller->FindParameter(AnimatorHash("Fast")), 1);
    EXPECT_EQ(controller->FindParameter(AnimatorHash("fast")), -1);
    // The hash is stable, so it may be stored: FNV-1a of the name's bytes.
    EXPECT_EQ(AnimatorHash(""), static_cast<int32_t>(2166136261u));

    animator->SetController(controller);
    EXPECT_TRUE(animator->CurrentState().IsName("Slap"));
    EXPECT_EQ(animator->CurrentState().length, 0.5f);
    EXPECT_TRUE(animator->Play(AnimatorHash("Idle")));
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
    EXPECT_FALSE(animator->Play("Missing"));
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));

    EXPECT_TRUE(animator->GetBool("Hold"));  // the parameter's default
    animator->SetBool("Hold", false);
    animator->SetInteger("Count", 3);
    animator->SetFloat("Fast", 0.5f);
    EXPECT_FALSE(animator->GetBool("Hold"));
    EXPECT_EQ(animator->GetInteger("Count"), 3);
    EXPECT_EQ(animator->GetFloat("Fast"), 0.5f);
    // A parameter read or written as another type, or one that does not exist, is left alone.
    animator->SetInteger("Fast", 7);
    animator->SetFloat("Nothing", 2);
    EXPECT_EQ(animator->GetFloat("Fast"), 0.5f);
    EXPECT_EQ(animator->GetInteger("Fast"), 0);
    EXPECT_EQ(animator->GetFloat("Nothing"), 0);
    animator->Rebind();
    EXPECT_TRUE(animator->GetBool("Hold"));
    EXPECT_EQ(animator->GetInteger("Count"), 0);
}

TEST_F(AnimatorTest, ClipEventsFireOnceEachInTheFrameThatReachesThemAndTheClipEndsAtItsLength) {
    // Frames of an eighth of a second (exact in binary), counted from the first frame step.
    int frame = 0;
    std::vector<std::pair<std::string, int>> fired;
    animator->ClipEvent().Subscribe([&](const std::string& name) { fired.emplace_back(name, frame); });
    animator->SetController(controller);
    for (frame = 1; frame <= 6; ++frame) app.Step(0.125);
    // The component's first frame step runs in the first frame: OnStart (at 0) then; OnSlap
    // (0.2) in the frame spanning (0.125, 0.25]; OnFinished (0.5) in the one reaching 0.5.
    EXPECT_EQ(fired, (std::vector<std::pair<std::string, int>>{{"OnStart", 1}, {"OnSlap", 2}, {"OnFinished", 4}}));
    // At its length the clip left for Idle through the exit-time transition, and nothing
    // fires again however long it waits there.
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
    for (int i = 0; i < 20; ++i) app.Step(0.125);
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(AnimatorTest, ALongFrameFiresEveryEventItPassesInOrder) {
    animator->SetController(controller);
    animator->Step(2.0f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnStart", "OnSlap", "OnFinished"}));
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
}

TEST_F(AnimatorTest, PlayingFromAPointSkipsTheEventsBeforeIt) {
    animator->SetController(controller);
    ASSERT_TRUE(animator->Play("Slap", 0.3f));
    animator->Step(0.1f);
    animator->Step(0.1f);
    EXPECT_EQ(Take(), std::vector<std::string>{"OnFinished"});
}

TEST_F(AnimatorTest, TriggersAreSpentByTheTransitionThatUsesThem) {
    animator->SetController(controller);
    animator->Step(1.0f);
    ASSERT_TRUE(animator->CurrentState().IsName("Idle"));
    Take();
    animator->SetTrigger("Again");
    animator->Step(0.1f);
    EXPECT_TRUE(animator->CurrentState().IsName("Slap"));
    // The trigger was reset: the slap plays once and the animator waits in Idle again.
    animator->Step(1.0f);
    animator->Step(1.0f);
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnStart", "OnSlap", "OnFinished"}));
    // A trigger reset before any step is never used.
    animator->SetTrigger("Again");
    animator->ResetTrigger("Again");
    animator->Step(0.1f);
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
}

// An animator that found no transition skips trying again until a parameter or its state
// changes; each kind of change must still be seen on the next step, however long it waited.
TEST_F(AnimatorTest, AChangeAfterALongWaitIsSeenOnTheNextStep) {
    static_assert(AnimatorHash("Fast") != 0, "constant names hash at compile time");
    struct Case {
        const char* name;
        void (*change)(Animator&);
        const char* state;
    };
    const Case cases[] = {
        {"a trigger", [](Animator& a) { a.SetTrigger("Again"); }, "Slap"},
        {"a float over its threshold", [](Animator& a) { a.SetFloat("Fast", 2); }, "Spin"},
        {"a float set to the value it has", [](Animator& a) { a.SetFloat("Fast", 0); }, "Idle"},
        {"a bool, an int and a reset trigger", [](Animator& a) {
             a.SetBool("Hold", false);
             a.SetInteger("Count", 3);
             a.ResetTrigger("Again");
         }, "Idle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        animator->SetController(controller);
        animator->Rebind();
        animator->Step(1.0f);
        ASSERT_TRUE(animator->CurrentState().IsName("Idle"));
        for (int i = 0; i < 5; ++i) animator->Step(0.1f);
        c.change(*animator);
        animator->Step(0.1f);
        EXPECT_TRUE(animator->CurrentState().IsName(c.state));
    }
    // A float that goes over and back between two steps leaves nothing to see.
    animator->Rebind();
    animator->Step(1.0f);
    animator->SetFloat("Fast", 2);
    animator->SetFloat("Fast", 0);
    animator->Step(0.1f);
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
}

TEST_F(AnimatorTest, ALoopingClipCountsItsPassesAndFiresOnEachAtItsSpeed) {
    animator->SetController(controller);
    animator->SetFloat("Fast", 2);
    animator->Step(0.01f);  // the transition from any state
    ASSERT_TRUE(animator->CurrentState().IsName("Spin"));
    EXPECT_TRUE(animator->CurrentState().loop);
    Take();
    // The state's speed is 2: five eighths of a second play 1.25 s of a 0.5 s clip, and the
    // transition from any state does not restart the clip it leads to.
    for (int i = 0; i < 5; ++i) animator->Step(0.125f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Tick", "Tick", "Tick"}));
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 2.5f, 1e-4f);
    animator->SetSpeed(0);
    animator->Step(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(AnimatorTest, EnablingTheObjectStartsTheDefaultStateAgain) {
    Start();
    animator->Play("Idle");
    scene.Find("slap")->SetActive(false);
    scene.Find("slap")->SetActive(true);
    EXPECT_TRUE(animator->CurrentState().IsName("Slap"));
    EXPECT_EQ(animator->CurrentState().time, 0);
}

TEST_F(AnimatorTest, PlayingTheHashZeroRestartsTheStateThatPlays) {
    // Nothing plays yet: there is no state to restart.
    EXPECT_FALSE(animator->Play(Animator::CurrentStateHash));
    animator->SetController(controller);
    animator->Step(0.3f);
    ASSERT_EQ(Take(), (std::vector<std::string>{"OnStart", "OnSlap"}));
    // Slap again from its start: its events fire again, from the one at 0.
    ASSERT_TRUE(animator->Play(Animator::CurrentStateHash));
    EXPECT_TRUE(animator->CurrentState().IsName("Slap"));
    EXPECT_EQ(animator->CurrentState().time, 0);
    animator->Step(0.6f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnStart", "OnSlap", "OnFinished"}));
    // A looping state starts its count of passes again, and a point into the clip is kept.
    animator->Play("Spin");
    for (int i = 0; i < 6; ++i) animator->Step(0.1f);
    ASSERT_GT(animator->CurrentState().normalizedTime, 2.0f);
    ASSERT_TRUE(animator->Play(Animator::CurrentStateHash, 0.25f));
    EXPECT_TRUE(animator->CurrentState().IsName("Spin"));
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.5f);
}

// Listens to the slap's clip by declaring methods of its events' names.
class SlapListener : public Engine::Core::Component {
public:
    std::vector<std::string> calls;
    void OnSlap() { calls.push_back("OnSlap"); }
    void OnFinished() { calls.push_back("OnFinished"); }
    void Show(const std::string& what) { calls.push_back("Show " + what); }
    template <class V>
    static void Methods(V& v) {
        v("OnSlap", &SlapListener::OnSlap)("OnFinished", &SlapListener::OnFinished)("OnStart", &SlapListener::Show);
    }
};

TEST_F(AnimatorTest, AClipEventCallsTheDeclaredMethodOnItsObjectsComponents) {
    Engine::Assets::TypeRegistry::Instance().RegisterComponent<SlapListener>("TestSlapListener");
    assets.LoadText(R"({"type": "AnimatorController", "name": "Said", "states": [{"name": "Slap", "clip": {"length": 0.5,
        "events": [{"time": 0, "function": "OnStart", "argument": "Happy"}, {"time": 0.2, "function": "OnSlap"},
                   {"time": 0.3, "function": "Undeclared"}, {"time": 0.5, "function": "OnFinished"}]}}]})",
                    "Animators/Said.json");
    assets.Resolve();
    auto& listener = scene.Find("slap")->AddComponent<SlapListener>();
    auto& elsewhere = scene.CreateObject("other").AddComponent<SlapListener>();
    animator->SetController(assets.Find<AnimatorController>("Said"));
    animator->Step(0.25f);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"Show Happy", "OnSlap"}));
    animator->Step(0.25f);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"Show Happy", "OnSlap", "OnFinished"}));
    // The event listeners still hear every event, declared or not; other objects hear nothing.
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnStart", "OnSlap", "Undeclared", "OnFinished"}));
    EXPECT_TRUE(elsewhere.calls.empty());
}

enum class TestMood : int32_t { Calm = 0, Sad = 1, Cross = 2 };

}  // namespace

ACADEMY_ENUM_NAMES(TestMood, {TestMood::Calm, "Calm"}, {TestMood::Sad, "Sad"}, {TestMood::Cross, "Cross"});

namespace {

// Takes its event's argument as a value of an enumeration.
class MoodListener : public Engine::Core::Component {
public:
    std::vector<TestMood> moods;
    void Show(TestMood m) { moods.push_back(m); }
    template <class V>
    static void Methods(V& v) {
        v("ShowMood", &MoodListener::Show);
    }
};

TEST_F(AnimatorTest, AClipEventArgumentNamesAnEnumerationValueByNameOrNumber) {
    auto& registry = Engine::Assets::TypeRegistry::Instance();
    registry.RegisterComponent<MoodListener>("TestMoodListener");
    assets.LoadText(R"({"type": "AnimatorController", "name": "Moods", "states": [{"name": "Show", "clip": {"length": 1,
        "events": [{"time": 0.1, "function": "ShowMood", "argument": "Sad"},
                   {"time": 0.2, "function": "ShowMood", "argument": "2"},
                   {"time": 0.3, "function": "ShowMood", "argument": "Gloomy"},
                   {"time": 0.4, "function": "ShowMood", "argument": ""},
                   {"time": 0.5, "function": "ShowMood", "argument": "1x"},
                   {"time": 0.6, "function": "ShowMood", "argument": "Calm"}]}}]})",
                    "Animators/Moods.json");
    assets.Resolve();
    auto& listener = scene.Find("slap")->AddComponent<MoodListener>();
    Engine::Core::LogCapture log;
    animator->SetController(assets.Find<AnimatorController>("Moods"));
    animator->Step(1.0f);
    // The texts that name no value skip the call, each with an error naming it.
    EXPECT_EQ(listener.moods, (std::vector<TestMood>{TestMood::Sad, TestMood::Cross, TestMood::Calm}));
    EXPECT_EQ(log.CountLevel(Engine::Core::LogLevel::Error), 3) << log.Dump();
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Error, "\"Gloomy\""));
    // A data check can ask beforehand.
    const auto* method = registry.FindMethod(listener, "ShowMood");
    ASSERT_NE(method, nullptr);
    EXPECT_TRUE(method->takesText);
    EXPECT_TRUE(method->Accepts("Cross"));
    EXPECT_TRUE(method->Accepts("0"));
    EXPECT_FALSE(method->Accepts("Gloomy"));
    EXPECT_FALSE(method->Accepts(""));
    // A text argument takes any text.
    registry.RegisterComponent<SlapListener>("TestSlapListener");
    auto& slap = scene.CreateObject("said").AddComponent<SlapListener>();
    EXPECT_TRUE(registry.FindMethod(slap, "OnStart")->Accepts("anything"));
}

TEST_F(AnimatorTest, AClipShowsItsPicturesInTurn) {
    animator->SetController(controller);
    ASSERT_NE(renderer->GetSprite(), nullptr);
    EXPECT_EQ(renderer->GetSprite()->Path(), "Art/slap0.png");
    animator->Step(0.3f);
    EXPECT_EQ(renderer->GetSprite()->Path(), "Art/slap1.png");
}

// A walking actor's look: Walk holds a front and a back clip picked by "Direction", each with
// its own pictures and a footstep event; Wave has one clip. Another look has the same states
// with other pictures; a third controller (thresholds -1 and 1, as the booth dogs use) has
// none of the states.
std::string WalkerController(const std::string& name, const std::string& art, float front, float back) {
    auto clip = [&](const std::string& facing) {
        return R"({"length": 0.5, "loop": true, "events": [{"time": 0.3, "function": "Step_)" + facing +
               R"("}], "frames": [")" + art + "/walk_" + facing + R"(_00.png", ")" + art + "/walk_" + facing +
               R"(_01.png"]})";
    };
    return R"({"type": "AnimatorController", "name": ")" + name + R"(", "defaultState": "Walk",
      "parameters": [{"name": "Direction", "type": "Float"}, {"name": "Happy", "type": "Bool"},
                     {"name": "Count", "type": "Int", "defaultInt": 4}],
      "states": [
        {"name": "Wave", "clip": {"length": 1}},
        {"name": "Walk", "blendParameter": "Direction",
         "clips": [{"threshold": )" + std::to_string(front) + R"(, "clip": )" + clip("front") + R"(},
                   {"threshold": )" + std::to_string(back) + R"(, "clip": )" + clip("back") + R"(}]}]})";
}

class FacingClipsTest : public AnimatorTest {
protected:
    FacingClipsTest() {
        assets.LoadText(WalkerController("LookA", "A", 0, 1), "Animators/LookA.json");
        assets.LoadText(WalkerController("LookB", "B", 0, 1), "Animators/LookB.json");
        assets.LoadText(WalkerController("Booth", "D", -1, 1), "Animators/Booth.json");
        assets.Resolve();
        lookA = assets.Find<AnimatorController>("LookA");
        lookB = assets.Find<AnimatorController>("LookB");
        booth = assets.Find<AnimatorController>("Booth");
    }
    std::string Picture() const { return renderer->GetSprite() ? renderer->GetSprite()->Path() : ""; }

    AnimatorController* lookA = nullptr;
    AnimatorController* lookB = nullptr;
    AnimatorController* booth = nullptr;
};

TEST_F(FacingClipsTest, TheNearestThresholdPicksTheClip) {
    struct Case {
        bool boothThresholds;
        float direction;
        const char* picture;
    };
    const Case cases[] = {
        {false, 0, "A/walk_front_00.png"},  {false, 1, "A/walk_back_00.png"},
        {false, 0.4f, "A/walk_front_00.png"}, {false, 0.6f, "A/walk_back_00.png"},
        {false, -3, "A/walk_front_00.png"}, {false, 7, "A/walk_back_00.png"},
        // Equally near both: the first listed.
        {false, 0.5f, "A/walk_front_00.png"}, {true, -1, "D/walk_front_00.png"},
        {true, 1, "D/walk_back_00.png"},     {true, 0, "D/walk_front_00.png"},
        {true, 0.2f, "D/walk_back_00.png"},
    };
    for (const Case& c : cases) {
        animator->SetController(nullptr);
        animator->SetController(c.boothThresholds ? booth : lookA);
        animator->SetFloat("Direction", c.direction);
        EXPECT_EQ(Picture(), c.picture) << c.direction;
        // Entering the state again picks by the value already set.
        animator->Play("Wave");
        animator->Play("Walk");
        EXPECT_EQ(Picture(), c.picture) << c.direction;
    }
}

TEST_F(FacingClipsTest, TurningKeepsTheNormalisedTimeAndFiresTheNewClipsEvents) {
    animator->SetController(lookA);
    animator->Step(0.5f + 0.2f);  // a pass and 0.2 s: the front footstep at 0.3 fired once
    EXPECT_EQ(Take(), std::vector<std::string>{"Step_front"});
    animator->SetFloat("Direction", 1);
    const AnimatorStateInfo turned = animator->CurrentState();
    EXPECT_TRUE(turned.IsName("Walk"));
    EXPECT_NEAR(turned.normalizedTime, 1.4f, 1e-5f);
    EXPECT_EQ(Picture(), "A/walk_back_00.png");
    // The step ahead is the back clip's; the front's is not heard again.
    animator->Step(0.2f);
    EXPECT_EQ(Take(), std::vector<std::string>{"Step_back"});
    EXPECT_EQ(Picture(), "A/walk_back_01.png");
    // Setting the same facing again changes nothing.
    animator->SetFloat("Direction", 0.9f);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 1.8f, 1e-5f);
    EXPECT_EQ(Picture(), "A/walk_back_01.png");
}

TEST_F(FacingClipsTest, ANewLookWithTheSameStatesKeepsStateTimeAndParameters) {
    animator->SetController(lookA);
    animator->SetFloat("Direction", 1);
    animator->SetBool("Happy", true);
    animator->SetInteger("Count", 9);
    animator->Step(0.3f);
    Take();
    int entered = 0;
    animator->StateEntered().Subscribe([&](int32_t) { ++entered; });

    animator->SetController(lookB);
    const AnimatorStateInfo info = animator->CurrentState();
    EXPECT_TRUE(info.IsName("Walk"));
    EXPECT_NEAR(info.time, 0.3f, 1e-6f);
    EXPECT_EQ(animator->GetFloat("Direction"), 1);
    EXPECT_TRUE(animator->GetBool("Happy"));
    EXPECT_EQ(animator->GetInteger("Count"), 9);
    EXPECT_EQ(Picture(), "B/walk_back_01.png");
    EXPECT_EQ(entered, 0);
    // The footstep at 0.3 already passed in the old look; the next comes a pass later.
    animator->Step(0.1f);
    EXPECT_TRUE(Take().empty());

    // A controller without the state starts afresh: its default state and defaults.
    animator->SetController(controller);
    EXPECT_TRUE(animator->CurrentState().IsName("Slap"));
    EXPECT_TRUE(animator->GetBool("Hold"));
    animator->SetController(lookA);
    EXPECT_EQ(animator->GetInteger("Count"), 4);
    EXPECT_EQ(animator->GetFloat("Direction"), 0);
}

// The animator writes its renderer only when its picture changes; the renderer must still end
// up showing what it would if the animator wrote at every step.
TEST_F(FacingClipsTest, TheRendererShowsTheAnimatorsPictureHoweverItWentStale) {
    Sprite* const outside = SpriteLibrary::Get("Art/outside.png");
    auto& elsewhere = scene.CreateObject("elsewhere");
    SpriteRenderer* const second = &elsewhere.AddComponent<SpriteRenderer>();
    Animator* const rival = &elsewhere.AddComponent<Animator>();
    rival->SetController(lookB);
    rival->SetRenderer(renderer);
    struct Case {
        const char* name;
        std::function<void()> change;
        SpriteRenderer* watched;
        const char* picture;
    };
    const Case cases[] = {
        {"a picture set from outside", [&] { renderer->SetSprite(outside); }, renderer, "A/walk_front_00.png"},
        {"set from outside, then the same state entered again",
         [&] {
             renderer->SetSprite(outside);
             animator->Play("Walk");
         },
         renderer, "A/walk_front_00.png"},
        {"set from outside while the animator was off",
         [&] {
             animator->SetEnabled(false);
             renderer->SetSprite(outside);
             animator->SetEnabled(true);
         },
         renderer, "A/walk_front_00.png"},
        {"set from outside, then a turn and back",
         [&] {
             renderer->SetSprite(outside);
             animator->SetFloat("Direction", 1);
             animator->SetFloat("Direction", 0);
         },
         renderer, "A/walk_front_00.png"},
        {"a new look", [&] { animator->SetController(lookB); }, renderer, "B/walk_front_00.png"},
        {"another animator wrote there", [&] { rival->Step(0.01f); }, renderer, "A/walk_front_00.png"},
        // The first renderer is no longer driven, so a picture set on it tells nobody: going back
        // to it must write all the same.
        {"another renderer, then back",
         [&] {
             animator->SetRenderer(second);
             animator->Step(0.01f);
             renderer->SetSprite(outside);
             animator->SetRenderer(renderer);
         },
         renderer, "A/walk_front_00.png"},
        {"another renderer", [&] { animator->SetRenderer(second); }, second, "A/walk_front_00.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        animator->SetRenderer(renderer);
        animator->SetController(lookA);
        animator->Rebind();
        second->SetSprite(nullptr);
        animator->Step(0.01f);
        ASSERT_EQ(Picture(), "A/walk_front_00.png");
        c.change();
        // Still the clip's first picture: the step has nothing new to show but what went stale.
        animator->Step(0.01f);
        ASSERT_NE(c.watched->GetSprite(), nullptr);
        EXPECT_EQ(c.watched->GetSprite()->Path(), c.picture);
    }
}

TEST_F(FacingClipsTest, APictureSetFromOutsideStaysUntilTheNextStepAsEver) {
    Sprite* const outside = SpriteLibrary::Get("Art/outside.png");
    animator->SetController(lookA);
    app.Step(0.0625);
    renderer->SetSprite(outside);
    // A frame step writes it back, though the clip is still on the same picture; until then the
    // outside picture shows.
    EXPECT_EQ(Picture(), "Art/outside.png");
    app.Step(0.0625);
    EXPECT_EQ(Picture(), "A/walk_front_00.png");
    // Two animators on one renderer: the later in the frame shows, every frame, even when only
    // the earlier one's picture changes (as in the third frame).
    auto& other = scene.CreateObject("other").AddComponent<Animator>();
    other.SetRenderer(renderer);
    other.SetController(lookB);
    const char* const shown[] = {"B/walk_front_00.png", "B/walk_front_01.png", "B/walk_front_01.png",
                                 "B/walk_front_00.png"};
    for (const char* picture : shown) {
        app.Step(0.125);
        EXPECT_EQ(Picture(), picture);
    }
}

TEST_F(AnimatorTest, ARendererAndItsAnimatorMayBeDestroyedInEitherOrder) {
    Sprite* const outside = SpriteLibrary::Get("Art/outside.png");
    // The renderer first: the animator lets it go and steps on without it.
    animator->SetController(controller);
    scene.Destroy(*renderer);
    app.Step(0.125);
    EXPECT_EQ(animator->Renderer(), nullptr);
    animator->Play("Slap");
    app.Step(0.25);
    // The animator first: the renderer it drove takes pictures from anyone afterwards.
    auto& object = scene.CreateObject("pair");
    auto& kept = object.AddComponent<SpriteRenderer>();
    auto& leaving = object.AddComponent<Animator>();
    leaving.SetController(controller);
    ASSERT_EQ(kept.GetSprite()->Path(), "Art/slap0.png");
    scene.Destroy(leaving);
    app.Step(0.125);
    kept.SetSprite(outside);
    EXPECT_EQ(kept.GetSprite(), outside);
    animator->SetRenderer(&kept);
    animator->Play("Slap");
    EXPECT_EQ(kept.GetSprite()->Path(), "Art/slap0.png");
    // Both at once, with the pair linked across two objects.
    auto& far = scene.CreateObject("far").AddComponent<SpriteRenderer>();
    animator->SetRenderer(&far);
    animator->Play("Slap");
    scene.Destroy(*scene.Find("slap"));
    scene.Destroy(far.Object());
    app.Step(0.125);
    kept.SetSprite(nullptr);
    EXPECT_EQ(kept.GetSprite(), nullptr);
}

// More parameters than an animator holds in itself: each keeps its own value through sets,
// transitions, spent triggers and changes of controller either way.
TEST_F(AnimatorTest, ManyParametersKeepTheirValues) {
    assets.LoadText(R"({"type": "AnimatorController", "name": "Many", "defaultState": "Idle",
      "parameters": [{"name": "Again", "type": "Trigger"}, {"name": "Fast", "type": "Float"},
                     {"name": "Hold", "type": "Bool", "defaultBool": true}, {"name": "Count", "type": "Int"},
                     {"name": "Level", "type": "Int", "defaultInt": 7}, {"name": "Late", "type": "Bool"}],
      "states": [{"name": "Idle", "clip": {"length": 1}}, {"name": "Slap", "clip": {"length": 0.5}}],
      "transitions": [
        {"from": "Idle", "to": "Slap", "conditions": [{"parameter": "Late"}, {"parameter": "Level", "mode": "Greater", "threshold": 8}]},
        {"from": "Slap", "to": "Idle", "conditions": [{"parameter": "Again"}]}]})",
                    "Animators/Many.json");
    assets.Resolve();
    auto* many = assets.Find<AnimatorController>("Many");
    animator->SetController(many);
    EXPECT_TRUE(animator->GetBool("Hold"));
    EXPECT_EQ(animator->GetInteger("Level"), 7);
    EXPECT_FALSE(animator->GetBool("Late"));

    animator->SetBool("Late", true);
    animator->Step(0.1f);
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
    animator->SetInteger("Level", 9);
    animator->Step(0.1f);
    EXPECT_TRUE(animator->CurrentState().IsName("Slap"));
    animator->SetBool("Late", false);
    animator->SetTrigger("Again");
    animator->Step(0.1f);
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
    // The trigger was spent: back in Slap it stays there.
    animator->SetBool("Late", true);
    animator->Step(0.1f);
    animator->Step(0.1f);
    EXPECT_TRUE(animator->CurrentState().IsName("Slap"));

    // To four parameters and back, in the state both controllers have.
    animator->SetFloat("Fast", 0.5f);
    animator->SetBool("Hold", false);
    animator->SetInteger("Count", 5);
    animator->SetController(controller);
    EXPECT_TRUE(animator->CurrentState().IsName("Slap"));
    EXPECT_EQ(animator->GetFloat("Fast"), 0.5f);
    EXPECT_FALSE(animator->GetBool("Hold"));
    EXPECT_EQ(animator->GetInteger("Count"), 5);
    animator->SetInteger("Count", 6);
    animator->SetController(many);
    EXPECT_EQ(animator->GetFloat("Fast"), 0.5f);
    EXPECT_FALSE(animator->GetBool("Hold"));
    EXPECT_EQ(animator->GetInteger("Count"), 6);
    EXPECT_EQ(animator->GetInteger("Level"), 7);
    EXPECT_FALSE(animator->GetBool("Late"));
    animator->SetInteger("Level", 1);
    animator->Rebind();
    EXPECT_TRUE(animator->GetBool("Hold"));
    EXPECT_EQ(animator->GetInteger("Level"), 7);
    EXPECT_EQ(animator->GetInteger("Count"), 0);
}

TEST(AnimatorController, BrokenControllersAreRefusedWithTheField) {
    Engine::Assets::TypeRegistry::Instance().RegisterAsset<AnimatorController>("AnimatorController");
    struct Case {
        const char* body;
        const char* field;
    };
    const Case cases[] = {
        {R"("states": [])", "states"},
        {R"("states": [{"name": "A"}, {"name": "A"}])", "states[1].name"},
        {R"("states": [{"name": "A", "clip": {"length": -1}}])", "states[0].clip.length"},
        {R"("states": [{"name": "A"}], "defaultState": "B")", "defaultState"},
        {R"("states": [{"name": "A"}], "transitions": [{"from": "B", "to": "A"}])", "transitions[0].from"},
        {R"("states": [{"name": "A"}], "transitions": [{"to": "B"}])", "transitions[0].to"},
        {R"("states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "P"}]}])",
         "transitions[0].conditions[0].parameter"},
        {R"("states": [{"name": "A"}], "parameters": [{"name": "P"}, {"name": "P"}])", "parameters[1].name"},
        {R"("states": [{"name": "A", "clips": [{"threshold": 0, "clip": {"length": 1}}]}])", "states[0].blendParameter"},
        {R"("states": [{"name": "A", "blendParameter": "D"}], "parameters": [{"name": "D", "type": "Float"}])",
         "states[0].clips"},
        {R"("states": [{"name": "A", "blendParameter": "D", "clips": [{"threshold": 0, "clip": {"length": 1}}]}])",
         "states[0].blendParameter"},
        {R"("states": [{"name": "A", "blendParameter": "D", "clips": [{"threshold": 0, "clip": {"length": 1}}]}],
            "parameters": [{"name": "D", "type": "Bool"}])",
         "states[0].blendParameter"},
        {R"("states": [{"name": "A", "blendParameter": "D", "clips": [{"threshold": 0, "clip": {"length": -2}}]}],
            "parameters": [{"name": "D", "type": "Float"}])",
         "states[0].clips[0].clip.length"},
        {R"("states": [{"name": "A", "blendParameter": "D", "clips": [{"clip": {"length": 1}}]}],
            "parameters": [{"name": "D", "type": "Float"}])",
         "states[0].clips[0].threshold"},
    };
    for (const Case& c : cases) {
        Engine::Assets::AssetDatabase db;
        try {
            db.LoadText(std::string(R"({"type": "AnimatorController", "name": "Broken", )") + c.body + "}",
                        "Animations/Broken.json");
            db.Resolve();
            ADD_FAILURE() << "accepted: " << c.body;
        } catch (const Engine::Assets::LoadError& e) {
            EXPECT_EQ(e.Field(), c.field) << c.body;
        }
    }
}

}  // namespace
