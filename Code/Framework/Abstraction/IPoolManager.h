/*
 * Wraps type-erased pool storage in typed templates. They pass the pool name together with the
 * type_index of T, so an implementation can store pools as void pointers without knowing their
 * element types.
 */
#pragma once
// Object pools by name, and the container transforms that hold pooled objects.
#include <string>
#include <string_view>
#include <typeindex>

#include "Engine/Core/ObjectPoolInterface.h"
#include "Engine/Core/SceneObject.h"

namespace Framework::Abstraction {

class IPoolManager {
public:
    static constexpr std::string_view TypeName = "IPoolManager";
    virtual ~IPoolManager() = default;

    // A pool of T hands out T* (T is a component type).
    template <class T>
    bool TryGetPool(const std::string& poolName, Engine::Core::IObjectPool<T*>*& pool) {
        void* p = nullptr;
        pool = nullptr;
        if (!TryGetPoolErased(poolName, std::type_index(typeid(T)), p)) return false;
        // Valid only if the implementation returns the very pointer that CachePool stored for this
        // name and element type, since a cast from void* checks nothing.
        pool = static_cast<Engine::Core::IObjectPool<T*>*>(p);
        return true;
    }
    template <class T>
    bool TryGetPool(const Engine::Core::SceneObject& sceneObject, Engine::Core::IObjectPool<T*>*& pool) {
        return TryGetPool<T>(sceneObject.Name(), pool);
    }
    template <class T>
    void CachePool(const std::string& poolName, Engine::Core::IObjectPool<T*>* pool) {
        // The pointer is already an IObjectPool<T*>* when it becomes void*. Calling
        // CachePoolErased directly with a derived pool pointer could store a different address and
        // break the cast in TryGetPool.
        CachePoolErased(poolName, std::type_index(typeid(T)), pool);
    }
    virtual Engine::Core::Transform& GetContainer(const std::string& containerName) = 0;

    virtual bool TryGetPoolErased(const std::string& poolName, std::type_index element, void*& pool) = 0;
    virtual void CachePoolErased(const std::string& poolName, std::type_index element, void* pool) = 0;
};

}  // namespace Framework::Abstraction
