#pragma once
// Finding a named effect pool after start-up: a pool that is not registered is logged once by
// the component that wanted it, whose effect is then skipped.
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectPoolInterface.h"
#include "Framework/Abstraction/IPoolManager.h"
#include "Framework/Core/BaseComponent.h"

namespace Game::Core::Feedback::Upgrade {

template <class T>
Engine::Core::IObjectPool<T*>* FindEffectPool(Framework::Core::BaseComponent<>& owner, const std::string& name) {
    Engine::Core::IObjectPool<T*>* pool = nullptr;
    auto* pools = owner.Resolve<Framework::Abstraction::IPoolManager>();
    if (!pools || !pools->TryGetPool<T>(name, pool)) {
        Engine::Core::Log::Warning("{} on '{}' found no pool \"{}\"; it shows no effect", owner.ComponentTypeName(),
                                   owner.ObjectName(), name);
        return nullptr;
    }
    return pool;
}

}  // namespace Game::Core::Feedback::Upgrade
