#pragma once
// What the pictures of the wandering rooms share: generation props by track level, the queue
// carpet at the entrance queue (where students arrive), and a bar riding on every wanderer
// that fills over its wander time (a restored wanderer's bar starts part-filled).
#include "Engine/Core/Log.h"
#include "Framework/Abstraction/IPoolManager.h"
#include "Game/Station/AdvancedGenerationStudentStation.h"
#include "Game/Station/Visuals/GenerationStationVisualBase.h"

namespace Game::Station::Visuals {

template <class T>
class WanderingStationVisualBase : public GenerationStationVisualBase<T> {
    using Base = GenerationStationVisualBase<T>;

public:
    template <class V>
    void Fields(V& v) {
        Base::Fields(v);
        v("wanderingProgressionVisualOffset", wanderingProgressionVisualOffset);
    }

    State::AdvancedGenerationStationState* WanderingState() const { return state; }

protected:
    void Initialize() override {
        state = this->parent ? this->parent->TypedState() : nullptr;
        Base::Initialize();
        auto* pools = this->parent ? this->parent->template Resolve<Framework::Abstraction::IPoolManager>() : nullptr;
        if (!pools || !pools->template TryGetPool<SeatProgressionVisual>(StudentSeatVisual::PlainPool, progressionPool)) {
            progressionPool = nullptr;
            Engine::Core::Log::Warning("The picture '{}' finds no pool \"{}\": its wanderers show no bar",
                                       this->ObjectName(), StudentSeatVisual::PlainPool);
        }
        if (this->parent)
            wandering = this->parent->StudentStartedWandering().Connect(
                [this](Abstraction::Student::IStudent* s, float time, float end) { StudentStartedWandering(s, time, end); });
    }

    void OnDestroyed() override {
        wandering.Disconnect();
        Base::OnDestroyed();
    }

    Abstraction::Station::IQueueSettings* GetMainQueueSettings() override {
        auto* data = state ? state->FullData() : nullptr;
        return data ? &data->EntranceQueueSettings() : nullptr;
    }

    void SetUpgrades() override {
        if (!state) throw std::logic_error(this->ObjectName() + ": a wandering room's picture needs its state");
        this->TakeUpgrades(*state);
    }

    // A bar on the student at the wanderers' offset, for `processingTime` ending at `endTime`
    // (0: now plus the time).
    void ShowBar(Abstraction::Student::IStudent* student, float processingTime, float endTime) {
        if (!progressionPool || !student || !student->Transform()) return;
        if (auto* bar = progressionPool->Get())
            bar->Show(student->Transform(), wanderingProgressionVisualOffset, processingTime, endTime);
    }

    virtual void StudentStartedWandering(Abstraction::Student::IStudent* student, float processingTime,
                                         float endTime) {
        ShowBar(student, processingTime, endTime);
    }

    Engine::Core::Vec3 wanderingProgressionVisualOffset{0, 1.2f, 0};
    State::AdvancedGenerationStationState* state = nullptr;
    Engine::Core::IObjectPool<SeatProgressionVisual*>* progressionPool = nullptr;

private:
    Engine::Core::Connection wandering;
};

}  // namespace Game::Station::Visuals
