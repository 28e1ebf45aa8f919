// The pictures of students and their dogs: facing and floor order, binding through the pool,
// the look by rank, disgust bubbles, the dog's mess animation, the dog's thresholds and what the
// stations do to a dog, and what the pool does with students it has or has not seen.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Assets/SceneLoader.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Feedback/IStudentEmotionFeedback.h"
#include "Game/Abstraction/Feedback/IStudentEmotionFeedbackManager.h"
#include "Game/Core/CoreTestSupport.h"
#include "Game/Abstraction/Student/IStudentType.h"
#include "Game/Student/Dog/DogVisual.h"
#include "Game/Student/Student.h"
#include "Game/Student/StudentTestSupport.h"
#include "Game/Student/Visuals/StudentVisuals.h"
#include "Game/Student/Visuals/StudentVisualsPool.h"

namespace {

using namespace StudentTests;
using Engine::Core::Vec3;
using Game::Abstraction::CellFloor;
using Game::Abstraction::MapCell;
using Game::Abstraction::Student::StudentEmotion;
using Game::Student::Dog::DogVisual;
using Game::Student::Visuals::StudentVisuals;
using Game::Student::Visuals::StudentVisualsPool;

// Tests the pictures that stand for students and their dogs, using a small scene built from JSON
// text and fakes that record calls. A test constructs PicturesScene, which registers the fake
// components, loads the assets and the scene and runs one frame. Spawn then builds a student and
// raises the manager's spawned event, on which the pool binds a picture, and raising released
// gives that picture back. Between the two, tests change rank, disgust, path or dog and read the
// result from animator, sprite and transform. Bubbles shown along the way pile up in FakeEmotions,
// in order, for the tests to index.
struct FakeBubble final : Game::Abstraction::Feedback::IStudentEmotionFeedback {
    StudentEmotion emotion{};
    float lifetime = 0;
    bool released = false;
    Engine::Core::Event<> finished;
    Engine::Core::Event<>& Finished() override { return finished; }
    void Release() override {
        // The flag is set before the event is raised, so a listener on Finished already sees the
        // bubble as released.
        released = true;
        finished.Raise();
    }
};

// Stands in for the emotion manager. The bubbles stay in the list after their release, so an index
// such as shown[1] keeps meaning the second bubble of the test and its released flag can still be
// read.
class FakeEmotions final
    : public Framework::Core::BaseComponent<Game::Abstraction::Feedback::IStudentEmotionFeedbackManager>,
      public Game::Abstraction::Feedback::IStudentEmotionFeedbackManager {
public:
    Game::Abstraction::Feedback::IStudentEmotionFeedback* Show(Engine::Core::Transform*, StudentEmotion emote,
                                                               float lifetime) override {
        // The bubble lives on the heap behind a unique_ptr, so the pointer handed out stays valid
        // when the vector grows and moves its elements.
        auto& b = *shown.emplace_back(std::make_unique<FakeBubble>());
        b.emotion = emote;
        b.lifetime = lifetime;
        return &b;
    }
    std::vector<std::unique_ptr<FakeBubble>> shown;
};

// A mess that starts inactive. Tests watch the active flag to learn when the mess was put out, and
// they own the object, so it has to outlive the animation that holds its pointer.
struct FakeMess final : Game::Abstraction::IDogPoop {
    Game::Abstraction::PoopType type = Game::Abstraction::PoopType::Poop;
    bool active = false;
    Game::Abstraction::PoopType Type() const override { return type; }
    bool IsActive() const override { return active; }
    void SetIsActive(bool a) override { active = a; }
};

// Two looks that switch "Idle" and "Walk" by "IsWalking", with front and back clips.
std::string Look(const std::string& name) {
    // Builds one looping state with two one-second clips blended by "Direction", at threshold 0
    // and threshold 1. The facing tests read that same parameter.
    auto state = [](const char* s) {
        return std::string(R"({"name": ")") + s +
               R"(", "blendParameter": "Direction", "clips": [
                 {"threshold": 0, "clip": {"length": 1, "loop": true}},
                 {"threshold": 1, "clip": {"length": 1, "loop": true}}]})";
    };
    // "IsWalking" moves the animator between "Idle" and "Walk". "Poop" and "Pee" have no
    // transitions in or out, so these states must be entered and left by code that plays a state
    // directly.
    return R"({"type": "AnimatorController", "name": ")" + name + R"(", "defaultState": "Idle",
      "parameters": [{"name": "Direction", "type": "Float"}, {"name": "IsWalking", "type": "Bool"}],
      "states": [)" + state("Idle") + "," + state("Walk") + R"(, {"name": "Poop", "clip": {"length": 2}},
                 {"name": "Pee", "clip": {"length": 2}}],
      "transitions": [
        {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "IsWalking", "mode": "If"}]},
        {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "IsWalking", "mode": "IfNot"}]}]})";
}

