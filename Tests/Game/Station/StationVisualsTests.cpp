// The station pictures on a small academy: seat pictures per seat or seat group, shown as
// seats are bought; bars over seated students that fill on game time, pause with the game's
// stop and go back to their pool; the lazy student's bar; the queue carpet; the finish bubbles.
#include <gtest/gtest.h>

#include <functional>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Station/SideRoomTestSupport.h"
#include "Game/Station/State/StudentStationStateBase.h"
#include "Game/Core/Utils/StringUtils.h"
#include "Game/Station/Visuals/StationConstructionSign.h"
#include "Game/Station/Visuals/StationVisualChecks.h"
#include "Game/Station/Visuals/StudentStationVisual.h"
#include "Game/Support/FakeStudent.h"
#include "Game/Abstraction/Feedback/IStudentEmotionFeedback.h"

namespace {

using Engine::Core::Vec3;
using Game::Abstraction::Student::IStudentDog;
using Game::Abstraction::Student::IStudentDogVisual;
using Game::Abstraction::Student::StudentEmotion;
using Game::Abstraction::Student::StudentSubState;
using Game::Station::StudentStationBase;
using Game::Station::Visuals::LazySeatProgressionVisual;
using Game::Station::Visuals::SeatProgressionVisual;
using Game::Station::Visuals::SeatProgressionVisualPool;
using Game::Station::Visuals::StudentStationVisual;

class FakeEmotions final : public Framework::Core::BaseComponent<Game::Abstraction::Feedback::IStudentEmotionFeedbackManager>,
                           public Game::Abstraction::Feedback::IStudentEmotionFeedbackManager {
public:
    template <class V>
    void Fields(V&) {}
    // Draws nothing and returns null. The two lists grow together, so the same index in shown and
    // lifetimes belongs to the same call.
    Game::Abstraction::Feedback::IStudentEmotionFeedback* Show(Engine::Core::Transform*, StudentEmotion e,
                                                               float lifetime) override {
        shown.push_back(e);
        lifetimes.push_back(lifetime);
        return nullptr;
    }
    std::vector<StudentEmotion> shown;
    std::vector<float> lifetimes;
};

// Stands in for the slap of a lazy student. It keeps the landing callback instead of running it,
// so a test decides when the slap lands and what happens to the bar before that.
class FakeLazyHelper final : public Framework::Core::BaseComponent<Game::Abstraction::ILazyStudentHelper>,
                             public Game::Abstraction::ILazyStudentHelper {
public:
    template <class V>
    void Fields(V&) {}
    Engine::Core::Event<>& CountChanged() override { return changed; }
    void Focus() override {}
    void SlapStudent(Game::Abstraction::Student::IStudent* s, std::function<void()> callback) override {
        slapped.push_back(s);
        callbacks.push_back(std::move(callback));
    }
    // Clears the caller's pointer as well as returning false, so no stale student is left in it.
    bool TryGetCurrentLazyStudent(Game::Abstraction::Student::IStudent*& s) override {
        s = nullptr;
        return false;
    }
    bool IsStudentLazy() override { return false; }
    int32_t LazyStudentCount() const override { return 0; }
    bool IsLazyEnabled() const override { return true; }
    std::vector<Game::Abstraction::Student::IStudent*> slapped;
    std::vector<std::function<void()>> callbacks;

private:
    Engine::Core::Event<> changed;
};

// Remembers the last placement. Parked follows the overrideZ argument, so it turns true only when
// the dog is placed with that flag, and ClearPosition resets it while the old coordinates stay
// readable.
struct FakeDogPicture final : IStudentDogVisual {
    void SetPosition(Vec3 at, Vec3 look, bool overrideZ) override {
        placed = at;
        looking = look;
        parked = overrideZ;
    }
    void ClearPosition() override { parked = false; }
    void SetVisualActive(bool) override {}
    void SetParent(Engine::Core::Transform*) override {}
    void ClearParent() override {}
    void SetCustomLocalPosition(Vec3) override {}
    void ClearLocalCustomPosition() override {}
    void PlayAnimation(int32_t) override {}
    void ResetAnimation() override {}
    Vec3 Position() const override { return placed; }
    Vec3 LocalPosition() const override { return {}; }
    bool IsActive() const override { return true; }
    Vec3 placed{}, looking{};
    bool parked = false;
};

// The picture is borrowed from the test and may be null, which stands for a dog whose picture does
// not exist yet.
struct FakeDog final : IStudentDog {
    Engine::Core::Event<Game::Abstraction::IDogPoop*>& Poop() override { return poop; }
    float PoopChance() const override { return 0; }
    int32_t PoopCooldown() const override { return 0; }
    void SetPoopCooldown(int32_t) override {}
    void LoadState(Game::Abstraction::Student::StudentDogState, float, int32_t) override {}
    void DogPooped(Game::Abstraction::IDogPoop*) override {}
    Game::Abstraction::Student::IStudent* Student() const override { return nullptr; }
    IStudentDogVisual* Visual() const override { return picture; }
    Game::Abstraction::Student::StudentDogState State() const override { return {}; }
    Engine::Core::Event<Game::Abstraction::IDogPoop*> poop;
    IStudentDogVisual* picture = nullptr;
};

// A student in the Processing state whose dog can be swapped by the test; the default null means a
// student without a dog.
struct DogStudent final : GameTestSupport::FakeStudent {
    DogStudent() : FakeStudent(1, Game::Abstraction::Student::StudentState::Processing) {}
    IStudentDog* Dog() const override { return dog; }
    IStudentDog* dog = nullptr;
};

// Called from the comma expression in Academy's base initializer, so the type names are known
// before the world reads the scene text that uses them. It runs again for each Academy built.
bool RegisterVisualFakes() {
    SideRoomTests::RegisterSideRoomFakes();
    auto& r = Engine::Assets::TypeRegistry::Instance();
    r.RegisterComponent<FakeEmotions>("VisualsFakeEmotions");
    r.RegisterComponent<FakeLazyHelper>("VisualsFakeLazyHelper");
    return true;
}

// Gives the inner part of a JSON list, without the outer brackets: Cells(3) is "[0, 4], [1, 4],
// [2, 4]", a row of neighbouring cells.
std::string Cells(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? ", [" : "[") + std::to_string(i) + ", 4]";
    return s;
}

