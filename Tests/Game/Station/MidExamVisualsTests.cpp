// The mid exam's booths and prop dogs in the stations' small academy (its exam of 5 s with one
// seat as the mid exam), on a scripted random source: the hold over the four branches of the
// booth's sequence, a restored student past its time, the success sound only while the booth is
// in view, a seat released mid-sequence, and the dogs' area (cells off the map skipped, a dog
// asking with no cell free keeps its own, an area too small leaves a dog hidden).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Station/Visuals/MidExamChecks.h"
#include "Game/Station/Visuals/MidExamSeatVisual.h"
#include "Game/Station/Visuals/MidExamVisuals.h"
#include "Game/Support/FakeMapManager.h"
#include "StationTestSupport.h"

namespace {

using Engine::Core::Vec2;
using Engine::Core::Vec3;
using Engine::Core::Vec3Int;
using Game::Abstraction::MapCell;
using Game::Station::Visuals::MidExamSeatVisual;
using Game::Station::Visuals::MidExamVisuals;
using Game::Station::Visuals::PropDogVisual;
using StationTests::Json;

class RecordingVfx final : public Framework::Core::BaseComponent<Game::Abstraction::Feedback::IUnlockPropVfxFeedback>,
                           public Game::Abstraction::Feedback::IUnlockPropVfxFeedback {
public:
    std::vector<Vec3> shown;
    void Show(Vec3 position, Vec2) override { shown.push_back(position); }
};

constexpr const char* BoothAssets = R"([
  {"type": "AnimatorController", "name": "BoothDog", "defaultState": "Idle",
   "parameters": [{"name": "Direction", "type": "Float"}, {"name": "IsWalking", "type": "Bool"}],
   "states": [{"name": "Idle", "clip": {"length": 1, "loop": true}}, {"name": "Sniff", "clip": {"length": 0.8}},
              {"name": "Smile", "clip": {"length": 0.6}}, {"name": "Hop", "clip": {"length": 0.5, "loop": true}},
              {"name": "Poop", "clip": {"length": 0.4}}]},
  {"type": "AnimatorController", "name": "BoothDoor", "defaultState": "Close",
   "states": [{"name": "Open", "clip": {"length": 0.2}}, {"name": "Close", "clip": {"length": 0.2}}]},
  {"type": "SoundClip", "name": "Cheer"}])";

// The booth template (inactive) and the view the sound asks about.
constexpr const char* BoothObjects = R"([
  {"name": "Booths", "active": false, "children": [{"name": "Booth", "components": [
      {"type": "SpriteRenderer"},
      {"type": "MidExamSeatVisual", "targetTransform": "Booths/Booth/Target", "shitVisual": "Booths/Booth/Mess",
       "studentVisual": "Booths/Booth/Figure", "dogVisual": "Booths/Booth/Dog",
       "doorAnimator": "Booths/Booth/Door#Animator", "spriteRenderer": "Booths/Booth#SpriteRenderer",
       "successSfx": "asset:Cheer"}],
    "children": [{"name": "Target", "position": [0, -1, 0]}, {"name": "Mess", "position": [0.4, -0.8, 0]},
                 {"name": "Figure", "active": false, "position": [1, -1, 0]},
                 {"name": "Dog", "active": false, "components": [{"type": "Animator", "controller": "BoothDog"}]},
                 {"name": "Door", "components": [{"type": "Animator", "controller": "BoothDoor"}]}]}]},
  {"name": "View", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 3}]}])";

