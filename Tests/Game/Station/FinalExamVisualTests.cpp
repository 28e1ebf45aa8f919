// The final exam's lanes on a small exam of two seats: the walk through the phases on a seeded
// source, the seat held paused until the last phase's animation ended, the stay's placement, a
// restored student, the judges, the dog's lane offset from the queue to the lane's end, and the
// waits that end once their student is released.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/World/Grid.h"
#include "Game/Abstraction/Feedback/IStudentEmotionFeedback.h"
#include "Game/Station/Seats/StudentSeat.h"
#include "Game/Station/SideRoomTestSupport.h"
#include "Game/Station/Visuals/FinalExamChecks.h"
#include "Game/Station/Visuals/FinalExamVisual.h"
#include "Game/Station/Visuals/HallOfFameCrowd.h"

namespace {

using Engine::Core::Vec3;
using Engine::Core::Vec3Int;
using Game::Abstraction::Student::StudentEmotion;
using Game::Station::Visuals::FinalExamJudge;
using Game::Station::Visuals::FinalExamPhases;
using Game::Station::Visuals::FinalExamPhasesController;
using Game::Station::Visuals::FinalExamStudentSeatVisual;
using Game::Station::Visuals::FinalExamVisual;

class LaneEmotions final : public Framework::Core::BaseComponent<Game::Abstraction::Feedback::IStudentEmotionFeedbackManager>,
                           public Game::Abstraction::Feedback::IStudentEmotionFeedbackManager {
public:
    template <class V>
    void Fields(V&) {}
    Game::Abstraction::Feedback::IStudentEmotionFeedback* Show(Engine::Core::Transform* at, StudentEmotion e,
                                                               float) override {
        shown.emplace_back(at, e);
        return nullptr;
    }
    std::vector<std::pair<Engine::Core::Transform*, StudentEmotion>> shown;
};

// Records what the lane does to a dog's picture.
struct LaneDogPicture final : Game::Abstraction::Student::IStudentDogVisual {
    void SetPosition(Vec3, Vec3, bool) override {}
    void ClearPosition() override {}
    void SetVisualActive(bool a) override { active = a; }
    void SetParent(Engine::Core::Transform*) override {}
    void ClearParent() override {}
    void SetCustomLocalPosition(Vec3 p) override {
        custom = p;
        hasCustom = true;
    }
    void ClearLocalCustomPosition() override { hasCustom = false; }
    void PlayAnimation(int32_t) override {}
    void ResetAnimation() override {}
    Vec3 Position() const override { return {}; }
    Vec3 LocalPosition() const override { return {}; }
    bool IsActive() const override { return active; }
    Vec3 custom{};
    bool hasCustom = false;
    bool active = true;
};

bool RegisterLaneFakes() {
    SideRoomTests::RegisterSideRoomFakes();
    auto& r = Engine::Assets::TypeRegistry::Instance();
    r.RegisterComponent<LaneEmotions>("LaneFakeEmotions");
    return true;
}

// Two lanes: seats (2, 8) and (5, 8), phases at y 6, 5, 4, 3, 2 and the exit spot at y 1; 5-s
// exams. Every phase clip lasts 1 s: the judge's sign at 0.5 s, a bubble at 0.6 s and its end at
// 1 s. "idle", which a passed throw leaves playing, is what Follow restarts, so it ends too.
std::string LaneAssets() {
    std::string states;
    for (const char* phase : {"sit", "come", "stay", "throw"})
        for (const bool pass : {true, false})
            states += std::string(R"({"name": ")") + phase + (pass ? "_success" : "_fail") +
                      R"(", "clip": {"length": 1, "events": [{"time": 0.5, "function": ")" +
                      (pass ? "TriggerJudgeSuccess" : "TriggerJudgeFail") +
                      R"("}, {"time": 0.6, "function": "ShowStudentEmotion", "argument": ")" + (pass ? "Happy" : "Sad") +
                      R"("}, {"time": 1, "function": "AnimationEnded"}]}},)";
    return R"({"assets": [
  {"type": "GameplayData", "name": "Tuning", "maxStudentAmount": 5, "studentSpawnInterval": 6},
  {"type": "ResourceData", "name": "Gold", "identifier": "gold", "resourceName": "Gold"},
  {"type": "StudentTypeData", "name": "Graduate", "identifier": "graduate", "stateName": "Graduate", "rank": 4,
   "haveRewards": false},
  {"type": "StudentStationSettings", "name": "Rules", "kickStudentOnFail": true, "startSuccessRate": 100,
   "maxSeatCount": 2, "queueType": "Single", "maxQueueLength": 3, "processingTime": [{"time": 5}]},
  {"type": "ExamStationData", "name": "Room.Final", "identifier": "final", "stationName": "Final",
   "unlockedByDefault": true, "stationSettings": "Rules",
   "seatSettings": {"type": "Custom", "seatsPositions": [[2, 8], [5, 8]]},
   "queueSettings": {"orientation": "Horizontal", "queueStart": [3, 9]},
   "pathSettings": {"stationExitPath": [[0, 0]]},
   "seatUnlock": {"costResource": "Gold", "levels": [{"cost": 0}, {"cost": 0}]},
   "processingTimeUpgrades": [{"costResource": "Gold", "processingTimeUpgrade": -1, "levels": [{"cost": 5}]}],
   "examUpgrade": {"costResource": "Gold", "initialExp": 1, "levels": [{"upgradeCost": 50, "experienceBonus": 2}]},
   "studentTypes": [{"studentType": "Graduate", "relatedClasses": [], "baseSuccessChance": 50}]},
  {"type": "AnimatorController", "name": "Lane", "defaultState": "idle", "states": [)" +
           states + R"(
     {"name": "idle", "clip": {"length": 1, "events": [{"time": 1, "function": "AnimationEnded"}]}}]},
  {"type": "AnimatorController", "name": "Judge", "defaultState": "Wait",
   "parameters": [{"name": "Pass", "type": "Trigger"}, {"name": "Fail", "type": "Trigger"}],
   "states": [{"name": "Wait", "clip": {"length": 1}}, {"name": "PassSign", "clip": {"length": 1}},
              {"name": "FailSign", "clip": {"length": 1}}],
   "transitions": [{"to": "PassSign", "conditions": [{"parameter": "Pass"}]},
                   {"to": "FailSign", "conditions": [{"parameter": "Fail"}]}]},
  {"type": "AnimatorController", "name": "Crowd", "parameters": [{"name": "Direction", "type": "Float"}],
   "states": [{"name": "Cheer", "clip": {"length": 1, "loop": true}}]}
]})";
}