// "Triple": 9 seats in groups of 3, locked; "Single": 4 seats, unlocked with one, its queue
// reversed. Every seat purchase is free but the first of the triple costs 10 gold.
std::string Assets(const std::string& tripleFirstSeat = R"({"cost": 10})") {
    // The argument is pasted in as the first of the triple's three levels, so it must be a
    // complete JSON object. With a seatMultiplier of 3, three levels cover the nine cells. The
    // single room overrides the shared maximum of 9 seats with 4, matching its four positions and
    // four levels.
    return R"({"assets": [
  {"type": "GameplayData", "name": "Tuning", "maxStudentAmount": 5, "studentSpawnInterval": 6},
  {"type": "ResourceData", "name": "Gold", "identifier": "gold", "resourceName": "Gold"},
  {"type": "ResourceData", "name": "Points", "identifier": "points", "resourceName": "Points"},
  {"type": "StudentStationSettings", "name": "Main", "startSuccessRate": 100, "maxSeatCount": 9,
   "kickStudentOnFail": true, "maxQueueLength": 3, "processingTime": [{"time": 10}]},
  {"type": "GenerationStationData", "name": "Room.Triple", "identifier": "triple", "stationName": "Triple",
   "stationSettings": "Main", "seatSettings": {"type": "Custom", "seatMultiplier": 3, "seatsPositions": [)" +
           Cells(9) + R"(]}, "queueSettings": {"queueStart": [3, 1]},
   "seatUnlock": {"costResource": "Gold", "pointResource": "Points", "levels": [)" + tripleFirstSeat +
           R"(, {"cost": 0}, {"cost": 0}]},
   "generationStationUpgrade": {"costResource": "Gold", "upgradePresets": []}},
  {"type": "GenerationStationData", "name": "Room.Single", "identifier": "single", "stationName": "Single",
   "unlockedByDefault": true, "stationSettings": "Main", "overrideMaxSeats": true, "maxSeatCount": 4,
   "seatSettings": {"type": "Custom", "seatsPositions": [[1, 8], [2, 8], [3, 8], [4, 8]]},
   "queueSettings": {"queueStart": [5, 6], "reverseDirection": true},
   "seatUnlock": {"costResource": "Gold", "levels": [{"cost": 0}, {"cost": 0}, {"cost": 0}, {"cost": 0}]},
   "generationStationUpgrade": {"costResource": "Gold", "upgradePresets": []}}
]})";
}

// The text starts with a comma because it is appended after another object in the list. One name
// ties everything together: the object, its "Room." asset and the component references, so a name
// works only if Assets has a matching room.
std::string Station(const std::string& name, bool carpet) {
    return R"(,
      {"name": ")" + name + R"(", "components": [
        {"type": "GenerationStationState", "stationData": "Room.)" + name + R"("},
        {"type": "StudentStation", "state": ")" + name + R"(#GenerationStationState"},
        {"type": "StudentStationVisual", "parent": ")" + name + R"(#StudentStation", "visualsTransform": ")" + name +
           R"(/Visuals", "seatVisual": "Templates/Seat#StudentSeatVisual", "seatVisualOffset": [0, 1],
         "addQueueCarpet": )" + (carpet ? "true" : "false") + R"(, "carpetTemplate": "Templates/Carpet#QueueCarpet"}],
       "children": [{"name": "Visuals"}]})";
}

