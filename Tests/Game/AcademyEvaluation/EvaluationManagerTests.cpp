// The academy evaluation: reviews from stations that expel failures, the rating, the sliding
// history, the messages by outcome, and save and restore.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Abstraction/Student/IStudent.h"
#include "Game/AcademyEvaluation/EvaluationManager.h"
#include "Game/AcademyEvaluation/EvaluationSettings.h"
#include "Game/AcademyEvaluation/StationFakes.h"
#include "Game/Input/InteractionTestSupport.h"
#include "Game/Support/FakeStationManager.h"
#include "Game/Support/FakeStudent.h"

namespace {

using namespace InteractionTests;
using Game::Abstraction::Student::IStudent;
using Game::Abstraction::Student::StudentState;
using Game::Abstraction::Student::StudentSubState;
using Game::AcademyEvaluation::EvaluationManager;
using namespace Game::Abstraction::Station;

using GameTestSupport::FakeStationManager;
using GameTestSupport::FakeStudent;

// An exam that expels failures and a classroom that does not, with one message per outcome
// (none for give-ups unless a test adds some).
struct EvaluationRig {
    // The manager holds the settings by address, and the stations hold their states the same way.
    // The rig therefore has to stay where it was built, and a test can still change the settings
    // afterwards, as the one that adds a give-up message does.
    explicit EvaluationRig(int32_t cap = 10) {
        settings.reviewHistoryCap = cap;
        settings.positiveMessages = {"Great teachers!"};
        settings.negativeMessages = {"Too hard."};
        stations = &services.Add<FakeStationManager>("Services");
        save = &services.Add<FakeSaveGame>("Services");
        evaluation = &services.Add<EvaluationManager>("Evaluation");
        evaluation->SetSettings(&settings);
        exam = &services.Add<StationFakes::FakeStation>("Mid Exam");
        examState.settings.kickStudentOnFail = true;
        exam->state = &examState;
        classroom = &services.Add<StationFakes::FakeStation>("Classroom");
        classroom->state = &classroomState;
        services.Finish();
        // Copies the id and the message at the moment of the event, so tests can compare what was
        // announced, and in which order, separately from the stored history.
        evaluation->NewReview().Subscribe(
            [this](IStudent* s, const std::string& m) { heard.emplace_back(s->StudentId(), m); });
    }
    // Plays a student leaving a station by raising the station manager's event; the evaluation is
    // never called directly.
    void Finish(IStudentStation* at, int32_t id, StudentSubState outcome, uint32_t rank = 5) {
        auto student = std::make_unique<FakeStudent>(id, StudentState::Processing);
        student->rank = rank;
        student->subState = outcome;
        // The rig takes ownership before the event is raised, so the raw pointer passed to
        // listeners stays valid until the rig is destroyed. Growing the vector moves the owners,
        // not the students.
        students.push_back(std::move(student));
        stations->finished.Raise(at, students.back().get());
    }

    Game::AcademyEvaluation::EvaluationSettings settings;
    ServiceScene services;
    FakeStationManager* stations = nullptr;
    FakeSaveGame* save = nullptr;
    EvaluationManager* evaluation = nullptr;
    StationFakes::FakeStation* exam = nullptr;
    StationFakes::FakeStation* classroom = nullptr;
    StationFakes::FakeStationState examState, classroomState;
    std::vector<std::unique_ptr<FakeStudent>> students;
    std::vector<std::pair<int32_t, std::string>> heard;
};

using Heard = std::vector<std::pair<int32_t, std::string>>;

}  // namespace

// The rating is positive reviews over all reviews, and 1 while there are none. Three positives and
// one give-up rate 3 / 4 = 0.75; had the classroom failure counted as well, the result would be 3
// / 5 = 0.6.
TEST(AcademyEvaluation, ThreePassesAndOneGiveUpRateThreeQuartersAndOnlyExpellingStationsCount) {
    EvaluationRig rig;
    rig.settings.giveUpMessages = {"The queue was endless."};
    EXPECT_FLOAT_EQ(rig.evaluation->ApprovalRating(), 1);
    rig.Finish(rig.classroom, 99, StudentSubState::Fail);  // a classroom keeps its failures: no review
    EXPECT_TRUE(rig.heard.empty());
    EXPECT_FLOAT_EQ(rig.evaluation->ApprovalRating(), 1);

    rig.Finish(rig.exam, 1, StudentSubState::Finished);
    rig.Finish(rig.exam, 2, StudentSubState::Default);
    rig.Finish(rig.exam, 3, StudentSubState::GiveUp);
    // A rank other than the default 5 shows that the review takes its rank from the student.
    rig.Finish(rig.exam, 4, StudentSubState::Finished, 6);
    EXPECT_FLOAT_EQ(rig.evaluation->ApprovalRating(), 0.75f);
    EXPECT_EQ(
        rig.heard,
        (Heard{{1, "Great teachers!"}, {2, "Great teachers!"}, {3, "The queue was endless."}, {4, "Great teachers!"}}));
    const auto& reviews = rig.evaluation->AllReviews();
    ASSERT_EQ(reviews.size(), 4u);
    EXPECT_EQ(reviews[2].studentId, 3);
    EXPECT_EQ(reviews[2].studentSubState, StudentSubState::GiveUp);
    EXPECT_EQ(reviews[3].rank, 6u);
    EXPECT_EQ(rig.evaluation->PositiveReviews(), 3u);
    EXPECT_EQ(rig.evaluation->NegativeReviews(), 1u);
}

