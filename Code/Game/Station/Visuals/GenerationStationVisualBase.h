/*
 * Keeps the props of a generation room in step with its upgrade tracks. Initialize lets the
 * derived class fill the track list, settles whether track 0 is shown by seat props, sets the
 * first looks and subscribes to level changes; from then on a change arrives in LevelChanged and
 * reaches the props through SetPropsLevel. Bought seats feed seatProps and otherProps through
 * AddSeatProp, and SetPropsLevel reads both. Only LevelChanged asks for feedback, so the setup and
 * state refreshes here do not move the camera.
 */
#pragma once
// The picture of a generation room: every upgrade track is shown by props whose look follows
// the track's level. A track whose prop list is empty at index 0 is shown by the props carried
// on the seat pictures instead; those appear as seats are bought and may carry props of other
// tracks. A purchase shows the track's props with feedback (the upgrade outline follows the
// props' OnVisualChanged), focuses the camera on them and, at the track's first level, plays
// the upgrade sound.
#include <cstdint>
#include <map>
#include <vector>

#include "Framework/Abstraction/IAudioManager.h"
#include "Framework/Abstraction/ISoundClip.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Station/Progression/ActiveGenerationStationUpgrade.h"
#include "Game/Station/Visuals/GenerationStationPropVisual.h"
#include "Game/Station/Visuals/GenerationStationSeatPropVisual.h"
#include "Game/Station/Visuals/StudentStationVisual.h"

namespace Game::Station::Visuals {

// The props of one track.
struct UpgradeProps {
    std::vector<GenerationStationPropVisual*> props;

    template <class V>
    void Fields(V& v) {
        v("props", props);
    }
    const std::vector<GenerationStationPropVisual*>& Props() const { return props; }
};

template <class T>
class GenerationStationVisualBase : public StudentStationVisualBase<T> {
    using Base = StudentStationVisualBase<T>;

public:
    static constexpr float FocusZoom = 2;

    template <class V>
    void Fields(V& v) {
        Base::Fields(v);
        v("propVisuals", propVisuals)("upgradeSfx", upgradeSfx);
    }

    const std::vector<GenerationStationPropVisual*>& SeatProps() const { return seatProps; }
    const std::map<int32_t, std::vector<GenerationStationPropVisual*>>& OtherProps() const { return otherProps; }
    const std::vector<UpgradeProps>& PropVisuals() const { return propVisuals; }
    int32_t SeatPropsIndex() const { return seatPropsIndex; }
    const std::vector<Progression::ActiveGenerationStationUpgrade*>& Upgrades() const { return upgrades; }

protected:
    // Fills `upgrades` from the station's state.
    virtual void SetUpgrades() = 0;

    template <class S>
    void TakeUpgrades(const S& state) {
        upgrades.clear();
        // These are borrowed pointers: ownership stays with the state, so its tracks must outlive
        // their use here.
        for (const auto& track : state.Upgrades()) upgrades.push_back(track.get());
    }

    void OnDestroyed() override {
        // The handlers capture this, so they go before the base teardown.
        trackSubscriptions.Clear();
        Base::OnDestroyed();
    }

    void Initialize() override {
        cameraController = this->template Resolve<Abstraction::ICamera>();
        Base::Initialize();
        // UpdatePropsLevel walks the list filled here, so the order of these two calls matters.
        SetUpgrades();
        UpdatePropsLevel(true);
        audioManager = this->template Resolve<Framework::Abstraction::IAudioManager>();
    }

    void OnStateOnSeatUnlocked(int32_t count) override {
        Base::OnStateOnSeatUnlocked(count);
        // Several seats can share one picture: with a multiplier of 2, a count of 4 gives 4 / 2 -
        // 1 = 1, the second picture, while a count of 1 gives -1 and is dropped. The lower bound
        // of 1 keeps a zero multiplier from causing a division by zero.
        const int32_t index = count / std::max(this->seatMultiplier, 1) - 1;
        if (index < 0 || index >= static_cast<int32_t>(this->seatVisuals.size())) return;
        if (auto* prop = SeatProp(this->seatVisuals[static_cast<size_t>(index)])) {
            // A new seat starts at the level its track has already reached; without a seat track
            // this is level 0.
            prop->SetLevel(Level(seatPropsIndex), false);
            AddSeatProp(prop);
        }
    }

    void StateOnStateChanged() override {
        auto* state = this->State();
        // The seat lists are rebuilt only while no seat prop is known; otherProps is emptied first
        // so that carried props are not listed twice.
        if (seatPropsIndex >= 0 && seatProps.empty() && state) {
            otherProps.clear();
            const int32_t shown = state->UnlockedSeats() / std::max(this->seatMultiplier, 1);
            for (int32_t i = 0; i < shown && i < static_cast<int32_t>(this->seatVisuals.size()); ++i)
                if (auto* prop = SeatProp(this->seatVisuals[static_cast<size_t>(i)])) AddSeatProp(prop);
        }
        Base::StateOnStateChanged();
        // AddSeatProp sets the levels of carried props only, so the seat props gathered above get
        // theirs here.
        UpdatePropsLevel(false);
        if (seatPropsIndex >= 0) SetPropsLevel(seatPropsIndex, Level(seatPropsIndex), false);
    }