// The templates sit under an inactive object, so they serve as patterns to copy and do not show up
// themselves. Site starts inactive too and is the container that the component on Construction
// shows or hides. The optional pool text carries its own leading comma, so the list stays valid
// JSON with or without it.
std::string Objects(bool withPool) {
    std::string pool = withPool ? R"(,
      {"name": "Bars", "components": [{"type": "SeatProgressionVisualPool", "poolName": "seat_progression_visual",
        "templateObject": "Templates/Bar#SeatProgressionVisual", "defaultCapacity": 2}]})"
                                : "";
    return R"({"name": "Stand-ins", "components": [
        {"type": "StudentFakeGameManager"}, {"type": "StudentFakeSaveGame"}, {"type": "StudentFakeStationManager"},
        {"type": "SideRoomBank"}, {"type": "PoolManager"}, {"type": "VisualsFakeEmotions"},
        {"type": "VisualsFakeLazyHelper"}]},
      {"name": "Templates", "active": false, "children": [
        {"name": "Bar", "components": [
          {"type": "SpriteRenderer", "material": {"_SegmentCount": 5}},
          {"type": "SeatProgressionVisual"}, {"type": "LazySeatProgressionVisual"}]},
        {"name": "Seat", "components": [{"type": "StudentSeatVisual", "takeDog": true,
          "dogPositionOffset": [0.5, 0, 0], "lookDirection": [1, 0, 0], "progressionVisualOffset": [0, 2, 0]}]},
        {"name": "Carpet", "components": [{"type": "SpriteRenderer"}, {"type": "QueueCarpet"}]}]})" +
           pool + Station("Triple", false) + Station("Single", true) + R"(,
      {"name": "Site", "active": false, "children": [
        {"name": "Sign", "components": [
          {"type": "WorldText", "text": "?"}, {"type": "SpriteRenderer"},
          {"type": "StationConstructionSign", "underConstruction": "Construction#StationUnderConstruction",
           "text": "Site/Sign#WorldText", "iconRenderer": "Site/Sign#SpriteRenderer",
           "defaultTextColor": [1, 1, 1, 1], "redTextColor": [1, 0, 0, 1]}]}]},
      {"name": "Construction", "components": [
        {"type": "StationUnderConstruction", "mainContainer": "Site", "station": "Triple#StudentStation"}]})";
}

// The world shared by the tests below. The constructor leaves both rooms uninitialized, so a test
// can first set balances, pick the main room or leave a room out.
struct Academy : MapTests::World {
    explicit Academy(bool withPool = true, const std::string& tripleFirstSeat = R"({"cost": 10})")
        : World((RegisterVisualFakes(), SideRoomTests::Square()), -2, 12, Objects(withPool), Assets(tripleFirstSeat)) {
        auto* scene = app.CurrentScene();
        bank = scene->FindFirst<SideRoomTests::BalanceBank>();
        game = scene->FindFirst<StudentTests::FakeGameManager>();
        emotions = scene->FindFirst<FakeEmotions>();
        lazy = scene->FindFirst<FakeLazyHelper>();
        pool = scene->FindFirst<SeatProgressionVisualPool>();
        triple = Find<StudentStationBase>("Triple");
        single = Find<StudentStationBase>("Single");
        // One frame passes before a test touches anything, so the tests start from a scene that is
        // already running.
        app.StepFrames(1);
    }
    template <class T>
    T* Find(const std::string& object) {
        return app.CurrentScene()->Find(object)->GetComponent<T>();
    }
    void Initialize(StudentStationBase* s, bool mainRoom = false) {
        s->Initialize(0, mainRoom);
    }
    StudentStationVisual* Visual(const std::string& name) { return Find<StudentStationVisual>(name); }
    // Reads each picture's own active flag, in seat order. A hidden container does not change the
    // result, which is why ContainerShown is asked separately.
    std::vector<bool> Shown(const std::string& name) {
        std::vector<bool> out;
        for (auto* v : Visual(name)->SeatVisuals()) out.push_back(v->Object().ActiveSelf());
        return out;
    }
    bool ContainerShown(const std::string& name) {
        return app.CurrentScene()->Find(name + "/Visuals")->ActiveSelf();
    }
    Game::Abstraction::IResource* Resource(const std::string& name) {
        return assets->Find<Game::Core::Data::ResourceData>(name);
    }
    // The bank as the game's would: the balance changes, then TransactionPerformed.
    void Pay(const std::string& resource, int64_t amount) {
        auto* r = Resource(resource);
        const auto type = amount < 0 ? Game::Abstraction::BankTransactionType::Charge
                                     : Game::Abstraction::BankTransactionType::Credit;
        // A transaction's value is unsigned, so the sign of the amount moves into the type: -1000
        // becomes a Charge of 1000.
        const Game::Abstraction::BankTransaction t(r, static_cast<uint64_t>(amount < 0 ? -amount : amount), type,
                                                   Game::Abstraction::TransactionSource::Core, "test", false);
        // A refused payment fails the test and leaves Pay here, before the event, so listeners are
        // not told of a balance that did not change.
        ASSERT_TRUE(bank->TryPerformTransaction(t));
        bank->TransactionPerformed().Raise(t, bank->balances[r]);
    }
    float Now() const { return static_cast<float>(app.GetTime().time); }
    // Splits the time into 100 equal frames, so Run(2) makes steps of 0.02 s, and even Run(0.1f)
    // gives effects that wait for the next frame plenty of frames to happen. The time scale is set
    // back to 1 before each step, so a change made during a frame cannot slow the following ones.
    void Run(float seconds) {
        for (int i = 0; i < 100; ++i) {
            app.SetTimeScale(1);
            app.Step(seconds / 100);
        }
    }
    // Counts the bars taken from the pool and not yet returned. It reads through pool, so it is
    // meant for worlds built with one.
    int Out() const { return static_cast<int>(pool->ActiveVisuals().size()); }
    // Takes the first active bar without checking that there is one, so a test has to make sure
    // that Out() is 1 beforehand.
    SeatProgressionVisual* OnlyBar() const { return *pool->ActiveVisuals().begin(); }
    // The flag changes before the event is raised, so a listener that reads it inside its handler
    // finds the new value. Bars taken later depend on the flag alone, since they were not there
    // for the event.
    void Stop(bool stop) {
        game->stopped = stop;
        game->stopChanged.Raise();
    }

