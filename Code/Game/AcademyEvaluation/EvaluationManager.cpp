/*
 * Turns a finished visit into a stored review, a count and a new rating. A visit runs through
 * message choice, history, trimming, counting and Recompute before newReview is raised, so a
 * listener already reads the updated rating and history. The counts cover reviews that have since
 * been trimmed, while the history keeps only the latest ones. Saving copies the counts and the
 * history; restoring replaces both and works the rating out again.
 */
#include "Game/AcademyEvaluation/EvaluationManager.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Abstraction/Station/IStudentStationSettings.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/AcademyEvaluation/EvaluationManagerState.h"

namespace Game::AcademyEvaluation {

using Abstraction::Student::StudentSubState;

void EvaluationManager::OnCreated() {
    // TrimHistory casts the cap to size_t, where -1 would become a huge number and switch trimming
    // off, so a negative cap counts as 0. Without settings the default of 10 stays.
    if (settings) reviewHistoryCap = std::max(0, settings->reviewHistoryCap);
    stationManager = Resolve<Abstraction::Station::IStudentStationManager>();
    saveGame = Resolve<Abstraction::ISaveGame>();
    if (stationManager)
        finishedToken = stationManager->StudentFinished().Subscribe(
            [this](Abstraction::Station::IStudentStation* station, Abstraction::Student::IStudent* student) {
                StationManagerOnStudentFinished(station, student);
            });
}

void EvaluationManager::OnDestroyed() {
    // The handler captures this, so it must not outlive the component.
    if (stationManager) stationManager->StudentFinished().Unsubscribe(finishedToken);
}

// The result refers to a settings list or to the static empty string, so it stays valid after the
// call. Default and Finished share the positive list.
const std::string& EvaluationManager::PickMessage(StudentSubState subState) const {
    static const std::string none;
    if (!settings) return none;
    const std::vector<std::string>& list = subState == StudentSubState::Fail     ? settings->negativeMessages
                                           : subState == StudentSubState::GiveUp ? settings->giveUpMessages
                                                                                 : settings->positiveMessages;
    if (list.empty()) return none;
    const int32_t i = GetScene().App().Random().Range(0, static_cast<int32_t>(list.size()));
    return list[static_cast<size_t>(i)];
}

void EvaluationManager::StationManagerOnStudentFinished(Abstraction::Station::IStudentStation* station,
                                                        Abstraction::Student::IStudent* student) {
    if (!station || !student || !station->State() || !station->State()->Settings()) return;
    if (!station->State()->Settings()->KickStudentOnFail()) return;
    const StudentSubState subState = student->SubState();
    // A copy of its own: with a cap of 0 TrimHistory erases the new review at once, yet the event
    // below still needs the text.
    const std::string message = PickMessage(subState);
    Abstraction::StudentReview review{student->StudentId(), student->Rank(), subState, message};
    const bool positive = review.IsPositive();
    reviewHistory.push_back(std::move(review));
    TrimHistory();
    if (positive)
        ++positiveReviews;
    else
        ++negativeReviews;
    Recompute();
    newReview.Raise(student, message);
}

void EvaluationManager::TrimHistory() {
    // Down to the cap, however far above it: a cap lowered since the save shrinks the history
    // at once instead of keeping it long for ever.
    if (reviewHistory.size() <= static_cast<size_t>(reviewHistoryCap)) return;
    // The oldest reviews are at the front: 13 reviews with a cap of 10 lose the first 3.
    reviewHistory.erase(reviewHistory.begin(),
                        reviewHistory.begin() +
                            static_cast<std::ptrdiff_t>(reviewHistory.size() - static_cast<size_t>(reviewHistoryCap)));
}

void EvaluationManager::Recompute() {
    // Summed as floats: counts read from a save could overflow as integers.
    const float positive = static_cast<float>(positiveReviews);
    const float total = positive + static_cast<float>(negativeReviews);
    // With no reviews the rating is 1, which also avoids 0 / 0; 3 positive and 1 negative give
    // 0.75.
    approvalRating = total == 0 ? 1.0f : positive / total;
}

void EvaluationManager::SaveState() {
    if (!saveGame) return;
    EvaluationManagerState record;
    record.positiveReviews = positiveReviews;
    record.negativeReviews = negativeReviews;
    record.reviewHistory.reserve(reviewHistory.size());
    for (const auto& r : reviewHistory) record.reviewHistory.emplace_back(r);
    saveGame->SaveState(RecordId, record);
}

void EvaluationManager::RestoreState() {
    EvaluationManagerState record;
    // When no record can be read, the counts, history and rating stay as they are.
    if (!saveGame || !saveGame->RestoreState(RecordId, record)) return;
    positiveReviews = record.positiveReviews;
    negativeReviews = record.negativeReviews;
    reviewHistory.clear();
    for (const auto& r : record.reviewHistory) reviewHistory.push_back(r.ToReview());
    TrimHistory();
    // The rating is not part of the record, so it has to follow from the restored counts.
    Recompute();
}

}  // namespace Game::AcademyEvaluation
