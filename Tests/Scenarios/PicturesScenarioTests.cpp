// The shipped academy headless, from a save with every room and every seat bought, on the fixed
// seed, with a crowd of 300 students held as `academy --crowd` holds it (the academy's own
// arrivals leave the upper rooms nearly empty): what the pictures show against what the
// academy holds. Each seat in a lesson shows a
// bar as full as its lesson while play goes on; after an hour of game time every pool holds out
// exactly what the map has (a picture per student, a drawn dog per student from rank 7, a bar
// per seat in a lesson, the popups of the last second, no tap mark, no sign); and a save and
// restore in the middle of play brings back the pictures, the part-filled bars and the
// wanderers of the side rooms. Labelled long: the hour takes a while.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Game/Abstraction/Feedback/IResourceGeneratedFeedbackManager.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Abstraction/Student/IStudentDog.h"
#include "Game/Autoplay/ShippedAcademySupport.h"
#include "Game/Feedback/ClickFeedbackManager.h"
#include "Game/Feedback/EmoticonFeedback.h"
#include "Game/Feedback/EmoticonFeedbackManager.h"
#include "Game/Feedback/ResourcesFeedbackManager.h"
#include "Game/Feedback/ResourcesUiFeedbackManager.h"
#include "Game/Station/AdvancedGenerationStudentStation.h"
#include "Game/Station/SeatBarChecks.h"
#include "Game/Station/Visuals/AdvanceTrainingGroundSeat.h"
#include "Game/Station/Visuals/AgilitySkillSeat.h"
#include "Game/Station/Visuals/CanineBehaviorSeat.h"
#include "Game/Station/Visuals/ChangingRoomSeatVisual.h"
#include "Game/Station/Visuals/FinalExamLane.h"
#include "Game/Station/Visuals/GroomingStationVisual.h"
#include "Game/Station/Visuals/MidExamSeatVisual.h"
#include "Game/Station/Visuals/StationConstructionSign.h"
#include "Game/Student/Dog/DogVisual.h"
#include "Game/Student/Visuals/StudentVisualsPool.h"

namespace {

using Game::Abstraction::Student::IStudent;
using Game::Autoplay::HeadlessAcademy;
using ShippedAcademy::FramesPerMinute;
using ShippedAcademy::Scratch;

// A popup goes back to its pool a frame and a second after it was shown.
constexpr size_t PopupFrames = 61;
constexpr size_t Crowd = 300;

class PicturesScenario : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Engine::Core::Log::SetConsoleEnabled(false);
        fixture = std::make_unique<Scratch>();
        ShippedAcademy::MakeSaveWithEverything(fixture->Path(), 10, Crowd);
    }
    static void TearDownTestSuite() { fixture.reset(); }

    // A copy of the fixture, so a test's saves leave it as it is.
    void CopyFixture(const Scratch& to) {
        std::filesystem::copy(fixture->Path(), to.Path(), std::filesystem::copy_options::recursive |
                                                              std::filesystem::copy_options::overwrite_existing);
    }

    static std::unique_ptr<Scratch> fixture;
};
std::unique_ptr<Scratch> PicturesScenario::fixture;

Game::Feedback::ResourcesFeedbackManager& Popups(HeadlessAcademy& academy) {
    return dynamic_cast<Game::Feedback::ResourcesFeedbackManager&>(
        academy.Service<Game::Abstraction::Feedback::IResourceGeneratedFeedbackManager>());
}

// Steps frames with the crowd held, keeping how many popups had been shown at each of the last
// frames.
class Player {
public:
    explicit Player(HeadlessAcademy& academy) : academy(academy), popups(Popups(academy)) {}
    void Frames(long n) {
        for (long i = 0; i < n; ++i) {
            Game::Autoplay::HoldCrowd(*academy.Game(), Crowd);
            academy.Step();
            shown.push_back(popups.ShownCount());
            if (shown.size() > PopupFrames + 1) shown.pop_front();
        }
    }
    // The popups shown over the last PopupFrames frames: the ones that must still be out.
    int ShownLately() const {
        return shown.size() <= PopupFrames ? -1 : static_cast<int>(shown.back() - shown.front());
    }

private:
    HeadlessAcademy& academy;
    Game::Feedback::ResourcesFeedbackManager& popups;
    std::deque<uint64_t> shown;
};

