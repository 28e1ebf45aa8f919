/*
 * Creates the queue object for the configured type and computes the cells of a queue: its front
 * from a seat, each position from the front, and the entrance from the back. Every computed cell
 * has z 0.
 */
#include "Game/Station/Queue/QueueSettings.h"

#include <stdexcept>
#include <string>

#include "Game/Station/Queue/StudentQueuePerSeat.h"
#include "Game/Station/Queue/StudentQueueSingle.h"

namespace Game::Station::Queue {

using Abstraction::Enums::Orientation;
using Abstraction::Station::QueueType;
using Engine::Core::Vec3Int;

std::unique_ptr<StudentQueueBase> QueueSettings::GetQueue() const {
    switch (queueType) {
        case QueueType::PerSeat:
            return std::make_unique<StudentQueuePerSeat>(*this);
        case QueueType::Single:
            return std::make_unique<StudentQueueSingle>(*this);
    }
    throw std::out_of_range("queue type " + std::to_string(static_cast<int32_t>(queueType)));
}

Vec3Int QueueSettings::GetQueueStartPosition(Vec3Int seat, int32_t queueIndex) const {
    // Only queue 0 takes the custom start; other indexes still start from their seat.
    if (customPosition && queueIndex == 0) return {queueStart.x, queueStart.y, 0};
    if (orientation == Orientation::Vertical) return {seat.x, seat.y + offsetFromSeat, 0};
    // reverseDirection does not affect this offset, only the steps behind the front.
    return {seat.x - offsetFromSeat, seat.y, 0};
}

Vec3Int QueueSettings::GetQueuePosition(Vec3Int front, int32_t i) const {
    // From front (5, 5), i = 2 gives (3, 5) Horizontal or (5, 7) Vertical; reversed, (7, 5) or (5,
    // 3).
    const int32_t step = reverseDirection ? -i : i;
    if (orientation == Orientation::Vertical) return {front.x, front.y + step, 0};
    return {front.x - step, front.y, 0};
}

Vec3Int QueueSettings::GetQueueEntrance(Vec3Int back) const {
    if (entranceIsLastPosition) return {back.x, back.y, 0};
    // Treating the back as a front makes the extra step follow the same orientation and reversal
    // as the queue.
    return GetQueuePosition({back.x, back.y, 0}, 1);
}

}  // namespace Game::Station::Queue
