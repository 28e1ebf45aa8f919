#pragma once
// Whether two resources are the same one: by identifier, as the bank keys its balances (a
// transaction may carry another object for the resource a menu shows).
#include "Game/Abstraction/IResource.h"

namespace Game::Station::UI {

inline bool SameResource(const Abstraction::IResource* a, const Abstraction::IResource* b) {
    return a && b && (a == b || a->Identifier().Equals(b->Identifier()));
}

}  // namespace Game::Station::UI
