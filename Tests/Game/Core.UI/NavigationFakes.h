/*
 * Lets tests drive navigation buttons through plain fields instead of running game systems. A test
 * sets a field and then raises the matching public event itself, since nothing here raises one; a
 * button that hears it reads the new state back through the interface. The service fakes are
 * components and can be placed in a scene, while the free crates and the active mission are plain
 * objects held by value inside the store and the mission manager. Calls a button is expected to
 * make are counted or listed, and most others do nothing or answer with a fixed value.
 */
#pragma once
// Stand-ins for the services the bottom bar's tabs and the side buttons follow: each holds the
// state a test sets, raises the events a test fires, and records the calls the buttons make.
#include <cstdint>
#include <string>
#include <vector>

#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IAcademyUpgradeManager.h"
#include "Game/Abstraction/IBiscuitBooth.h"
#include "Game/Abstraction/ICupHut.h"
#include "Game/Abstraction/IDoggyBank.h"
#include "Game/Abstraction/IFreeCrateManager.h"
#include "Game/Abstraction/IGoldFrenzy.h"
#include "Game/Abstraction/ILazyStudentHelper.h"
#include "Game/Abstraction/IPoopManager.h"
#include "Game/Abstraction/IRuruzuGiftManager.h"
#include "Game/Abstraction/IStoreManager.h"
#include "Game/Abstraction/ITimeLimitedEventsManager.h"
#include "Game/Abstraction/IUiCallToActionItem.h"
#include "Game/Abstraction/IUiCallToActionManager.h"
#include "Game/Abstraction/Missions/IActiveMission.h"
#include "Game/Abstraction/Missions/IMissionManager.h"
#include "Game/Abstraction/Student/IStudentTypeManager.h"
#include "ShellAdFakes.h"