// The two student types start at ranks 0 and 3, so ranks 0 to 2 wear Look.Grey and ranks from 3 up
// wear Look.Blue. All looks share the same state names, which lets a walking student change look
// without losing its state.
std::string AssetText() {
    return R"({"assets": [
      {"type": "GameplayData", "name": "Tuning"},
      {"type": "ResourceData", "name": "Gold", "identifier": "gold"},
      {"type": "ResourceData", "name": "Gems", "identifier": "gems"},
      )" + Look("Look.Grey") + "," + Look("Look.Blue") + "," + Look("Look.Dog") + R"(,
      {"type": "StudentTypeData", "name": "Applicant", "identifier": "applicant", "stateName": "Applicant",
       "rank": 0, "visualModel": "Look.Grey"},
      {"type": "StudentTypeData", "name": "Cadet", "identifier": "cadet", "stateName": "Cadet",
       "rank": 3, "visualModel": "Look.Blue"}
    ]})";
}

// The objects refer to each other as "path#Component", so renaming an object here means changing
// the references to it too. The template is inactive and carries the dog as a child. The dog's
// progression of 3, 5 and 8 and its offsets of 0.3 and -0.3 are the numbers the dog tests count
// on.
constexpr const char* SceneText = R"({"name": "Pictures", "objects": [
  {"name": "Services", "components": [
    {"type": "SceneController"}, {"type": "PoolManager"},
    {"type": "GameDatabase", "gameplayData": "Tuning", "resourceDatabase": {"resources": ["Gold", "Gems"]}},
    {"type": "StudentFakeStationStatistics", "income": 100}, {"type": "RewardValue", "goldResource": "Gold"},
    {"type": "StudentFakeBank"}, {"type": "StudentFakeSaveGame"}, {"type": "StudentFakeStationManager"},
    {"type": "StudentFakeStudentManager"}, {"type": "VisualsFakeEmotions"},
    {"type": "StudentTypeManager", "studentTypeDatabase": {"resources": ["Applicant", "Cadet"]}}]},
  {"name": "Pictures", "components": [
    {"type": "StudentVisualsPool", "templateObject": "Pictures/Template#StudentVisuals",
     "defaultCapacity": 2, "maxSize": 4}],
   "children": [
     {"name": "Template", "active": false, "components": [
       {"type": "SpriteRenderer"},
       {"type": "Animator", "controller": "Look.Grey", "spriteRenderer": "Pictures/Template#SpriteRenderer"},
       {"type": "StudentVisuals", "spriteRenderer": "Pictures/Template#SpriteRenderer",
        "animator": "Pictures/Template#Animator", "dogVisual": "Pictures/Template/Dog#DogVisual"}],
      "children": [
        {"name": "Dog", "components": [
          {"type": "SpriteRenderer"},
          {"type": "Animator", "controller": "Look.Dog", "spriteRenderer": "Pictures/Template/Dog#SpriteRenderer"},
          {"type": "DogVisual", "spriteRenderer": "Pictures/Template/Dog#SpriteRenderer",
           "animator": "Pictures/Template/Dog#Animator", "progression": [3, 5, 8],
           "defaultLocalPosition": [0.3, -0.1, 0], "mirrorLocalPosition": [-0.3, -0.1, 0]}]}]}]}
]})";

