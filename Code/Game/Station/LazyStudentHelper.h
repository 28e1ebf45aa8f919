#pragma once
// The lazy students: the classroom seats report who became lazy and who left a seat; the
// service keeps those lazy right now (oldest first), moves the camera from one to the next,
// slaps one awake, switches laziness on once the configured station is unlocked, and forces
// the first roll after that unlock (and any the save still owes) to come out lazy, holding it
// while a menu is open so the player meets the mechanic in play.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Framework/Core/BaseComponent.h"
#include "Framework/Core/DataAssetWithId.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Abstraction/IGameManager.h"
#include "Game/Abstraction/ILazyStudentHelper.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Abstraction/IUiManager.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Station/SlapController.h"

namespace Game::Station {

class LazyStudentHelper final : public Framework::Core::BaseComponent<Abstraction::ILazyStudentHelper>,
                                public Abstraction::ILazyStudentHelper,
                                public Abstraction::ISaveGameEntity {
public:
    static constexpr const char* SaveId = "LazyStudentHelper";

    template <class V>
    void Fields(V& v) {
        v("slap", slap)("unlockTargetStation", unlockTargetStation);
    }

    Engine::Core::Event<>& CountChanged() override { return countChanged; }
    void Focus() override;
    void SlapStudent(Abstraction::Student::IStudent* student, std::function<void()> callback) override;
    bool TryGetCurrentLazyStudent(Abstraction::Student::IStudent*& student) override;
    // Consumes one forced roll, unless a menu is open.
    bool IsStudentLazy() override;
    int32_t LazyStudentCount() const override { return static_cast<int32_t>(keys.size()); }
    bool IsLazyEnabled() const override { return isLazyEnabled; }
    SlapController* Slap() const { return slap; }

    void SaveState() override;
    void RestoreState() override;
    int32_t SaveStatePriority() const override { return 0; }

    uint32_t CertainLazyCounter() const { return certainLazyCounter; }
    bool IsLazy(const Abstraction::Student::IStudent* student) const;

protected:
    void OnCreated() override;
    void OnDestroyed() override { subscriptions.Clear(); }

private:
    void OnGameInitialized();
    void Add(Abstraction::Student::IStudent* student);
    void Remove(Abstraction::Student::IStudent* student);

    SlapController* slap = nullptr;
    Framework::Core::DataAssetWithId* unlockTargetStation = nullptr;
    // Student ids in the order they became lazy, with the students.
    std::vector<int32_t> keys;
    std::vector<std::pair<int32_t, Abstraction::Student::IStudent*>> lazyStudents;
    Abstraction::ICamera* cam = nullptr;
    Abstraction::Station::IStudentStationManager* studentStationManager = nullptr;
    Abstraction::ISaveGame* saveGame = nullptr;
    Abstraction::IUiManager* uiManager = nullptr;
    int32_t focusIndex = 0;
    uint32_t certainLazyCounter = 0;
    bool isLazyEnabled = false;
    Engine::Core::Event<> countChanged;
    Engine::Core::Connections subscriptions;
    Engine::Core::Connection unlockWait;
};

}  // namespace Game::Station
