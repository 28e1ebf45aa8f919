/*
 * Creates container objects by name on demand and keeps type-erased pools under their names, each
 * with its element type.
 */
#include "Framework/Core/PoolManager.h"

#include "Engine/Core/Scene.h"

namespace Framework::Core {

Engine::Core::Transform& PoolManager::GetContainer(const std::string& name) {
    if (auto it = containers.find(name); it != containers.end()) return *it->second;
    auto& obj = GetScene().CreateObject(name + " Container", &Object());
    containers[name] = &obj.GetTransform();
    return obj.GetTransform();
}

bool PoolManager::TryGetPoolErased(const std::string& poolName, std::type_index element, void*& pool) {
    pool = nullptr;
    auto it = typedPools.find(poolName);
    // A known name with another element type counts as not found, since using the pointer as the
    // wrong pool type would be undefined.
    if (it == typedPools.end() || it->second.element != element) return false;
    pool = it->second.pool;
    return true;
}

void PoolManager::CachePoolErased(const std::string& poolName, std::type_index element, void* pool) {
    // The pool is not owned and must live as long as it can be looked up.
    typedPools.try_emplace(poolName, Entry{element, pool});
}

}  // namespace Framework::Core