// Cells built here differ in their floor alone, so a changed sorting order can't come from another
// position.
MapCell Cell(CellFloor floor) { return MapCell({1, 2, 0}, {0.5f, 0.75f, 0}, true, floor, true, 0); }

struct PicturesScene {
    // The comma expression registers the fake types before anything is loaded. The scene text
    // names them as strings, so they must be known by the time the loader reads it.
    PicturesScene() : assets((RegisterFakes(), Register(), CoreTests::LoadAssets(AssetText()))) {
        Engine::Assets::SceneLoader loader(*assets, {});
        app.AdoptScene(loader.LoadText(app, SceneText, "Pictures.json"));
        Step();
        auto* scene = app.CurrentScene();
        students = scene->FindFirst<FakeStudentManager>();
        emotions = scene->FindFirst<FakeEmotions>();
        pool = scene->FindFirst<StudentVisualsPool>();
    }
    // The name must match the "type" string in SceneText. This runs again for each fixture,
    // against the one shared registry.
    static int Register() {
        Engine::Assets::TypeRegistry::Instance().RegisterComponent<FakeEmotions>("VisualsFakeEmotions");
        return 0;
    }
    // A frame is 1/60 second, so at time scale 1 sixty frames make one second of game time.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app.Step(1.0 / 60);
    }
    // A student walking on a ground-floor cell, spawned into the pool.
    std::unique_ptr<Game::Student::Student> Spawn(int32_t id, uint32_t rank = 0) {
        // The caller owns the student, while the pool gets a raw pointer through the event. Rank,
        // path and position are set before the event is raised, so the picture binds to a finished
        // state and the tests can check the first look without stepping a frame.
        auto s = std::make_unique<Game::Student::Student>(id, nullptr);
        s->SetRank(rank);
        const MapCell cell = Cell(CellFloor::FirstFloor);
        // The direction (1, 1) faces up and unmirrored, which is the starting facing the other
        // tests build on. The last argument is false for a path still being walked; passing true
        // marks it as ended.
        s->ActorPath().LoadState(cell, cell, {}, {1, 1, 0}, 0, false);
        s->SetPosition({2, 3, 0});
        students->spawned.Raise(s.get());
        return s;
    }
    // The lookup goes by student id, so students alive together in one test need different ids.
    StudentVisuals* PictureOf(const Game::Student::Student& s) const { return pool->VisualOf(s.StudentId()); }

    Engine::Core::Application app;
    std::unique_ptr<Engine::Assets::AssetDatabase> assets;
    FakeStudentManager* students = nullptr;
    FakeEmotions* emotions = nullptr;
    StudentVisualsPool* pool = nullptr;
};

TEST(ActorVisuals, FaceTheMovementWithTwoFacingsMirrored) {
    PicturesScene s;
    auto student = s.Spawn(1);
    auto* picture = s.PictureOf(*student);
    ASSERT_NE(picture, nullptr);
    struct Case {
        Vec3 v;
        float direction;
        bool mirrored;
    };
    // The sign of y picks the clip: up gives 1 and down gives 0. The sprite is mirrored when x and
    // y have opposite signs, as in (1, -1) and (-1, 1). A zero vector is expected to give the same
    // result as (1, 1).
    for (auto c : {Case{{0, 0, 0}, 1, false}, Case{{1, -1, 0}, 0, true}, Case{{-1, 1, 0}, 1, true},
                   Case{{-1, -1, 0}, 0, false}, Case{{1, 1, 0}, 1, false}}) {
        picture->CalculateFaceDirection(c.v);
        EXPECT_EQ(picture->AnimatorOf()->GetFloat("Direction"), c.direction) << c.v.x << "," << c.v.y;
        EXPECT_EQ(picture->Sprite()->FlipX(), c.mirrored) << c.v.x << "," << c.v.y;
    }
}

