/*
 * Builds the run-time types from their definitions, relays their events and keeps two flags of its
 * own: feature unlocked and reward waiting. studentTypes owns the objects, and allTypes points at
 * the same ones in the same order. OnCreated has to run before a save or restore, since it creates
 * the types and finds the save service. The unlocked flag is set once and not cleared; it is
 * tested after a restore and when a type with rewards unlocks.
 */
#include "Game/Student/StudentTypeManager.h"

#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IRewardValue.h"
#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Abstraction/Student/IStudentManager.h"
#include "Engine/Storage/JsonRecord.h"
#include "Game/Student/StudentTypeManagerState.h"

namespace Game::Student {

using Abstraction::Student::IStudentType;

StudentTypeManager::StudentTypeManager() = default;
StudentTypeManager::~StudentTypeManager() = default;

void StudentTypeManager::OnCreated() {
    stationManager = Resolve<Abstraction::Station::IStudentStationManager>();
    auto* rewardValue = Resolve<Abstraction::IRewardValue>();
    auto* bank = Resolve<Abstraction::IBank>();
    auto* studentManager = Resolve<Abstraction::Student::IStudentManager>();
    const auto& definitions = studentTypeDatabase.AllData();
    for (size_t i = 0; i < definitions.size(); ++i) {
        if (!definitions[i]) continue;
        std::optional<int32_t> ceiling;
        // Definitions at ranks 0, 5 and 10 get the ceilings 5, 10 and none.
        if (i + 1 < definitions.size() && definitions[i + 1]) ceiling = definitions[i + 1]->Rank();
        auto type =
            std::make_unique<StudentType>(*definitions[i], stationManager, rewardValue, bank, studentManager, ceiling);
        StudentType* t = type.get();
        // Types without rewards are not connected, so their unlocking neither raises TypeUnlocked
        // nor triggers the feature check.
        if (t->HaveRewards()) {
            subscriptions += t->Unlocked().Connect([this](IStudentType* unlockedType) {
                CheckIfUnlocked();
                typeUnlocked.Raise(unlockedType);
            });
            subscriptions += t->RewardAvailable().Connect([this] {
                isRewardAvailable = true;
                rewardAvailable.Raise();
            });
            subscriptions += t->RewardClaimed().Connect([this](IStudentType* claimedType, int32_t index) {
                // Another type may still have a reward waiting, so the flag is rebuilt from all of
                // them; the claimed type has already updated its own.
                isRewardAvailable = false;
                for (auto* any : allTypes) isRewardAvailable = isRewardAvailable || any->IsRewardAvailable();
                rewardClaimed.Raise(claimedType, index);
            });
        }
        allTypes.push_back(t);
        // Moving the unique_ptr leaves the object where it is, so the pointer in allTypes stays
        // valid.
        studentTypes.push_back(std::move(type));
    }
    saveGame = Resolve<Abstraction::ISaveGame>();
}

void StudentTypeManager::OnDestroyed() {
    subscriptions.Clear();
    stationUnlockWait.Disconnect();
}

IStudentType* StudentTypeManager::GetStudentType(int32_t studentRank) {
    if (allTypes.empty()) return nullptr;
    if (studentRank < 0) return allTypes.front();
    // Relies on ascending ranks. With 0, 5 and 10, rank 7 passes 0 and 5, stops at 10 and gives
    // the type before it, 5.
    for (size_t i = 0; i < allTypes.size(); ++i) {
        if (allTypes[i]->Rank() == studentRank) return allTypes[i];
        if (allTypes[i]->Rank() > studentRank) return i == 0 ? allTypes.front() : allTypes[i - 1];
    }
    return allTypes.back();
}

void StudentTypeManager::CheckIfUnlocked() {
    // Without a classRequirement the feature stays locked, as no other function sets isUnlocked.
    if (isUnlocked || !classRequirement || !stationManager) return;
    Abstraction::Station::IStudentStation* station = nullptr;
    if (!stationManager->TryGetStation(classRequirement->Identifier(), station) || !station || !station->State())
        return;
    auto* state = station->State();
    if (state->IsUnlocked()) {
        isUnlocked = true;
        unlockedEvent.Raise();
        return;
    }
    // This runs at every forwarded unlock, so a wait already in place is kept.
    if (stationUnlockWait.Connected()) return;
    stationUnlockWait = state->StationUnlocked().Connect([this](Abstraction::Station::IStudentStationState*) {
        stationUnlockWait.Disconnect();
        // A later direct check may have unlocked the feature while this wait was still connected;
        // Unlocked must not be raised twice.
        if (isUnlocked) return;
        isUnlocked = true;
        unlockedEvent.Raise();
    });
}

void StudentTypeManager::SaveState() {
    if (!saveGame) return;
    StudentTypeManagerState record;
    for (const auto& t : studentTypes) {
        SerializedStudentType& s = record.studentTypes.emplace_back();
        // Records are matched by identifier hash, not by position, so reordering the definitions
        // keeps each type's progress.
        s.hash = t->Data().Identifier().Hash();
        s.xp = t->Xp();
        s.level = t->Level();
        s.counter = t->Graduates();
        s.claimedRewards = t->RewardsClaimed();
    }
    saveGame->SaveState(SaveId, record);
}

void StudentTypeManager::RestoreState() {
    StudentTypeManagerState record;
    if (saveGame && saveGame->RestoreState(SaveId, record)) {
        for (const auto& saved : record.studentTypes)
            for (const auto& t : studentTypes)
                if (t->Data().Identifier().Hash() == saved.hash) {
                    t->LoadData(saved.level, saved.counter, saved.xp, saved.claimedRewards);
                    break;
                }
    }
    // Runs even when there is no save: the unlocked flag isn't written by SaveState but derived
    // again from the station.
    CheckIfUnlocked();
}

}  // namespace Game::Student
