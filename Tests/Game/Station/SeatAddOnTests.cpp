// The seat add-ons and the changing booth on the small academy's classroom (10 s lessons): the
// canine-behaviour seat holding a failing student until its figure has stood up, the booth hiding
// its students and letting each out on its own exit, the training ground's dog, the agility
// course and the sniffing lab dog, and the data check on the animators they wait on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Render/Animator.h"
#include "Engine/Tween/PathTween.h"
#include "Game/Abstraction/Feedback/IUnlockPropVfxFeedback.h"
#include "Game/Station/StationTestSupport.h"
#include "Game/Station/Visuals/AdvanceTrainingGroundSeat.h"
#include "Game/Station/Visuals/AgilitySkillSeat.h"
#include "Game/Station/Visuals/CanineBehaviorSeat.h"
#include "Game/Station/Visuals/ChangingRoomSeatVisual.h"
#include "Game/Station/Visuals/SeatAddOnChecks.h"
#include "Game/Station/Visuals/SpecializedTraningLabSeat.h"
#include "Game/Station/Visuals/StudentStationVisual.h"

namespace {

using Engine::Core::Vec2;
using Engine::Core::Vec3;
using Game::Abstraction::Station::IStudentSeatInfo;
using Game::Abstraction::Station::SeatState;
using Game::Station::Visuals::StudentSeatVisual;
using Game::Student::Student;
using StationTests::Json;

// Stands in for the unlock burst feedback and records the position and size of each Show call, so
// a test can tell how many bursts were played, where and how large. ClassroomEdit puts one on the
// scene's first object and Classroom finds it there by type.
class FakeUnlockBurst final : public Framework::Core::BaseComponent<Game::Abstraction::Feedback::IUnlockPropVfxFeedback>,
                              public Game::Abstraction::Feedback::IUnlockPropVfxFeedback {
public:
    // There is nothing to load: the component's JSON entry in ClassroomEdit holds just its type
    // name.
    template <class V>
    void Fields(V&) {}
    void Show(Vec3 position, Vec2 size) override { shown.push_back({position, size}); }
    std::vector<std::pair<Vec3, Vec2>> shown;
};

// Keeps the two things the tests read back, whether the dog is visible and which animation it was
// told to play. The position and parent calls do nothing, so Position and LocalPosition stay at
// zero whatever is set.
struct FakeDogPicture final : Game::Abstraction::Student::IStudentDogVisual {
    void SetPosition(Vec3, Vec3, bool) override {}
    void ClearPosition() override {}
    void SetVisualActive(bool a) override { active = a; }
    void SetParent(Engine::Core::Transform*) override {}
    void ClearParent() override {}
    void SetCustomLocalPosition(Vec3) override {}
    void ClearLocalCustomPosition() override {}
    void PlayAnimation(int32_t hash) override { playing = hash; }
    void ResetAnimation() override { playing = 0; }
    Vec3 Position() const override { return {}; }
    Vec3 LocalPosition() const override { return {}; }
    bool IsActive() const override { return active; }
    bool active = true;
    // Hash of the animation asked for last; 0 means none, which is what ResetAnimation leaves.
    int32_t playing = 0;
};

// The figure sits until "Stand", whose 0.6-s clip fires "StandUp" at 0.5 s. The booth enters
// (0.4 s) into Working and exits on "Exit" (0.5 s, "ShowStudent" at its end); a new "Enter"
// waits for the exit to end. The training dog has the states it is driven through; the dogs'
// look has no sniff.
const char* Controllers = R"([
  {"type": "AnimatorController", "name": "Figure", "defaultState": "Sit",
   "parameters": [{"name": "Stand", "type": "Trigger"}],
   "states": [{"name": "Sit", "clip": {"length": 1, "loop": true}},
              {"name": "Stand", "clip": {"length": 0.6, "events": [{"time": 0.5, "function": "StandUp"}]}}],
   "transitions": [{"from": "Sit", "to": "Stand", "conditions": [{"parameter": "Stand"}]}]},
  {"type": "AnimatorController", "name": "Booth", "defaultState": "Idle",
   "parameters": [{"name": "Enter", "type": "Trigger"}, {"name": "Exit", "type": "Trigger"}],
   "states": [{"name": "Idle", "clip": {"length": 1, "loop": true}}, {"name": "Enter", "clip": {"length": 0.4}},
              {"name": "Working", "clip": {"length": 1, "loop": true}},
              {"name": "Exit", "clip": {"length": 0.5, "events": [{"time": 0.5, "function": "ShowStudent"}]}}],
   "transitions": [{"from": "Idle", "to": "Enter", "conditions": [{"parameter": "Enter"}]},
                   {"from": "Enter", "to": "Working", "hasExitTime": true, "exitTime": 1},
                   {"from": "Enter", "to": "Exit", "conditions": [{"parameter": "Exit"}]},
                   {"from": "Working", "to": "Exit", "conditions": [{"parameter": "Exit"}]},
                   {"from": "Exit", "to": "Idle", "hasExitTime": true, "exitTime": 1}]},
  {"type": "AnimatorController", "name": "TrainingDog", "defaultState": "Idle",
   "parameters": [{"name": "Direction", "type": "Float"}, {"name": "IsWalking", "type": "Bool"}],
   "states": [{"name": "Idle", "clip": {"length": 1, "loop": true}}, {"name": "Walk", "clip": {"length": 1, "loop": true}},
              {"name": "Attack", "clip": {"length": 0.8}}, {"name": "Pull", "clip": {"length": 0.8}}],
   "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"parameter": "IsWalking"}]},
                   {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "IsWalking", "mode": "IfNot"}]}]},
  {"type": "AnimatorController", "name": "Animator.Dog.Plain", "states": [{"name": "Idle", "clip": {"length": 1}}]}
])";