TEST(ActorVisuals, SortByTheFloorOfTheCellAndResetWhenCleared) {
    PicturesScene s;
    auto student = s.Spawn(1, 5);
    auto* picture = s.PictureOf(*student);
    auto* dog = picture->DogPicture();
    EXPECT_EQ(picture->Sprite()->SortingOrder(), 0);
    student->ActorPath().LoadState(Cell(CellFloor::SecondFloor), Cell(CellFloor::SecondFloor), {}, {1, 1, 0}, 0, false);
    // The test raises the event itself, because the pictures sort again when they hear of a new
    // cell. The dog has to land on the same order as its student, 3 on the second floor.
    student->Path()->CurrentCellChanged().Raise();
    EXPECT_EQ(picture->Sprite()->SortingOrder(), 3);
    EXPECT_EQ(dog->Sprite()->SortingOrder(), 3);
    s.students->released.Raise(student.get());
    EXPECT_EQ(picture->Sprite()->SortingOrder(), 0);
    EXPECT_EQ(dog->Sprite()->SortingOrder(), 0);
    EXPECT_FALSE(picture->IsBound());
    // The student outlives the binding here, so a listener left behind would let its path reach a
    // picture that may already belong to someone else.
    EXPECT_EQ(student->Path()->CurrentCellChanged().Count(), 0u) << "both pictures stopped listening";

    // Clearing an unbound picture only clears the flag; a second actor is refused.
    picture->Clear();
    EXPECT_FALSE(picture->IsBound());
    auto other = s.Spawn(2);
    auto* bound = s.PictureOf(*other);
    Game::Student::Student intruder(3, nullptr);
    // The bound picture must keep its first actor; taking over a picture requires clearing it
    // first.
    bound->SetActor(&intruder);
    EXPECT_EQ(bound->Actor(), other.get());
}

TEST(ActorVisuals, AnUnboundPictureLeavesItsAnimatorAloneAfterTheFrame) {
    PicturesScene s;
    StudentVisuals* idle = s.pool->Get();  // active, never bound
    ASSERT_NE(idle, nullptr);
    // The flag is set by hand to a value that a standing picture would not have. Three frames then
    // give the after-frame update a chance to overwrite it, which it must not do without an actor.
    idle->AnimatorOf()->SetBool("IsWalking", true);
    s.Step(3);
    EXPECT_TRUE(idle->AnimatorOf()->GetBool("IsWalking"));
}

TEST(StudentVisuals, FollowTheStudentAndTakeAPositionSetAfterThePathEnded) {
    PicturesScene s;
    auto student = s.Spawn(1);
    auto* picture = s.PictureOf(*student);
    // Binding hands the picture's own transform to the student and places it at once, so x is 2
    // before any further frame has run.
    EXPECT_EQ(student->Transform(), &picture->GetTransform());
    EXPECT_FLOAT_EQ(picture->GetTransform().Position().x, 2);
    student->SetPosition({4, 1, 0});
    s.Step();
    EXPECT_FLOAT_EQ(picture->GetTransform().Position().x, 4);
    EXPECT_TRUE(picture->AnimatorOf()->GetBool("IsWalking"));

    const MapCell cell = Cell(CellFloor::FirstFloor);
    // With the path ended, the walking flag must drop, yet a position set afterwards still has to
    // reach the picture. An update that stopped along with the path would leave the student at (4,
    // 1).
    student->ActorPath().LoadState(cell, cell, {}, {1, 1, 0}, 0, true);
    student->SetPosition({-1, 5, 0});  // a seat or a restore places the student
    s.Step();
    EXPECT_FLOAT_EQ(picture->GetTransform().Position().x, -1);
    EXPECT_FLOAT_EQ(picture->GetTransform().Position().y, 5);
    EXPECT_FALSE(picture->AnimatorOf()->GetBool("IsWalking"));
}

