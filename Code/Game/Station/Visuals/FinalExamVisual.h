#pragma once
// The final exam's picture: its seat pictures are lanes (FinalExamLane.h), each given its judge
// when its seat is bought (or all the bought ones after a restore), and a student in the exam's
// queue gets its dog's lane offset once it steps into the column of the lane it is sent to. The
// hall of fame's crowd, where the graduates walk, shows only while the room is open.
#include <vector>

#include "Engine/Core/Routine.h"
#include "Game/Station/State/ExamStationState.h"
#include "Game/Station/Visuals/FinalExamJudge.h"
#include "Game/Station/Visuals/FinalExamLane.h"
#include "Game/Station/Visuals/StudentStationVisual.h"

namespace Game::Station::Visuals {

class FinalExamVisual final : public StudentStationVisual {
public:
    static constexpr Engine::Core::Vec3 DogCustomPosition = FinalExamDogCustomPosition;

    template <class V>
    void Fields(V& v) {
        StudentStationVisual::Fields(v);
        v("judges", judges)("crowd", crowd);
    }

    const std::vector<FinalExamStudentSeatVisual*>& Lanes() const { return finalExamSeatVisuals; }
    const std::vector<FinalExamJudge*>& Judges() const { return judges; }
    // The lane every seat's picture is copied from (null when the seat template is no lane).
    const FinalExamStudentSeatVisual* LaneTemplate() const { return dynamic_cast<FinalExamStudentSeatVisual*>(seatVisual); }
    State::ExamStationState* ExamState() const { return state; }

protected:
    void OnDestroyed() override;
    void Initialize() override;
    void OnStateOnSeatUnlocked(int32_t count) override;
    void StateOnStateChanged() override;
    // The crowd (optional) shows and hides with the room's pictures.
    void SetVisualsActive(bool active) override;

private:
    void CreateJudge(int32_t lane);
    Engine::Core::Routine StudentEntered(Abstraction::Student::IStudent* student);

    std::vector<FinalExamJudge*> judges;
    std::vector<FinalExamStudentSeatVisual*> finalExamSeatVisuals;
    Engine::Core::SceneObject* crowd = nullptr;
    State::ExamStationState* state = nullptr;
    Engine::Core::Connection queueEntered;
    StudentReleaseWatch releases;
};

}  // namespace Game::Station::Visuals
