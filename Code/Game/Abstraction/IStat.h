#pragma once
// A numeric stat: a base value, modifications (add or multiply) and sub-stats whose values add
// to the base. It recalculates whenever a modification or sub-stat changes and announces its
// final value each time. Modifications and sub-stats are not owned: they must live as long as
// the stat they were added to.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/IStatModification.h"
#include "Game/Abstraction/ModificationType.h"

namespace Game::Abstraction {

template <class T>
class IStat {
public:
    static constexpr std::string_view TypeName = "IStat";
    virtual ~IStat() = default;
    // The final value after every recalculation, changed or not.
    virtual Engine::Core::Event<T>& ValueChanged() = 0;
    virtual void AddValue(T value, bool recalculate) = 0;
    virtual void AddValueModification(IStatModification* modification, bool recalculate) = 0;
    virtual void AddValueModification(IStat<T>* stat, bool recalculate) = 0;
    // This stat presented as a modification of another stat. The returned object belongs to
    // this stat and lives as long as it does.
    virtual IStatModification* AsStatModification(const std::string& id, ModificationType type) = 0;
    virtual void Recalculate() = 0;
    virtual void Reset() = 0;
    virtual T Value() const = 0;
    virtual const std::vector<IStatModification*>& Modifications() const = 0;
};

}  // namespace Game::Abstraction