TEST(StudentVisuals, WearTheLookOfTheRanksTypeAndKeepWalkingWhenItChanges) {
    PicturesScene s;
    // Rank 2 has no type of its own and falls to Applicant, the highest type that starts at or
    // below it.
    auto student = s.Spawn(1, 2);
    auto* picture = s.PictureOf(*student);
    auto* grey = s.assets->Find<Engine::Render::AnimatorController>("Look.Grey");
    auto* blue = s.assets->Find<Engine::Render::AnimatorController>("Look.Blue");
    EXPECT_EQ(picture->AnimatorOf()->Controller(), grey);
    EXPECT_EQ(picture->WornType()->Name(), "Applicant");
    // Twenty frames are a third of a second, well inside the one-second clip, so a restart of the
    // state would show up as a time of 0.
    s.Step(20);  // walking, part-way through the clip
    auto* animator = picture->AnimatorOf();
    ASSERT_TRUE(animator->CurrentState().IsName("Walk"));
    const float into = animator->CurrentState().time;
    EXPECT_GT(into, 0);

    // The look changes inside SetRank, with no frame in between. That is why the state's time can
    // be compared with the value read before the change.
    student->SetRank(3);
    EXPECT_EQ(animator->Controller(), blue);
    EXPECT_EQ(picture->WornType()->Name(), "Cadet");
    EXPECT_TRUE(animator->CurrentState().IsName("Walk"));
    EXPECT_FLOAT_EQ(animator->CurrentState().time, into);
    student->SetRank(4);  // the same type again
    EXPECT_EQ(animator->Controller(), blue);
}

TEST(StudentVisuals, DisgustShowsThePoopBubbleOnceAndAStinkyOneThatStays) {
    PicturesScene s;
    auto student = s.Spawn(1);
    auto* picture = s.PictureOf(*student);
    // Four rising levels give one bubble, so passing further levels while it is up does not show
    // it again.
    for (int level : {0, 40, 60, 80}) student->SetDisgustLevel(level);
    ASSERT_EQ(s.emotions->shown.size(), 1u);
    EXPECT_EQ(s.emotions->shown[0]->emotion, StudentEmotion::Poop);
    EXPECT_FLOAT_EQ(s.emotions->shown[0]->lifetime, 3);
    // The stronger emotion replaces the current one: the Poop bubble is released and a Stinky one
    // takes its place. Its negative lifetime marks a bubble that stays until it is released.
    student->SetDisgustLevel(100);
    ASSERT_EQ(s.emotions->shown.size(), 2u);
    EXPECT_TRUE(s.emotions->shown[0]->released);
    EXPECT_EQ(s.emotions->shown[1]->emotion, StudentEmotion::Stinky);
    EXPECT_LT(s.emotions->shown[1]->lifetime, 0);
    // Falling to 30 does not take the Stinky bubble away, and rising to 70 does not bring Poop
    // back, since this student has already shown it.
    student->SetDisgustLevel(30);
    student->SetDisgustLevel(70);  // no second Poop bubble for this student
    EXPECT_EQ(s.emotions->shown.size(), 2u);
    EXPECT_FALSE(s.emotions->shown[1]->released);
    EXPECT_EQ(picture->CurrentEmotion(), s.emotions->shown[1].get());

    // Back in the pool the bubble goes; the next student on the picture shows Poop again.
    s.students->released.Raise(student.get());
    EXPECT_TRUE(s.emotions->shown[1]->released);
    auto next = s.Spawn(2);
    // The test needs the same picture again. Otherwise a fresh one would show Poop even if the
    // memory of the last student had not been reset.
    ASSERT_EQ(s.PictureOf(*next), picture);
    next->SetDisgustLevel(60);
    ASSERT_EQ(s.emotions->shown.size(), 3u);
    EXPECT_EQ(s.emotions->shown[2]->emotion, StudentEmotion::Poop);
}

