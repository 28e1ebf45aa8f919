#pragma once
// The queue of destination cells an actor walks to in turn.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Game::Abstraction {

class IActorDestinations {
public:
    static constexpr std::string_view TypeName = "IActorDestinations";
    virtual ~IActorDestinations() = default;
    virtual void Enqueue(Engine::Core::Vec3Int destination) = 0;
    // Dequeue, Peek and PeekLast throw on an empty queue; callers test Count first.
    virtual Engine::Core::Vec3Int Dequeue() = 0;
    virtual Engine::Core::Vec3Int Peek() = 0;
    virtual Engine::Core::Vec3Int PeekLast() = 0;
    virtual void Clear() = 0;
    // Oldest first.
    virtual std::vector<Engine::Core::Vec3Int> ToArray() = 0;
    virtual int32_t Count() const = 0;
};

}  // namespace Game::Abstraction