std::string LaneObjects() {
    return R"({"name": "Stand-ins", "components": [
        {"type": "StudentFakeGameManager"}, {"type": "StudentFakeSaveGame"}, {"type": "StudentFakeStationManager"},
        {"type": "StudentFakeStudentManager"}, {"type": "SideRoomBank"}, {"type": "PoolManager"},
        {"type": "LaneFakeEmotions"}]},
      {"name": "Templates", "active": false, "children": [
        {"name": "Lane", "components": [{"type": "FinalExamStudentSeatVisual",
            "examPhases": "Templates/Lane/Phases#FinalExamPhasesController",
            "studentTransform": "Templates/Lane/Bubble", "doorsOpen": "Templates/Lane/Open",
            "doorsClosed": "Templates/Lane/Closed", "judgeXOffset": 1, "judgeYOffset": -8,
            "examPhaseYPositions": [6, 5, 4, 3, 2, 1]}],
         "children": [
           {"name": "Phases", "components": [{"type": "Animator", "controller": "Lane"},
             {"type": "FinalExamPhasesController", "seatVisual": "Templates/Lane#FinalExamStudentSeatVisual"}]},
           {"name": "Bubble"}, {"name": "Open"}, {"name": "Closed"}]},
        {"name": "Judge", "components": [{"type": "Animator", "controller": "Judge"}, {"type": "FinalExamJudge"}]}]},
      {"name": "Final", "components": [
        {"type": "ExamStationState", "stationData": "Room.Final"},
        {"type": "StudentStation", "state": "Final#ExamStationState"},
        {"type": "FinalExamVisual", "parent": "Final#StudentStation", "visualsTransform": "Final/Visuals",
         "seatVisual": "Templates/Lane#FinalExamStudentSeatVisual",
         "judges": ["Templates/Judge#FinalExamJudge", "Templates/Judge#FinalExamJudge"]}],
       "children": [{"name": "Visuals"}]},
      {"name": "Crowd", "active": false, "components": [{"type": "Animator", "controller": "Crowd"},
                                                      {"type": "HallOfFameCrowd"}]})";
}

