/*
 * Stores the cells in a circular buffer given by the index of the oldest one and a count.
 * Positions wrap modulo the buffer's size, so taking from the front moves no elements.
 */
#include "Game/Core/ActorDestinationQueue.h"

#include <stdexcept>

namespace Game::Core {

using Engine::Core::Vec3Int;

void ActorDestinationQueue::Enqueue(Vec3Int destination) {
    // Also true for the first cell of all, when both are 0; growing to 8 here keeps the modulo
    // below from dividing by zero.
    if (count == ring.size()) {
        // Unroll into a buffer twice as large, oldest first.
        std::vector<Vec3Int> grown(ring.empty() ? 8 : ring.size() * 2);
        for (size_t i = 0; i < count; ++i) grown[i] = ring[(head + i) % ring.size()];
        ring = std::move(grown);
        head = 0;
    }
    // With size 8, head 6 and count 4, slots 6, 7, 0 and 1 are taken and the new cell goes to slot
    // 2.
    ring[(head + count) % ring.size()] = destination;
    ++count;
}

Vec3Int ActorDestinationQueue::Dequeue() {
    if (count == 0) throw std::out_of_range("Queue empty.");
    const Vec3Int front = ring[head];
    head = (head + 1) % ring.size();
    --count;
    return front;
}

Vec3Int ActorDestinationQueue::Peek() {
    if (count == 0) throw std::out_of_range("Queue empty.");
    return ring[head];
}

Vec3Int ActorDestinationQueue::PeekLast() {
    if (count == 0) throw std::out_of_range("Queue empty.");
    return ring[(head + count - 1) % ring.size()];
}

void ActorDestinationQueue::Clear() {
    head = 0;
    count = 0;
}

std::vector<Vec3Int> ActorDestinationQueue::ToArray() {
    std::vector<Vec3Int> out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) out.push_back(ring[(head + i) % ring.size()]);
    return out;
}

}  // namespace Game::Core
