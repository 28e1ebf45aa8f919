#pragma once
// The student types, one per definition in rank order: maps a rank to its type, forwards the
// types' unlock and reward events, knows whether the student-type feature is unlocked (the
// station of classRequirement is), and saves the types' counters.
#include <memory>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Framework/Core/BaseComponent.h"
#include "Framework/Core/DataAssetWithId.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Abstraction/Student/IStudentTypeManager.h"
#include "Game/Student/StudentType.h"
#include "Game/Student/StudentTypeData.h"

namespace Game::Student {

class StudentTypeManager final : public Framework::Core::BaseComponent<Abstraction::Student::IStudentTypeManager>,
                                 public Abstraction::Student::IStudentTypeManager,
                                 public Abstraction::ISaveGameEntity {
public:
    static constexpr const char* SaveId = "StudentTypeManager";

    StudentTypeManager();
    ~StudentTypeManager() override;

    template <class V>
    void Fields(V& v) {
        v.Required("studentTypeDatabase", studentTypeDatabase);
        v("classRequirement", classRequirement);
    }

    void SaveState() override;
    void RestoreState() override;
    int32_t SaveStatePriority() const override { return 11; }

    Engine::Core::Event<>& Unlocked() override { return unlockedEvent; }
    Engine::Core::Event<Abstraction::Student::IStudentType*>& TypeUnlocked() override { return typeUnlocked; }
    Engine::Core::Event<>& RewardAvailable() override { return rewardAvailable; }
    Engine::Core::Event<Abstraction::Student::IStudentType*, int32_t>& RewardClaimed() override {
        return rewardClaimed;
    }
    // A negative rank gives the first type; a rank between two types the lower one; a rank
    // beyond the last type's the last one; none without types.
    Abstraction::Student::IStudentType* GetStudentType(int32_t studentRank) override;
    const std::vector<Abstraction::Student::IStudentType*>& AllTypes() const override { return allTypes; }
    bool IsRewardAvailable() const override { return isRewardAvailable; }
    bool IsUnlocked() const override { return isUnlocked; }

    const StudentTypeDatabase& Database() const { return studentTypeDatabase; }
    StudentType* TypeAt(size_t index) const { return studentTypes[index].get(); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void CheckIfUnlocked();

    StudentTypeDatabase studentTypeDatabase;
    Framework::Core::DataAssetWithId* classRequirement = nullptr;

    std::vector<std::unique_ptr<StudentType>> studentTypes;
    std::vector<Abstraction::Student::IStudentType*> allTypes;
    bool isUnlocked = false;
    bool isRewardAvailable = false;
    Abstraction::Station::IStudentStationManager* stationManager = nullptr;
    Abstraction::ISaveGame* saveGame = nullptr;
    Engine::Core::Connections subscriptions;
    Engine::Core::Connection stationUnlockWait;

    Engine::Core::Event<> unlockedEvent;
    Engine::Core::Event<Abstraction::Student::IStudentType*> typeUnlocked;
    Engine::Core::Event<> rewardAvailable;
    Engine::Core::Event<Abstraction::Student::IStudentType*, int32_t> rewardClaimed;
};

}  // namespace Game::Student