// The exam with its booth picture and `dogs` prop dogs over the area's cells.
class MidExam {
public:
    MidExam(std::initializer_list<uint32_t> steps, const std::vector<Vec3Int>& area = {}, int dogs = 0)
        : random(new CoreTests::ScriptedRandom(steps)),
          world(
              [&](Json& assets, Json& scene) {
                  for (auto& a : Json::parse(BoothAssets)) assets["assets"].push_back(a);
                  auto& services = scene["objects"][0]["components"];
                  services.push_back({{"type", "MidExamTestMap"}});
                  services.push_back({{"type", "MidExamTestVfx"}});
                  for (auto& o : Json::parse(BoothObjects)) scene["objects"].push_back(o);
                  Json visuals = {{"type", "MidExamVisuals"},
                                  {"parent", "Exam#StudentStation"},
                                  {"visualsTransform", "Exam/Visuals"},
                                  {"seatVisual", "Booths/Booth#MidExamSeatVisual"},
                                  {"dogsArea", Json::array()},
                                  {"dogVisuals", Json::array()}};
                  Json container = {{"name", "Visuals"}, {"children", Json::array()}};
                  for (const auto& c : area) visuals["dogsArea"].push_back({c.x, c.y, 0});
                  for (int i = 0; i < dogs; ++i) {
                      const std::string name = "Dog" + std::to_string(i);
                      visuals["dogVisuals"].push_back("Exam/Visuals/" + name + "#PropDogVisual");
                      container["children"].push_back(Json::parse(R"({"name": ")" + name + R"(", "components": [
                        {"type": "PropDogVisual", "spriteRenderer": "Exam/Visuals/)" + name + R"(/Sprite#SpriteRenderer"}],
                        "children": [{"name": "Sprite", "components": [{"type": "SpriteRenderer"}]}]})"));
                  }
                  for (auto& o : scene["objects"])
                      if (o["name"] == "Exam") {
                          o["components"].push_back(visuals);
                          o["children"] = Json::array({container});
                      }
              },
              std::unique_ptr<Engine::Core::IRandom>(random)) {
        map = world.scene->FindFirst<GameTestSupport::FakeMapManager>();
        vfx = world.scene->FindFirst<RecordingVfx>();
        audio = world.scene->FindFirst<GameTestSupport::FakeAudioManager>();
        view = world.scene->FindFirst<Engine::Render::Camera>();
        view->SetPixelSize(100, 100);
        world.camera->main = view;
        // The map: a row of cells (x, 20) for x in 0..9.
        for (int x = 0; x < 10; ++x)
            map->cells[{x, 20, 0}] = MapCell({x, 20, 0}, {static_cast<float>(x), 20, 0}, true,
                                             Game::Abstraction::CellFloor::FirstFloor, true, 0);
        visuals = world.scene->FindFirst<MidExamVisuals>();
        // The booths' and dogs' draws come in line with the exam's rolls.
        visuals->SetDecorationRandom(random);
    }

    static void Register() {
        auto& r = Engine::Assets::TypeRegistry::Instance();
        r.RegisterComponent<GameTestSupport::FakeMapManager>("MidExamTestMap");
        r.RegisterComponent<RecordingVfx>("MidExamTestVfx");
    }

    MidExamSeatVisual* Booth() const { return dynamic_cast<MidExamSeatVisual*>(visuals->SeatVisuals().at(0)); }
    Game::Abstraction::Station::IStudentSeatInfo* Seat() const { return world.exam->SeatInfo().at(0); }

    // A mid exam student (rank 1) on the seat; its exam starts at the next work step.
    Game::Student::Student& Seated() {
        auto& s = world.NewStudent(1);
        world.SeatStudent(s);
        return s;
    }

    // Work steps of 0.02 s until the seat lets its student go (or `limit` seconds); the seconds.
    float RunUntilFinished(float limit = 30) {
        bool finished = false;
        auto c = world.Station("Exam")->StudentFinished().Connect(
            [&](Game::Abstraction::Station::IStudentStation*, Game::Abstraction::Student::IStudent*) { finished = true; });
        float t = 0;
        while (!finished && t < limit) {
            world.Tick(0.02f);
            t += 0.02f;
        }
        return finished ? t : -1;
    }

    CoreTests::ScriptedRandom* random;  // owned by the application
    StationTests::StationWorld world;
    GameTestSupport::FakeMapManager* map = nullptr;
    RecordingVfx* vfx = nullptr;
    GameTestSupport::FakeAudioManager* audio = nullptr;
    Engine::Render::Camera* view = nullptr;
    MidExamVisuals* visuals = nullptr;
};

class MidExamVisualsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MidExam::Register(); }
};

// The exam's roll (0 passes, 100 fails) and the dog's draw (above or below one half).
uint32_t Roll(bool pass) { return StationTests::WholeStep(pass ? 0 : 100, 101); }
constexpr uint32_t High = CoreTests::ScriptedRandom::MaxStep;
constexpr uint32_t Low = 0;

}  // namespace

