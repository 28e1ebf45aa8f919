#pragma once
// The state of a room whose students wander before they queue for a seat: the generation
// tracks, plus the wander time with its own upgrade table (bought like a processing time,
// with the reason name + "_TimeUpgrade").
#include <cstdint>

#include "Engine/Core/Event.h"
#include "Game/Station/Data/AdvancedGenerationStationData.h"
#include "Game/Station/State/GenerationStationStateBase.h"

namespace Game::Station::State {

class AdvancedGenerationStationState final : public GenerationStationStateBase<Data::AdvancedGenerationStationData> {
public:
    template <class V>
    void Fields(V& v) {
        GenerationStationStateBase::Fields(v);
    }

    // The new wander time.
    Engine::Core::Event<float>& WanderProcessingTimeChanged() { return wanderProcessingTimeChanged; }

    // Buys wander level WanderProcessingLevel + 1 of the data's wander-time table.
    bool TryUpgradeWanderProcessingTime();
    bool TryUpgradeWanderProcessingTime(const Progression::ProcessingTimeUpgrade& table, int32_t level);

    float WanderProcessingTime() const { return wanderProcessingTime; }
    int32_t WanderProcessingLevel() const { return wanderProcessingLevel; }
    bool WanderingTimeFullyUpgraded() const { return wanderingTimeFullyUpgraded; }
    bool IsStationCompleted() const override {
        return seatsFullyUpgraded && processingTimeFullyUpgraded && isMaxLevel && wanderingTimeFullyUpgraded;
    }

protected:
    void SetDefaultSate() override;
    void RestoreAdditionalState(const SerializedStationState& record) override;
    void SaveAdditionalState(SerializedStationState& record) override;

private:
    Engine::Core::Event<float> wanderProcessingTimeChanged;
    bool wanderingTimeFullyUpgraded = false;
    float wanderProcessingTime = 0;
    int32_t wanderProcessingLevel = 1;
};

}  // namespace Game::Station::State
