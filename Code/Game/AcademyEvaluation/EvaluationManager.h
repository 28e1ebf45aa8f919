#pragma once
// The academy's approval rating: students who finish at a station that expels failures leave
// a review (positive when they passed, negative when they failed or gave up) with a message
// drawn from the list for their outcome. The rating is the share of positive reviews among
// all counted since the game began; the last few reviews are kept for the monitoring screen.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IAcademyEvaluation.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/AcademyEvaluation/EvaluationSettings.h"

namespace Game::AcademyEvaluation {

class EvaluationManager final : public Framework::Core::BaseComponent<Abstraction::IAcademyEvaluation>,
                                public Abstraction::IAcademyEvaluation,
                                public Abstraction::ISaveGameEntity {
public:
    static constexpr const char* RecordId = "EvaluationManager";

    template <class V>
    void Fields(V& v) {
        v("settings", settings);
    }
    // Scenes built in code set it before the component is created.
    void SetSettings(EvaluationSettings* s) { settings = s; }

    // IAcademyEvaluation
    Engine::Core::Event<Abstraction::Student::IStudent*, const std::string&>& NewReview() override { return newReview; }
    float ApprovalRating() const override { return approvalRating; }
    const std::vector<Abstraction::StudentReview>& AllReviews() const override { return reviewHistory; }
    int32_t ReviewCap() const override { return reviewHistoryCap; }

    // ISaveGameEntity
    void SaveState() override;
    void RestoreState() override;
    int32_t SaveStatePriority() const override { return 1; }

    uint64_t PositiveReviews() const { return positiveReviews; }
    uint64_t NegativeReviews() const { return negativeReviews; }

    // The handler of the station manager's StudentFinished.
    void StationManagerOnStudentFinished(Abstraction::Station::IStudentStation* station,
                                         Abstraction::Student::IStudent* student);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    const std::string& PickMessage(Abstraction::Student::StudentSubState subState) const;
    void TrimHistory();
    void Recompute();

    EvaluationSettings* settings = nullptr;
    int32_t reviewHistoryCap = 10;
    std::vector<Abstraction::StudentReview> reviewHistory;
    uint64_t positiveReviews = 0;
    uint64_t negativeReviews = 0;
    float approvalRating = 1;
    Abstraction::Station::IStudentStationManager* stationManager = nullptr;
    Abstraction::ISaveGame* saveGame = nullptr;
    Engine::Core::EventToken finishedToken = 0;
    Engine::Core::Event<Abstraction::Student::IStudent*, const std::string&> newReview;
};

}  // namespace Game::AcademyEvaluation