TEST(StudentVisuals, TheMessAnimationHoldsTheStudentForTwoGameSeconds) {
    PicturesScene s;
    auto student = s.Spawn(1, 8);
    auto* dog = s.PictureOf(*student)->DogPicture();
    FakeMess mess;
    // Pee differs from the fake's default, so the state checked below proves that the animation
    // follows the type of the mess.
    mess.type = Game::Abstraction::PoopType::Pee;
    // The path is paused and the animation playing as soon as the call returns, before any frame.
    student->Dog()->DogPooped(&mess);
    EXPECT_TRUE(student->Path()->Pause());
    EXPECT_TRUE(dog->AnimatorOf()->CurrentState().IsName("Pee"));
    ASSERT_EQ(s.emotions->shown.size(), 1u);
    EXPECT_EQ(s.emotions->shown[0]->emotion, StudentEmotion::Embarrassed);
    EXPECT_FLOAT_EQ(s.emotions->shown[0]->lifetime, 0);

    // A time scale of 0 shows that the hold counts game time: 300 frames pass without using up any
    // of the two seconds.
    s.app.SetTimeScale(0);
    s.Step(300);  // five real seconds, no game time
    EXPECT_TRUE(student->Path()->Pause());
    EXPECT_FALSE(mess.active);
    s.app.SetTimeScale(1);
    // 110 frames are about 1.83 seconds, just short of the two. The 15 that follow bring the total
    // to about 2.08, so the end falls between the two checks.
    s.Step(110);
    EXPECT_FALSE(mess.active) << "not yet two seconds";
    s.Step(15);
    EXPECT_TRUE(mess.active);
    EXPECT_FALSE(student->Path()->Pause());
    // Either state is accepted, as the student has only just been freed. What matters is that the
    // dog has left "Pee", which has no transition out.
    const auto back = dog->AnimatorOf()->CurrentState();
    EXPECT_TRUE(back.IsName("Idle") || back.IsName("Walk")) << "the dog walks on with its student";
}

TEST(StudentVisuals, AMessAnimationCutShortByHidingTheStudentStillPutsOutTheMessAndFreesThePath) {
    PicturesScene s;
    auto student = s.Spawn(1, 8);
    auto* picture = s.PictureOf(*student);
    FakeMess mess;
    student->Dog()->DogPooped(&mess);
    // Half a second into the two-second animation, so the hold is certainly still running when the
    // picture is hidden.
    s.Step(30);
    ASSERT_TRUE(student->Path()->Pause());
    // A changing booth or a seat's figure hides the student's picture mid-animation.
    picture->Object().SetActive(false);
    // No frame is stepped after hiding, so the cleanup must happen during the deactivation itself.
    // A student left paused here would have no running animation to free it.
    EXPECT_TRUE(mess.active);
    EXPECT_FALSE(student->Path()->Pause());
    picture->Object().SetActive(true);
    // Two full seconds, enough for a resumed animation to show itself by pausing the path again or
    // still holding it.
    s.Step(120);
    EXPECT_FALSE(student->Path()->Pause()) << "the stopped animation does not come back";
}

TEST(DogVisuals, ShowTheDogFromTheFirstThresholdAndCountThresholdsReached) {
    PicturesScene s;
    auto student = s.Spawn(1, 0);
    auto* dog = s.PictureOf(*student)->DogPicture();
    EXPECT_EQ(student->Dog()->Visual(), dog);
    // The index counts the thresholds of 3, 5 and 8 that the rank has reached. Rank 0 gives 0 and
    // hides the dog, rank 3 gives 1, and rank 9 gives 3.
    EXPECT_EQ(dog->RankIndex(), 0u);
    EXPECT_FALSE(dog->Sprite()->Enabled());
    student->SetRank(3);
    EXPECT_EQ(dog->RankIndex(), 1u);
    EXPECT_TRUE(dog->Sprite()->Enabled());
    student->SetRank(9);
    EXPECT_EQ(dog->RankIndex(), 3u);
    // This student has rank 5 before it is bound, so the index of 2 must come from the binding and
    // not from a rank change.
    auto restored = s.Spawn(2, 5);
    EXPECT_EQ(s.PictureOf(*restored)->DogPicture()->RankIndex(), 2u);
}

