#pragma once
// The layout of a station's queue on the map. A queue of length n stands on p0 (the front,
// next to the seats) to p(n-1); position i runs from the front cell (x, y) to (x - i, y)
// (Horizontal) or (x, y + i) (Vertical), the other way when reversed. Its entrance is one step
// behind the back, or the back itself with entranceIsLastPosition. A single queue starts at
// queueStart; per-seat queues start offsetFromSeat cells from their seat (or, for the one seat
// of a station with customPosition, at queueStart), and every arriving student first goes to
// queueEntrance.
#include <cstdint>
#include <memory>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"
#include "Game/Abstraction/Station/IQueueSettings.h"
#include "Game/Abstraction/Station/QueueType.h"
#include "Game/Station/StationEnumNames.h"

namespace Game::Station::Queue {

class StudentQueueBase;

class QueueSettings final : public Abstraction::Station::IQueueSettings {
public:
    template <class V>
    void Fields(V& v) {
        v("orientation", orientation)("queueStart", queueStart)("offsetFromSeat", offsetFromSeat)(
            "queueEntrance", queueEntrance)("customPosition", customPosition)("reverseDirection", reverseDirection)(
            "queueType", queueType)("havePatience", havePatience)("entranceIsLastPosition", entranceIsLastPosition);
    }

    // A new queue of this type; std::out_of_range for another type.
    std::unique_ptr<StudentQueueBase> GetQueue() const;
    void SetQueueType(Abstraction::Station::QueueType type) { queueType = type; }
    // The front of a per-seat queue.
    Engine::Core::Vec3Int GetQueueStartPosition(Engine::Core::Vec3Int seatPosition, int32_t queueIndex) const;
    // Position i of a queue whose front is front.
    Engine::Core::Vec3Int GetQueuePosition(Engine::Core::Vec3Int front, int32_t i) const;
    // The entrance of a queue whose back position is back.
    Engine::Core::Vec3Int GetQueueEntrance(Engine::Core::Vec3Int back) const;

    Abstraction::Enums::Orientation Orientation() const override { return orientation; }
    Engine::Core::Vec3Int QueueStart() const override { return queueStart; }
    Engine::Core::Vec3Int QueueEntrance() const override { return queueEntrance; }
    bool ReverseDirection() const override { return reverseDirection; }
    bool HavePatience() const override { return havePatience; }
    Abstraction::Station::QueueType Type() const { return queueType; }
    bool IsSingle() const { return queueType == Abstraction::Station::QueueType::Single; }
    bool IsPerSeat() const { return queueType == Abstraction::Station::QueueType::PerSeat; }
    bool EntranceIsLast() const { return entranceIsLastPosition; }
    bool CustomPosition() const { return customPosition; }
    int32_t OffsetFromSeat() const { return offsetFromSeat; }

    // For layouts made in code.
    void Set(Abstraction::Station::QueueType type, Abstraction::Enums::Orientation o, Engine::Core::Vec3Int start,
             bool reverse, bool patience) {
        queueType = type;
        orientation = o;
        queueStart = start;
        reverseDirection = reverse;
        havePatience = patience;
    }
    void SetPerSeat(Engine::Core::Vec3Int entrance, int32_t offset, bool custom = false) {
        queueEntrance = entrance;
        offsetFromSeat = offset;
        customPosition = custom;
    }
    void SetEntranceIsLast(bool value) { entranceIsLastPosition = value; }

private:
    Abstraction::Enums::Orientation orientation = Abstraction::Enums::Orientation::Horizontal;
    Engine::Core::Vec3Int queueStart{};
    int32_t offsetFromSeat = 0;
    Engine::Core::Vec3Int queueEntrance{};
    bool customPosition = false;
    bool reverseDirection = false;
    Abstraction::Station::QueueType queueType = Abstraction::Station::QueueType::Single;
    bool havePatience = false;
    bool entranceIsLastPosition = false;
};

}  // namespace Game::Station::Queue
