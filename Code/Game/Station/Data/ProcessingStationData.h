#pragma once
// A processing station's definition: one processing-time table per seat (each seat has its own
// time and level), and what the seat rows of its menu show.
#include <cstdint>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Game/Station/Data/StudentStationData.h"
#include "Game/Station/Progression/ProcessingTimeUpgrade.h"

namespace Game::Station::Data {

class ProcessingStationData final : public StudentStationData {
public:
    template <class V>
    void Fields(V& v) {
        StudentStationData::Fields(v);
        v("processingTimeUpgrades", processingTimeUpgrades)("haveStudentRush", haveStudentRush)("seatIcon", seatIcon)(
            "seatIconSize", seatIconSize)("seatIconBottomOffset", seatIconBottomOffset);
    }

    const std::vector<Progression::ProcessingTimeUpgrade>& ProcessingTimeUpgrades() const {
        return processingTimeUpgrades;
    }
    bool HaveStudentRush() const { return haveStudentRush; }
    Engine::Render::Sprite* SeatIcon() const { return seatIcon; }
    int32_t SeatIconSize() const { return seatIconSize; }
    int32_t SeatIconBottomOffset() const { return seatIconBottomOffset; }
    // The editor's check: at least as many tables as the shared settings' seat count.
    bool ValidateProcessingTimeUpgrades() const {
        return SharedSettings() && static_cast<int64_t>(processingTimeUpgrades.size()) >= SharedSettings()->MaxSeats();
    }

    std::vector<Progression::ProcessingTimeUpgrade>& MutableProcessingTimeUpgrades() { return processingTimeUpgrades; }

private:
    std::vector<Progression::ProcessingTimeUpgrade> processingTimeUpgrades;
    bool haveStudentRush = false;
    Engine::Render::Sprite* seatIcon = nullptr;
    int32_t seatIconSize = 0;
    int32_t seatIconBottomOffset = 0;
};

}  // namespace Game::Station::Data