// The students a seat picture keeps out of sight (in a changing booth, seated as a canine
// figure, or in a final exam lane's phase), and those whose dog a seat add-on's own dog stands in for (an agility course, a
// training ground).
struct HeldBySeats {
    std::set<const IStudent*> hidden;
    std::set<const Game::Abstraction::Student::IStudentDogVisual*> dogsStoodInFor;
    std::vector<const Game::Station::Visuals::GroomingStationVisual*> groomers;
    bool Groomed(const IStudent* s) const {
        return std::any_of(groomers.begin(), groomers.end(), [s](auto* g) { return g->HoldsDogOf(s->StudentId()); });
    }
};

HeldBySeats HeldBySeatPictures(Engine::Core::Scene& scene) {
    namespace V = Game::Station::Visuals;
    HeldBySeats held;
    std::vector<V::ChangingRoomSeatVisual*> booths;
    scene.FindAll(booths);
    for (auto* b : booths) held.hidden.insert({b->SeatStudent(), b->ExitingStudent()});
    std::vector<V::CanineBehaviorSeat*> canine;
    scene.FindAll(canine);
    for (auto* c : canine) held.hidden.insert(c->Student());
    std::vector<V::FinalExamStudentSeatVisual*> lanes;
    scene.FindAll(lanes);
    for (auto* l : lanes) held.hidden.insert(l->HiddenStudents().begin(), l->HiddenStudents().end());
    std::vector<V::AgilitySkillSeat*> courses;
    scene.FindAll(courses);
    for (auto* a : courses) held.dogsStoodInFor.insert(a->StudentDog());
    std::vector<V::AdvanceTrainingGroundSeat*> grounds;
    scene.FindAll(grounds);
    for (auto* g : grounds)
        if (g->Student()) held.dogsStoodInFor.insert(g->Student()->Dog()->Visual());
    std::vector<V::GroomingStationVisual*> groomers;
    scene.FindAll(groomers);
    held.groomers.assign(groomers.begin(), groomers.end());
    return held;
}

// Each student has its own bound picture, shown unless a seat picture keeps it out of sight,
// and its dog is drawn exactly from rank 7 (or at any rank while the grooming station holds it)
// unless a seat add-on's dog stands in for it, its student is out of sight or a side room holds
// it away while the student is in its care; no
// picture or drawn dog is left over from a student who has gone.
void ExpectAPicturePerStudent(HeadlessAcademy& academy, const std::string& when) {
    auto& scene = academy.Game()->GetScene();
    const auto held = HeldBySeatPictures(scene);
    auto* pool = scene.FindFirst<Game::Student::Visuals::StudentVisualsPool>();
    ASSERT_NE(pool, nullptr);
    const auto& students = academy.Game()->Students();
    EXPECT_EQ(pool->ActiveCount(), students.size()) << when;
    // A mid exam booth hides the student its dog leads out while the booth's figure stands in.
    std::vector<Game::Station::Visuals::MidExamSeatVisual*> booths;
    scene.FindAll(booths);
    const auto inABooth = [&](IStudent* s) {
        return std::any_of(booths.begin(), booths.end(),
                           [s](auto* b) { return b->IsPlaying() && b->CurrentStudent() == s; });
    };
    std::set<const Game::Student::Dog::DogVisual*> dogs;
    size_t drawnDogs = 0;
    for (IStudent* s : students) {
        auto* picture = pool->VisualOf(s->StudentId());
        ASSERT_NE(picture, nullptr) << when << ", student " << s->StudentId();
        EXPECT_EQ(s->Transform(), &picture->GetTransform()) << when;
        EXPECT_EQ(picture->Actor(), s) << when;
        const bool outOfSight = !picture->Object().ActiveInHierarchy();
        EXPECT_TRUE(!outOfSight || held.hidden.count(s) || inABooth(s))
            << when << ": student " << s->StudentId() << " hidden";
        auto* dog = picture->DogPicture();
        ASSERT_NE(dog, nullptr) << when;
        EXPECT_EQ(s->Dog()->Visual(), dog) << when;
        // The grooming station draws the dogs it holds at any rank (its visitors are rank 6).
        const bool atAnyRank = dog->ShownAtAnyRank();
        EXPECT_TRUE(!atAnyRank || held.Groomed(s)) << when << ": drawn at any rank outside the grooming station";
        EXPECT_EQ(dog->Sprite()->Enabled(), s->Rank() >= 7 || atAnyRank) << when << ", rank " << s->Rank();
        const bool dogAway = !dog->Object().ActiveSelf();
        const auto care = s->State();
        EXPECT_TRUE(!dogAway || held.dogsStoodInFor.count(dog) ||
                    care == Game::Abstraction::Student::StudentState::InQueue ||
                    care == Game::Abstraction::Student::StudentState::Processing)
            << when << ": student " << s->StudentId() << "'s dog";
        dogs.insert(dog);
        // The bonding yard and the grooming station hide a student's own dog while it is in
        // their care (queued, wandering or seated); one walking anywhere has it back.
        if (s->Rank() >= 7 && !dog->IsActive()) {
            const auto state = s->State();
            EXPECT_TRUE(held.dogsStoodInFor.count(dog) ||
                        state == Game::Abstraction::Student::StudentState::InQueue ||
                        state == Game::Abstraction::Student::StudentState::Processing)
                << when << ": a walking student without its dog, state " << static_cast<int>(state);
            continue;
        }
        drawnDogs += (s->Rank() >= 7 || atAnyRank) && !outOfSight && !dogAway ? 1 : 0;
    }
    std::vector<Game::Student::Visuals::StudentVisuals*> pictures;
    scene.FindAll(pictures, true);
    EXPECT_EQ(std::count_if(pictures.begin(), pictures.end(), [](auto* p) { return p->IsBound(); }),
              static_cast<long>(students.size()))
        << when << ": a picture bound twice or left bound";
    std::vector<Game::Student::Dog::DogVisual*> allDogs;
    scene.FindAll(allDogs, true);
    size_t drawn = 0;
    for (auto* dog : allDogs) {
        if (!dog->Object().ActiveInHierarchy() || !dog->Sprite()->Enabled()) continue;
        ++drawn;
        EXPECT_TRUE(dogs.count(dog)) << when << ": a dog is drawn with no student";
    }
    EXPECT_EQ(drawn, drawnDogs) << when;
}