struct Exam : MapTests::World {
    // The room opens with seat 0; with bothSeats seat 1 is bought too.
    explicit Exam(bool bothSeats = true, const std::string& objects = LaneObjects(),
                  const std::string& assetsText = LaneAssets())
        : World((RegisterLaneFakes(), SideRoomTests::Square()), -2, 12, objects, assetsText) {
        auto* scene = app.CurrentScene();
        station = scene->FindFirst<Game::Station::StudentStationBase>();
        visual = scene->FindFirst<FinalExamVisual>();
        emotions = scene->FindFirst<LaneEmotions>();
        studentsManager = scene->FindFirst<StudentTests::FakeStudentManager>();
        bool mapped = false;
        auto* driver = &scene->CreateObject("Driver").AddComponent<Framework::Core::BaseComponent<>>();
        driver->StartRoutine([](Exam* w, bool* d) -> Engine::Core::Routine {
            co_await w->manager->Initialize();
            *d = true;
        }(this, &mapped));
        for (int i = 0; i < 10 && !mapped; ++i) app.StepFrames(1);
        EXPECT_TRUE(mapped);
        station->Initialize(0, true);
        if (bothSeats) {
            EXPECT_TRUE(station->State()->TryUnlockSeat());
        }
    }

    FinalExamStudentSeatVisual* Lane(int i) const { return visual->Lanes().at(static_cast<size_t>(i)); }
    Game::Station::Seats::StudentSeat* Seat(int i) const {
        return dynamic_cast<Game::Station::Seats::StudentSeat*>(visual->ExamState()->Seat(i));
    }

    // A student with a dog picture standing on the seat's cell, seated with the outcome given.
    Game::Student::Student* SeatStudent(int seat, bool pass, float remaining = 0) {
        auto& s = students.emplace_back(std::make_unique<Game::Student::Student>(static_cast<int32_t>(students.size()), nullptr));
        auto& dog = dogs.emplace_back(std::make_unique<LaneDogPicture>());
        s->StudentDog().SetVisual(dog.get());
        s->SetTransform(&app.CurrentScene()->CreateObject("Student").GetTransform());
        s->SetSeatIndex(seat);
        s->SetRemainingTime(remaining);
        Place(s.get(), Seat(seat)->GridPosition());
        Seat(seat)->RestoreIsSuccess(pass);
        Seat(seat)->InsertStudent(s.get(), 5, false);
        return s.get();
    }
    LaneDogPicture* DogOf(Game::Student::Student* s) const { return static_cast<LaneDogPicture*>(s->Dog()->Visual()); }
    void Place(Game::Student::Student* s, Vec3Int cell) { SideRoomTests::PlaceOnCell(*manager, *s, cell); }
    // Students reach their next destination in each frame (one cell per frame, like a walk).
    void Walk() {
        for (auto& s : students)
            if (s->DestinationQueue()->Count() > 0) Place(s.get(), s->DestinationQueue()->Dequeue());
    }
    // One frame of delta seconds; afterStep sees the frame's routines' work before the walk.
    void Tick(float delta) {
        app.SetTimeScale(delta * 3);
        app.Step(1.0 / 3.0);
        if (afterStep) afterStep();
        Walk();
        station->DoWork();
    }
    // Runs until the student is finished by the station (it leaves its seat) or the time is up.
    float RunUntilFinished(Game::Student::Student* s, int seat, float limit = 60) {
        const float start = Now();
        while (Seat(seat)->CurrentStudent() == s && Now() - start < limit) Tick(0.1f);
        return Now() - start;
    }
    float Now() const { return static_cast<float>(app.GetTime().time); }

