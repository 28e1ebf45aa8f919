#pragma once
// A plain modification with a value set by its owner.
#include <string>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/IStatModification.h"
#include "Game/Abstraction/ModificationType.h"

namespace Game::Core::Stats {

class StatModification final : public Abstraction::IStatModification {
public:
    StatModification(std::string id, Abstraction::ModificationType type, float value)
        : id(std::move(id)), type(type), value(value) {}
    // Stats subscribe to this object's event, so it stays where it was made.
    StatModification(const StatModification&) = delete;
    StatModification& operator=(const StatModification&) = delete;

    const std::string& Id() const override { return id; }
    Engine::Core::Event<>& ValueChanged() override { return valueChanged; }
    float Value() const override { return value; }
    Abstraction::ModificationType Type() const override { return type; }

    // Stores the value and recalculates every stat it was added to (also when it is unchanged).
    void SetValue(float newValue) {
        value = newValue;
        valueChanged.Raise();
    }

private:
    std::string id;
    Abstraction::ModificationType type;
    float value;
    Engine::Core::Event<> valueChanged;
};

}  // namespace Game::Core::Stats