    SideRoomTests::BalanceBank* bank = nullptr;
    StudentTests::FakeGameManager* game = nullptr;
    FakeEmotions* emotions = nullptr;
    FakeLazyHelper* lazy = nullptr;
    SeatProgressionVisualPool* pool = nullptr;
    StudentStationBase* triple = nullptr;
    StudentStationBase* single = nullptr;
};

TEST(SeatVisuals, OnePicturePerSeatOrSeatGroupPlacedOnItsCellPlusTheOffset) {
    Academy w;
    w.Initialize(w.triple);
    w.Initialize(w.single);
    const auto& groups = w.Visual("Triple")->SeatVisuals();
    ASSERT_EQ(groups.size(), 3u);
    const auto& seats = w.triple->State()->SeatInfo();
    // Group g starts at seat g * 3: group 1 has seat 3 as its main seat and seats 4 and 5 as
    // secondary ones.
    for (size_t g = 0; g < 3; ++g) {
        EXPECT_EQ(groups[g]->SeatInfo(), seats[g * 3]);
        ASSERT_EQ(groups[g]->SecondarySeats().size(), 2u);
        EXPECT_EQ(groups[g]->SecondarySeats()[0], seats[g * 3 + 1]);
        EXPECT_EQ(groups[g]->SecondarySeats()[1], seats[g * 3 + 2]);
    }
    ASSERT_EQ(w.Visual("Single")->SeatVisuals().size(), 4u);
    auto* first = w.Visual("Single")->SeatVisuals()[0];
    // The seatVisualOffset [0, 1] counts in grid cells, so it is added to the cell before the
    // conversion to world coordinates and not to the result.
    const auto expected = w.manager->Grid()->GetCellCenterWorld(w.single->State()->SeatInfo()[0]->GridPosition() +
                                                                Engine::Core::Vec3Int{0, 1});
    EXPECT_FLOAT_EQ(first->GetTransform().Position().x, expected.x);
    EXPECT_FLOAT_EQ(first->GetTransform().Position().y, expected.y);
    // This room sets no seatMultiplier, so a picture stands for one seat and has no others to
    // carry.
    EXPECT_TRUE(first->SecondarySeats().empty());
}

TEST(SeatVisuals, ShownAsSeatsAreBoughtAndOnEveryStateChange) {
    Academy w;
    w.Initialize(w.triple);
    w.Initialize(w.single);
    EXPECT_FALSE(w.ContainerShown("Triple")) << "locked at start";
    EXPECT_TRUE(w.ContainerShown("Single"));
    EXPECT_EQ(w.Shown("Single"), (std::vector<bool>{true, false, false, false}));

    auto* triple = w.triple->StationState();
    auto* gold = w.assets->Find<Game::Core::Data::ResourceData>("Gold");
    // Exactly the price of the first level. The second costs nothing, so both purchases go through
    // and give 3 + 3 = 6 seats, which is two pictures.
    w.bank->balances[gold] = 10;
    ASSERT_TRUE(triple->TryUnlockSeat());
    EXPECT_TRUE(w.ContainerShown("Triple")) << "StationUnlocked shows the drawings";
    EXPECT_EQ(w.Shown("Triple"), (std::vector<bool>{true, false, false}));
    ASSERT_TRUE(triple->TryUnlockSeat());
    EXPECT_EQ(triple->UnlockedSeats(), 6);
    EXPECT_EQ(w.Shown("Triple"), (std::vector<bool>{true, true, false}));

    // Both counts fall outside the three pictures: 12 seats would be a fourth group, and 0 seats
    // leaves no group to show. Neither may reach past the list.
    triple->SeatUnlocked().Raise(12);
    triple->SeatUnlocked().Raise(0);
    EXPECT_EQ(w.Shown("Triple"), (std::vector<bool>{true, true, false})) << "counts beyond the pictures change nothing";

    auto* single = w.single->StationState();
    ASSERT_TRUE(single->TryUnlockSeat());
    // Puts the fourth picture in a wrong state on purpose. StateChanged has to set the pictures
    // anew from the seat count, hiding as well as showing, or this one would stay visible.
    w.Visual("Single")->SeatVisuals()[3]->Object().SetActive(true);
    single->StateChanged().Raise();
    EXPECT_EQ(w.Shown("Single"), (std::vector<bool>{true, true, false, false})) << "2 of 4 seats";
}