    Game::Station::StudentStationBase* station = nullptr;
    FinalExamVisual* visual = nullptr;
    LaneEmotions* emotions = nullptr;
    StudentTests::FakeStudentManager* studentsManager = nullptr;
    std::vector<std::unique_ptr<Game::Student::Student>> students;
    std::vector<std::unique_ptr<LaneDogPicture>> dogs;
    std::function<void()> afterStep;
};

TEST(FinalExamLane, APassingStudentPlaysAllFivePhasesAndAFailingOneFailsExactlyItsLastOfZeroToFour) {
    Exam exam;
    ASSERT_EQ(exam.visual->Lanes().size(), 2u);
    std::set<size_t> failedAt;
    for (int round = 0; round < 24; ++round) {
        const bool pass = round % 4 == 0;
        auto* s = exam.SeatStudent(round % 2, pass);
        exam.RunUntilFinished(s, round % 2);
        const auto& played = exam.Lane(round % 2)->PlayedPhases();
        ASSERT_FALSE(played.empty()) << "round " << round;
        for (size_t i = 0; i < played.size(); ++i) EXPECT_EQ(played[i].first, static_cast<FinalExamPhases>(i));
        if (pass) {
            EXPECT_EQ(played.size(), 5u);
            for (const auto& p : played) EXPECT_TRUE(p.second);
        } else {
            ASSERT_LE(played.size(), 5u);
            for (size_t i = 0; i + 1 < played.size(); ++i) EXPECT_TRUE(played[i].second);
            EXPECT_FALSE(played.back().second);
            failedAt.insert(played.size() - 1);
            // The failing student walks from its failed phase to the lane's exit spot.
            exam.Tick(0.1f);
            exam.Tick(0.1f);
        }
        for (int i = 0; i < 10; ++i) exam.Tick(0.1f);
    }
    // Eighteen fails on the seeded source reach several of the five phases.
    EXPECT_GE(failedAt.size(), 3u);
}

TEST(FinalExamLane, TheSeatStaysPausedFromTheWalksStartUntilTheLastPhaseEnded) {
    Exam exam;
    auto* s = exam.SeatStudent(0, true);
    auto* lane = exam.Lane(0);
    auto* seat = exam.Seat(0);
    exam.Tick(0.1f);
    // The seat started: the student walks to the lane's first cell, the seat is held.
    EXPECT_TRUE(seat->IsPaused());
    EXPECT_TRUE(lane->IsWalking());
    // Doors close once the student stands in the lane; the bar's exam time runs.
    exam.Tick(0.1f);
    exam.Tick(0.1f);
    EXPECT_EQ(s->Path()->CurrentCell().cellId, (Vec3Int{2, 7, 0}));
    EXPECT_FALSE(lane->DoorsAreOpen());
    // Held until the last phase's animation ended; the station finishes the student at once then.
    float pausedUntil = 0;
    size_t phasesAtRelease = 0;
    int ticksAfterRelease = 0;
    while (seat->CurrentStudent() == s && exam.Now() < 60) {
        exam.Tick(0.1f);
        if (seat->IsPaused()) {
            pausedUntil = exam.Now();
            EXPECT_EQ(seat->CurrentStudent(), s);
        } else if (ticksAfterRelease++ == 0) {
            phasesAtRelease = lane->PlayedPhases().size();
            EXPECT_FALSE(lane->WaitsForAnimation());
        }
    }
    EXPECT_EQ(phasesAtRelease, 5u);
    EXPECT_LE(ticksAfterRelease, 2);
    // 5 s of exam, then five phases of 1 s each and their walks.
    EXPECT_GT(pausedUntil, 10.0f);
    EXPECT_TRUE(lane->DoorsAreOpen());
    EXPECT_EQ(lane->PlayedPhases().size(), 5u);
    // The judge raised the pass sign; a bubble rose at the lane's bubble point in each phase (the
    // station's own leaving bubble goes to the student).
    ASSERT_NE(lane->Judge(), nullptr);
    EXPECT_TRUE(lane->Judge()->GetAnimator()->CurrentState().IsName("PassSign"));
    int laneBubbles = 0;
    for (const auto& [at, e] : exam.emotions->shown)
        if (at->Object().Name() == "Bubble") {
            EXPECT_EQ(e, StudentEmotion::Happy);
            ++laneBubbles;
        }
    EXPECT_EQ(laneBubbles, 4);  // the four phases with a clip of their own; Follow replays the idle
}

