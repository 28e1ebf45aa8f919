#pragma once
// A generation room whose students first wander: the wander-time table, the entrance queue
// (layout and length), how many may wander at once, the base wander time, and the room's
// rectangle, whose walkable cells are the wander area.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Game/Abstraction/IMapManager.h"
#include "Game/Station/Data/GenerationStationData.h"

namespace Game::Station::Data {

class AdvancedGenerationStationData final : public GenerationStationData {
public:
    template <class V>
    void Fields(V& v) {
        GenerationStationData::Fields(v);
        v("queueProcessingTimeUpgrade", queueProcessingTimeUpgrade)("entranceQueueSettings", entranceQueueSettings)(
            "entranceQueueLength", entranceQueueLength)("maxStudents", maxStudents)(
            "wanderProcessingTime", wanderProcessingTime)("processingTimeLabelText", processingTimeLabelText)(
            "wanderingTimeLabelText", wanderingTimeLabelText);
    }

    // The cells of the room's rectangle: for each column c below the width and row r below the
    // height, (start.x + r, start.y - c), in that order.
    std::vector<Engine::Core::Vec3Int> AreaCells() const;
    // The walkable map cells of the rectangle that are not excluded, in the order above.
    void GetStationCells(const Abstraction::IMapManager& map, std::vector<Abstraction::MapCell>& cells,
                         const std::vector<Engine::Core::Vec3Int>& toExclude) const;

    const Progression::ProcessingTimeUpgrade& QueueProcessingTimeUpgrade() const { return queueProcessingTimeUpgrade; }
    Queue::QueueSettings& EntranceQueueSettings() const {
        return const_cast<Queue::QueueSettings&>(entranceQueueSettings);
    }
    int32_t EntranceQueueLength() const { return entranceQueueLength; }
    int32_t MaxStudents() const { return maxStudents; }
    float BaseWanderProcessingTime() const { return wanderProcessingTime; }
    const std::string& ProcessingTimeLabelText() const { return processingTimeLabelText; }
    const std::string& WanderingTimeLabelText() const { return wanderingTimeLabelText; }

    // For stations made in code.
    Progression::ProcessingTimeUpgrade& MutableQueueProcessingTimeUpgrade() { return queueProcessingTimeUpgrade; }
    Queue::QueueSettings& MutableEntranceQueueSettings() { return entranceQueueSettings; }
    void SetWander(int32_t entranceLength, int32_t max, float baseTime) {
        entranceQueueLength = entranceLength;
        maxStudents = max;
        wanderProcessingTime = baseTime;
    }

private:
    Progression::ProcessingTimeUpgrade queueProcessingTimeUpgrade;
    Queue::QueueSettings entranceQueueSettings;
    int32_t entranceQueueLength = 1;
    int32_t maxStudents = 0;
    float wanderProcessingTime = 0;
    std::string processingTimeLabelText;
    std::string wanderingTimeLabelText;
};

}  // namespace Game::Station::Data
