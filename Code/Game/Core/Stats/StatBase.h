#pragma once
// The common part of the stats: base value, modifications, sub-stats and the recalculation
// that sums the modifications and hands the sums to the concrete stat's arithmetic.
//
// Recalculation: the multiply modifications' values add up to m, the add modifications' to a
// (both float); the concrete stat then computes the final value from S = base + the values of
// the sub-stats, m and a; ValueChanged is raised with the final value, changed or not.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/IStat.h"
#include "Game/Abstraction/IStatModification.h"
#include "Game/Abstraction/ModificationType.h"

namespace Game::Core::Stats {

template <class T>
class StatBase : public Abstraction::IStat<T> {
public:
    StatBase() = default;
    // Subscriptions hold this stat's address, so it stays where it was made.
    StatBase(const StatBase&) = delete;
    StatBase& operator=(const StatBase&) = delete;

    Engine::Core::Event<T>& ValueChanged() override { return valueChanged; }

    void AddValue(T value, bool recalculate) override {
        AddValueInternal(value);
        if (recalculate) Recalculate();
    }

    // The same modification added twice counts twice.
    void AddValueModification(Abstraction::IStatModification* modification, bool recalculate) override {
        if (!modification) throw std::invalid_argument("modification");
        modifications.push_back(modification);
        subscriptions += modification->ValueChanged().Connect([this] { Recalculate(); });
        if (recalculate) Recalculate();
    }

    void AddValueModification(Abstraction::IStat<T>* stat, bool recalculate) override {
        if (!stat) throw std::invalid_argument("stat");
        statMods.push_back(stat);
        subscriptions += stat->ValueChanged().Connect([this](T) { Recalculate(); });
        if (recalculate) Recalculate();
    }

    void Recalculate() override {
        float multiply = 0;
        float add = 0;
        for (const Abstraction::IStatModification* m : modifications) {
            switch (m->Type()) {
                case Abstraction::ModificationType::Multiply:
                    multiply += m->Value();
                    break;
                case Abstraction::ModificationType::Add:
                    add += m->Value();
                    break;
                default:
                    // Nothing has changed yet: the sums are only stored once every type is known.
                    throw std::out_of_range("modification type " + std::to_string(static_cast<int32_t>(m->Type())));
            }
        }
        modificationValue = multiply;
        ReCalculateInternal(add);
        valueChanged.Raise(finalValue);
    }

    // Back to zero without announcing it; modifications and sub-stats stay.
    void Reset() override {
        baseValue = T{};
        finalValue = T{};
        modificationValue = 0;
    }

    T Value() const override { return finalValue; }
    const std::vector<Abstraction::IStatModification*>& Modifications() const override { return modifications; }

    // Replaces the base and recalculates.
    void SetValue(T value) {
        Reset();
        AddValue(value, true);
    }

    // The sum of the multiply modifications at the last recalculation.
    float ModificationValue() const { return modificationValue; }

    operator T() const { return finalValue; }  // NOLINT(google-explicit-constructor): a stat reads as its value

protected:
    virtual void AddValueInternal(T value) = 0;
    virtual void ReCalculateInternal(float add) = 0;

    // Integer stats wrap around instead of overflowing.
    static T WrappingAdd(T a, T b) {
        if constexpr (std::is_integral_v<T>) {
            using U = std::make_unsigned_t<T>;
            return static_cast<T>(static_cast<U>(static_cast<U>(a) + static_cast<U>(b)));
        } else {
            return a + b;
        }
    }

    // S: the base plus the current values of the sub-stats, in the order they were added.
    T BaseWithSubStats() const {
        T sum = baseValue;
        for (const Abstraction::IStat<T>* s : statMods) sum = WrappingAdd(sum, s->Value());
        return sum;
    }

    // Keeps an adapter made by AsStatModification for as long as this stat lives.
    Abstraction::IStatModification* Keep(std::unique_ptr<Abstraction::IStatModification> adapter) {
        adapters.push_back(std::move(adapter));
        return adapters.back().get();
    }

    T baseValue{};
    T finalValue{};
    float modificationValue = 0;
    std::vector<Abstraction::IStat<T>*> statMods;
    std::vector<Abstraction::IStatModification*> modifications;

private:
    Engine::Core::Event<T> valueChanged;
    std::vector<std::unique_ptr<Abstraction::IStatModification>> adapters;
    // Released with the stat, so a modification that outlives it never calls into it.
    Engine::Core::Connections subscriptions;
};

}  // namespace Game::Core::Stats