TEST(FinalExamLane, AStayEndsWithTheStudentOnTheNextPhasesCellAndPassedSitAndStayLeaveTheDogHidden) {
    Exam exam;
    auto* s = exam.SeatStudent(0, true);
    auto* lane = exam.Lane(0);
    auto* dog = exam.DogOf(s);
    const auto* grid = exam.manager->Grid();
    std::map<FinalExamPhases, bool> dogShownAfter;
    bool shownBefore = true;
    bool placed = false;
    exam.afterStep = [&] {
        // During a phase the student's picture and its dog hide behind the animation.
        if (lane->WaitsForAnimation()) {
            EXPECT_FALSE(s->Transform()->Object().ActiveSelf());
            EXPECT_FALSE(dog->active);
        }
        const bool shown = s->Transform()->Object().ActiveSelf();
        if (shown && !shownBefore) {
            const auto phase = lane->PlayedPhases().back().first;
            dogShownAfter[phase] = dog->active;
            if (phase == FinalExamPhases::Stay) {
                // Put on the next phase's cell (y 3) while its path still stands on the stay's (y 4).
                EXPECT_EQ(s->Path()->CurrentCell().cellId, (Vec3Int{2, 4, 0}));
                const Vec3 expected = grid->GetCellCenterWorld({2, 3, 0});
                EXPECT_NEAR(s->Position().x, expected.x, 1e-4f);
                EXPECT_NEAR(s->Position().y, expected.y, 1e-4f);
                placed = true;
            }
        }
        shownBefore = shown;
    };
    exam.RunUntilFinished(s, 0);
    EXPECT_TRUE(placed);
    ASSERT_EQ(dogShownAfter.size(), 5u);
    EXPECT_FALSE(dogShownAfter[FinalExamPhases::Sit]);
    EXPECT_FALSE(dogShownAfter[FinalExamPhases::Stay]);
    EXPECT_TRUE(dogShownAfter[FinalExamPhases::Come]);
    EXPECT_TRUE(dogShownAfter[FinalExamPhases::Throw]);
    EXPECT_TRUE(dogShownAfter[FinalExamPhases::Follow]);
    // At the walk's end the dog is back and the student shown.
    EXPECT_TRUE(dog->active);
    EXPECT_TRUE(s->Transform()->Object().ActiveSelf());
}

// The lane's player draws its picture over the hidden student and dog during every phase, the
// follow included (it restarts the idle), and never while the student is shown again (a second
// figure), nor in an empty lane. Only a passed sit's or stay's last picture stays up while the
// student walks on (it holds the dog).
TEST(FinalExamLane, ThePhasePictureShowsDuringEveryPhaseAndNowhereElse) {
    std::string objects = LaneObjects();
    const std::string animator = R"({"type": "Animator", "controller": "Lane"})";
    ASSERT_NE(objects.find(animator), std::string::npos);
    objects.replace(objects.find(animator), animator.size(), R"({"type": "SpriteRenderer"}, )" + animator);
    Exam exam(true, objects);
    for (const bool pass : {true, false, false, false}) {
        auto* lane = exam.Lane(0);
        auto* picture = lane->ExamPhases()->GetComponent<Engine::Render::SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->Enabled()) << "an empty lane draws no one";
        auto* s = exam.SeatStudent(0, pass);
        std::set<FinalExamPhases> drawnIn;
        exam.afterStep = [&] {
            const auto& played = lane->PlayedPhases();
            if (lane->WaitsForAnimation()) {
                EXPECT_TRUE(picture->Enabled()) << "phase " << static_cast<int>(played.back().first);
                if (picture->Enabled()) drawnIn.insert(played.back().first);
                return;
            }
            if (!s->Transform()->Object().ActiveSelf()) return;
            const bool holdsDog = !played.empty() && played.back().second &&
                                  (played.back().first == FinalExamPhases::Sit ||
                                   played.back().first == FinalExamPhases::Stay);
            EXPECT_TRUE(holdsDog || !picture->Enabled()) << "over a shown student, " << played.size() << " phases in";
        };
        exam.RunUntilFinished(s, 0);
        exam.afterStep = nullptr;
        EXPECT_EQ(drawnIn.size(), lane->PlayedPhases().size());
        EXPECT_TRUE(!pass || drawnIn.count(FinalExamPhases::Follow)) << "the follow shows the handler and dog";
        for (int i = 0; i < 10; ++i) exam.Tick(0.1f);
        EXPECT_FALSE(picture->Enabled()) << "after the walk";
    }
}