TEST_F(MidExamVisualsTest, TheSeatHoldsItsStudentForTheExamAndTheWholeSequenceOfItsBranch) {
    // 0.99 of the 5 s exam, 0.6 s for the dog to come out, then the branch.
    struct Case {
        const char* branch;
        bool pass;
        uint32_t draw;
        float sequence;
    };
    const Case cases[] = {{"pass, hop", true, High, 4.6f},
                          {"pass, sniff and smile", true, Low, 4.6f},
                          {"fail, mess", false, High, 1.43f},
                          {"fail, sniff", false, Low, 2.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.branch);
        MidExam exam({Roll(c.pass), c.draw, Low, Low});  // a pass then draws the promotion
        exam.world.Initialize();
        auto& student = exam.Seated();
        auto* booth = exam.Booth();
        exam.world.Tick(0.02f);  // the exam starts
        ASSERT_EQ(booth->CurrentStudent(), &student);
        EXPECT_TRUE(exam.Seat()->IsPaused());
        EXPECT_FALSE(booth->IsPlaying());

        exam.world.Tick(0.02f, 245);  // 4.92 s: not yet
        EXPECT_FALSE(booth->IsPlaying());
        exam.world.Tick(0.02f, 5);
        EXPECT_TRUE(booth->IsPlaying());
        EXPECT_TRUE(exam.Seat()->IsPaused());
        const float rest = exam.RunUntilFinished();
        EXPECT_NEAR(4.96f + rest, 4.95f + 0.6f + c.sequence, 0.05f);
        EXPECT_FALSE(exam.Seat()->IsPaused());
        exam.world.Tick(0.02f);  // the sequence's last step may share its frame with the seat's release
        EXPECT_FALSE(booth->IsPlaying());
        // The booth is tidy again: dog in, figure hidden, mess gone, door closed.
        EXPECT_FALSE(exam.world.scene->Find("Exam/Visuals/Booth/Dog")->ActiveSelf());
        EXPECT_FALSE(exam.world.scene->Find("Exam/Visuals/Booth/Figure")->ActiveSelf());
        EXPECT_EQ(exam.world.scene->Find("Exam/Visuals/Booth/Mess")->GetTransform().LocalScale(), (Vec3{}));
        EXPECT_EQ(exam.world.scene->Find("Exam/Visuals/Booth/Door")
                      ->GetComponent<Engine::Render::Animator>()
                      ->CurrentState()
                      .nameHash,
                  Engine::Render::AnimatorHash(MidExamSeatVisual::Close));
        EXPECT_EQ(exam.vfx->shown.size(), c.pass ? 1u : 0u);
    }
}

TEST_F(MidExamVisualsTest, AStoppedSequenceNeverReleasesItsStudent) {
    MidExam exam({Roll(true), High});
    exam.world.Initialize();
    exam.Seated();
    exam.world.Tick(0.02f, 252);
    ASSERT_TRUE(exam.Booth()->IsPlaying());
    Engine::Tween::Tweens::KillAll();
    EXPECT_EQ(exam.RunUntilFinished(20), -1);
    EXPECT_TRUE(exam.Seat()->IsPaused());
}

TEST_F(MidExamVisualsTest, ARestoredStudentPastItsTimeStartsTheSequenceOneFrameAfterItSits) {
    MidExam exam({Roll(false), Low});
    exam.world.Initialize();
    auto& student = exam.Seated();
    // As saved while its sequence played: no exam time left.
    student.SetRemainingTime(-0.01f);
    exam.world.Tick(0.02f);
    ASSERT_EQ(exam.Booth()->CurrentStudent(), &student);
    EXPECT_FALSE(exam.Booth()->IsPlaying());
    exam.world.Tick(0.02f);
    EXPECT_TRUE(exam.Booth()->IsPlaying());
    EXPECT_NEAR(0.04f + exam.RunUntilFinished(), 0.02f + 0.6f + 2.6f, 0.05f);
}