TEST(SeatVisuals, ABarOverTheSeatFilledByTheRemainingTimeAndTheDogParkedBeside) {
    Academy w;
    w.Initialize(w.single);
    auto* seatPicture = w.Visual("Single")->SeatVisuals()[0];
    auto* seat = seatPicture->SeatInfo();
    FakeDogPicture picture;
    FakeDog dog;
    dog.picture = &picture;
    DogStudent student;
    student.dog = &dog;
    int starts = 0;
    auto c = seatPicture->SeatStart().Connect([&] { ++starts; });

    // A restored student with 4 s left of a 10 s lesson.
    seat->StudentStarted().Raise(&student, 10.0f, w.Now() + 4);
    ASSERT_EQ(w.Out(), 1);
    auto* bar = w.OnlyBar();
    // With 4 s of 10 s left, the filled part is 1 - 4 / 10 = 0.6, so a restored lesson does not
    // start from an empty bar.
    EXPECT_NEAR(bar->Progression(), 0.6f, 1e-4);
    EXPECT_FLOAT_EQ(bar->GetTransform().Position().x, seat->WorldPosition().x);
    // The 2 comes from the seat template's progressionVisualOffset, and the 0.5 for the dog below
    // from its dogPositionOffset; both are added to the seat's world position.
    EXPECT_FLOAT_EQ(bar->GetTransform().Position().y, seat->WorldPosition().y + 2);
    EXPECT_TRUE(picture.parked);
    EXPECT_FLOAT_EQ(picture.placed.x, seat->WorldPosition().x + 0.5f);
    EXPECT_EQ(seatPicture->CurrentStudent(), &student);
    EXPECT_EQ(starts, 1);

    w.Run(2);
    // Two of the four seconds are gone, so the bar stands at 1 - 2 / 10 = 0.8, give or take one
    // coarse frame.
    EXPECT_NEAR(bar->Progression(), 0.8f, 0.02);
    // The student leaves while the bar still has about 2 s to run. The seat lets go of the student
    // and the dog at once, but the bar keeps its own end time and returns to the pool only when
    // that passes.
    seat->StudentFinished().Raise(&student);
    EXPECT_FALSE(picture.parked) << "the dog follows its student again";
    EXPECT_EQ(seatPicture->CurrentStudent(), nullptr);
    EXPECT_EQ(w.Out(), 1) << "the bar ends by itself";
    w.Run(2.1f);
    EXPECT_EQ(w.Out(), 0);
    EXPECT_FALSE(bar->Object().ActiveSelf());

    // A dog without a picture yet is left alone; no dog at all neither.
    dog.picture = nullptr;
    seat->StudentStarted().Raise(&student, 10.0f, 0);
    seat->StudentFinished().Raise(&student);
    student.dog = nullptr;
    seat->StudentStarted().Raise(&student, 10.0f, 0);
    seat->StudentFinished().Raise(&student);
    // Both starts above took a bar. Finishing does not give one back and no frame has run since,
    // so two are still out.
    EXPECT_EQ(w.Out(), 2);
}

TEST(SeatVisuals, WithoutTheBarPoolASeatShowsNoBarAndWarnsOnce) {
    Engine::Core::LogCapture log;
    // Built after the log capture, so warnings from building the world and initializing the room
    // are counted too.
    Academy w(false);
    w.Initialize(w.single);
    EXPECT_EQ(log.Count("finds no pool \"seat_progression_visual\""), 4) << "one line per seat picture";
    // The missing pool was reported while the seat pictures were set up. Clearing the log here
    // lets the last check prove that a starting student adds no warning of its own.
    log.Clear();
    DogStudent student;
    w.Visual("Single")->SeatVisuals()[0]->SeatInfo()->StudentStarted().Raise(&student, 10.0f, 0);
    EXPECT_EQ(log.CountLevel(Engine::Core::LogLevel::Warning), 0);
}

TEST(SeatBars, EndTimeZeroRunsTheWholeLessonAndAStopMovesTheEndLater) {
    Academy w;
    const float start = w.Now();
    auto* bar = w.pool->Get();
    bar->Show(Vec3{1, 2, 0}, 10, 0);
    // An end time of 0 is not taken as a moment in the past: the bar then runs its full duration
    // from now.
    EXPECT_FLOAT_EQ(bar->EndTime(), start + 10);
    EXPECT_NEAR(bar->Progression(), 0, 1e-4);

    w.Run(2);
    w.Stop(true);
    EXPECT_TRUE(bar->IsPaused());
    w.Run(5);
    EXPECT_EQ(w.Out(), 1);
    EXPECT_NEAR(bar->Progression(), 0.2f, 0.02) << "a stopped bar does not advance";
    w.Stop(false);
    // The stop lasted 5 s, so the end moves by the same amount, from start + 10 to start + 15.
    EXPECT_NEAR(bar->EndTime(), start + 15, 0.05);
    // So far 2 + 5 = 7 s have passed. Another 7.9 s reach 14.9, just before the moved end, and the
    // next 0.2 s reach 15.1, just after it.
    w.Run(7.9f);
    EXPECT_EQ(w.Out(), 1);
    w.Run(0.2f);
    EXPECT_EQ(w.Out(), 0);
}

