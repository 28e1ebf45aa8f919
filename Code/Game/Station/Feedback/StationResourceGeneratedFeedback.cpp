/*
 * Shows the tuition a student brings in, at the student's place, when the parent station reports
 * that the student has finished. OnCreated looks up the feedback manager and subscribes,
 * OnFirstRun fetches the station's state, and OnDestroyed ends the subscription. It only displays
 * the amount and changes no balance.
 */
#include "Game/Station/Feedback/StationResourceGeneratedFeedback.h"

#include "Game/Abstraction/Student/IStudent.h"

namespace Game::Station::Feedback {

using Abstraction::Student::StudentSubState;

void StationResourceGeneratedFeedback::OnCreated() {
    resourceGeneratedFeedback = Resolve<Abstraction::Feedback::IResourceGeneratedFeedbackManager>();
    if (parent)
        studentFinished = parent->StudentFinished().Connect(
            [this](Abstraction::Station::IStudentStation*, Abstraction::Student::IStudent* student) {
                OnStudentFinished(student);
            });
}

void StationResourceGeneratedFeedback::OnFirstRun() {
    if (parent) state = parent->State();
}

// The handler captures this, so it must not stay connected once the component is gone.
void StationResourceGeneratedFeedback::OnDestroyed() { studentFinished.Disconnect(); }

void StationResourceGeneratedFeedback::OnStudentFinished(Abstraction::Student::IStudent* student) {
    // A pass before this component's first frame still finds the state.
    if (!state && parent) state = parent->State();
    if (!student || !state || !resourceGeneratedFeedback) return;
    const StudentSubState outcome = student->SubState();
    // Failing or giving up shows nothing; any other outcome goes on to the amount.
    if (outcome == StudentSubState::Fail || outcome == StudentSubState::GiveUp) return;
    const uint64_t amount = state->RewardAmount();
    // Stations without a reward would otherwise pop up a zero.
    if (amount == 0) return;
    resourceGeneratedFeedback->Show(student->Position() + rewardFeedbackOffset, state->RewardResource(), amount,
                                    Framework::Abstraction::SfxEnum::Tuition);
}

}  // namespace Game::Station::Feedback
