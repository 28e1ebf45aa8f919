#pragma once
// The base of the identifier lookups over data lists (resources, student types, missions).
// Hits are cached by identifier hash and the cache is never emptied: the lists are data and
// do not change while the game runs. Misses are not cached.
#include <cstdint>
#include <unordered_map>

#include "Framework/Abstraction/IIdentifier.h"
#include "Game/Abstraction/IGenericDatabase.h"

namespace Game::Core {

template <class T>
class GenericDatabase : public Abstraction::IGenericDatabase<T> {
protected:
    // The shared lookup: the cache first, then the first entry of data with the same hash.
    template <class List>
    bool TryGet(const Framework::Abstraction::IIdentifier& identifier, const List& data, T& result) const {
        const int32_t key = identifier.Hash();
        if (auto it = cachedData.find(key); it != cachedData.end()) {
            result = it->second;
            return true;
        }
        for (const auto& item : data) {
            if (item && item->Identifier().Hash() == key) {
                cachedData.emplace(key, item);
                result = item;
                return true;
            }
        }
        result = T{};
        return false;
    }

private:
    mutable std::unordered_map<int32_t, T> cachedData;
};

}  // namespace Game::Core
