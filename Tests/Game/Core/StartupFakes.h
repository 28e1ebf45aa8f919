/*
 * Gives start-up tests a world they can steer: components with public knobs such as frame counts
 * and failure flags, one journal reached through the current application, and a loader that turns
 * JSON texts into scenes. A test builds SceneTexts first, because its constructor registers the
 * component names the texts use, then adopts a scene, finds the fakes in it, sets their knobs and
 * steps frames. The waits inside the fakes are counted in frames, so each step moves them on and
 * the journal shows how the calls interleave. The fakes also touch each other: a finished load can
 * change the player id that the platform fake reports.
 */
#pragma once
// Small stand-ins for the services the start-up, the game manager, the ads, the analytics and
// the store use but that other parts of the game provide. Each writes what it is asked to do
// into the application's journal, so tests can check the order of calls. They are registered
// under "Fake..." names for the scene texts of the tests. Those of contracts other game tests
// fake too build on the shared fakes.
#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Framework/Abstraction/IAnalytics.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IAppUpdateManager.h"
#include "Game/Abstraction/IClickableManager.h"
#include "Game/Abstraction/IIdleTimeManager.h"
#include "Game/Abstraction/IOnlineServicesManager.h"
#include "Game/Abstraction/IPlatformSdk.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/RegisterTypes.h"
#include "Game/Support/FakeAudioManager.h"
#include "Game/Support/FakeBank.h"
#include "Game/Support/FakeDateManager.h"
#include "Game/Support/FakeDoggyBank.h"
#include "Game/Support/FakeSaveGame.h"
#include "Game/Support/FakeStationManager.h"
#include "Game/Support/FakeUiManager.h"

namespace StartupTests {

using Engine::Core::Application;
using Engine::Core::Routine;

// What the fakes were asked to do, in order.
struct Journal {
    // No method here clears the lines, so a test that compares the whole list sees everything
    // written since the journal was made, including what happened while a scene was loading.
    std::vector<std::string> lines;
    // Looked up through the current application on every call, so an Application must exist before
    // a fake writes its first line or a test reads the journal.
    static Journal& Get() { return Application::Current().Global<Journal>(); }
    static void Add(std::string line) { Get().lines.push_back(std::move(line)); }
    static const std::vector<std::string>& Lines() { return Get().lines; }
    // Compares whole lines, arguments included: "save.Initialize" does not match a recorded
    // "save.Initialize 'u1'".
    static bool Has(const std::string& line) {
        const auto& l = Get().lines;
        return std::find(l.begin(), l.end(), line) != l.end();
    }
    // Counts exact matches like Has, so a step that must run once can be checked even when other
    // lines lie between its repeats.
    static size_t Count(const std::string& line) {
        const auto& l = Get().lines;
        return static_cast<size_t>(std::count(l.begin(), l.end(), line));
    }
};

// Zero or a negative count ends the routine without waiting for a frame, which lets a fake finish
// its work with no delay.
inline Routine WaitFrames(int frames) {
    for (int i = 0; i < frames; ++i) co_await Engine::Core::NextFrame{};
}

// The save service: records by id in memory; RestoreAllState restores every persistent
// component of the scene in ascending priority, as the real one does.
class FakeSaveGame final : public GameTestSupport::FakeSaveGame {
public:
    // A signed-in player's id, known once the load has finished.
    std::string userIdAfterLoad;
    // When null, Load resolves the scene's IPlatformSdk instead; set it only to point the load at
    // a particular account.
    Game::Abstraction::IPlatformSdk* platform = nullptr;
    // Frames between the "save.LoadGame" line and the moment the loaded id is handed to the
    // platform fake.
    int loadFrames = 1;
    // The callers that hold saving paused at the moment; empty means nobody does.
    std::vector<std::string> holders;