namespace NavigationTest {

namespace A = Game::Abstraction;
// Shortens the event members below. The interfaces return events by reference, so a button's
// subscription and a test's Raise meet on the same member.
template <class... T>
using Ev = Engine::Core::Event<T...>;

// Not a component: the store fake owns one and hands it out. hasFree is independent of the fixed
// counts, so setting it does not change CratesOpened or CratesPerDay.
class FakeFreeCrates final : public A::IFreeCrateManager {
public:
    bool hasFree = false;
    Ev<> deliver;
    Ev<>& DeliverCrate() override { return deliver; }
    uint16_t CratesPerDay() const override { return 1; }
    uint16_t CratesOpened() const override { return 0; }
    bool AlwaysFree() const override { return false; }
    bool HasFreeCrates() const override { return hasFree; }
    A::Ads::IRewardAd* RewardAd() const override { return nullptr; }
};

// Starts uninitialised. To play a store becoming ready, a test sets initialized and then raises
// initChanged; raising alone would leave Initialized() answering false.
class FakeStore final : public Framework::Core::BaseComponent<A::IStoreManager>, public A::IStoreManager {
public:
    bool initialized = false;
    FakeFreeCrates crates;
    Ev<A::IStorePurchase*> success;
    Ev<const std::string&, const std::string&> failed;
    Ev<A::IStoreCoupon*> coupon;
    Ev<> discount, initChanged;
    Ev<A::IStorePurchase*>& PurchaseSuccess() override { return success; }
    Ev<const std::string&, const std::string&>& PurchaseFailed() override { return failed; }
    Ev<A::IStoreCoupon*>& CouponStateChanged() override { return coupon; }
    Ev<>& DiscountStateChanged() override { return discount; }
    Ev<>& InitializationStateChanged() override { return initChanged; }
    // The co_return makes this a coroutine that ends without doing anything. In particular it does
    // not set initialized.
    Engine::Core::Routine Initialize() override { co_return; }
    void BuyItem(const std::string&, const std::string&) override {}
    // The out parameter is cleared as well as false returned, so a caller that ignores the result
    // finds null and not a stale pointer.
    bool TryGetStoreItem(const std::string&, A::IStoreItem*& item) override {
        item = nullptr;
        return false;
    }
    void OpenStoreUI(const std::string&, const Engine::Core::AnyObject&) override {}
    // The getter is const but the interface hands out a mutable pointer, hence the cast. It is
    // well defined as long as the store object itself is not const, and the pointer lives only as
    // long as the store.
    A::IFreeCrateManager* FreeCrateManager() const override { return const_cast<FakeFreeCrates*>(&crates); }
    bool Initialized() const override { return initialized; }
    int32_t MaxDiscount() const override { return 0; }
};

// Being unlocked and having a reward are two separate flags, each with its own event, so a test
// can raise one without touching the other.
class FakeStudentTypes final : public Framework::Core::BaseComponent<A::Student::IStudentTypeManager>,
                               public A::Student::IStudentTypeManager {
public:
    bool unlocked = false, reward = false;
    Ev<> unlockedEvent, rewardAvailable;
    Ev<A::Student::IStudentType*> typeUnlocked;
    Ev<A::Student::IStudentType*, int32_t> rewardClaimed;
    // Kept as a member because AllTypes returns a reference, which must stay valid after the call.
    std::vector<A::Student::IStudentType*> none;
    Ev<>& Unlocked() override { return unlockedEvent; }
    Ev<A::Student::IStudentType*>& TypeUnlocked() override { return typeUnlocked; }
    Ev<>& RewardAvailable() override { return rewardAvailable; }
    Ev<A::Student::IStudentType*, int32_t>& RewardClaimed() override { return rewardClaimed; }
    A::Student::IStudentType* GetStudentType(int32_t) override { return nullptr; }
    const std::vector<A::Student::IStudentType*>& AllTypes() const override { return none; }
    bool IsRewardAvailable() const override { return reward; }
    bool IsUnlocked() const override { return unlocked; }
};

// Two similar names differ in kind: CanBuyUpgrade returns the event, IsCanBuyUpgrade the current
// state. Set canBuy before raising canBuyEvent, or listeners read the old answer.
class FakeUpgrades final : public Framework::Core::BaseComponent<A::IAcademyUpgradeManager>,
                           public A::IAcademyUpgradeManager {
public:
    bool canBuy = false;
    Ev<const std::string&, int32_t> levelUp;
    Ev<> canBuyEvent;
    Ev<const std::string&, int32_t>& LevelUp() override { return levelUp; }
    Ev<>& CanBuyUpgrade() override { return canBuyEvent; }
    // No upgrade is ever found, and the out parameter is cleared to match.
    bool TryGetUpgradeModification(const Framework::Abstraction::IIdentifier&, A::IStatModification*& m) override {
        m = nullptr;
        return false;
    }
    bool IsCanBuyUpgrade() const override { return canBuy; }
};

// Focus answers true once the camera stands on the booth, which the first Focus brings about.
class FakeBooth final : public Framework::Core::BaseComponent<A::IBiscuitBooth>, public A::IBiscuitBooth {
public:
    // Presetting both flags to true makes the very first Focus succeed, as if the camera were
    // already there.
    bool unlocked = false, cameraOnBooth = false;
    int focusCalls = 0;
    Ev<uint16_t> claimed;
    Ev<uint16_t, bool> added;
    Ev<float> routine;
    Ev<> unlockedEvent;
    Ev<uint16_t>& BiscuitsClaimed() override { return claimed; }
    Ev<uint16_t, bool>& BoxesAdded() override { return added; }
    Ev<float>& BoxRoutineStarted() override { return routine; }
    Ev<>& Unlocked() override { return unlockedEvent; }
    void ClaimBoxes() override {}
    void AddBiscuitModification(A::IStatModification*) override {}
    void SetBiscuitBoothPosition(Engine::Core::Vec3) override {}
    // With unlocked set, the first call returns false but puts the camera on the booth, and the
    // second returns true. A locked booth returns false however often it is called. The counter
    // goes up before either return, so failed attempts are counted too.
    bool Focus() override {
        ++focusCalls;
        if (unlocked && cameraOnBooth) return true;
        // Copies unlocked instead of storing true, so focusing a locked booth also clears a camera
        // flag left over from before.
        cameraOnBooth = unlocked;
        return false;
    }
    void ActivateBoothRoutine(float) override {}
    uint16_t BiscuitsPerBox() const override { return 1; }
    A::IResource* BiscuitResource() const override { return nullptr; }
    bool IsUnlocked() const override { return unlocked; }
};

// Focus changes no state, so availability stays as the test set it and must be followed by raising
// availability.
class FakeCupHut final : public Framework::Core::BaseComponent<A::ICupHut>, public A::ICupHut {
public:
    bool available = false;
    // Keeps the source strings in call order, so a test can check who asked for the focus as well
    // as how often.
    std::vector<std::string> focused;
    Ev<const std::string&> started;
    Ev<> countdown, availability;
    Ev<int32_t> selected;
    std::vector<A::RandomItem<A::IResource*, uint64_t>> rewards;
    void Focus(const std::string& source) override { focused.push_back(source); }
    void AddRewardModification(A::IStatModification*) override {}
    void ResetTimer() override {}
    Ev<const std::string&>& GameStarted() override { return started; }
    Ev<>& CountdownFinished() override { return countdown; }
    Ev<>& CupHutAvailabilityChanged() override { return availability; }
    Ev<int32_t>& CupSelected() override { return selected; }
    const std::vector<A::RandomItem<A::IResource*, uint64_t>>& CurrentRewards() const override { return rewards; }
    Engine::Core::DateTime NextGameTime() const override { return {}; }
    bool IsAvailable() const override { return available; }
};

// Nothing ties stored to capacity: a test sets stored to 100 for a full bank, and larger values
// are returned unchanged. AddToDoggyBank and BreakDoggyBank leave the balance alone.
class FakeDoggyBank final : public Framework::Core::BaseComponent<A::IDoggyBank>, public A::IDoggyBank {
public:
    uint64_t stored = 0, capacity = 100;
    Ev<uint64_t> broken;
    // Carries an amount and a string chosen by the test. Raising it does not update stored, so set
    // both when a listener may read StoredGems.
    Ev<uint64_t, const std::string&> balance;
    Ev<uint64_t>& DoggyBankBroken() override { return broken; }
    Ev<uint64_t, const std::string&>& BalanceChanged() override { return balance; }
    void Initialize() override {}
    void BreakDoggyBank() override {}
    void AddToDoggyBank(uint64_t, const std::string&) override {}
    uint64_t GetGemValueForPurchase(A::IStoreItem*) override { return 0; }
    uint64_t Capacity() const override { return capacity; }
    uint16_t CurrentLevel() const override { return 1; }
    bool IsMaxLevel() const override { return false; }
    uint16_t CurrentSubLevel() const override { return 0; }
    uint64_t StoredGems() const override { return stored; }
    A::IStoreItem* DoggyBankStoreItem() const override { return nullptr; }
};

// The events carry no payload, so a listener learns what changed from State and
// StartRemainingTime. Set state and startRemaining before raising.
class FakeEvents final : public Framework::Core::BaseComponent<A::ITimeLimitedEventsManager>,
                         public A::ITimeLimitedEventsManager {
public:
    A::TimeLimitedEventState state = A::TimeLimitedEventState::None;
    Engine::Core::TimeSpan startRemaining;
    Ev<> stateChanged, selected, eventRemaining, startRemainingChanged;
    Ev<>& StateChanged() override { return stateChanged; }
    Ev<>& SelectedIndexChanged() override { return selected; }
    Ev<>& EventRemainingTimeChanged() override { return eventRemaining; }
    Ev<>& StartRemainingTimeChanged() override { return startRemainingChanged; }
    // Has no effect: SelectedIndex goes on answering 0 whatever is selected.
    void SelectIndex(int32_t) override {}
    void StartEvent() override {}
    void ClaimReward() override {}
    A::TimeLimitedEventState State() const override { return state; }
    int32_t SelectedIndex() const override { return 0; }
    Engine::Core::TimeSpan EventRemainingTime() const override { return {}; }
    Engine::Core::TimeSpan StartRemainingTime() const override { return startRemaining; }
    Engine::Core::DateTime TargetDate() const override { return {}; }
};

// started, canActivate and remaining are independent of each other. A running frenzy needs started
// and remaining set together, because remaining does not count down and EndTime stays at its
// default.
class FakeGoldFrenzy final : public Framework::Core::BaseComponent<A::IGoldFrenzy>, public A::IGoldFrenzy {
public:
    bool started = false, canActivate = false;
    int32_t remaining = 0;
    // The flag in this event is separate from the started field, and raising it leaves IsStarted
    // unchanged.
    Ev<bool> startedEvent;
    Ev<> updated, ended, duration, rewardAvailable, rewardClaimed, availability;
    Ev<bool>& Started() override { return startedEvent; }
    Ev<>& Updated() override { return updated; }
    Ev<>& Ended() override { return ended; }
    Ev<>& DurationChanged() override { return duration; }
    Ev<>& RewardAvailable() override { return rewardAvailable; }
    Ev<>& RewardClaimed() override { return rewardClaimed; }
    Ev<>& AvailabilityChanged() override { return availability; }
    void ActivateGoldFrenzy() override {}
    void ClaimGemReward() override {}
    uint64_t GemReward() const override { return 0; }
    Engine::Core::DateTime EndTime() const override { return {}; }
    bool IsStarted() const override { return started; }
    uint16_t RewardProgression() const override { return 0; }
    // One and not zero, so that progress computed as progression over target is 0 / 1 and does not
    // divide by zero.
    uint16_t RewardTarget() const override { return 1; }
    bool IsRewardAvailable() const override { return false; }
    bool CanActivateGoldFrenzy() const override { return canActivate; }
    int32_t RemainingSeconds() const override { return remaining; }
    A::Ads::IRewardAd* RewardAd() const override { return nullptr; }
};

// One count feeds both the number and the yes-or-no answer, so a test sets count and raises
// countChanged.
class FakeLazyHelper final : public Framework::Core::BaseComponent<A::ILazyStudentHelper>,
                             public A::ILazyStudentHelper {
public:
    int32_t count = 0;
    int focusCalls = 0;
    Ev<> countChanged;
    Ev<>& CountChanged() override { return countChanged; }
    void Focus() override { ++focusCalls; }
    // The callback is dropped without being called, so code that waits for it will not continue
    // under this fake.
    void SlapStudent(A::Student::IStudent*, std::function<void()>) override {}
    // Reports no current student even when count is above zero; the count alone does not supply an
    // object to work with.
    bool TryGetCurrentLazyStudent(A::Student::IStudent*& s) override {
        s = nullptr;
        return false;
    }
    // Derived from count so the two cannot disagree: 0 gives false, 1 or more gives true.
    bool IsStudentLazy() override { return count > 0; }
    int32_t LazyStudentCount() const override { return count; }
    bool IsLazyEnabled() const override { return true; }
};

// Counts Focus calls and leaves the rest to the test. Cleaning or spawning does not alter count,
// so a change is played by setting it and raising countChanged.
class FakePoop final : public Framework::Core::BaseComponent<A::IPoopManager>, public A::IPoopManager {
public:
    int32_t count = 0;
    // Answers both HaveVodizadezar and IsVodizadezarStationUnlocked, so a station that is unlocked
    // without its robot cannot be set up here.
    bool robot = false;
    int focusCalls = 0;
    Ev<> countChanged, robotChanged, stationUnlocked;
    Ev<Engine::Core::Vec3> cleaned;
    Ev<>& PoopCountChanged() override { return countChanged; }
    Ev<Engine::Core::Vec3>& PoopCleaned() override { return cleaned; }
    Ev<>& VodizadezarStateChanged() override { return robotChanged; }
    Ev<>& VodizadezarStationUnlocked() override { return stationUnlocked; }
    bool ValidatePosition(Engine::Core::Vec3Int) override { return true; }
    void Focus() override { ++focusCalls; }
    void SpawnPoop(const A::MapCell&, float, A::PoopType, bool) override {}
    int32_t PoopCount() const override { return count; }
    bool HaveVodizadezar() const override { return robot; }
    bool IsVodizadezarStationUnlocked() const override { return robot; }
    uint32_t PoopsCreated() const override { return 0; }
    uint32_t PoopsCleaned() const override { return 0; }
};

// A gift can be available while its resource list is empty, because available and none are
// unrelated.
class FakeGift final : public Framework::Core::BaseComponent<A::IRuruzuGiftManager>, public A::IRuruzuGiftManager {
public:
    bool available = false;
    std::vector<A::IResourceValue*> none;
    Ev<> stateChanged;
    Ev<>& StateChanged() override { return stateChanged; }
    void LoadGift(const std::vector<A::IResourceValue*>&) override {}
    // Leaves available as it is; a test that plays a claim clears the flag and raises
    // stateChanged.
    void ClaimGift() override {}
    bool GiftAvailable() const override { return available; }
    const std::vector<A::IResourceValue*>& CurrentResources() const override { return none; }
};

// The ad service is the shell's shared stand-in.
using FakeAds = ShellParts::FakeAdManager;

// Owned by the missions fake below. Setting completed does not raise completedEvent, so a test
// does both where a listener waits for the event.
class FakeActiveMission final : public A::Missions::IActiveMission {
public:
    uint32_t index = 0;
    bool completed = false;
    // Backs three getters that return references, so it has to be a member, and the mission text,
    // goal name and progress suffix are the same string.
    std::string text;
    Ev<A::Missions::IMission*> completedEvent;
    Ev<A::Missions::IMission*>& Completed() override { return completedEvent; }
    void Initialize() override {}
    std::string SaveState() override { return {}; }
    void RestoreState(const std::string&) override {}
    A::Missions::IMission* MissionData() const override { return nullptr; }
    bool IsCompleted() const override { return completed; }
    A::Missions::ObjectiveProgression Progression() const override { return {}; }
    uint32_t Index() const override { return index; }
    // Writes the field that tests also set directly, so the latest write from either side wins.
    void SetIndex(uint32_t i) override { index = i; }
    const std::string& MissionText() const override { return text; }
    const std::string& GoalName() const override { return text; }
    const std::string& ProgressionBarTextSuffix() const override { return text; }
};

// The active mission is `mission` unless a test sets `noMission` (every mission claimed).
class FakeMissions final : public Framework::Core::BaseComponent<A::Missions::IMissionManager>,
                           public A::Missions::IMissionManager {
public:
    // One object serves for every active mission, so the pointer stays the same from one mission
    // to the next. Moving on is played by changing index, text or completed and then raising
    // stateChanged.
    FakeActiveMission mission;
    bool noMission = false;
    Ev<> stateChanged;
    Ev<A::Missions::IMission*, uint32_t> claimed;
    Ev<>& ActiveMissionStateChanged() override { return stateChanged; }
    Ev<A::Missions::IMission*, uint32_t>& MissionClaimed() override { return claimed; }
    // Records nothing and does not mark the mission completed.
    void CompleteActiveMission() override {}
    void GoToMission() override {}
    A::Missions::IActiveMission* ActiveMission() const override {
        // The cast takes away the const that this const getter puts on the member. Null here is an
        // ordinary answer, so callers have to check for it before reading the mission.
        return noMission ? nullptr : const_cast<FakeActiveMission*>(&mission);
    }
    A::Ads::IRewardAd* RewardAd() const override { return nullptr; }
};

}  // namespace NavigationTest
