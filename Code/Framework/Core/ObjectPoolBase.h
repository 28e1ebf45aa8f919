#pragma once
// A component that is a pool of copies of a template object, registered with the pool manager
// under its Name. Get activates a copy; Release moves it back under the pool and deactivates it.
#include <memory>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectPool.h"
#include "Engine/Core/Scene.h"
#include "Framework/Abstraction/IPoolManager.h"
#include "Framework/Core/BaseComponent.h"

namespace Framework::Core {

template <class T>
class ObjectPoolBase : public BaseComponent<>, public Engine::Core::IObjectPool<T*> {
public:
    template <class V>
    void Fields(V& v) {
        v.Required("templateObject", templateObject);
        v("defaultCapacity", defaultCapacity);
        v("maxSize", maxSize);
    }

    int CountInactive() const override { return pool ? pool->CountInactive() : 0; }
    T* Get() override { return pool ? pool->Get() : nullptr; }
    Engine::Core::PooledObject<T*> Get(T*& element) {
        element = Get();
        return Engine::Core::PooledObject<T*>(this, element);
    }
    void Release(T* element) override {
        if (pool) pool->Release(element);
    }
    void Clear() override {
        if (pool) pool->Clear();
    }
    int32_t DefaultCapacity() const { return defaultCapacity; }
    // The pool's registration name.
    virtual std::string Name() const = 0;

protected:
    void OnCreated() override { CreatePool(); }
    // The idle copies are this object's children and go with it (when a scene is torn down they
    // may be freed before this component's destructor runs), so the pool forgets them here.
    void OnDestroyed() override {
        poolDestroyed = true;
        pool.reset();
    }

    virtual void CreatePool() {
        if (!templateObject) {
            Engine::Core::Log::Error("{} has no template object", ComponentTypeName());
            return;
        }
        typename Engine::Core::ObjectPool<T*>::Hooks hooks;
        hooks.create = [this] { return OnCreate(); };
        hooks.onGet = [this](T*& t) { OnGet(t); };
        hooks.onRelease = [this](T*& t) { OnRelease(t); };
        // Once the pool is destroyed its copies (its children) go with it and may be gone first.
        hooks.onDestroy = [this](T*& t) {
            if (!poolDestroyed) GetScene().Destroy(t->Object());
        };
        pool = std::make_unique<Engine::Core::ObjectPool<T*>>(std::move(hooks), true, defaultCapacity,
                                                               maxSize > 0 ? maxSize : 1);
        if (auto* manager = Resolve<Abstraction::IPoolManager>())
            manager->template CachePool<T>(Name(), this);
        else
            Engine::Core::Log::Error("The pool {} on '{}' cannot register: no component provides IPoolManager", Name(),
                                     ObjectName());
    }
    virtual T* OnCreate() {
        Engine::Core::SceneObject& copy = GetScene().Instantiate(templateObject->Object(), &Object());
        return copy.GetComponent<T>();
    }
    virtual void OnGet(T* element) { element->Object().SetActive(true); }
    virtual void OnRelease(T* element) {
        element->Object().SetParent(&Object());
        element->Object().SetActive(false);
    }

    T* templateObject = nullptr;
    int32_t defaultCapacity = 10;
    int32_t maxSize = 100;
    std::unique_ptr<Engine::Core::ObjectPool<T*>> pool;
    bool poolDestroyed = false;
};

}  // namespace Framework::Core
