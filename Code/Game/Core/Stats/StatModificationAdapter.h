#pragma once
// A stat presented as a modification of another stat: its value is the stat's current value as
// a float, and it raises ValueChanged each time the stat announces a value.
#include <string>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/IStat.h"
#include "Game/Abstraction/IStatModification.h"
#include "Game/Abstraction/ModificationType.h"

namespace Game::Core::Stats {

template <class T>
class StatModificationAdapter : public Abstraction::IStatModification {
public:
    StatModificationAdapter(Abstraction::IStat<T>& stat, std::string id, Abstraction::ModificationType type)
        : stat(stat), id(std::move(id)), type(type) {
        subscription = stat.ValueChanged().Connect([this](T) { valueChanged.Raise(); });
    }
    StatModificationAdapter(const StatModificationAdapter&) = delete;
    StatModificationAdapter& operator=(const StatModificationAdapter&) = delete;

    const std::string& Id() const override { return id; }
    Engine::Core::Event<>& ValueChanged() override { return valueChanged; }
    float Value() const override { return ToFloat(stat.Value()); }
    Abstraction::ModificationType Type() const override { return type; }

protected:
    virtual float ToFloat(T value) const = 0;

private:
    Abstraction::IStat<T>& stat;
    std::string id;
    Abstraction::ModificationType type;
    Engine::Core::Event<> valueChanged;
    Engine::Core::Connection subscription;
};

}  // namespace Game::Core::Stats