// What the other pools hold out: the popups of the last second, bubbles only while shown, no
// canvas popup (nothing in play asks for one), no tap mark (nobody taps), no construction sign
// (every room is bought); every seat picture shown.
void ExpectThePoolsMatchTheMap(HeadlessAcademy& academy, const Player& player, const std::string& when) {
    auto& scene = academy.Game()->GetScene();
    ExpectAPicturePerStudent(academy, when);
    const auto bars = SeatBarChecks::ExpectEverySeatInALessonShowsItsBar(scene, when);
    EXPECT_GT(bars.seatsInLesson + SeatBarChecks::SeatsHeldByBooths(scene), 30) << when << ": the bought academy is busy";

    auto& popups = Popups(academy);
    ASSERT_NE(popups.Pool(), nullptr);
    EXPECT_EQ(popups.Pool()->CountActive(), player.ShownLately()) << when;
    auto* canvas = scene.FindFirst<Game::Feedback::ResourcesUiFeedbackManager>();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(canvas->Pool(), nullptr);
    EXPECT_EQ(canvas->Pool()->CountActive(), 0) << when;
    auto* taps = scene.FindFirst<Game::Feedback::ClickFeedbackManager>();
    ASSERT_NE(taps, nullptr);
    ASSERT_NE(taps->Pool(), nullptr);
    EXPECT_EQ(taps->Pool()->CountActive(), 0) << when;

    std::vector<Game::Feedback::EmoticonFeedback*> bubbles;
    scene.FindAll(bubbles, true);
    int out = 0;
    for (auto* b : bubbles)
        if (b->Object().ActiveInHierarchy()) {
            ++out;
            EXPECT_TRUE(b->IsShown()) << when << ": a bubble out that is not shown";
        }
    auto* bubbleManager = scene.FindFirst<Game::Feedback::EmoticonFeedbackManager>();
    ASSERT_NE(bubbleManager, nullptr);
    ASSERT_NE(bubbleManager->Pool(), nullptr);
    EXPECT_EQ(bubbleManager->Pool()->CountActive(), out) << when;
    EXPECT_LE(out, static_cast<int>(academy.Game()->Students().size())) << when;

    std::vector<Game::Station::Visuals::StationConstructionSign*> signs;
    scene.FindAll(signs, true);
    EXPECT_FALSE(signs.empty());
    for (auto* sign : signs) EXPECT_FALSE(sign->Object().ActiveInHierarchy()) << when << ": a sign on a bought room";

    std::vector<Game::Station::Visuals::StudentStationVisual*> stations;
    scene.FindAll(stations);
    for (auto* station : stations)
        for (auto* seat : station->SeatVisuals())
            EXPECT_TRUE(seat->Object().ActiveInHierarchy()) << when << ", " << station->Station()->Name();
}