// Seat pictures of every kind under an inactive "Templates"; the classroom shows the one named.
const char* Templates = R"({"name": "Templates", "active": false, "children": [
  {"name": "Canine", "components": [{"type": "StudentSeatVisual"},
     {"type": "CanineBehaviorSeat", "classroomSeatVisual": "Templates/Canine#StudentSeatVisual",
      "animator": "Templates/Canine/Figure#Animator", "studentVisual": "Templates/Canine/Figure"}],
   "children": [{"name": "Figure", "active": false, "position": [0, 0.25, 0],
                 "components": [{"type": "Animator", "controller": "Figure"}]}]},
  {"name": "Booth", "components": [{"type": "Animator", "controller": "Booth"},
     {"type": "ChangingRoomSeatVisual", "animator": "Templates/Booth#Animator"}]},
  {"name": "Ground", "components": [{"type": "StudentSeatVisual"},
     {"type": "AdvanceTrainingGroundSeat", "dogTransform": "Templates/Ground/Dog",
      "dogTargetPosition": "Templates/Ground/Target", "dummy": "Templates/Ground/Dummy",
      "dummyAnimated": "Templates/Ground/Pulled"}],
   "children": [{"name": "Dog", "active": false, "position": [-1, 0, 0],
                 "children": [{"name": "Look", "components": [{"type": "Animator", "controller": "TrainingDog"}]}]},
                {"name": "Target", "position": [1.5, 0, 0]}, {"name": "Dummy"}, {"name": "Pulled", "active": false}]},
  {"name": "Agility", "components": [{"type": "StudentSeatVisual"},
     {"type": "AgilitySkillSeat", "animator": "Templates/Agility/Course/Dog#Animator",
      "path": "Templates/Agility/Course/Dog#PathTween", "visual": "Templates/Agility/Course"}],
   "children": [{"name": "Course", "active": false, "children": [{"name": "Dog", "position": [0, 1, 0],
     "components": [{"type": "Animator", "controller": "TrainingDog"},
                    {"type": "PathTween", "waypoints": [[2, 0, 0], [0, 0, 0]], "duration": 2}]}]}]},
  {"name": "Lab", "components": [{"type": "StudentSeatVisual"}, {"type": "SpecializedTraningLabSeat"}]},
  {"name": "Dog look", "components": [{"type": "Animator", "controller": "Animator.Dog.Plain"},
                                      {"type": "DogVisual", "animator": "Templates/Dog look#Animator"}]}]})";

