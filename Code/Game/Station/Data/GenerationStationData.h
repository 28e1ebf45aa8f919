/*
 * Adds one processing-time table and one set of upgrade tracks to the common station definition,
 * both held by value and shared by plain and wandering generation rooms.
 */
#pragma once
// A generation station's definition: its one processing-time table and its upgrade tracks.
#include "Game/Station/Data/StudentStationData.h"
#include "Game/Station/Progression/GenerationStationUpgrade.h"
#include "Game/Station/Progression/ProcessingTimeUpgrade.h"

namespace Game::Station::Data {

// Left open for derivation: AdvancedGenerationStationData extends it and calls this Fields before
// visiting its own, so a key added here reaches both kinds and must not clash with the derived
// keys.
class GenerationStationData : public StudentStationData {
public:
    template <class V>
    void Fields(V& v) {
        StudentStationData::Fields(v);
        v("processingTimeUpgrade", processingTimeUpgrade)("generationStationUpgrade", generationStationUpgrade);
    }

    const Progression::ProcessingTimeUpgrade& ProcessingTimeUpgrade() const { return processingTimeUpgrade; }
    const Progression::GenerationStationUpgrade& UpgradeData() const { return generationStationUpgrade; }

    Progression::ProcessingTimeUpgrade& MutableProcessingTimeUpgrade() { return processingTimeUpgrade; }
    Progression::GenerationStationUpgrade& MutableUpgradeData() { return generationStationUpgrade; }

private:
    Progression::ProcessingTimeUpgrade processingTimeUpgrade;
    Progression::GenerationStationUpgrade generationStationUpgrade;
};

}  // namespace Game::Station::Data