// Odd ids fail and even ids pass, so ids 1 to 11 make six failures and five passes. The history
// then drops id 1, a failure, and its ten remaining reviews alone would rate 5 / 10. The expected
// 5 / 11 shows that the rating comes from the running counts and not from the capped history.
TEST(AcademyEvaluation, TheEleventhReviewDropsTheOldestWhileTheCountsKeepAll) {
    EvaluationRig rig;
    EXPECT_EQ(rig.evaluation->ReviewCap(), 10);
    for (int32_t id = 1; id <= 11; ++id)
        rig.Finish(rig.exam, id, id % 2 ? StudentSubState::Fail : StudentSubState::Default);
    const auto& reviews = rig.evaluation->AllReviews();
    ASSERT_EQ(reviews.size(), 10u);
    EXPECT_EQ(reviews.front().studentId, 2);
    EXPECT_EQ(reviews.back().studentId, 11);
    EXPECT_EQ(rig.evaluation->PositiveReviews() + rig.evaluation->NegativeReviews(), 11u);
    EXPECT_FLOAT_EQ(rig.evaluation->ApprovalRating(), 5.0f / 11);
}

// Having no text to choose from must not stop the review: it is announced and stored with an empty
// message. The give-up is the only review and a negative one, so the rating is 0 / 1 = 0.
TEST(AcademyEvaluation, AnEmptyMessageListGivesAnEmptyMessageAndStillCountsTheReview) {
    EvaluationRig rig;  // no give-up messages
    rig.Finish(rig.exam, 7, StudentSubState::GiveUp);
    EXPECT_EQ(rig.heard, (Heard{{7, ""}}));
    ASSERT_EQ(rig.evaluation->AllReviews().size(), 1u);
    EXPECT_EQ(rig.evaluation->AllReviews()[0].message, "");
    EXPECT_FLOAT_EQ(rig.evaluation->ApprovalRating(), 0);
}

TEST(AcademyEvaluation, TheRestoreRecomputesTheRatingWithoutAnEventAndTrimsToTheCap) {
    EvaluationRig rig;
    rig.Finish(rig.exam, 1, StudentSubState::Default);
    rig.Finish(rig.exam, 2, StudentSubState::Fail);
    rig.evaluation->SaveState();
    // The text is compared literally, which fixes the field names, their order and the numeric
    // form of the outcomes: Default is stored as 0 and Fail as 2. Renumbering those values would
    // change the meaning of records already saved.
    EXPECT_EQ(rig.save->records["EvaluationManager"],
              R"({"positiveReviews":1,"negativeReviews":1,"reviewHistory":[)"
              R"({"studentId":1,"rank":5,"studentSubState":0,"message":"Great teachers!"},)"
              R"({"studentId":2,"rank":5,"studentSubState":2,"message":"Too hard."}]})");

    EvaluationRig back;
    // Hands the saved text to a fresh rig, so everything checked below can only come from the
    // record. One positive and one negative give 1 / 2 = 0.5, and the listener must hear nothing,
    // since restored reviews are not new ones.
    back.save->records = rig.save->records;
    back.evaluation->RestoreState();
    EXPECT_FLOAT_EQ(back.evaluation->ApprovalRating(), 0.5f);
    EXPECT_EQ(back.evaluation->AllReviews().size(), 2u);
    EXPECT_EQ(back.evaluation->AllReviews()[1].message, "Too hard.");
    EXPECT_TRUE(back.heard.empty());

    // A record from before the first review restores to a rating of 1.
    EvaluationRig empty;
    // Both counts are zero here, so the restore must use the starting rating instead of dividing 0
    // by 0.
    empty.save->records["EvaluationManager"] = R"({"positiveReviews":0,"negativeReviews":0,"reviewHistory":[]})";
    empty.evaluation->RestoreState();
    EXPECT_FLOAT_EQ(empty.evaluation->ApprovalRating(), 1);

    // A history saved under a larger cap is cut down to the newest reviews at once.
    EvaluationRig smaller(1);
    // The record holds ids 1 and 2; under a cap of 1 only id 2, the later one, remains. The next
    // review then pushes out id 2 in turn, so the cap also holds for reviews added after a
    // restore.
    smaller.save->records = rig.save->records;
    smaller.evaluation->RestoreState();
    ASSERT_EQ(smaller.evaluation->AllReviews().size(), 1u);
    EXPECT_EQ(smaller.evaluation->AllReviews()[0].studentId, 2);
    EXPECT_EQ(smaller.evaluation->NegativeReviews(), 1u);
    smaller.Finish(smaller.exam, 3, StudentSubState::Default);
    ASSERT_EQ(smaller.evaluation->AllReviews().size(), 1u);
    EXPECT_EQ(smaller.evaluation->AllReviews()[0].studentId, 3);
}