TEST_F(MidExamVisualsTest, APassIsHeardOnlyWhileTheBoothIsInView) {
    struct Case {
        const char* what;
        bool pass;
        Vec3 view;
        size_t heard;
    };
    // The booth is the template's copy at the template's place (the fixture has no grid).
    const Case cases[] = {{"a pass in view", true, {0, 0, -10}, 1},
                          {"a pass off screen", true, {50, 50, -10}, 0},
                          {"a fail in view", false, {0, 0, -10}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MidExam exam({Roll(c.pass), High, Low, Low});
        exam.world.Initialize();
        exam.view->GetTransform().SetPosition(c.view);
        exam.Seated();
        ASSERT_GT(exam.RunUntilFinished(), 0);
        EXPECT_EQ(exam.audio->clips.size(), c.heard);
    }
}

TEST_F(MidExamVisualsTest, ASeatReleasedMidSequenceStaysHeldUntilItEndsAndTheNextStudentIsHeldAnew) {
    MidExam exam({Roll(true), High, Roll(false), Low});
    exam.world.Initialize();
    auto& first = exam.Seated();
    exam.world.Tick(0.02f, 260);  // 0.2 s into the sequence
    ASSERT_TRUE(exam.Booth()->IsPlaying());
    exam.world.Station("Exam")->ReleaseStudent(&first);
    exam.world.Tick(0.02f, 10);
    EXPECT_TRUE(exam.Seat()->IsPaused()) << "the booth still plays";

    // The next student sits before the sequence is over: the booth ends the old one at once
    // and holds the seat for the new student's own exam and sequence.
    auto& second = exam.Seated();
    exam.world.Tick(0.02f);
    ASSERT_EQ(exam.Booth()->CurrentStudent(), &second);
    EXPECT_FALSE(exam.Booth()->IsPlaying());
    EXPECT_TRUE(exam.Seat()->IsPaused());
    EXPECT_NEAR(0.02f + exam.RunUntilFinished(), 4.95f + 0.6f + 2.6f, 0.05f);
}

TEST_F(MidExamVisualsTest, DogsRoamTheAreaOnTheMapEachHoldingItsOwnCell) {
    // Cell (3, 21) is not on the map: left out with a warning.
    Engine::Core::LogCapture log;
    MidExam exam({}, {{1, 20, 0}, {2, 20, 0}, {3, 21, 0}, {4, 20, 0}}, 2);
    // Area cells: 3 on the map; each dog takes one at random (draws: index, wait, look).
    for (uint32_t step : {StationTests::WholeStep(2, 3), Low, Low, StationTests::WholeStep(0, 2), Low, Low})
        exam.random->Push(step);
    exam.world.Initialize();
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Warning, "(3, 21)"));
    const auto& dogs = exam.visuals->DogVisuals();
    ASSERT_EQ(dogs.size(), 2u);
    for (auto* dog : dogs) {
        EXPECT_TRUE(dog->Initialized());
        EXPECT_TRUE(dog->Object().ActiveInHierarchy());
        EXPECT_EQ(dog->Sprite()->GetTransform().LocalPosition().z, MidExamVisuals::DogZPosition);
    }
    EXPECT_EQ(dogs[0]->CurrentCell().cellId, (Vec3Int{4, 20, 0}));
    EXPECT_EQ(dogs[1]->CurrentCell().cellId, (Vec3Int{1, 20, 0}));
    ASSERT_EQ(exam.visuals->DogsAreaCells().size(), 1u);
    EXPECT_EQ(exam.visuals->DogsAreaCells()[0].cellId, (Vec3Int{2, 20, 0}));

    // Both waits (3 s) end in the same frame. The first dog takes the free cell and gives back
    // its own, which the second then takes, giving back its own.
    for (int i = 0; i < 2; ++i) {
        exam.random->Push(StationTests::WholeStep(0, 1));
        exam.random->Push(Low);  // the next wait
    }
    exam.world.Wait(0.02f, 152);
    EXPECT_EQ(dogs[0]->TargetCell().cellId, (Vec3Int{2, 20, 0}));
    EXPECT_EQ(dogs[1]->TargetCell().cellId, (Vec3Int{4, 20, 0}));
    ASSERT_EQ(exam.visuals->DogsAreaCells().size(), 1u);
    EXPECT_EQ(exam.visuals->DogsAreaCells()[0].cellId, (Vec3Int{1, 20, 0}));
}