// Makes the fakes known to the type registry under the names the scene JSON uses. It runs again
// for every Classroom built, so registering the same name twice has to stay harmless.
bool RegisterAddOnFakes() {
    StationTests::RegisterStationFakes();
    Engine::Assets::TypeRegistry::Instance().RegisterComponent<FakeUnlockBurst>("AddOnFakeUnlockBurst");
    return true;
}

// The small academy's classroom with its seats shown by the template `seat`, its lessons passed
// at `successRate` percent.
StationTests::StationWorld::Edit ClassroomEdit(const std::string& seat, int successRate) {
    // Registers while the edit is being made. That happens as Classroom evaluates the argument for
    // its StationWorld base, so the type names exist before the base constructor starts and can
    // load a scene naming them.
    RegisterAddOnFakes();
    // Both values are captured by copy because the edit is returned and runs after this function's
    // parameters are gone.
    return [seat, successRate](Json& assets, Json& scene) {
        for (auto& a : Json::parse(Controllers)) assets["assets"].push_back(a);
        for (auto& a : assets["assets"])
            if (a["name"] == "ClassRules") a["startSuccessRate"] = successRate;
        auto& objects = scene["objects"];
        objects[0]["components"].push_back({{"type", "AddOnFakeUnlockBurst"}});
        // The templates join the scene before the loop below takes references to its objects;
        // growing the array inside that loop could leave `o` dangling.
        objects.push_back(Json::parse(Templates));
        // The booth's picture is a seat visual type of its own, while the other templates carry
        // the plain one. The type ends the reference built below: "Booth" gives
        // "Templates/Booth#ChangingRoomSeatVisual", "Lab" gives "Templates/Lab#StudentSeatVisual".
        const std::string type = seat == "Booth" ? "ChangingRoomSeatVisual" : "StudentSeatVisual";
        for (auto& o : objects)
            if (o["name"] == "Class") {
                o["components"].push_back({{"type", "StudentStationVisual"},
                                           {"parent", "Class#StudentStation"},
                                           {"visualsTransform", "Class/Visuals"},
                                           {"seatVisual", "Templates/" + seat + "#" + type}});
                // Creates the "Class/Visuals" object that visualsTransform refers to. This
                // assignment replaces any children the object already had.
                o["children"] = Json::parse(R"([{"name": "Visuals"}])");
            }
    };
}

// A station world whose classroom shows one chosen seat template. The constructor leaves the first
// seat's picture and its seat info at hand, so a test can either run a real lesson with
// SeatStudent and Tick, or raise the seat's start and finish events itself to drive the picture
// alone.
struct Classroom : StationTests::StationWorld {
    // `seats`: the template the classroom's seats show; `successRate`: the lesson's pass chance.
    explicit Classroom(const std::string& seats, int successRate = 100)
        : StationWorld(ClassroomEdit(seats, successRate)) {
        burst = scene->FindFirst<FakeUnlockBurst>();
        Initialize();
        // Read after Initialize, once the station's seat pictures exist. Just the first seat is
        // used by these tests, so students are expected to end up there.
        picture = scene->FindFirst<Game::Station::Visuals::StudentStationVisual>()->SeatVisuals().at(0);
        seat = picture->SeatInfo();
    }
    // The add-ons sit on the same object as the seat visual in the templates, so they are looked
    // up on the picture itself.
    template <class T>
    T* AddOn() const {
        return picture->GetComponent<T>();
    }
    // A student with a figure and a dog picture.
    Student& Pictured() {
        // The student gets a scene object of its own, named by its id, because the pictures hide
        // and show a student by switching that object. The dog picture is handed over as a raw
        // pointer and owned by `dogs`; holding it by unique_ptr keeps its address fixed while the
        // vector grows.
        auto& s = NewStudent();
        s.SetTransform(&scene->CreateObject("Student " + std::to_string(s.StudentId())).GetTransform());
        dogs.push_back(std::make_unique<FakeDogPicture>());
        s.StudentDog().SetVisual(dogs.back().get());
        return s;
    }
    // Reads the object's own active flag, not that of its parents.
    static bool Shown(const Student& s) { return s.Transform()->Object().ActiveSelf(); }
    // The cast is valid just for students made by Pictured, whose dog picture is a FakeDogPicture.
    FakeDogPicture& DogOf(const Student& s) { return *static_cast<FakeDogPicture*>(s.Dog()->Visual()); }
    bool Seated() const { return seat->State() == SeatState::Occupied; }
    // Game time until the seat is free again (at most `limit` seconds), in 0.1-s frames.
    float UntilFree(float limit = 30) {
        // The time is counted in whole frames, so it can be off by a frame, and callers compare it
        // with a tolerance of 0.15 s. It returns 0 when the seat is already free, and about
        // `limit` when it never becomes free, which then fails the caller's comparison.
        float t = 0;
        while (Seated() && t < limit) {
            Tick(0.1f);
            t += 0.1f;
        }
        return t;
    }
    FakeUnlockBurst* burst = nullptr;
    StudentSeatVisual* picture = nullptr;
    IStudentSeatInfo* seat = nullptr;
    std::vector<std::unique_ptr<FakeDogPicture>> dogs;
};

}  // namespace