    using GameTestSupport::FakeSaveGame::SaveGame;
    // The quotes keep an empty id visible in the journal, as in "save.Initialize ''".
    void Initialize(const std::string& userId) override { Journal::Add("save.Initialize '" + userId + "'"); }
    // The shared fake does its own recording first, then the journal line follows. std::to_string
    // prints six decimals, so a delay of 0.5 is journalled as "save.SaveGame 0.500000", and a test
    // must expect that form.
    void SaveGame(float delay) override {
        GameTestSupport::FakeSaveGame::SaveGame(delay);
        Journal::Add("save.SaveGame " + std::to_string(delay));
    }
    Routine LoadGame() override { return Load(); }
    // The journal line comes before the restoring, so lines that components write from
    // RestoreState follow it.
    void RestoreAllState() override {
        Journal::Add("save.RestoreAllState");
        std::vector<Game::Abstraction::ISaveGameEntity*> entities;
        GetScene().FindAll(entities);
        // The sort is stable, so components of equal priority keep the order in which FindAll
        // returned them and the restore order does not vary between runs. With priorities 5, 1, 5
        // the second component goes first, then the first, then the third.
        std::stable_sort(entities.begin(), entities.end(),
                         [](auto* a, auto* b) { return a->SaveStatePriority() < b->SaveStatePriority(); });
        for (auto* e : entities) e->RestoreState();
    }
    // Writes every persistent component's record now.
    void SaveAll() {
        // Saves in the order FindAll gives, without looking at priorities, and leaves no journal
        // line of its own.
        std::vector<Game::Abstraction::ISaveGameEntity*> entities;
        GetScene().FindAll(entities);
        for (auto* e : entities) e->SaveState();
    }
    // Pausing adds the caller each time, but std::erase removes all its entries at once. A caller
    // that pauses twice and resumes once therefore no longer holds the pause, while other callers
    // still do.
    void PauseSaveGame(bool isPaused, const std::string& caller) override {
        Journal::Add(std::string("save.PauseSaveGame ") + (isPaused ? "true " : "false ") + caller);
        if (isPaused)
            holders.push_back(caller);
        else
            std::erase(holders, caller);
    }

private:
    // Defined below FakePlatformSdk, because its dynamic_cast needs that class to be complete.
    Routine Load();
};

// Plays the account service. The test picks when the sign-in ends and under which id, and the id
// can change twice: in Finish, and again when FakeSaveGame has loaded.
class FakePlatformSdk final : public Framework::Core::BaseComponent<Game::Abstraction::IPlatformSdk>,
                              public Game::Abstraction::IPlatformSdk {
public:
    // The id reported before the sign-in ends; Finish overwrites it with userIdAtSignIn, so
    // changing only this one does not last past the sign-in.
    std::string userId = "u1";
    // Frames from Initialize to SignInFinished; 0 raises it inside Initialize; negative never.
    int signInFrames = 1;
    // The id after the sign-in (a guest id after a timeout, for one).
    std::string userIdAtSignIn = "u1";
    // Counts calls of Finish, whether they come from Initialize, from the delayed routine or
    // straight from a test.
    int signInsRaised = 0;

    Engine::Core::Event<>& ManualSignIn() override { return manualSignIn; }
    Engine::Core::Event<>& SignInFinished() override { return signInFinished; }
    // Journals first, so "platform.Initialize" stands before "platform.SignInFinished" even when
    // the sign-in ends inside this call.
    void Initialize() override {
        Journal::Add("platform.Initialize");
        // Zero raises the event before Initialize returns, so a listener must already be connected
        // by then to hear it. A negative count matches neither branch and leaves the sign-in open.
        if (signInFrames == 0)
            Finish();
        else if (signInFrames > 0)
            StartRoutine(SignInLater());
    }
    void SignInManually() override {}
    Game::Abstraction::ISaveGameComponent* GetSaveGameModel() override { return nullptr; }
    const std::string& UserId() const override { return userId; }
    bool IsLoggedIn() const override { return false; }
    // The id is set and the line written before the event is raised: handlers that read UserId see
    // the new id, and whatever they journal comes after the sign-in line. Tests may call it
    // directly to raise a further sign-in.
    void Finish() {
        userId = userIdAtSignIn;
        Journal::Add("platform.SignInFinished '" + userId + "'");
        ++signInsRaised;
        signInFinished.Raise();
    }
    // Lets a test check that a handler has disconnected, which the journal alone cannot show.
    size_t SignInListeners() const { return signInFinished.Count(); }

private:
    Routine SignInLater() {
        co_await WaitFrames(signInFrames);
        Finish();
    }
    Engine::Core::Event<> manualSignIn;
    Engine::Core::Event<> signInFinished;
};

// The online services' start: answers after a frame. A failing start is logged and
// swallowed, as the real manager does; `faulted` makes the task itself fail instead.
class FakeOnlineServices final : public Framework::Core::BaseComponent<Game::Abstraction::IOnlineServicesManager>,
                                 public Game::Abstraction::IOnlineServicesManager {
public:
    // Read only after the one-frame wait, so a test may still set it once the scene is loaded. The
    // task completes normally either way; only the log differs.
    bool failing = false;
    // Checked before anything else in Initialize, so it wins when failing is set too.
    bool faulted = false;
    Engine::Core::Task<void> Initialize() override {
        Journal::Add("online.Initialize");
        // Hands back a task that has already failed and starts no routine. The text "offline" is
        // what a test can look for in the resulting quit message.
        if (faulted) return Engine::Core::Task<void>::FromError(std::make_exception_ptr(std::runtime_error("offline")));
        Engine::Core::TaskSource<void> source;
        auto task = source.GetTask();
        // The routine takes the source by value, so it holds its own copy after the local one is
        // gone when Initialize returns. Taking it by reference would leave the routine with a
        // dangling one when it resumes a frame later.
        StartRoutine(Answer(source));
        return task;
    }
    bool TryGetRemoteConfigText(const std::string&, std::string&) override { return false; }

private:
    Routine Answer(Engine::Core::TaskSource<void> source) {
        co_await Engine::Core::NextFrame{};
        if (failing) Engine::Core::Log::Error("Online services failed to start: no network");
        source.SetResult();
    }
};

class FakeAppUpdate final : public Framework::Core::BaseComponent<Game::Abstraction::IAppUpdateManager>,
                            public Game::Abstraction::IAppUpdateManager {
public:
    Routine CheckForAppUpdate() override { return Check(); }

private:
    Routine Check() {
        // Written before the wait, so the line shows that the check began, not that it ended.
        Journal::Add("update.Check");
        co_await Engine::Core::NextFrame{};
    }
};

// The analytics facade: the start-up's calls, the ad events and the design events.
class FakeAnalytics final : public Framework::Core::BaseComponent<Framework::Abstraction::IAnalytics>,
                            public Framework::Abstraction::IAnalytics {
public:
    // Kept apart from the journal, so ad traffic does not disturb tests that compare the journal
    // as a whole.
    std::vector<std::string> adEvents;
    std::vector<std::string> designEvents;
    void InitializeSDK(const std::string& userId) override { Journal::Add("analytics.InitializeSDK '" + userId + "'"); }
    void Initialize() override { Journal::Add("analytics.Initialize"); }
    void RegisterAnalyticsRoutine(Framework::Abstraction::IAnalyticsRoutine*) override {}
    // This and the other ad triggers drop the first argument and keep the second behind a short
    // verb, for example "request main" for a second argument of "main".
    void TriggerAdRequest(const std::string&, const std::string& u) override { adEvents.push_back("request " + u); }
    void TriggerAdLoaded(const std::string&, const std::string& u) override { adEvents.push_back("loaded " + u); }
    void TriggerAdShow(const std::string&, const std::string& u) override { adEvents.push_back("show " + u); }
    void TriggerAdFailToShow(const std::string&, const std::string& u) override {
        adEvents.push_back("failToShow " + u);
    }
    void TriggerAdRewardReceived(const std::string&, const std::string& u) override {
        adEvents.push_back("rewardReceived " + u);
    }
    void TriggerAdClicked(const std::string&, const std::string& u) override { adEvents.push_back("clicked " + u); }
    void TriggerDesignEvent(const std::string& data) override { designEvents.push_back(data); }
    // Drops the number, so a design event with a value is recorded exactly like one without.
    void TriggerDesignEvent(const std::string& data, float) override { designEvents.push_back(data); }
    void TriggerResourceEvent(const std::string&, uint64_t, bool, const std::string&, const std::string&) override {}
    void TriggerProgressionEventStart(const std::string&, const std::string&) override {}
    void TriggerProgressionEventComplete(const std::string&, const std::string&) override {}
    void TriggerProgressionEventFail(const std::string&, const std::string&) override {}
};

// Balances by resource identifier.
class FakeBank final : public GameTestSupport::FakeBank {};

// The day clock: today starts at the UTC midnight of the clock's now.
class FakeDateManager final : public GameTestSupport::FakeDateManager {
public:
    // Replaces the shared fake's Initialize and only journals the call.
    void Initialize() override { Journal::Add("date.Initialize"); }
};

// Station modifications as the stations would receive them.
class FakeStationManager final : public GameTestSupport::FakeStationManager {
public:
    Routine Initialize() override { return Init(); }
    void AssignStationToStudent(Game::Abstraction::Student::IStudent* s) override;
    void RestoreStudent(Game::Abstraction::Student::IStudent* s) override;
    void MoveStudentToStation(Game::Abstraction::Student::IStudent* s) override;

private:
    // The one-frame wait makes a caller that awaits the stations really suspend, so an order that
    // holds only when they answer at once shows up.
    Routine Init() {
        Journal::Add("stations.Initialize");
        co_await Engine::Core::NextFrame{};
    }
};

class FakeIdleTime final : public Framework::Core::BaseComponent<Game::Abstraction::IIdleTimeManager>,
                           public Game::Abstraction::IIdleTimeManager {
public:
    // The modifications handed in, in order of arrival and not owned here. They are only
    // collected: maxIdleTime stays at what the test set, however many arrive.
    std::vector<Game::Abstraction::IStatModification*> capIncreases;
    uint32_t maxIdleTime = 0;  // the cap in minutes
    Engine::Core::Event<>& RewardClaimed() override { return rewardClaimed; }
    Engine::Core::Event<const std::string&>& IdleTimeChanged() override { return idleTimeChanged; }
    void IncreaseIdleTimeCap(Game::Abstraction::IStatModification* m) override { capIncreases.push_back(m); }
    void AddIdleGoldModifier(Game::Abstraction::IStatModification*) override {}
    void ClaimIdleReward(const std::string&) override {}
    // The idle rewards are fixed at nothing: no gems, no gold, none available and no ad.
    uint32_t IdleDoggyBankGems() const override { return 0; }
    uint64_t IdleGold() const override { return 0; }
    uint64_t IdleGoldBonus() const override { return 0; }
    uint32_t CurrentIdleTimeMinutes() const override { return 0; }
    uint32_t MaxIdleTime() const override { return maxIdleTime; }
    bool RewardAvailable() const override { return false; }
    bool BonusClaimed() const override { return false; }
    Game::Abstraction::Ads::IRewardAd* RewardAd() const override { return nullptr; }

private:
    Engine::Core::Event<> rewardClaimed;
    Engine::Core::Event<const std::string&> idleTimeChanged;
};

class FakeAudio final : public GameTestSupport::FakeAudioManager {
public:
    void StartMusic() override { Journal::Add("audio.StartMusic"); }
};

class FakeDoggyBank final : public GameTestSupport::FakeDoggyBank {
public:
    void Initialize() override { Journal::Add("doggyBank.Initialize"); }
};

class FakeUiManager final : public GameTestSupport::FakeUiManager {
public:
    void Initialize() override { Journal::Add("ui.Initialize"); }
};

// Journals only the switching of clicks on and off; registrations are dropped and InvokeClick
// reaches no clickable.
class FakeClickables final : public Framework::Core::BaseComponent<Game::Abstraction::IClickableManager>,
                             public Game::Abstraction::IClickableManager {
public:
    void RegisterClickable(Game::Abstraction::IClickable*) override {}
    void DeRegisterClickable(Game::Abstraction::IClickable*) override {}
    void SetActive(bool active) override {
        Journal::Add(std::string("clicks.SetActive ") + (active ? "true" : "false"));
    }
    void InvokeClick(Engine::Core::Vec3) override {}
};

// Acts as a cloud save that may bring its own player id. The id is stored only after the wait, so
// code that read UserId before the load ended holds the old one.
inline Routine FakeSaveGame::Load() {
    Journal::Add("save.LoadGame");
    co_await WaitFrames(loadFrames);
    // Empty means the save brings no id, and the one from the sign-in stays.
    if (!userIdAfterLoad.empty()) {
        // An account set by the test goes before the scene's. The cast gives null for any other
        // implementation, and then the id is left as it was.
        if (auto* p = dynamic_cast<FakePlatformSdk*>(platform ? platform : Resolve<Game::Abstraction::IPlatformSdk>()))
            p->userId = userIdAfterLoad;
    }
}

// Like the two methods below, journals the student's id and places nobody. The student must not be
// null, since its id is read: id 7 gives "stations.AssignStationToStudent 7".
inline void FakeStationManager::AssignStationToStudent(Game::Abstraction::Student::IStudent* s) {
    Journal::Add("stations.AssignStationToStudent " + std::to_string(s->StudentId()));
}
inline void FakeStationManager::RestoreStudent(Game::Abstraction::Student::IStudent* s) {
    Journal::Add("stations.RestoreStudent " + std::to_string(s->StudentId()));
}
inline void FakeStationManager::MoveStudentToStation(Game::Abstraction::Student::IStudent* s) {
    Journal::Add("stations.MoveStudentToStation " + std::to_string(s->StudentId()));
}

// Registers the game's own types too, so a scene text can mix real components such as "Startup"
// with fakes. A new fake must be added here before a text can name it.
inline void RegisterFakes() {
    Game::RegisterTypes();
    auto& r = Engine::Assets::TypeRegistry::Instance();
    r.RegisterComponent<FakeSaveGame>("FakeSaveGame");
    r.RegisterComponent<FakePlatformSdk>("FakePlatformSdk");
    r.RegisterComponent<FakeOnlineServices>("FakeOnlineServices");
    r.RegisterComponent<FakeAppUpdate>("FakeAppUpdate");
    r.RegisterComponent<FakeAnalytics>("FakeAnalytics");
    r.RegisterComponent<FakeBank>("FakeBank");
    r.RegisterComponent<FakeDateManager>("FakeDateManager");
    r.RegisterComponent<FakeStationManager>("FakeStationManager");
    r.RegisterComponent<FakeIdleTime>("FakeIdleTime");
    r.RegisterComponent<FakeAudio>("FakeAudio");
    r.RegisterComponent<FakeDoggyBank>("FakeDoggyBank");
    r.RegisterComponent<FakeUiManager>("FakeUiManager");
    r.RegisterComponent<FakeClickables>("FakeClickables");
}

// Builds scenes from texts for the application: the first one now, others (by name) when the
// game loads them.
class SceneTexts {
public:
    // The scene factory keeps a pointer to this object, so it must stay at its address and live as
    // long as the application may load scenes by name.
    SceneTexts(Application& app, const Engine::Assets::AssetDatabase& assets) : app(app), loader(assets, {}) {
        RegisterFakes();
        app.SetSceneFactory([this](Application& a, const std::string& name) {
            // Looked up when the game asks for the scene, so texts may be added after
            // construction, up to that moment.
            auto it = texts.find(name);
            // A missing text throws with the scene's name in the message instead of carrying on
            // with an empty scene.
            if (it == texts.end()) throw std::runtime_error("no scene text " + name);
            return loader.LoadText(a, it->second, name + ".json");
        });
    }
    // Adding a name again replaces its text.
    void Add(const std::string& name, std::string text) { texts[name] = std::move(text); }
    // Loads and adopts the scene at once. The text is not stored under a name, so the game cannot
    // load it again later unless it is also given to Add.
    Engine::Core::Scene& Adopt(const std::string& text, const std::string& label = "Test.json") {
        return app.AdoptScene(loader.LoadText(app, text, label));
    }
    template <class T>
    T* Find() const {
        // Searches the current scene only, and gives null when there is none or it holds no T.
        // After a change of scene, the components of the earlier one are no longer found.
        return app.CurrentScene() ? app.CurrentScene()->FindFirst<T>(true) : nullptr;
    }

private:
    Application& app;
    Engine::Assets::SceneLoader loader;
    std::map<std::string, std::string> texts;
};

}  // namespace StartupTests
