#pragma once
// The root of the static data: gameplay tuning, the resource database and a typed service lookup.
#include <string_view>

#include "Game/Abstraction/IGameplayData.h"
#include "Game/Abstraction/IGenericDatabase.h"
#include "Game/Abstraction/IResource.h"

namespace Game::Abstraction {

class IGameDatabase {
public:
    static constexpr std::string_view TypeName = "IGameDatabase";
    virtual ~IGameDatabase() = default;
    // The service of contract T, or null: the scene's service lookup.
    template <class T>
    T* Resolve() {
        return static_cast<T*>(ResolveService(T::TypeName));
    }
    virtual void* ResolveService(std::string_view contractName) = 0;
    virtual IGameplayData* GameplayData() const = 0;
    virtual IGenericDatabase<IResource*>* ResourceDatabase() const = 0;
};

}  // namespace Game::Abstraction