// Runs one real lesson with a certain pass and one with a certain fail, and measures when the seat
// becomes free. The failing case adds two frames and 0.5 s to the 10 s lesson: 10 + 0.2 + 0.5 =
// 10.7.
TEST(CanineBehaviorSeat, AFailingStudentKeepsItsSeatUntilTheFigureStandsUpAPassingOneLeavesAtItsTime) {
    struct Case {
        int successRate;
        float leavesAfter;  // seconds of the lesson until the seat is free
        size_t bursts;
    };
    // 10 s of lesson; the failing figure stands up two frames after the lesson's end and its
    // clip's event comes 0.5 s later.
    for (auto c : {Case{100, 10.0f, 1}, Case{0, 10.7f, 0}}) {
        SCOPED_TRACE(c.successRate);
        Classroom w("Canine", c.successRate);
        auto* addOn = w.AddOn<Game::Station::Visuals::CanineBehaviorSeat>();
        // The first seat's picture under "Class/Visuals", then its first child, which is the
        // template's "Figure".
        auto* figure = w.scene->Find("Class/Visuals")->Children()[0]->Children()[0].get();
        auto& s = w.Pictured();
        w.SeatStudent(s);
        w.Tick(0.1f);
        ASSERT_TRUE(w.Seated());
        EXPECT_EQ(addOn->Student(), &s);
        EXPECT_FALSE(Classroom::Shown(s)) << "the figure sits in the student's place";
        EXPECT_TRUE(figure->ActiveSelf());
        // The seat is paused from the start of a lesson that will fail, not from its end; the
        // pause is what keeps the seat taken past the 10 s.
        EXPECT_EQ(w.seat->IsPaused(), c.successRate == 0);

        // The frame ticked above to seat the student belongs to the lesson too, so its 0.1 s is
        // added.
        const float t = w.UntilFree() + 0.1f;
        EXPECT_NEAR(t, c.leavesAfter, 0.15f);
        EXPECT_TRUE(Classroom::Shown(s));
        EXPECT_FALSE(figure->ActiveSelf());
        EXPECT_FALSE(w.seat->IsPaused());
        // Stops the test on a wrong count, since the next checks index the first burst. A passing
        // student gets one burst, a failing one none.
        ASSERT_EQ(w.burst->shown.size(), c.bursts);
        if (c.bursts) {
            EXPECT_NEAR(w.burst->shown[0].first.y, figure->GetTransform().Position().y + 0.2f, 1e-4f);
            EXPECT_EQ(w.burst->shown[0].second, (Vec2{1, 1}));
        }
    }
}

