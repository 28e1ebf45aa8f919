#pragma once
// Named object pools (the first registration of a name wins) and container objects for
// pooled objects.
#include <string>
#include <typeindex>
#include <unordered_map>

#include "Framework/Abstraction/IPoolManager.h"
#include "Framework/Core/BaseComponent.h"

namespace Framework::Core {

class PoolManager final : public BaseComponent<Abstraction::IPoolManager>, public Abstraction::IPoolManager {
public:
    Engine::Core::Transform& GetContainer(const std::string& containerName) override;
    bool TryGetPoolErased(const std::string& poolName, std::type_index element, void*& pool) override;
    void CachePoolErased(const std::string& poolName, std::type_index element, void* pool) override;

private:
    struct Entry {
        std::type_index element;
        void* pool;
    };
    std::unordered_map<std::string, Entry> typedPools;
    std::unordered_map<std::string, Engine::Core::Transform*> containers;
};

}  // namespace Framework::Core