// A station showing the dog at any rank draws it below the first threshold until it lets go;
// above the threshold letting go changes nothing, and the next student's dog starts by the rule.
TEST(DogVisuals, AStationShowsTheDogAtAnyRankUntilItLetsGo) {
    PicturesScene s;
    auto student = s.Spawn(1, 0);
    auto* dog = s.PictureOf(*student)->DogPicture();
    dog->SetShownAtAnyRank(true);
    EXPECT_TRUE(dog->Sprite()->Enabled());
    student->SetRank(1);
    EXPECT_TRUE(dog->Sprite()->Enabled()) << "a rank below the threshold keeps it";
    dog->SetShownAtAnyRank(false);
    EXPECT_FALSE(dog->Sprite()->Enabled());
    student->SetRank(3);
    // At rank 3 the dog is visible by its own rule, so switching the station's wish on and off
    // must leave the sprite enabled.
    dog->SetShownAtAnyRank(true);
    dog->SetShownAtAnyRank(false);
    EXPECT_TRUE(dog->Sprite()->Enabled()) << "the rank's own rule";

    // The first student still holds its picture, so this one gets another. It is released with the
    // station's wish still switched on, which is the leftover the next student must not inherit.
    auto low = s.Spawn(2, 0);
    auto* other = s.PictureOf(*low)->DogPicture();
    other->SetShownAtAnyRank(true);
    s.students->released.Raise(low.get());
    auto next = s.Spawn(3, 0);
    ASSERT_EQ(s.PictureOf(*next)->DogPicture(), other);
    EXPECT_FALSE(other->Sprite()->Enabled()) << "released with its student";
}

TEST(DogVisuals, FollowAtTheOffsetOfItsFacingUnlessParkedOrHeld) {
    PicturesScene s;
    auto student = s.Spawn(1, 5);
    auto* dog = s.PictureOf(*student)->DogPicture();
    s.Step();
    EXPECT_FLOAT_EQ(dog->LocalPosition().x, 0.3f);  // (1, 1): up, not mirrored
    // The direction (-1, 1) is mirrored, so the dog moves from the offset at x 0.3 to the one at
    // -0.3.
    student->ActorPath().LoadState(Cell(CellFloor::FirstFloor), Cell(CellFloor::FirstFloor), {}, {-1, 1, 0}, 0, false);
    s.Step();
    EXPECT_FLOAT_EQ(dog->LocalPosition().x, -0.3f);
    EXPECT_TRUE(dog->AnimatorOf()->GetBool("IsWalking"));

    // A custom local position overrides the offset of the facing until it is cleared; y then
    // returns from 0.2 to -0.1.
    dog->SetCustomLocalPosition({0, 0.2f, 0});
    s.Step();
    EXPECT_FLOAT_EQ(dog->LocalPosition().y, 0.2f);
    dog->ClearLocalCustomPosition();
    s.Step();
    EXPECT_FLOAT_EQ(dog->LocalPosition().y, -0.1f);

    // Parked: stays put, keeps its depth and facing for a zero look, and is not walked.
    dog->SetPosition({7, 7, 9}, {1, -1, 0}, false);
    // The zero look must keep the facing from the call before, so the dog still shows (1, -1):
    // direction 0 and mirrored.
    dog->SetPosition({7, 7, 9}, {0, 0, 0}, false);
    s.Step();
    EXPECT_FLOAT_EQ(dog->Position().x, 7);
    // The z of 9 that was passed in is dropped in favour of the student picture's depth.
    EXPECT_FLOAT_EQ(dog->Position().z, s.PictureOf(*student)->GetTransform().Position().z);
    EXPECT_FALSE(dog->AnimatorOf()->GetBool("IsWalking"));
    EXPECT_FLOAT_EQ(dog->AnimatorOf()->GetFloat("Direction"), 0) << "faces (1, -1)";
    EXPECT_TRUE(dog->Sprite()->FlipX());
    // The dog goes back to following its student, who still faces (-1, 1), hence the mirrored
    // offset.
    dog->ClearPosition();
    s.Step();
    EXPECT_FLOAT_EQ(dog->LocalPosition().x, -0.3f);
}

