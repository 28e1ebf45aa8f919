#pragma once
// A pool of copies of a template component's object, made under the owner's object (or a
// parent given for them, such as a canvas): taking one
// activates it, returning deactivates it, and beyond maxIdle idle copies a returned one is
// destroyed. When the owner goes, Forget leaves the copies to the scene, which destroys them
// with the objects under the owner (one by one they would be destroyed twice).
#include <functional>
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectPool.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"

namespace Game::Feedback {

template <class T>
class TemplatePool {
public:
    // `made` runs once on each new copy.
    TemplatePool(Engine::Core::Component& owner, T& original, int defaultCapacity, int maxIdle,
                 std::function<void(T&)> made = {}, Engine::Core::SceneObject* parent = nullptr) {
        typename Engine::Core::ObjectPool<T*>::Hooks hooks;
        hooks.create = [&owner, &original, made = std::move(made), parent] {
            auto& copy = owner.GetScene().Instantiate(original.Object(), parent ? parent : &owner.Object());
            copy.SetActive(false);
            T* item = copy.template GetComponent<T>();
            if (made) made(*item);
            return item;
        };
        hooks.onGet = [](T*& item) { item->Object().SetActive(true); };
        hooks.onRelease = [](T*& item) { item->Object().SetActive(false); };
        hooks.onDestroy = [this](T*& item) {
            if (!forgotten) item->GetScene().Destroy(item->Object());
        };
        pool = std::make_unique<Engine::Core::ObjectPool<T*>>(std::move(hooks), true, defaultCapacity, maxIdle);
    }

    T* Get() { return pool->Get(); }
    void Release(T* item) { pool->Release(item); }
    void Forget() { forgotten = true; }
    Engine::Core::ObjectPool<T*>& Pool() { return *pool; }
    const Engine::Core::ObjectPool<T*>& Pool() const { return *pool; }

private:
    bool forgotten = false;
    std::unique_ptr<Engine::Core::ObjectPool<T*>> pool;
};

}  // namespace Game::Feedback
