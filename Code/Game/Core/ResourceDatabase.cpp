/*
 * Exposes the resources as interface pointers; each call invalidates earlier iterators.
 */
#include "Game/Core/ResourceDatabase.h"

namespace Game::Core {

const std::vector<Abstraction::IResource*>& ResourceDatabase::AllData() const {
    allData.assign(resources.begin(), resources.end());
    return allData;
}

}  // namespace Game::Core