TEST(FinalExamLane, ARestoredStudentGetsItsDogOffsetAtOnceAndWalksFromItsSeat) {
    Exam exam;
    auto* s = exam.SeatStudent(1, false, 2.5f);
    auto* dog = exam.DogOf(s);
    exam.Tick(0.1f);
    EXPECT_TRUE(dog->hasCustom);
    EXPECT_EQ(dog->custom, FinalExamVisual::DogCustomPosition);
    EXPECT_TRUE(exam.Seat(1)->IsPaused());
    exam.Tick(0.1f);
    EXPECT_EQ(s->Path()->CurrentCell().cellId, (Vec3Int{5, 7, 0}));
    // Its bar holds the rest of its time: the exam's phases start about 2.5 s on, not 5.
    float firstPhase = 0;
    while (exam.Lane(1)->PlayedPhases().empty() && exam.Now() < 20) {
        exam.Tick(0.1f);
        firstPhase = exam.Now();
    }
    EXPECT_LT(firstPhase, 4.5f);
}

TEST(FinalExamLane, TheDogOffsetEndsOnceTheStudentLeavesTheLanesColumnOrPassesTheExitSpot) {
    Exam exam;
    auto* s = exam.SeatStudent(0, true);
    auto* dog = exam.DogOf(s);
    exam.RunUntilFinished(s, 0);
    // The station sent the student out; it is at the lane's exit spot still.
    s->DestinationQueue()->Clear();
    exam.Place(s, {2, 1, 0});
    exam.Tick(0.1f);
    dog->hasCustom = true;
    exam.Tick(0.1f);
    EXPECT_TRUE(exam.Lane(0)->IsWalking());
    EXPECT_TRUE(dog->hasCustom);
    // One step aside leaves the column.
    exam.Place(s, {1, 1, 0});
    exam.Tick(0.1f);
    EXPECT_FALSE(exam.Lane(0)->IsWalking());
    EXPECT_FALSE(dog->hasCustom);

    // Straight on, two cells beyond the exit spot ends it too.
    auto* next = exam.SeatStudent(0, true);
    exam.RunUntilFinished(next, 0);
    next->DestinationQueue()->Clear();
    exam.Place(next, {2, 0, 0});
    exam.Tick(0.1f);
    EXPECT_TRUE(exam.Lane(0)->IsWalking());
    exam.Place(next, {2, -1, 0});
    exam.Tick(0.1f);
    EXPECT_FALSE(exam.Lane(0)->IsWalking());
}

