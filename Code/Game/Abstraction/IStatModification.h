#pragma once
// One modification of a stat. A stat recalculates whenever one of its modifications raises
// ValueChanged. Modifications are never taken off a stat; a feature that stops applying sets
// its modification's value to 0.
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/ModificationType.h"

namespace Game::Abstraction {

class IStatModification {
public:
    static constexpr std::string_view TypeName = "IStatModification";
    virtual ~IStatModification() = default;
    virtual const std::string& Id() const = 0;
    virtual Engine::Core::Event<>& ValueChanged() = 0;
    virtual float Value() const = 0;
    virtual ModificationType Type() const = 0;
};

}  // namespace Game::Abstraction
