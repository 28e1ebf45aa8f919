#pragma once
// The release routine of the pooled map effects: checks once a frame and hands the item back
// to its pool in the first frame whose game time is at or past endTime, so a stopped game
// (time scale 0) keeps its effects.
#include "Engine/Core/Application.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectPoolInterface.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Game::Core::Feedback::Upgrade {

template <class T>
Engine::Core::Routine ReleaseWhenDue(Engine::Core::Component& owner, double endTime,
                                     Engine::Core::IObjectPool<T*>* pool, T* item) {
    while (owner.GetScene().App().GetTime().time < endTime) co_await Engine::Core::NextFrame{};
    if (pool) pool->Release(item);
}

}  // namespace Game::Core::Feedback::Upgrade