TEST(FinalExamLane, AWalkWhoseStudentIsReleasedEndsWithoutTouchingIt) {
    Exam exam;
    auto* s = exam.SeatStudent(0, true);
    for (int i = 0; i < 60 && exam.Lane(0)->PlayedPhases().empty(); ++i) exam.Tick(0.1f);
    ASSERT_TRUE(exam.Lane(0)->WaitsForAnimation());
    exam.station->ReleaseStudent(s);
    exam.studentsManager->ReleaseStudent(s);
    // The pooled object may come back as another student at once: the walk must not show it
    // or move its dog.
    s->Transform()->Object().SetActive(false);
    exam.DogOf(s)->active = false;
    for (int i = 0; i < 40; ++i) exam.Tick(0.1f);
    EXPECT_FALSE(exam.Lane(0)->IsWalking());
    EXPECT_FALSE(s->Transform()->Object().ActiveSelf());
    EXPECT_FALSE(exam.DogOf(s)->active);
    EXPECT_EQ(exam.Lane(0)->PlayedPhases().size(), 1u);
}

TEST(FinalExamLane, AQueuedStudentsDogTakesTheLaneOffsetInItsLanesColumnUnlessReleasedFirst) {
    Exam exam;
    auto* queue = exam.visual->ExamState()->StudentQueue();
    auto enter = [&](int32_t id) -> std::pair<Game::Student::Student*, LaneDogPicture*> {
        auto* s = exam.students.emplace_back(std::make_unique<Game::Student::Student>(id, nullptr)).get();
        auto* dog = exam.dogs.emplace_back(std::make_unique<LaneDogPicture>()).get();
        s->StudentDog().SetVisual(dog);
        exam.Place(s, {3, 9, 0});
        s->SetSeatIndex(0);
        queue->StudentEntered().Raise(s);
        exam.Tick(0.1f);
        return {s, dog};
    };
    auto [student, picture] = enter(7);
    auto& s = *student;
    auto& dog = *picture;
    EXPECT_FALSE(dog.hasCustom);
    // Handed seat 1 (x 5): its column, not lane 0's, counts.
    s.SetSeatIndex(1);
    exam.Place(&s, {2, 9, 0});
    exam.Tick(0.1f);
    EXPECT_FALSE(dog.hasCustom);
    exam.Place(&s, {5, 9, 0});
    exam.Tick(0.1f);
    EXPECT_TRUE(dog.hasCustom);
    EXPECT_EQ(dog.custom, FinalExamVisual::DogCustomPosition);

    auto [gone, goneDog] = enter(8);
    exam.studentsManager->ReleaseStudent(gone);
    exam.Place(gone, {2, 9, 0});
    for (int i = 0; i < 3; ++i) exam.Tick(0.1f);
    EXPECT_FALSE(goneDog->hasCustom);
}

TEST(FinalExamLane, EachUnlockedLaneGetsOneJudgeAtItsOffsetCell) {
    Exam exam(false);
    // Seat 0 came with the room.
    auto* first = exam.Lane(0)->Judge();
    auto* second = exam.Lane(1)->Judge();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(second, nullptr);
    const Vec3 at = exam.manager->Grid()->GetCellCenterWorld({3, 0, 0});
    EXPECT_NEAR(first->GetTransform().Position().x, at.x, 1e-4f);
    EXPECT_NEAR(first->GetTransform().Position().y, at.y, 1e-4f);
    ASSERT_TRUE(exam.station->State()->TryUnlockSeat());
    ASSERT_NE(exam.Lane(1)->Judge(), nullptr);
    // Another restore keeps the judges it has: none is made twice.
    exam.station->State()->StateChanged().Raise();
    EXPECT_EQ(exam.Lane(0)->Judge(), first);
    size_t judges = 0;
    for (auto* lane : exam.visual->Lanes())
        for (const auto& child : lane->Object().Children())
            if (child->GetComponent<FinalExamJudge>()) ++judges;
    EXPECT_EQ(judges, 2u);
}

