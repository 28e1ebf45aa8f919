#pragma once
// A generation station's progression: beside seats and one processing time, parallel upgrade
// tracks, each bought level by level, every level adding a fixed amount to the tuition. The
// first level of the first track is in the tuition from the start. T is the station's data
// (GenerationStationData or AdvancedGenerationStationData).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/Station/IGenerationStationState.h"
#include "Game/Station/Progression/ActiveGenerationStationUpgrade.h"
#include "Game/Station/State/StudentStationStateBase.h"

namespace Game::Station::State {

template <class T>
class GenerationStationStateBase : public StudentStationStateBaseOf<T>,
                                   public Abstraction::Station::IGenerationStationState {
    using Base = StudentStationStateBaseOf<T>;

public:
    template <class V>
    void Fields(V& v) {
        Base::Fields(v);
    }

    Engine::Core::Event<>& UpgradeLevelChanged() override { return upgradeLevelChanged; }

    void Initialize() override {
        if (this->Initialized()) return;
        auto* data = this->FullData();
        if (!data) throw std::logic_error(this->ObjectName() + ": a station state needs its station data");
        const auto& table = data->UpgradeData();
        stationUpgrades.clear();
        trackSubscriptions.Clear();
        const auto& presets = table.UpgradePresets();
        for (size_t i = 0; i < presets.size(); ++i)
            stationUpgrades.push_back(std::make_unique<Progression::ActiveGenerationStationUpgrade>(
                presets[i], static_cast<int32_t>(i), table.CostResource(), table.PointsResource()));
        for (auto& track : stationUpgrades) {
            this->rewardAmount.AddValueModification(&track->Modification(), true);
            trackSubscriptions +=
                track->LevelChanged().Connect([this](Progression::ActiveGenerationStationUpgrade*) { OnLevelChanged(); });
        }
        if (!stationUpgrades.empty()) stationUpgrades.front()->SetLevel(1, false);
        // A first track of one level is at its last level from the start.
        isMaxLevel = AllTracksAtMax();
        Base::Initialize();
    }

    // Buys the next level of track `index` for this station: the charge's reason is the
    // station's name followed by "_LevelUp", like every station purchase. False for an index
    // outside the tracks.
    bool TryLevelUp(int32_t index) {
        auto* track = Upgrade(index);
        return track && this->bank && track->TryLevelUp(*this->bank, this->Name());
    }

    int32_t GetUpgradeLevel(int32_t index) override {
        auto* track = Upgrade(index);
        return track ? track->CurrentLevel() : 0;
    }
    Progression::ActiveGenerationStationUpgrade* Upgrade(int32_t index) const {
        if (index < 0 || static_cast<size_t>(index) >= stationUpgrades.size()) return nullptr;
        return stationUpgrades[static_cast<size_t>(index)].get();
    }
    const std::vector<std::unique_ptr<Progression::ActiveGenerationStationUpgrade>>& Upgrades() const {
        return stationUpgrades;
    }
    bool IsMaxLevel() const { return isMaxLevel; }

    bool TryUpgradeProcessingTime(int32_t seatIndex) override {
        return StudentStationStateBase::TryUpgradeProcessingTime(this->FullData()->ProcessingTimeUpgrade(),
                                                                 this->GetProcessingTimeUpgradeLevel(seatIndex) + 1,
                                                                 seatIndex);
    }
    const Progression::ProcessingTimeUpgrade* GetProcessingTimeUpgrade(int32_t) const override {
        return &this->FullData()->ProcessingTimeUpgrade();
    }

protected:
    void RestoreProcessingTime(const SerializedStationState& record) override {
        StudentStationStateBase::RestoreProcessingTime(record, this->FullData()->ProcessingTimeUpgrade(), 0);
    }
    // Each saved track level, without events; a level above the track's is its last.
    void RestoreAdditionalState(const SerializedStationState& record) override {
        for (auto& track : stationUpgrades)
            if (const auto level =
                    this->SavedWhole(record, TrackKey(track->Index()), 0, track->LevelCount()))
                track->SetLevel(*level, false);
        isMaxLevel = AllTracksAtMax();
    }
    void SaveAdditionalState(SerializedStationState& record) override {
        for (const auto& track : stationUpgrades)
            record.Set(TrackKey(track->Index()), static_cast<float>(track->CurrentLevel()));
    }

    bool isMaxLevel = false;

private:
    static std::string TrackKey(int32_t index) { return "upgrade_" + std::to_string(index); }
    bool AllTracksAtMax() const {
        return std::all_of(stationUpgrades.begin(), stationUpgrades.end(), [](const auto& t) { return t->IsMax(); });
    }
    void OnLevelChanged() {
        upgradeLevelChanged.Raise();
        isMaxLevel = AllTracksAtMax();
        this->CheckIfStationCompleted();
    }

    std::vector<std::unique_ptr<Progression::ActiveGenerationStationUpgrade>> stationUpgrades;
    Engine::Core::Connections trackSubscriptions;
    Engine::Core::Event<> upgradeLevelChanged;
};

}  // namespace Game::Station::State
