#pragma once
// The cells a walking actor goes to in turn, oldest first. A ring buffer that grows and never
// shrinks, so an actor reused from a pool queues its destinations without allocating.
#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"
#include "Game/Abstraction/IActorDestinations.h"

namespace Game::Core {

class ActorDestinationQueue final : public Abstraction::IActorDestinations {
public:
    void Enqueue(Engine::Core::Vec3Int destination) override;
    // The three throw std::out_of_range on an empty queue.
    Engine::Core::Vec3Int Dequeue() override;
    Engine::Core::Vec3Int Peek() override;
    Engine::Core::Vec3Int PeekLast() override;
    void Clear() override;
    std::vector<Engine::Core::Vec3Int> ToArray() override;
    int32_t Count() const override { return static_cast<int32_t>(count); }

private:
    std::vector<Engine::Core::Vec3Int> ring;
    size_t head = 0;
    size_t count = 0;
};

}  // namespace Game::Core