TEST(FinalExamLane, PhasesPlayTheirStatesFollowRestartsTheOneThatPlaysAndOthersAreRefused) {
    using C = FinalExamPhasesController;
    const std::vector<std::tuple<FinalExamPhases, bool, int32_t>> cases = {
        {FinalExamPhases::Sit, true, C::SitSuccess},     {FinalExamPhases::Sit, false, C::SitFail},
        {FinalExamPhases::Come, true, C::ComeSuccess},   {FinalExamPhases::Come, false, C::ComeFail},
        {FinalExamPhases::Stay, true, C::StaySuccess},   {FinalExamPhases::Stay, false, C::StayFail},
        {FinalExamPhases::Throw, true, C::ThrowSuccess}, {FinalExamPhases::Throw, false, C::ThrowFail},
        {FinalExamPhases::Follow, true, 0},              {FinalExamPhases::Follow, false, 0}};
    for (const auto& [phase, success, state] : cases)
        EXPECT_EQ(C::PhaseState(phase, success), state) << static_cast<int>(phase) << success;
    EXPECT_THROW(C::PhaseState(static_cast<FinalExamPhases>(5), true), std::out_of_range);

    Exam exam;
    auto* phases = exam.Lane(0)->ExamPhases();
    auto* animator = phases->GetAnimator();
    phases->PlayAnimation(FinalExamPhases::Throw, true, {1, 2, 0});
    EXPECT_EQ(phases->GetTransform().Position(), (Vec3{1, 2, 0}));
    animator->Step(0.5f);
    phases->PlayAnimation(FinalExamPhases::Follow, true, {1, 3, 0});
    EXPECT_TRUE(animator->CurrentState().IsName("throw_success"));
    EXPECT_EQ(animator->CurrentState().time, 0);
    EXPECT_THROW(phases->PlayAnimation(static_cast<FinalExamPhases>(-1), true, {}), std::out_of_range);
}

TEST(FinalExamChecks, LanesThatCouldHoldASeatForEverAreNamed) {
    EXPECT_EQ(Game::Station::Visuals::CheckFinalExamLanes(*Exam().app.CurrentScene()), std::vector<std::string>{});
    auto replace = [](std::string text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        const char* what;
        std::string objects, assets, wanted;
    };
    const std::string objects = LaneObjects(), assets = LaneAssets();
    const std::vector<Case> cases = {
        {"one y position", replace(objects, "[6, 5, 4, 3, 2, 1]", "[6]"), assets, "has 1 examPhaseYPositions"},
        {"seven y positions", replace(objects, "[6, 5, 4, 3, 2, 1]", "[7, 6, 5, 4, 3, 2, 1]"), assets,
         "has 7 examPhaseYPositions"},
        {"a phase state missing", objects, replace(assets, R"("name": "stay_fail")", R"("name": "stay_failed")"),
         "no state \"stay_fail\""},
        {"an idle that never ends", objects,
         replace(assets, R"({"length": 1, "events": [{"time": 1, "function": "AnimationEnded"}]})", R"({"length": 1})"),
         "the state \"idle\" fires no \"AnimationEnded\""},
        {"a bubble of no name", objects, replace(assets, R"("argument": "Sad")", R"("argument": "Gloomy")"),
         "calls ShowStudentEmotion with \"Gloomy\""},
        {"a judge without its fail sign", objects, replace(assets, R"({"name": "Fail", "type": "Trigger"})",
                                                           R"({"name": "Fail", "type": "Bool"})"),
         "no trigger \"Fail\""},
        {"a seat without a judge", replace(objects, R"("judges": ["Templates/Judge#FinalExamJudge", )", R"("judges": [)"),
         assets, "has 1 judges for 2 seats"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Exam exam(false, c.objects, c.assets);
        const auto found = Game::Station::Visuals::CheckFinalExamLanes(*exam.app.CurrentScene());
        ASSERT_FALSE(found.empty());
        bool named = false;
        for (const auto& v : found) named = named || v.find(c.wanted) != std::string::npos;
        EXPECT_TRUE(named) << found.front();
    }
}

TEST(HallOfFameCrowd, AFigureFacesItsDirectionEachTimeItIsShown) {
    Exam exam;
    auto* crowd = exam.app.CurrentScene()->Find("Crowd");
    auto* animator = crowd->GetComponent<Engine::Render::Animator>();
    for (int shown = 0; shown < 2; ++shown) {
        crowd->SetActive(true);
        EXPECT_EQ(animator->GetFloat("Direction"), 1.0f);
        animator->SetFloat("Direction", 0);
        crowd->SetActive(false);
    }
}

}  // namespace