// Drives the add-on by raising the seat's start event directly, so neither a walk to the seat nor
// a frame is needed before its state can be checked.
TEST(CanineBehaviorSeat, AFailingStudentStandsUpWhereTheFigureSatAndTheSameStudentAgainEndsTheWait) {
    Classroom w("Canine", 0);
    auto* addOn = w.AddOn<Game::Station::Visuals::CanineBehaviorSeat>();
    auto& s = w.Pictured();
    w.seat->StudentStarted().Raise(&s, 10, 0);
    EXPECT_TRUE(w.seat->IsPaused());
    EXPECT_TRUE(addOn->IsWaitingToStand());
    // The same student started again (a restore over a running wait) frees the seat at once.
    w.seat->StudentStarted().Raise(&s, 10, 0);
    EXPECT_FALSE(w.seat->IsPaused());
    EXPECT_FALSE(addOn->IsWaitingToStand());

    // Called here in place of the clip's "StandUp" event. The student must take over the figure's
    // exact position before it is seen again, or it would appear to jump.
    addOn->StandUp();
    auto* figure = w.scene->Find("Class/Visuals")->Children()[0]->Children()[0].get();
    EXPECT_EQ(s.Position(), figure->GetTransform().Position());
    EXPECT_TRUE(Classroom::Shown(s));
}

TEST(ChangingRoom, ANewStudentIsHiddenAfterEnteringAndWalksOnOnlyAfterTheExit) {
    Classroom w("Booth");
    // The picture is held as the base seat visual; a null result here would mean the classroom was
    // not given the booth template.
    auto* booth = dynamic_cast<Game::Station::Visuals::ChangingRoomSeatVisual*>(w.picture);
    ASSERT_NE(booth, nullptr);
    auto& s = w.Pictured();
    w.SeatStudent(s);
    w.Tick(0.1f);
    ASSERT_TRUE(w.Seated());
    EXPECT_TRUE(Classroom::Shown(s)) << "still walking in";
    EXPECT_FALSE(s.Path()->Pause());
    // Three frames after being seated the student is hidden, before the 0.4 s enter clip has
    // ended. Its path is paused along with it, so it cannot walk on unseen.
    w.Wait(0.1f, 3);
    EXPECT_FALSE(Classroom::Shown(s));
    EXPECT_TRUE(s.Path()->Pause());
    w.Wait(0.1f, 2);
    EXPECT_TRUE(booth->GetAnimator()->CurrentState().IsName("Working")) << "once in";

    // The seat is free before the student is visible again: the booth remembers it as the exiting
    // student until "ShowStudent" fires 0.5 s into the exit clip. Six frames are enough to reach
    // that event.
    w.UntilFree();
    EXPECT_EQ(booth->ExitingStudent(), &s);
    EXPECT_FALSE(Classroom::Shown(s)) << "the exit plays first";
    EXPECT_TRUE(s.Path()->Pause());
    w.Wait(0.1f, 6);
    EXPECT_TRUE(Classroom::Shown(s));
    EXPECT_FALSE(s.Path()->Pause());
    EXPECT_EQ(booth->ExitingStudent(), nullptr);
}

TEST(ChangingRoom, ARestoredStudentIsHiddenAtOnceWithoutTheEnterAnimation) {
    Classroom w("Booth");
    auto* booth = dynamic_cast<Game::Station::Visuals::ChangingRoomSeatVisual*>(w.picture);
    auto& s = w.Pictured();
    w.SeatStudent(s);
    // Set after the student is sent to the seat but before the frame that seats it, so the booth
    // sees a lesson already under way. It then goes straight to "Working", and the seat frees
    // after about 4 s instead of 10.
    s.SetRemainingTime(4);  // as a restore hands it back
    w.Tick(0.1f);
    ASSERT_TRUE(w.Seated());
    EXPECT_FALSE(Classroom::Shown(s));
    EXPECT_TRUE(s.Path()->Pause());
    EXPECT_TRUE(booth->GetAnimator()->CurrentState().IsName("Working"));
    EXPECT_NEAR(w.UntilFree(), 4, 0.15f) << "the rest of its lesson";
}