TEST(SeatBars, ShownDuringAStopItKeepsItsOwnTimeAndReturnsUnpaused) {
    Academy w;
    w.Stop(true);
    auto* bar = w.pool->Get();
    // This bar was still in the pool when the stop was announced, so it has to read the game's
    // state as it is taken.
    EXPECT_TRUE(bar->IsPaused()) << "taken in line with the stop";
    bar->Show(Vec3{}, 10, w.Now() + 4);
    EXPECT_FLOAT_EQ(bar->RemainingTime(), 4);
    w.Run(3);
    w.Stop(false);
    // The remaining 4 s were frozen for the 3 s of the stop, so the end is counted from the moment
    // of resuming. Keeping the end given to Show would leave only 1 s.
    EXPECT_NEAR(bar->EndTime(), w.Now() + 4, 0.05) << "its own 4 s, not a stale time";

    w.Stop(true);
    w.pool->Release(bar);
    // The game is still stopped here, so the pause was cleared by the return itself and not by a
    // resume.
    EXPECT_FALSE(bar->IsPaused()) << "returned while paused comes back unpaused";
}

TEST(SeatBars, ReleasedEndsOnTheNextFrameEvenPausedAndResumingNeverRevivesIt) {
    Academy w;
    auto* bar = w.pool->Get();
    bar->Show(Vec3{}, 10, 0);
    w.Stop(true);
    // This is the bar's own Release, which ends the showing on a later frame, unlike the pool's
    // Release, which takes the bar back directly. The pause must not hold that frame up, or the
    // bar would stay out for the whole stop.
    bar->Release();
    w.Run(0.1f);
    EXPECT_EQ(w.Out(), 0);
    // Resuming shifts the end time of paused bars. A bar already back in the pool must not take
    // that as a reason to run or show again.
    w.Stop(false);
    w.Run(0.1f);
    EXPECT_FALSE(bar->Object().ActiveSelf());
    EXPECT_EQ(w.Out(), 0);
}

TEST(SeatBars, ABarUnderAParentThatGoesInactiveReturnsToItsPool) {
    Academy w;
    auto& wanderer = w.app.CurrentScene()->CreateObject("Wanderer");
    auto* bar = w.pool->Get();
    bar->Show(&wanderer.GetTransform(), Vec3{0, 1, 0}, 10, 0);
    EXPECT_EQ(bar->Object().Parent(), &wanderer);
    // The bar is now inactive through its parent although nobody released it. Without a return to
    // the pool it would stay counted as out and hang on an object that may go away.
    wanderer.SetActive(false);
    w.Run(0.1f);
    EXPECT_EQ(w.Out(), 0);
    // Back under the pool's object, so the next showing does not inherit the inactive parent.
    EXPECT_EQ(bar->Object().Parent(), &w.pool->Object());
    auto* again = w.pool->Get();
    again->Show(Vec3{}, 10, 0);
    // Half a second of a 10 s showing: long enough for a leftover end of the earlier showing to
    // take effect, far too short for the bar to finish by itself.
    w.Run(0.5f);
    EXPECT_EQ(w.Out(), 1) << "a bar taken again runs";
}

TEST(LazyBar, ATapSlapsOnceAndTheLandingEndsOnlyTheShowingItWasFor) {
    Academy w;
    auto* bar = w.pool->Get();
    // Both components sit on the same template object, so the lazy part is pooled and reused along
    // with its bar.
    auto* lazyBar = bar->GetComponent<LazySeatProgressionVisual>();
    DogStudent student;
    lazyBar->Click();
    EXPECT_TRUE(w.lazy->slapped.empty()) << "no student";
    bar->Show(Vec3{}, 10, 0);
    lazyBar->SetStudent(&student);
    lazyBar->Click();
    lazyBar->Click();
    ASSERT_EQ(w.lazy->slapped.size(), 1u) << "a tap while the slap is on its way does nothing";
    // The slap lands: the callback ends the showing, and the frames run afterwards bring the bar
    // back to the pool with its student cleared.
    w.lazy->callbacks[0]();
    w.Run(0.1f);
    EXPECT_EQ(w.Out(), 0);
    EXPECT_EQ(lazyBar->Student(), nullptr);

    // Slapped, pooled and taken again for the next lazy student before the slap lands.
    auto* bar2 = w.pool->Get();
    // The pool hands out the same object again. This is what makes a late callback dangerous,
    // because the pointer to the bar is equally valid for the old and the new showing.
    ASSERT_EQ(bar2, bar);
    bar2->Show(Vec3{}, 10, 0);
    lazyBar->SetStudent(&student);
    lazyBar->Click();
    ASSERT_EQ(w.lazy->callbacks.size(), 2u);
    w.pool->Release(bar2);
    auto* bar3 = w.pool->Get();
    bar3->Show(Vec3{}, 10, 0);
    // The student is the same as well, so neither the bar nor the student tells the two showings
    // apart; the callback has to know which showing it was made for.
    lazyBar->SetStudent(&student);
    // This callback belongs to the showing that was released before the slap landed, so the
    // current bar must keep running and keep its student.
    w.lazy->callbacks[1]();
    w.Run(0.1f);
    EXPECT_EQ(w.Out(), 1) << "the old slap ends nothing";
    EXPECT_EQ(lazyBar->Student(), &student);
}

