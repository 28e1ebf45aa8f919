#pragma once
// The tuition rising from each student who passes a station: on the station's StudentFinished
// a world popup of the station's reward at the student's position plus an offset, with the
// tuition sound. Students who fail or give up, and stations whose reward is 0, show nothing.
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Feedback/IResourceGeneratedFeedbackManager.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Abstraction/Station/IStudentStation.h"

namespace Game::Station::Feedback {

class StationResourceGeneratedFeedback : public Framework::Core::BaseComponent<> {
public:
    template <class V>
    void Fields(V& v) {
        v.Required("parent", parent);
        v("rewardFeedbackOffset", rewardFeedbackOffset);
    }

    // The station it listens to (the data checks want one per station).
    const Abstraction::Station::IStudentStation* Parent() const { return parent; }

protected:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;

private:
    void OnStudentFinished(Abstraction::Student::IStudent* student);

    Abstraction::Station::IStudentStation* parent = nullptr;
    Engine::Core::Vec3 rewardFeedbackOffset{};
    Abstraction::Feedback::IResourceGeneratedFeedbackManager* resourceGeneratedFeedback = nullptr;
    Abstraction::Station::IStudentStationState* state = nullptr;
    Engine::Core::Connection studentFinished;
};

}  // namespace Game::Station::Feedback