// Covers the overlaps between students by raising start and finish events by hand. The booth must
// keep the student in the seat apart from the one on its way out, because the exit event arrives
// after the next student may have sat down.
TEST(ChangingRoom, EachExitShowsExactlyItsFinishedStudentAndAHideForAFinishedStudentDoesNothing) {
    Classroom w("Booth");
    auto* booth = dynamic_cast<Game::Station::Visuals::ChangingRoomSeatVisual*>(w.picture);
    auto& first = w.Pictured();
    auto& second = w.Pictured();
    w.seat->StudentStarted().Raise(&first, 10, 0);
    w.Wait(0.1f, 4);
    ASSERT_FALSE(Classroom::Shown(first));

    // The first finishes; the second sits down while the first one's exit plays.
    w.seat->StudentFinished().Raise(&first);
    w.seat->StudentStarted().Raise(&second, 10, 0);
    EXPECT_EQ(booth->SeatStudent(), &second);
    // These 0.7 s take in both the first student's exit event at 0.5 s and the second one's hide,
    // due within three frames of its start. If the event showed whoever is in the seat, the second
    // would appear and the first stay hidden.
    w.Wait(0.1f, 7);
    EXPECT_TRUE(Classroom::Shown(first)) << "its exit's event";
    EXPECT_FALSE(first.Path()->Pause());
    EXPECT_FALSE(Classroom::Shown(second)) << "the new one stays in the booth";
    EXPECT_TRUE(second.Path()->Pause());

    // A student finishing before its hide: the hide does nothing, the exit lets it out.
    w.Wait(0.1f, 10);
    w.seat->StudentFinished().Raise(&second);
    w.Wait(0.1f, 10);
    ASSERT_TRUE(Classroom::Shown(second));
    auto& quick = w.Pictured();
    w.seat->StudentStarted().Raise(&quick, 10, 0);
    // Finishes before any frame has run, with the hide still to come. The controller's direct step
    // from "Enter" to "Exit" lets the exit play even though "Working" was never reached.
    w.seat->StudentFinished().Raise(&quick);
    w.Wait(0.1f, 2);
    EXPECT_TRUE(Classroom::Shown(quick));
    EXPECT_FALSE(quick.Path()->Pause());
    // Runs past both the moment the hide was due and the exit event: the student must still be
    // visible, and the event must have cleared the exiting student.
    w.Wait(0.1f, 10);
    EXPECT_TRUE(Classroom::Shown(quick));
    EXPECT_EQ(booth->ExitingStudent(), nullptr);

    // Two finishes before one exit event: the earlier student is let out at once.
    auto& a = w.Pictured();
    auto& b = w.Pictured();
    // No frame runs between these four events, so no clip event can release the first student. One
    // exit can let out one remembered student, so the earlier one has to be shown before the
    // second finish takes its place.
    w.seat->StudentStarted().Raise(&a, 10, 4);
    w.seat->StudentFinished().Raise(&a);
    w.seat->StudentStarted().Raise(&b, 10, 4);
    w.seat->StudentFinished().Raise(&b);
    EXPECT_TRUE(Classroom::Shown(a));
    EXPECT_FALSE(a.Path()->Pause());
    EXPECT_EQ(booth->ExitingStudent(), &b);
}