TEST(QueueCarpet, LaidAtTheQueueStartAndFlippedForAReversedQueue) {
    Academy w;
    w.Initialize(w.single);
    w.Initialize(w.triple);
    auto* carpet = w.Visual("Single")->Carpet();
    ASSERT_NE(carpet, nullptr);
    // As a child of Visuals, the carpet is shown and hidden together with the room's other
    // drawings.
    EXPECT_EQ(carpet->Object().Parent(), w.app.CurrentScene()->Find("Single/Visuals"));
    const auto at = w.manager->Grid()->GetCellCenterWorld({5, 6, 0});
    EXPECT_FLOAT_EQ(carpet->GetTransform().Position().x, at.x);
    EXPECT_FLOAT_EQ(carpet->GetTransform().Position().y, at.y);
    // The carpet template is not flipped, so both flips come from the reverseDirection of the
    // single room's queue.
    EXPECT_TRUE(carpet->Renderer()->FlipX());
    EXPECT_TRUE(carpet->Renderer()->FlipY());
    EXPECT_EQ(w.Visual("Triple")->Carpet(), nullptr) << "no carpet asked for";
}

TEST(FinishBubbles, OnlyMainRoomsThatExpelFailuresShowHowAStudentLeft) {
    const std::pair<StudentSubState, StudentEmotion> table[] = {
        {StudentSubState::Default, StudentEmotion::Smile},
        {StudentSubState::Finished, StudentEmotion::Happy},
        {StudentSubState::Fail, StudentEmotion::Sad},
        {StudentSubState::GiveUp, StudentEmotion::Angry}};
    Academy w;
    w.Initialize(w.single, true);
    w.Initialize(w.triple, false);
    DogStudent student;
    for (auto [sub, emotion] : table) {
        student.subState = sub;
        w.single->StudentFinished().Raise(w.single, &student);
        // Both rooms use the same settings with kickStudentOnFail, so that flag cannot explain why
        // the triple stays silent. A bubble from it would raise the final count above 4.
        w.triple->StudentFinished().Raise(w.triple, &student);
        ASSERT_FALSE(w.emotions->shown.empty());
        EXPECT_EQ(w.emotions->shown.back(), emotion);
    }
    EXPECT_EQ(w.emotions->shown.size(), 4u) << "the side room shows none";
    EXPECT_EQ(w.emotions->lifetimes[0], 0.0f);
    // The value 7 has no row in the table. The exception passes out through Raise to the caller,
    // so an unknown way of leaving is not turned into some default bubble.
    student.subState = static_cast<StudentSubState>(7);
    EXPECT_THROW(w.single->StudentFinished().Raise(w.single, &student), std::out_of_range);
}

// A snapshot of the sign at one moment. It does not follow later changes, so the tests call Look
// again after each payment.
struct SignLook {
    std::string text;
    bool red;
    bool iconShown;
    Engine::Render::Sprite* icon;
};

SignLook Look(Academy& w) {
    auto* sign = w.app.CurrentScene()->Find("Site/Sign");
    auto* text = sign->GetComponent<Engine::Render::WorldText>();
    auto* icon = sign->GetComponent<Engine::Render::SpriteRenderer>();
    // The sign's two colours are [1, 1, 1, 1] and [1, 0, 0, 1], so a green part of 0 is enough to
    // recognise the red one.
    return {text->Text(), text->Color().g == 0, icon->Enabled(), icon->GetSprite()};
}

Game::Station::Visuals::StationConstructionSign* Sign(Academy& w) {
    return w.Find<Game::Station::Visuals::StationConstructionSign>("Site/Sign");
}