// The progress of every seat in a lesson (occupied, before its end), in order.
std::vector<float> LessonsUnderWay(HeadlessAcademy& academy) {
    auto& stations = academy.Service<Game::Abstraction::Station::IStudentStationManager>();
    std::vector<float> out;
    for (const auto* list : {&stations.MainStations(), &stations.SideStations()})
        for (auto* station : *list)
            for (auto* seat : station->State()->SeatInfo())
                if (seat->State() == Game::Abstraction::Station::SeatState::Occupied &&
                    seat->Progress() < SeatBarChecks::NearTheEnd)
                    out.push_back(seat->Progress());
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(PicturesScenario, EverySeatInALessonShowsItsBarAsFullAsTheLessonWhilePlayGoesOn) {
    Scratch mine;
    CopyFixture(mine);
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, mine.Path());
    ASSERT_TRUE(academy.StartGame());
    Player player(academy);
    // Every 7 s for three minutes, so the bars are caught at every stage of their lessons.
    int seats = 0;
    for (int i = 0; i < 26; ++i) {
        player.Frames(7 * 60);
        const auto counts = SeatBarChecks::ExpectEverySeatInALessonShowsItsBar(
            academy.Game()->GetScene(), "at " + std::to_string((i + 1) * 7) + " s");
        seats += counts.seatsInLesson;
        if (HasFailure()) return;
    }
    EXPECT_GT(seats, 26 * 30);
}

TEST_F(PicturesScenario, AfterAnHourOfPlayEveryPoolHoldsOutWhatTheMapHas) {
    Engine::Core::LogCapture log;
    Scratch mine;
    CopyFixture(mine);
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, mine.Path());
    ASSERT_TRUE(academy.StartGame());
    Player player(academy);
    for (int minute = 10; minute <= 60; minute += 10) {
        player.Frames(10 * FramesPerMinute);
        ExpectThePoolsMatchTheMap(academy, player, "after " + std::to_string(minute) + " game minutes");
        if (HasFailure()) return;
    }
    EXPECT_EQ(log.CountLevel(Engine::Core::LogLevel::Error), 0) << log.Dump();
}