TEST_F(MidExamVisualsTest, ADogAskingWhileNoCellIsFreeKeepsItsOwnAndAnAreaTooSmallLeavesADogHidden) {
    struct Case {
        std::vector<Vec3Int> area;
        std::vector<bool> shown;
    };
    const Case cases[] = {{{{1, 20, 0}, {2, 20, 0}}, {true, true}}, {{{1, 20, 0}}, {true, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area.size());
        MidExam exam({}, c.area, 2);
        // The first dog takes the first cell; the second the other, if any.
        exam.random->Push(StationTests::WholeStep(0, static_cast<int32_t>(c.area.size())));
        exam.random->Push(Low);
        exam.random->Push(Low);
        if (c.area.size() > 1)
            for (uint32_t step : {StationTests::WholeStep(0, 1), Low, Low}) exam.random->Push(step);
        exam.world.Initialize();
        const auto& dogs = exam.visuals->DogVisuals();
        for (size_t i = 0; i < dogs.size(); ++i) EXPECT_EQ(dogs[i]->Object().ActiveSelf(), c.shown[i]) << i;
        EXPECT_TRUE(exam.visuals->DogsAreaCells().empty());

        // Each wait of 3 s ends with no cell free: the dogs stay on their cells and ask again
        // every frame (no draw, no new wait), and the area keeps every cell held once.
        exam.world.Wait(0.02f, 200);
        for (size_t i = 0; i < dogs.size(); ++i) {
            if (!c.shown[i]) continue;
            EXPECT_TRUE(dogs[i]->ReachedTarget());
            EXPECT_EQ(dogs[i]->CurrentCell().cellId, c.area[i]);
            EXPECT_LE(dogs[i]->MoveCounter(), 0);
        }
        EXPECT_TRUE(exam.visuals->DogsAreaCells().empty());
    }
}

TEST_F(MidExamVisualsTest, TheDataCheckWantsTheAreaOnTheMapLargerThanItsDogsAndWhatTheSequencePlays) {
    MidExam exam({}, {{1, 20, 0}, {3, 21, 0}}, 2);
    const auto found = Game::Station::Visuals::CheckMidExamVisuals(*exam.world.scene, exam.map->cells);
    const auto has = [&](const std::string& text) {
        return std::any_of(found.begin(), found.end(), [&](const std::string& v) { return v.find(text) != v.npos; });
    };
    EXPECT_TRUE(has("cell (3, 21) is not on the map"));
    EXPECT_TRUE(has("1 cells on the map for 2 dogs"));
    EXPECT_EQ(found.size(), 2u) << "the fixture's booth is complete";

    // Controllers lacking what the sequence plays: a door without "Open", a dog without "Poop"
    // and with "IsWalking" of the wrong type.
    auto assets = CoreTests::LoadAssets(R"({"assets": [
      {"type": "AnimatorController", "name": "Door", "states": [{"name": "Close", "clip": {"length": 0.25}}]},
      {"type": "AnimatorController", "name": "Dog",
       "parameters": [{"name": "Direction", "type": "Float"}, {"name": "IsWalking", "type": "Float"}],
       "states": [{"name": "Idle", "clip": {"length": 1}}, {"name": "Sniff", "clip": {"length": 1}},
                  {"name": "Smile", "clip": {"length": 1}}, {"name": "Hop", "clip": {"length": 1}}]}]})");
    const auto* door = assets->Find<Engine::Render::AnimatorController>("Door");
    const auto* dog = assets->Find<Engine::Render::AnimatorController>("Dog");
    EXPECT_EQ(Game::Station::Visuals::CheckBoothControllers("B", door, dog),
              (std::vector<std::string>{"B's door (Door) has no state \"Open\"", "B's dog (Dog) has no state \"Poop\"",
                                        "B's dog (Dog) has no Bool parameter \"IsWalking\""}));
    EXPECT_EQ(Game::Station::Visuals::CheckBoothControllers("B", nullptr, nullptr),
              (std::vector<std::string>{"B's door has no animator controller", "B's dog has no animator controller"}));
}