TEST(ConstructionSign, ThePriceTurnsRedAndBackWithTheBalance) {
    Academy w(true, R"({"cost": 2500})");
    // Written straight into the balance, which raises no event, so it has to happen before
    // Initialize for the sign's first look to find it.
    w.bank->balances[w.Resource("Gold")] = 1000;
    w.Initialize(w.triple);
    auto look = Look(w);
    EXPECT_EQ(look.text, Game::Core::Utils::StringUtils::FormatCurrency(2500u, "N2"));
    EXPECT_TRUE(look.red);
    EXPECT_TRUE(look.iconShown);
    EXPECT_EQ(look.icon, w.Resource("Gold")->Icon());
    w.Pay("Gold", 2000);
    EXPECT_FALSE(Look(w).red) << "3,000 held";
    w.Pay("Points", 5);
    EXPECT_FALSE(Look(w).red) << "another resource counts for nothing";
    // 3,000 less 1,000 leaves 2,000, below the price of 2,500, so the colour has to turn back to
    // red.
    w.Pay("Gold", -1000);
    EXPECT_TRUE(Look(w).red) << "2,000 held";

    // The tap buys the room through its own purchase: refused, then bought.
    Sign(w)->Click();
    EXPECT_FALSE(w.triple->State()->IsUnlocked());
    // Exactly the price, again set without an event; the sign learns of it only through DataLoaded
    // on the next line.
    w.bank->balances[w.Resource("Gold")] = 2500;
    w.bank->DataLoaded().Raise();
    EXPECT_FALSE(Look(w).red) << "rechecked when the bank loads";
    Sign(w)->Click();
    EXPECT_TRUE(w.triple->State()->IsUnlocked());
    // The purchase took the full 2,500, so the tap charged the price once.
    EXPECT_EQ(w.bank->balances[w.Resource("Gold")], 0u);
    EXPECT_FALSE(w.app.CurrentScene()->Find("Site")->ActiveSelf());

    // Unlocked: the sign follows the bank no more (a charge below the price would turn it red).
    ASSERT_FALSE(Look(w).red);
    w.bank->balances[w.Resource("Gold")] = 3000;
    w.Pay("Gold", -1000);
    EXPECT_FALSE(Look(w).red);
}

TEST(ConstructionSign, MissingPointsShowTheRequirementUntilEarned) {
    Academy w(true, R"({"cost": 40, "pointRequirement": 10})");
    w.bank->balances[w.Resource("Points")] = 4;
    // The gold covers the price of 40, so the missing points are the only thing in the way.
    w.bank->balances[w.Resource("Gold")] = 100;
    w.Initialize(w.triple);
    auto look = Look(w);
    // The sign shows the whole requirement of 10 and not the 6 points still missing.
    EXPECT_EQ(look.text, Game::Core::Utils::StringUtils::FormatCurrency(10u, "N2"));
    EXPECT_TRUE(look.red);
    EXPECT_EQ(look.icon, w.Resource("Points")->Icon());
    Sign(w)->Click();
    EXPECT_FALSE(w.triple->State()->IsUnlocked()) << "a tap without the points does nothing";
    // Checked before the payments below, because Pay goes through the same bank and would add
    // entries of its own.
    EXPECT_TRUE(w.bank->log.empty());
    // The event for gold makes no difference to the points, which stay at 4.
    w.Pay("Gold", 1);
    EXPECT_FALSE(Sign(w)->HavePoints());
    // 4 + 5 = 9 is one short; the single point paid next reaches 10, and meeting the requirement
    // exactly is enough.
    w.Pay("Points", 5);
    EXPECT_FALSE(Sign(w)->HavePoints());
    w.Pay("Points", 1);
    EXPECT_TRUE(Sign(w)->HavePoints());
    // With the points earned, the sign changes over to the price: text, colour and icon now all
    // belong to gold.
    look = Look(w);
    EXPECT_EQ(look.text, Game::Core::Utils::StringUtils::FormatCurrency(40u, "N2"));
    EXPECT_FALSE(look.red);
    EXPECT_EQ(look.icon, w.Resource("Gold")->Icon());
}

TEST(ConstructionSign, AFreeRoomSaysFreeWithoutIcon) {
    Academy w(true, R"({"cost": 0})");
    w.Initialize(w.triple);
    const auto look = Look(w);
    // The leading space is part of the text. No balance was set in this test, so a price of 0
    // counts as affordable with nothing held.
    EXPECT_EQ(look.text, " FREE");
    EXPECT_FALSE(look.red);
    EXPECT_FALSE(look.iconShown);
}

TEST(StationPictureChecks, OnePicturePerStationOneSignPerSiteAndEachBarPoolOnce) {
    Academy w;
    const auto violations = Game::Station::Visuals::CheckStationVisuals(*w.app.CurrentScene());
    // The small academy holds only the plain pool.
    ASSERT_EQ(violations.size(), 2u);
    EXPECT_NE(violations[0].find("\"seat_progression_visual_hype\" exists 0 times"), std::string::npos);

    // The copied sign still refers to the component on Construction, so that one site now has two
    // signs.
    auto& copy = w.app.CurrentScene()->Instantiate(*w.app.CurrentScene()->Find("Site"));
    auto& bare = w.app.CurrentScene()->CreateObject("Bare");
    // Switched off before the component is added, so a site without a station or container does
    // not start working. It also shows that the check looks at inactive objects.
    bare.SetActive(false);
    bare.AddComponent<Game::Station::StationUnderConstruction>();
    const auto more = Game::Station::Visuals::CheckStationVisuals(*w.app.CurrentScene());
    // Searched by text because the order and number of the messages are not what this test is
    // about.
    EXPECT_NE(std::find_if(more.begin(), more.end(),
                           [](auto& v) { return v.find("site on 'Construction' has 2 signs") != std::string::npos; }),
              more.end());
    EXPECT_NE(std::find_if(more.begin(), more.end(),
                           [](auto& v) { return v.find("site on 'Bare' has 0 signs") != std::string::npos; }),
              more.end());
    (void)copy;
}

}  // namespace