// Follows one round of the training dog by the clock, then finishes the lesson partway through the
// next round to see that everything is put back.
TEST(TrainingGround, TheTrainingDogRunsToTheDummyPullsItAndComesBackWhileTheStudentSits) {
    Classroom w("Ground");
    auto* ground = w.AddOn<Game::Station::Visuals::AdvanceTrainingGroundSeat>();
    // The indices follow the order of children in the "Ground" template: 0 dog, 1 target, 2 dummy,
    // 3 pulled dummy.
    auto* dog = w.picture->Object().Children()[0].get();
    auto* dummy = w.picture->Object().Children()[2].get();
    auto* pulled = w.picture->Object().Children()[3].get();
    const Vec3 start = ground->DogStartingPosition();
    EXPECT_FLOAT_EQ(start.x, w.picture->GetTransform().Position().x - 1);
    auto& s = w.Pictured();
    auto& other = w.Pictured();
    w.seat->StudentStarted().Raise(&s, 10, 0);
    // Starting another student while one is seated must change nothing: the first stays recorded,
    // and the second's own dog stays visible. The first student's dog is hidden while the training
    // dog stands in for it.
    w.seat->StudentStarted().Raise(&other, 10, 0);
    EXPECT_EQ(ground->Student(), &s) << "a second start is ignored";
    EXPECT_TRUE(other.Dog()->Visual()->IsActive());
    EXPECT_TRUE(dog->ActiveSelf());
    EXPECT_FALSE(w.DogOf(s).active);

    auto* animator = ground->DogAnimator();
    ASSERT_NE(animator, nullptr);
    // 1 means facing right: the dog starts at x -1 from the picture and the target lies at 1.5, so
    // it has 2.5 to run.
    EXPECT_FLOAT_EQ(animator->GetFloat("Direction"), 1);
    w.Wait(0.1f, 8);
    EXPECT_TRUE(animator->GetBool("IsWalking"));
    w.Wait(0.1f, 9);  // 1.7 s: at the dummy, attacking
    EXPECT_NEAR(dog->GetTransform().Position().x, w.picture->GetTransform().Position().x + 1.5f, 1e-3f);
    EXPECT_TRUE(animator->CurrentState().IsName("Attack"));
    // The standing dummy and the pulled one are two objects that swap, so exactly one of them
    // should be visible at a time.
    w.Wait(0.1f, 8);  // 2.5 s: pulling
    EXPECT_TRUE(animator->CurrentState().IsName("Pull"));
    EXPECT_TRUE(pulled->ActiveSelf());
    EXPECT_FALSE(dummy->ActiveSelf());
    // 5.5 s is 0.2 s into the second round, so the dog has already moved a little from its start;
    // hence the tolerance of 0.2 instead of an exact match.
    w.Wait(0.1f, 30);  // 5.5 s: back at the start after a round of 5.3 s, walking again
    EXPECT_NEAR(dog->GetTransform().Position().x, start.x, 0.2f);
    EXPECT_TRUE(dummy->ActiveSelf());

    // The finish comes while the sequence is still running. It has to be stopped as well as
    // hidden, or it would go on moving the dog and swapping the dummies with nobody in the seat.
    w.seat->StudentFinished().Raise(&s);
    EXPECT_FALSE(dog->ActiveSelf());
    EXPECT_TRUE(w.DogOf(s).active);
    EXPECT_FALSE(ground->DogSequence().IsActive());
    EXPECT_TRUE(dummy->ActiveSelf());
    EXPECT_FALSE(pulled->ActiveSelf());
    EXPECT_EQ(ground->Student(), nullptr);
}