    std::vector<UpgradeProps> propVisuals;
    Framework::Abstraction::ISoundClip* upgradeSfx = nullptr;
    std::vector<GenerationStationPropVisual*> seatProps;
    std::map<int32_t, std::vector<GenerationStationPropVisual*>> otherProps;
    std::vector<Progression::ActiveGenerationStationUpgrade*> upgrades;
    // Stays -1 unless the first pass finds track 0 with an empty prop list; 0 is the only other
    // value set here.
    int32_t seatPropsIndex = -1;
    Abstraction::ICamera* cameraController = nullptr;
    Framework::Abstraction::IAudioManager* audioManager = nullptr;

private:
    // The prop a seat picture carries: its seat prop, else any generation prop on it.
    static GenerationStationPropVisual* SeatProp(StudentSeatVisual* seat) {
        if (!seat) return nullptr;
        // The seat prop class derives from the plain one, so it is looked for first; the plain
        // search alone could return a different prop.
        if (auto* prop = seat->Object().template GetComponentInChildren<GenerationStationSeatPropVisual>(true))
            return prop;
        return seat->Object().template GetComponentInChildren<GenerationStationPropVisual>(true);
    }

    int32_t Level(int32_t index) const {
        // Unknown tracks count as level 0, the absent look.
        if (index < 0 || index >= static_cast<int32_t>(upgrades.size()) || !upgrades[static_cast<size_t>(index)])
            return 0;
        return upgrades[static_cast<size_t>(index)]->CurrentLevel();
    }

    void UpdatePropsLevel(bool firstTime) {
        for (size_t i = 0; i < upgrades.size(); ++i) {
            auto* track = upgrades[i];
            if (!track) continue;
            // Decided before SetPropsLevel runs for this track, since that call picks its list by
            // seatPropsIndex.
            if (firstTime && i == 0 && !propVisuals.empty() && propVisuals[0].props.empty()) seatPropsIndex = 0;
            SetPropsLevel(static_cast<int32_t>(i), track->CurrentLevel(), false);
            // Only the first pass subscribes; subscribing on later passes would make one level
            // change run the handler several times.
            if (firstTime)
                trackSubscriptions += track->LevelChanged().Connect(
                    [this](Progression::ActiveGenerationStationUpgrade* t) { LevelChanged(t); });
        }
    }

    void SetPropsLevel(int32_t index, int32_t level, bool feedback) {
        if (index < 0 || index >= static_cast<int32_t>(propVisuals.size())) return;
        const auto& props = index == seatPropsIndex ? seatProps : propVisuals[static_cast<size_t>(index)].props;
        for (auto* prop : props)
            if (prop) prop->SetLevel(level, feedback);
        const auto carried = otherProps.find(index);
        if (carried != otherProps.end())
            for (auto* prop : carried->second)
                if (prop) prop->SetLevel(level, feedback);
        if (!feedback || !cameraController) return;
        // A track with no prop at all moves no camera (rather than to the world's origin).
        GenerationStationPropVisual* first = !props.empty() ? props.front() : nullptr;
        // A null or missing first prop falls back to the first carried one.
        if (!first && carried != otherProps.end() && !carried->second.empty()) first = carried->second.front();
        if (!first) return;
        const auto at = first->GetTransform().Position();
        cameraController->Focus({at.x, at.y - 1, at.z}, FocusZoom, false);
    }

    void LevelChanged(Progression::ActiveGenerationStationUpgrade* track) {
        if (!track) return;
        if (track->CurrentLevel() == 1 && audioManager && upgradeSfx) audioManager->PlaySfx(upgradeSfx);
        // The track's own index picks the props here, while UpdatePropsLevel uses its position in
        // the list, so the two must agree.
        SetPropsLevel(track->Index(), track->CurrentLevel(), true);
    }

    void AddSeatProp(GenerationStationPropVisual* prop) {
        seatProps.push_back(prop);
        for (const auto& config : prop->PropVisualConfigs()) {
            // This creates the entry even if the config's props are all null, so SetPropsLevel has
            // to test for an empty list before taking its front.
            auto& list = otherProps[config.Index()];
            for (auto* carried : config.PropVisuals()) {
                if (!carried) continue;
                list.push_back(carried);
                carried->SetLevel(Level(config.Index()), false);
            }
        }
    }

    Engine::Core::Connections trackSubscriptions;
};

}  // namespace Game::Station::Visuals
