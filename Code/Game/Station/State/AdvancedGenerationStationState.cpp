/*
 * Keeps the wander time as a base value plus the upgrade amount of each level above 1, so a save
 * needs just the level and a restore adds the amounts up again. SetDefaultSate has to run before a
 * restore, since it sets the base time and level 1 that the restore counts from.
 */
#include "Game/Station/State/AdvancedGenerationStationState.h"

namespace Game::Station::State {

namespace {
constexpr const char* WanderLevelKey = "wander_time_level";
}

void AdvancedGenerationStationState::SetDefaultSate() {
    GenerationStationStateBase::SetDefaultSate();
    wanderProcessingLevel = 1;
    wanderProcessingTime = FullData()->BaseWanderProcessingTime();
    wanderingTimeFullyUpgraded = wanderProcessingLevel == FullData()->QueueProcessingTimeUpgrade().GetMaxUpgradeLevel();
}

bool AdvancedGenerationStationState::TryUpgradeWanderProcessingTime() {
    return TryUpgradeWanderProcessingTime(FullData()->QueueProcessingTimeUpgrade(), wanderProcessingLevel + 1);
}

// The argument picks the table row, while the stored level rises by exactly one, so callers must
// pass the current level + 1 to keep the two in step.
bool AdvancedGenerationStationState::TryUpgradeWanderProcessingTime(const Progression::ProcessingTimeUpgrade& table,
                                                                    int32_t level) {
    if (!bank) return false;
    Progression::ProcessingTimeLevel levelData;
    if (!table.TryUpgradeProcessingTime(*bank, level, Name(), levelData)) return false;
    wanderProcessingTime += levelData.UpgradeAmount;
    ++wanderProcessingLevel;
    wanderingTimeFullyUpgraded = wanderProcessingLevel == table.GetMaxUpgradeLevel();
    wanderProcessingTimeChanged.Raise(wanderProcessingTime);
    CheckIfStationCompleted();
    return true;
}

void AdvancedGenerationStationState::RestoreAdditionalState(const SerializedStationState& record) {
    GenerationStationStateBase::RestoreAdditionalState(record);
    const auto& table = FullData()->QueueProcessingTimeUpgrade();
    if (const auto saved = SavedWhole(record, WanderLevelKey, 1, table.GetMaxUpgradeLevel())) {
        Progression::ProcessingTimeLevel levelData;
        // Adds the amounts without a charge or a change event: a saved 3 starts at level 1 and
        // takes the rows for 2 and 3. A missing row ends the loop at the level reached so far.
        while (*saved > wanderProcessingLevel && table.TryGetUpgradeLevel(wanderProcessingLevel + 1, levelData)) {
            wanderProcessingTime += levelData.UpgradeAmount;
            ++wanderProcessingLevel;
        }
    }
    wanderingTimeFullyUpgraded = wanderProcessingLevel == table.GetMaxUpgradeLevel();
}

void AdvancedGenerationStationState::SaveAdditionalState(SerializedStationState& record) {
    record.Set(WanderLevelKey, static_cast<float>(wanderProcessingLevel));
    GenerationStationStateBase::SaveAdditionalState(record);
}

}  // namespace Game::Station::State