TEST_F(PicturesScenario, ASaveAndRestoreMidPlayBringsBackPicturesPartFilledBarsAndWanderers) {
    Scratch mine;
    CopyFixture(mine);
    // Per side room with wanderers: how many students wander there (a restore numbers the
    // students afresh, so ids do not carry over).
    std::map<std::string, size_t> wanderersBefore;
    std::vector<float> lessonsBefore;  // the progress of every seat in a lesson
    {
        HeadlessAcademy academy(ACADEMY_SOURCE_DATA, mine.Path());
        ASSERT_TRUE(academy.StartGame());
        Player(academy).Frames(6 * FramesPerMinute);
        // Game time stands still while the records are written one a frame.
        academy.App().SetTimeScale(0);
        academy.Step();
        auto& stations = academy.Service<Game::Abstraction::Station::IStudentStationManager>();
        for (auto* side : stations.SideStations())
            if (auto* w = dynamic_cast<Game::Station::AdvancedGenerationStudentStation*>(side))
                if (!w->WanderingStudents().empty()) wanderersBefore[side->Name()] = w->WanderingStudents().size();
        lessonsBefore = LessonsUnderWay(academy);
        ShippedAcademy::SaveNow(academy);
    }
    ASSERT_FALSE(wanderersBefore.empty()) << "nobody wanders in a side room: the fixture is too young";
    ASSERT_GT(lessonsBefore.size(), 20u);

    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, mine.Path());
    ASSERT_TRUE(academy.StartGame());
    // The pictures are bound, and the stations have raised their events again, by the first frame.
    academy.Step();
    ExpectAPicturePerStudent(academy, "after the restore");
    const auto bars = SeatBarChecks::ExpectEverySeatInALessonShowsItsBar(academy.Game()->GetScene(), "after the restore");
    EXPECT_GT(bars.seatsInLesson, 20);
    // The bars start part-filled: some lessons were well on their way at the save.
    std::vector<Game::Station::Visuals::SeatProgressionVisualPool*> pools;
    academy.Game()->GetScene().FindAll(pools);
    int partFilled = 0;
    for (auto* pool : pools)
        for (auto* bar : pool->ActiveVisuals()) partFilled += bar->Progression() > 0.2f && bar->Progression() < 0.9f;
    EXPECT_GT(partFilled, 5);
    // Every lesson under way came back as far as it had gone (the restore's first frame on).
    const auto lessonsAfter = LessonsUnderWay(academy);
    for (float before : lessonsBefore)
        EXPECT_TRUE(std::any_of(lessonsAfter.begin(), lessonsAfter.end(),
                                [&](float after) { return std::abs(after - before) < 0.02f; }))
            << "no lesson at " << before << " after the restore";

    // The wanderers are back in their rooms, activated with their pictures.
    auto& stations = academy.Service<Game::Abstraction::Station::IStudentStationManager>();
    auto* pool = academy.Game()->GetScene().FindFirst<Game::Student::Visuals::StudentVisualsPool>();
    for (auto* side : stations.SideStations()) {
        auto* w = dynamic_cast<Game::Station::AdvancedGenerationStudentStation*>(side);
        if (!w) continue;
        EXPECT_TRUE(w->PendingWanderingStudents().empty()) << side->Name() << ": wanderers still waiting";
        for (const auto& wanderer : w->WanderingStudents()) {
            auto* picture = pool->VisualOf(wanderer.student->StudentId());
            ASSERT_NE(picture, nullptr) << side->Name();
            EXPECT_EQ(wanderer.student->Transform(), &picture->GetTransform()) << side->Name();
        }
        EXPECT_EQ(w->WanderingStudents().size(), wanderersBefore[side->Name()]) << side->Name();
    }
}

}  // namespace

// The mid exam's booths gate its seats: a student leaves a booth only after its exam and its
// booth's whole sequence (at least the shortest branch), and no seat is held longer than its
// exam and the longest sequence.
TEST_F(PicturesScenario, MidExamStudentsLeaveOnlyAfterTheirBoothsSequence) {
    using Game::Station::Visuals::MidExamSeatVisual;
    Scratch mine;
    CopyFixture(mine);
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, mine.Path());
    ASSERT_TRUE(academy.StartGame());
    std::vector<MidExamSeatVisual*> booths;
    academy.Game()->GetScene().FindAll(booths);
    ASSERT_EQ(booths.size(), 6u);
    const auto now = [&] { return static_cast<float>(academy.App().GetTime().time); };
    // Per booth: the exam's end and time of the student seated now, and when its hold began.
    struct Watch {
        float end = -1, time = 0, heldSince = -1;
    };
    std::vector<Watch> watches(booths.size());
    int finished = 0;
    Engine::Core::Connections connections;
    for (size_t i = 0; i < booths.size(); ++i) {
        auto* seat = booths[i]->SeatInfo();
        connections += seat->StudentStarted().Connect([&, i](IStudent*, float time, float end) {
            watches[i].end = end;
            watches[i].time = time;
            watches[i].heldSince = now();  // a new hold, also when the booth ended one for a released student
        });
        connections += seat->StudentFinished().Connect([&, i](IStudent*) {
            auto& w = watches[i];
            if (w.end < 0) return;  // started before the watch began
            const float after = now() - (w.end - (1 - MidExamSeatVisual::ProgressToShow) * w.time);
            EXPECT_GE(after, 0.6f + 1.43f - 0.05f) << "booth " << i << ": left before the sequence ended";
            w.end = -1;
            ++finished;
        });
    }
    Player player(academy);
    for (int frame = 0; frame < 5 * FramesPerMinute; ++frame) {
        player.Frames(1);
        for (size_t i = 0; i < booths.size(); ++i) {
            auto& w = watches[i];
            const bool held = booths[i]->SeatInfo()->IsPaused();
            if (!held && w.heldSince >= 0) {
                const float hold = now() - w.heldSince;
                EXPECT_LE(hold, w.time + 0.6f + 4.6f + 0.1f) << "booth " << i;
                w.heldSince = -1;
            }
        }
    }
    connections.Clear();
    EXPECT_GT(finished, 30) << "the mid exam is busy";
}