// Runs a full lesson with a certain pass and a certain fail; the course behaves alike in both, and
// the burst is the difference.
TEST(AgilityCourse, TheCourseDogRunsTurningTheWayItGoesAndStartsOverForTheNextStudent) {
    for (int successRate : {100, 0}) {
        SCOPED_TRACE(successRate);
        Classroom w("Agility", successRate);
        auto* agility = w.AddOn<Game::Station::Visuals::AgilitySkillSeat>();
        auto* course = w.picture->Object().Children()[0].get();
        auto* dog = course->Children()[0].get();
        auto* animator = agility->GetAnimator();
        const Vec3 start = dog->GetTransform().Position();
        auto& s = w.Pictured();
        auto& other = w.Pictured();
        w.SeatStudent(s);
        w.Tick(0.1f);
        // Raised while the first student is seated, so the course must leave the second one's dog
        // visible.
        w.seat->StudentStarted().Raise(&other, 10, 0);
        EXPECT_TRUE(other.Dog()->Visual()->IsActive()) << "a second start is ignored";
        EXPECT_TRUE(course->ActiveSelf());
        EXPECT_FALSE(w.DogOf(s).active);
        // The path goes out to x 2 and back within 2 s. At about 0.4 s the dog is on its way out
        // and faces right; ten frames later, at about 1.4 s, it is past the turn and faces left.
        w.Wait(0.1f, 3);
        EXPECT_TRUE(animator->GetBool("IsWalking"));
        EXPECT_FLOAT_EQ(animator->GetFloat("Direction"), 1) << "running right";
        w.Wait(0.1f, 10);
        EXPECT_FLOAT_EQ(animator->GetFloat("Direction"), -1) << "and back";

        w.UntilFree();
        EXPECT_FALSE(course->ActiveSelf());
        EXPECT_TRUE(w.DogOf(s).active);
        // The dog is put back although the lesson can end anywhere along the path; otherwise the
        // next student's run would begin from there.
        EXPECT_FLOAT_EQ(dog->GetTransform().Position().x, start.x) << "back at its start";
        EXPECT_EQ(w.burst->shown.size(), successRate ? 1u : 0u);
        if (successRate) {
            EXPECT_EQ(w.burst->shown[0].second, (Vec2{1.3f, 1.3f}));
        }
        EXPECT_FALSE(agility->IsDogActive());
    }
}

// The add-on plays the animation on the student's own dog rather than on one from the template.
// The finish has to reset it, which the fake shows as 0.
TEST(SpecializedLab, TheSeatedStudentsDogSniffsUntilItsLessonEnds) {
    Classroom w("Lab");
    auto& s = w.Pictured();
    w.seat->StudentStarted().Raise(&s, 10, 0);
    EXPECT_EQ(w.DogOf(s).playing, Engine::Render::AnimatorHash("Sniff"));
    w.seat->StudentFinished().Raise(&s);
    EXPECT_EQ(w.DogOf(s).playing, 0);
}

TEST(SeatAddOnChecks, EveryStateTriggerAndEventAPictureWaitsOnIsRequired) {
    Classroom w("Canine");
    // Compared as a whole list, so any further finding on the untouched templates fails the test
    // too.
    EXPECT_EQ(Game::Station::Visuals::CheckSeatAddOns(*w.scene),
              std::vector<std::string>{
                  "the student dog picture on 'Dog look' (sniffing at a lab seat): Animator.Dog.Plain has no state \"Sniff\""})
        << "the fixture's templates are complete but for the dog's look";

    // A controller without what each picture waits on.
    auto* bare = w.assets->Find<Engine::Render::AnimatorController>("SlapClip");
    for (const char* name : {"Templates/Canine/Figure", "Templates/Booth", "Templates/Ground/Dog/Look",
                             "Templates/Agility/Course/Dog"})
        w.scene->Find(name)->GetComponent<Engine::Render::Animator>()->SetController(bare);
    const auto found = Game::Station::Visuals::CheckSeatAddOns(*w.scene);
    const std::string expected[] = {
        "canine-behaviour seat on 'Canine': SlapClip has no Trigger parameter \"Stand\"",
        "canine-behaviour seat on 'Canine': SlapClip fires no clip event \"StandUp\"",
        "changing booth on 'Booth': SlapClip has no state \"Working\"",
        "changing booth on 'Booth': SlapClip has no Trigger parameter \"Enter\"",
        "changing booth on 'Booth': SlapClip has no Trigger parameter \"Exit\"",
        "changing booth on 'Booth': SlapClip fires no clip event \"ShowStudent\"",
        "agility seat on 'Agility': SlapClip has no Bool parameter \"IsWalking\"",
        "training ground seat on 'Ground': SlapClip has no state \"Attack\"",
        "training ground seat on 'Ground': SlapClip has no Float parameter \"Direction\""};
    // Each expected text is searched for inside the findings, so their order, any extra wording
    // around it and additional findings do not matter.
    for (const auto& e : expected)
        EXPECT_NE(std::find_if(found.begin(), found.end(), [&](auto& v) { return v.find(e) != std::string::npos; }),
                  found.end())
            << e;
}
