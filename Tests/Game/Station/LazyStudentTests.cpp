// Lazy and hyped students: the rolls of a classroom seat (a lazy lesson takes twice as long and
// fails, a hyped one half as long and passes), the forced roll after the configured station's
// unlock, held while a menu is open, the list of lazy students with its camera focus, and the
// slap, which wakes the student at its clip's timed event.
#include <gtest/gtest.h>

#include "Game/Core/Stats/StatModification.h"
#include "Game/Station/StationTestSupport.h"

namespace {

using namespace StationTests;
using CoreTests::ScriptedRandom;
using Game::Core::Stats::StatModification;

// The step of the float draw in [0, 100] that rolls `roll` or just below it.
uint32_t FloatStep(double roll) {
    return static_cast<uint32_t>(std::floor(roll / 100.0 * ScriptedRandom::MaxStep));
}

// Lazy chance 30 %, hype chance 40 %; laziness switches on with the lab's unlock, or at once
// when `lockLab` is false.
StationWorld LazyWorld(std::unique_ptr<ScriptedRandom> random, bool lockLab = false) {
    return StationWorld(
        [lockLab](Json& assets, Json& scene) {
            for (auto& a : assets["assets"]) {
                if (a["name"] == "Tuning") {
                    a["baseLazyChance"] = 30;
                    a["baseHypeChance"] = 40;
                }
                if (a["name"] == "Lab" && lockLab) a["unlockedByDefault"] = false;
            }
            scene["objects"][6]["components"][0]["unlockTargetStation"] = "Lab";
        },
        std::move(random));
}

struct Lesson {
    float time = 0;
    std::string message;
    bool passed = false;
};

// Seats a new student in seat 0 and plays the lesson out.
Lesson Teach(StationWorld& w) {
    auto& s = w.NewStudent(0);
    Lesson out;
    auto token = w.classroom->Seat(0)->StudentStarted().Subscribe([&](auto*, float time, float) {
        out.time = time;
        out.message = s.SubStateMessage();
    });
    w.SeatStudent(s);
    w.Tick(0.1f);
    w.classroom->Seat(0)->StudentStarted().Unsubscribe(token);
    w.Tick(30.0f, 2);
    out.passed = s.Rank() == 1;
    return out;
}

TEST(LazyStudents, TheSeatRollsLazyThenHypeAndTheConditionSetsTimeAndResult) {
    auto random = std::make_unique<ScriptedRandom>(std::initializer_list<uint32_t>{});
    auto* script = random.get();
    StationWorld w = LazyWorld(std::move(random));
    w.Initialize();
    ASSERT_TRUE(w.lazy->IsLazyEnabled());
    struct Case {
        double lazyRoll;
        double hypeRoll;  // below 0: not drawn
        int32_t passRoll;
        float time;
        const char* message;
        bool passed;
    };
    const int32_t fail = 100;  // with a success chance below 100 this roll fails
    const Case cases[] = {
        {30, -1, 0, 20, "lazy", false},       // lazy: twice as long, failed whatever the roll
        {30.01, 40, fail, 5, "hyped", true},  // hyped: half as long, passed whatever the roll
        {100, 40.01, 0, 10, "", true},        // neither: the roll decides
        {100, 100, fail, 10, "", false},
    };
    StatModification lower("lower", Game::Abstraction::ModificationType::Add, -1);
    w.classroom->AddSuccessChanceModifier(&lower);
    for (const Case& c : cases) {
        script->Push(FloatStep(c.lazyRoll));
        if (c.hypeRoll >= 0) script->Push(FloatStep(c.hypeRoll));
        script->Push(WholeStep(c.passRoll, 101));
        const Lesson l = Teach(w);
        EXPECT_EQ(l.time, c.time) << c.lazyRoll;
        EXPECT_EQ(l.message, c.message) << c.lazyRoll;
        EXPECT_EQ(l.passed, c.passed) << c.lazyRoll;
    }
}

TEST(LazyStudents, WithLazinessOffNoRollIsMadeAndTheUnlockForcesOneLazyRollHeldWhileAMenuIsOpen) {
    auto random = std::make_unique<ScriptedRandom>(std::initializer_list<uint32_t>{});
    auto* script = random.get();
    StationWorld w = LazyWorld(std::move(random), true);
    w.Initialize();
    EXPECT_FALSE(w.lazy->IsLazyEnabled());
    script->Push(WholeStep(0, 101));  // the pass roll only
    EXPECT_EQ(Teach(w).time, 10.0f);

    ASSERT_TRUE(w.lab->TryUnlockSeat());
    EXPECT_TRUE(w.lazy->IsLazyEnabled());
    // A menu is open: the forced roll waits; the rolls decide (neither lazy nor hyped).
    w.ui->activeMenus = 1;
    for (double roll : {100.0, 100.0}) script->Push(FloatStep(roll));
    script->Push(WholeStep(0, 101));
    EXPECT_EQ(Teach(w).message, "");
    w.lazy->SaveState();
    EXPECT_EQ(w.save->records.at("LazyStudentHelper"), "1");
    // Closed: the next student is lazy whatever the roll, once.
    w.ui->activeMenus = 0;
    script->Push(FloatStep(100));
    script->Push(WholeStep(0, 101));
    EXPECT_EQ(Teach(w).message, "lazy");
    for (double roll : {100.0, 100.0}) script->Push(FloatStep(roll));
    script->Push(WholeStep(0, 101));
    EXPECT_EQ(Teach(w).message, "");
    w.lazy->SaveState();
    EXPECT_EQ(w.save->records.at("LazyStudentHelper"), "0");
}

TEST(LazyStudents, ARestoredCounterForcesTheNextRollEvenLongAfterTheUnlock) {
    auto random = std::make_unique<ScriptedRandom>(std::initializer_list<uint32_t>{});
    auto* script = random.get();
    StationWorld w = LazyWorld(std::move(random));
    w.save->records["LazyStudentHelper"] = "1";
    w.lazy->RestoreState();
    w.Initialize();
    script->Push(FloatStep(100));
    script->Push(WholeStep(0, 101));
    EXPECT_EQ(Teach(w).message, "lazy");
}

TEST(LazyStudents, LazyStudentsAreListedInOrderFocusedInTurnAndSlappedAwakeAtTheClipsEvent) {
    StationWorld w = LazyWorld(nullptr);
    w.Initialize();
    ASSERT_TRUE(w.classroom->TryUnlockSeat());
    // Every roll makes a student lazy from here on.
    StatModification always("always", Game::Abstraction::ModificationType::Add, 100);
    w.classroom->LazyChance().AddValueModification(&always, true);
    int changes = 0;
    w.lazy->CountChanged().Subscribe([&] { ++changes; });
    auto& a = w.NewStudent(0);
    auto& b = w.NewStudent(0);
    a.SetPosition({1, 1, 0});
    b.SetPosition({2, 2, 0});
    w.Queue(a);
    w.Queue(b);
    w.Tick(0.1f);
    StationWorld::Arrive(a);
    w.Tick(0.1f);
    StationWorld::Arrive(b);
    w.Tick(0.1f);
    StationWorld::Arrive(b);
    w.Tick(0.1f);
    ASSERT_EQ(w.lazy->LazyStudentCount(), 2);
    EXPECT_EQ(changes, 2);
    Game::Abstraction::Student::IStudent* current = nullptr;
    ASSERT_TRUE(w.lazy->TryGetCurrentLazyStudent(current));
    EXPECT_EQ(current, &a);
    for (int i = 0; i < 3; ++i) w.lazy->Focus();
    EXPECT_EQ(w.camera->focused, (std::vector<Engine::Core::Vec3>{a.Position(), b.Position(), a.Position()}));

    // The slap: off the list at once; the student wakes when the clip reaches its slap.
    int slapped = 0, called = 0;
    w.classroom->LazyStudentSlapped().Subscribe([&](auto* s) {
        EXPECT_EQ(s, &a);
        ++slapped;
    });
    float restarted = 0;
    w.classroom->Seat(0)->StudentStarted().Subscribe([&](auto*, float time, float) { restarted = time; });
    w.lazy->SlapStudent(&a, [&] { ++called; });
    EXPECT_EQ(w.lazy->LazyStudentCount(), 1);
    ASSERT_TRUE(w.lazy->TryGetCurrentLazyStudent(current));
    EXPECT_EQ(current, &b);
    w.Tick(0.1f, 2);
    EXPECT_EQ(a.SubStateMessage(), "lazy");
    EXPECT_EQ(called, 0);
    w.Tick(0.1f);  // the clip passes 0.25 s
    EXPECT_EQ(a.SubStateMessage(), "");
    EXPECT_EQ(called, 1);
    EXPECT_EQ(slapped, 1);
    // The lesson starts again from zero at the normal speed.
    w.Tick(0.1f);
    EXPECT_EQ(restarted, 10.0f);
    w.Tick(0.1f, 3);
    EXPECT_FALSE(w.slap->Object().ActiveSelf());  // hidden at the clip's end
    // A student whose lesson ends leaves the list.
    w.Tick(30.0f, 2);
    EXPECT_EQ(w.lazy->LazyStudentCount(), 0);
    EXPECT_FALSE(w.lazy->TryGetCurrentLazyStudent(current));
}

}  // namespace