TEST(DogVisuals, ANewStudentGetsADogFreeOfWhatStationsDidToTheLastOne) {
    PicturesScene s;
    auto student = s.Spawn(1, 9);
    auto* picture = s.PictureOf(*student);
    auto* dog = picture->DogPicture();
    // The dog gets every kind of change at once: a new parent, a parked position, a custom offset
    // and a hidden picture. One missed in the reset would show on the next student.
    auto& seat = s.app.CurrentScene()->CreateObject("Seat");
    dog->SetParent(&seat.GetTransform());
    dog->SetPosition({5, 5, 0}, {1, 0, 0}, true);
    dog->SetCustomLocalPosition({0.1f, 0.1f, 0});
    dog->SetVisualActive(false);
    s.students->released.Raise(student.get());
    // Release also cuts the links from the student's side, so a student without a picture holds no
    // pointer into the pool.
    EXPECT_EQ(student->Dog()->Visual(), nullptr);
    EXPECT_EQ(student->Transform(), nullptr);

    auto next = s.Spawn(2, 9);
    ASSERT_EQ(s.PictureOf(*next), picture);
    // The dog has to be back under its picture. Left under the seat, it would take its local
    // offset from the seat instead of from the new student.
    EXPECT_EQ(dog->Object().Parent(), &picture->Object());
    EXPECT_TRUE(dog->Object().ActiveSelf());
    EXPECT_TRUE(dog->IsActive());
    EXPECT_TRUE(dog->IsFollowing());
    s.Step();
    EXPECT_FLOAT_EQ(dog->LocalPosition().x, 0.3f);
    EXPECT_FLOAT_EQ(dog->LocalPosition().y, -0.1f);
}

TEST(StudentVisualsPool, KeepsAPictureOnASecondSpawnAndReleasesOnlyWhatItRecorded) {
    PicturesScene s;
    auto student = s.Spawn(1);
    auto* picture = s.PictureOf(*student);
    // A repeated spawn of the same student must be harmless: a second picture would leave the
    // first one active with no record of it.
    s.students->spawned.Raise(student.get());
    EXPECT_EQ(s.PictureOf(*student), picture);
    EXPECT_EQ(s.pool->ActiveCount(), 1u);
    EXPECT_EQ(picture->Actor(), student.get());

    Game::Student::Student stranger(7, nullptr);
    Engine::Core::Transform* some = &picture->GetTransform();
    // The stranger was never spawned but carries the transform of a picture in use. The pool must
    // go by its own records: it clears the stranger's transform and leaves the picture with its
    // real student.
    stranger.SetTransform(some);
    s.students->released.Raise(&stranger);
    EXPECT_EQ(stranger.Transform(), nullptr);
    EXPECT_EQ(s.pool->ActiveCount(), 1u);
    EXPECT_EQ(picture->Actor(), student.get());

    s.students->released.Raise(student.get());
    EXPECT_EQ(s.pool->ActiveCount(), 0u);
    // Back in the pool the picture is switched off, and both it and its dog have let go of the
    // actor.
    EXPECT_FALSE(picture->Object().ActiveSelf());
    EXPECT_EQ(picture->Actor(), nullptr);
    EXPECT_EQ(picture->DogPicture()->Actor(), nullptr);
}

}  // namespace
