// Local notifications: the three handlers' rules (status x focus -> the back end's call), the
// opt-in asked once per handler across restarts, the kept callback that runs once and never
// for a destroyed handler, the device back end (channels, permission by API level, intent
// data and its parse), the provider's start-up, and the data check of the reminders.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Game/Abstraction/IFreeCrateManager.h"
#include "Game/Abstraction/IIdleTimeManager.h"
#include "Game/Abstraction/ITimeLimitedEventsManager.h"
#include "Game/Core/StartupFakes.h"
#include "Game/Notifications/MockNotificationManager.h"
#include "Game/Notifications/NotificationChecks.h"
#include "Game/Notifications/NotificationData.h"
#include "Game/Notifications/NotificationManagerAndroid.h"
#include "Game/Notifications/NotificationManagerProvider.h"
#include "Game/RegisterTypes.h"
#include "Game/SaveGame/PersistenceTestSupport.h"
#include "Game/Support/FakeStoreManager.h"

namespace PersistenceTests {
namespace {

using Engine::Core::DateTime;
using Engine::Platform::LocalNotificationStatus;
using Game::Abstraction::INotificationData;
using Game::Abstraction::NotificationChannel;
using Game::Abstraction::TimeLimitedEventState;
using Game::Notifications::NotificationData;
using Game::Notifications::NotificationHandlerType;
using Game::Notifications::NotificationManagerAndroid;
using Game::Notifications::NotificationManagerProvider;
using Game::Notifications::NotificationStatus;

// The clock of a NotificationStart begins here unless a test passes another time. With a fixed
// instant, the expected times do not depend on the machine's date.
const DateTime Noon = DateTime(2026, 5, 4, 12, 0, 0, Engine::Core::DateTimeKind::Utc);

// The three reminders: ids 1 to 3 on the three channels.
std::unique_ptr<Engine::Assets::AssetDatabase> Reminders() {
    // The asset text names its class as a string, so the types are registered before the text is
    // loaded.
    Game::RegisterTypes();
    auto assets = std::make_unique<Engine::Assets::AssetDatabase>();
    assets->LoadText(R"({"assets": [
        {"type": "NotificationData", "name": "Crate", "id": 1, "adId": "free_crate",
         "notificationChannel": "Rewards", "dialogText": {"mainText": "Crates?", "callToActionText": "Say yes"},
         "notificationTitle": "Crate ready", "notificationText": ["Open it", "It is back"]},
        {"type": "NotificationData", "name": "Idle", "id": 2, "adId": "idle",
         "notificationChannel": "SchoolManagement", "notificationTitle": "Idle full", "notificationText": ["Collect"]},
        {"type": "NotificationData", "name": "Event", "id": 3, "adId": "event",
         "notificationChannel": "Offers", "notificationTitle": "Event over", "notificationText": ["See"]}]})",
                     "reminders.json");
    assets->Resolve();
    // The pointers that Find gives out point into this database, so the caller has to keep it for
    // as long as a handler entry uses them.
    return assets;
}

// The back end as the handlers see it: every call in a line, the status a test sets.
class RecordingBackEnd final : public Game::Abstraction::INotificationManager,
                               public Game::Notifications::INotificationStatusSource {
public:
    // One text line per recorded call, in the order made. Tests compare whole lists, so an
    // unexpected extra call fails them too.
    std::vector<std::string> calls;
    // One status for all ids: GetNotificationStatus ignores its argument, so the three handlers
    // read the same value.
    NotificationStatus status = NotificationStatus::Unknown;
    bool enabled = false;
    // Kept but not run by this class. The tests that need the callback to run use the real back
    // end.
    std::function<void()> callback;
    // Set from the local clock, because the handlers pass local fire times.
    DateTime base;  // times are written as minutes after this

    Engine::Core::Event<INotificationData*>& OpenNotificationDialog() override { return dialog; }
    void Initialize(std::span<const NotificationChannel> channels) override {
        std::string line = "Initialize";
        for (auto c : channels) line += " " + std::to_string(static_cast<int32_t>(c));
        calls.push_back(line);
    }
    void Notify(INotificationData* data, DateTime fireTime) override { calls.push_back(At("Notify", data, fireTime)); }
    void CancelNotification(int32_t id) override { calls.push_back("Cancel " + std::to_string(id)); }
    void UpdateNotification(INotificationData* data, DateTime fireTime) override {
        calls.push_back(At("Update", data, fireTime));
    }
    // Does nothing here: a test sets the enabled field directly instead of going through the
    // opt-in.
    void SetUserOptIn(bool) override {}
    void RequestNotificationPermission() override {}
    void RequestOptIn(INotificationData* data, std::function<void()> cb) override {
        // The suffix shows whether the handler passed a function to run after the opt-in, without
        // running it.
        calls.push_back("RequestOptIn " + std::to_string(data->NotificationId()) + (cb ? " with callback" : ""));
        callback = std::move(cb);
    }
    bool TryGetLastNotificationData(Game::Abstraction::NotificationInfo&) override { return false; }
    bool Initialized() const override { return true; }
    bool NotificationsEnabled() const override { return enabled; }
    NotificationStatus GetNotificationStatus(int32_t) const override { return status; }

private:
    // Gives a line such as "Notify 2 +120m": the call, the reminder's id and the whole minutes
    // from base to the fire time. The division drops a part of a minute, so a difference of some
    // seconds does not show in the text.
    std::string At(const char* what, INotificationData* data, DateTime t) const {
        return std::string(what) + " " + std::to_string(data->NotificationId()) + " +" +
               std::to_string((t - base).Ticks() / Engine::Core::TimeSpan::TicksPerMinute) + "m";
    }
    Engine::Core::Event<INotificationData*> dialog;
};

class FakeFreeCrates final : public Game::Abstraction::IFreeCrateManager {
public:
    uint16_t opened = 0;
    Engine::Core::Event<> deliver;
    // The count goes up before the event is raised, so a listener that reads CratesOpened during
    // the event already sees the new crate: 1 for the first of the day.
    void Open() {
        ++opened;
        deliver.Raise();
    }
    Engine::Core::Event<>& DeliverCrate() override { return deliver; }
    uint16_t CratesPerDay() const override { return 5; }
    uint16_t CratesOpened() const override { return opened; }
    bool AlwaysFree() const override { return false; }
    bool HasFreeCrates() const override { return true; }
    Game::Abstraction::Ads::IRewardAd* RewardAd() const override { return nullptr; }
};

class CrateStore final : public GameTestSupport::FakeStoreManager {
public:
    FakeFreeCrates crates;
    // The interface's getter is const but hands out a pointer that can be changed, hence the cast
    // on the member.
    Game::Abstraction::IFreeCrateManager* FreeCrateManager() const override {
        return const_cast<FakeFreeCrates*>(&crates);
    }
};

class FakeEvents final : public Framework::Core::BaseComponent<Game::Abstraction::ITimeLimitedEventsManager>,
                         public Game::Abstraction::ITimeLimitedEventsManager {
public:
    // An event is running by default, so the event-end reminder takes part unless a test changes
    // the state.
    TimeLimitedEventState state = TimeLimitedEventState::OnGoing;
    DateTime target;
    Engine::Core::Event<> stateChanged, selected, eventTime, startTime;
    Engine::Core::Event<>& StateChanged() override { return stateChanged; }
    Engine::Core::Event<>& SelectedIndexChanged() override { return selected; }
    Engine::Core::Event<>& EventRemainingTimeChanged() override { return eventTime; }
    Engine::Core::Event<>& StartRemainingTimeChanged() override { return startTime; }
    void SelectIndex(int32_t) override {}
    void StartEvent() override {}
    void ClaimReward() override {}
    TimeLimitedEventState State() const override { return state; }
    int32_t SelectedIndex() const override { return 0; }
    // This and the next getter return a default span, so the +300m the tests expect for the event
    // reminder has to come from TargetDate.
    Engine::Core::TimeSpan EventRemainingTime() const override { return {}; }
    Engine::Core::TimeSpan StartRemainingTime() const override { return {}; }
    DateTime TargetDate() const override { return target; }
};

using StartupTests::FakeAnalytics;
using StartupTests::FakeIdleTime;

// One start of a game scene with the provider, its three handlers and the services they
// listen to. With a recording back end the handlers' calls are seen as they are made; without
// one, the process's real back end over the recording device stand-in is used.
struct NotificationStart {
    // Declared before world and therefore destroyed after it: the handler entries in the scene
    // hold pointers into these assets.
    std::unique_ptr<Engine::Assets::AssetDatabase> assets = Reminders();
    World world;
    // Stays null without a recording back end. Take dereferences it, so Take belongs to starts
    // made with record set to true.
    RecordingBackEnd* recording = nullptr;
    FakeGameManager* game = nullptr;
    CrateStore* store = nullptr;
    FakeIdleTime* idle = nullptr;
    FakeEvents* events = nullptr;
    FakeAnalytics* analytics = nullptr;
    NotificationManagerProvider* provider = nullptr;
    int dialogs = 0;
    // Last member, so the connection is released first, while the rest of this object, which its
    // lambda captures, still exists.
    Engine::Core::Connection dialog;

    // Pass the same folder to two starts to let the second read what the first stored, as after a
    // restart of the game.
    explicit NotificationStart(bool record, std::shared_ptr<TempFolder> folder = nullptr, DateTime utc = Noon)
        : world({}, std::move(folder), World::ClockAt(utc)) {
        if (record) {
            auto backEnd = std::make_unique<RecordingBackEnd>();
            // The raw pointer stays good after the move below: the move hands over ownership and
            // leaves the object where it is.
            recording = backEnd.get();
            recording->base = world.app.Clock().LocalNow();
            // Put in place before the scene is built, so that the provider added there works with
            // this back end and not with the real one.
            NotificationManagerProvider::SetInstance(std::move(backEnd));
        }
        world.Build([&](Engine::Core::Scene& s) {
            game = &world.Add<FakeGameManager>(s, "GameManager");
            store = &world.Add<CrateStore>(s, "Store");
            idle = &world.Add<FakeIdleTime>(s, "IdleTime");
            // In minutes. It is the source of the +120m in the expected calls.
            idle->maxIdleTime = 120;
            events = &world.Add<FakeEvents>(s, "Events");
            analytics = &world.Add<FakeAnalytics>(s, "Analytics");
            provider = &world.Add<NotificationManagerProvider>(s, "Notifications");
            std::vector<Game::Notifications::NotificationHandlerEntry> handlers = {
                {NotificationHandlerType::FreeCrate, assets->Find<NotificationData>("Crate")},
                {NotificationHandlerType::OfflineRevenue, assets->Find<NotificationData>("Idle")},
                {NotificationHandlerType::TimeLimitedEvents, assets->Find<NotificationData>("Event")}};
            // The entries are set while the scene is being built, before the first frame runs.
            // Their order, crate, idle, event, is also the order of the channels and of the calls
            // the tests expect.
            SetField(*provider, "notificationHandlers", handlers);
        });
        // Five hours ahead on the local clock, which the recording back end writes as +300m.
        events->target = world.app.Clock().LocalNow().AddHours(5);
        // Connected before the first frame, so a dialog asked for during that frame would be
        // counted too.
        dialog = BackEnd().OpenNotificationDialog().Connect([this](INotificationData*) { ++dialogs; });
        world.Frames(1);
    }
    Game::Abstraction::INotificationManager& BackEnd() { return *NotificationManagerProvider::Instance(); }
    // A cast to a reference throws std::bad_cast when the current back end is of another class, so
    // a test that mixes up its set-up stops here.
    NotificationManagerAndroid& Device() { return dynamic_cast<NotificationManagerAndroid&>(BackEnd()); }
    // Needs a notification service. With the service set to "none" the pointer is null, and that
    // test reads it directly instead.
    Engine::Platform::LocalNotifications& Stand() { return *world.services.Notifications(); }
    // Hands over the list and leaves an empty one, so the next check sees just the calls made
    // since this one.
    std::vector<std::string> Take() { return std::exchange(recording->calls, {}); }
};

// ---- The handlers' rules, on the recording back end ----

TEST(NotificationHandlers, FocusAndStatusGiveTheCallOfTheTable) {
    // An empty string in the last two fields stands for no call at all.
    struct Case {
        NotificationStatus status;
        bool focus;
        const char* idle;   // the idle-time reminder (cap 120 minutes)
        const char* event;  // the event-end reminder, target 300 minutes ahead
    };
    // The two reminders differ in one row: with one already scheduled and focus lost, the idle
    // reminder is moved by Update, while the event reminder is sent again with Notify under the
    // same id. Unavailable and Delivered give no call in either direction.
    const Case cases[] = {
        {NotificationStatus::Unknown, false, "Notify 2 +120m", "Notify 3 +300m"},
        {NotificationStatus::Unknown, true, "", ""},
        {NotificationStatus::Scheduled, false, "Update 2 +120m", "Notify 3 +300m"},
        {NotificationStatus::Scheduled, true, "Cancel 2", "Cancel 3"},
        {NotificationStatus::Delivered, false, "", ""},
        {NotificationStatus::Delivered, true, "", ""},
        {NotificationStatus::Unavailable, false, "", ""},
        {NotificationStatus::Unavailable, true, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.status)) + (c.focus ? " focus gained" : " focus lost"));
        // A new start for each row, so no state of a handler carries over to the next.
        NotificationStart start(true);
        // Enabled, so that the result depends on status and focus and not on the opt-in.
        start.recording->enabled = true;
        start.recording->status = c.status;
        // Drops what start-up recorded, such as the Initialize line, before the focus changes.
        start.Take();
        start.game->focusChanged.Raise(c.focus);
        std::vector<std::string> expected;
        // Idle comes before event, as in the provider's handler list. The crate reminder has no
        // column because a change of focus must not cause a call with id 1; one would make the
        // lists differ.
        for (const char* call : {c.idle, c.event})
            if (*call) expected.push_back(call);
        EXPECT_EQ(start.Take(), expected);
    }
}

// Focus is lost in three states without a running event, and the idle reminder alone is sent each
// time. Then values outside both enums are cast in, and the handlers must throw instead of
// treating them as some known case.
TEST(NotificationHandlers, TheEventReminderWaitsForAnEventOnAndUnknownValuesAreErrors) {
    NotificationStart start(true);
    start.recording->enabled = true;
    start.Take();
    for (auto state :
         {TimeLimitedEventState::None, TimeLimitedEventState::NotStarted, TimeLimitedEventState::Finished}) {
        start.events->state = state;
        start.game->focusChanged.Raise(false);
        EXPECT_EQ(start.Take(), std::vector<std::string>{"Notify 2 +120m"});
    }
    start.events->state = static_cast<TimeLimitedEventState>(7);
    // Raise runs the listener directly, so its exception comes out here in the test.
    EXPECT_THROW(start.events->stateChanged.Raise(), std::out_of_range);
    // Back to a known state, so that the throws below are due to the status and not to the event
    // state.
    start.events->state = TimeLimitedEventState::OnGoing;
    // Both the focus path and the crate path read this status, so both are tried.
    start.recording->status = static_cast<NotificationStatus>(3);
    EXPECT_THROW(start.game->focusChanged.Raise(false), std::out_of_range);
    EXPECT_THROW(start.store->crates.Open(), std::out_of_range);
}

TEST(NotificationHandlers, TheFirstCrateOfTheDaySchedulesTheReminderADayLater) {
    struct Case {
        const char* name;
        // asked means that the opt-in question was already put in an earlier run, whatever the
        // answer was.
        bool enabled, asked;
        NotificationStatus status;
        // Open adds one to this before the handler looks: 0 becomes 1, the first crate of the day,
        // and 1 becomes 2, which must give no call.
        uint16_t alreadyOpened;
        std::vector<std::string> calls;
    };
    // 1440 minutes are 24 hours. While notifications are disabled, the stored flag decides: not
    // asked yet gives the request, asked before still gives a Notify, and it is left to the back
    // end what to do with it.
    const Case cases[] = {
        {"nothing scheduled", true, false, NotificationStatus::Unknown, 0, {"Notify 1 +1440m"}},
        {"one shown", true, false, NotificationStatus::Delivered, 0, {"Notify 1 +1440m"}},
        {"no status", true, false, NotificationStatus::Unavailable, 0, {"Notify 1 +1440m"}},
        {"yesterday's still scheduled moves", true, false, NotificationStatus::Scheduled, 0, {"Update 1 +1440m"}},
        {"the second crate", true, false, NotificationStatus::Unknown, 1, {}},
        {"asked before, not opted in", false, true, NotificationStatus::Unknown, 0, {"Notify 1 +1440m"}},
        {"never asked", false, false, NotificationStatus::Unknown, 0, {"RequestOptIn 1 with callback"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto folder = std::make_shared<TempFolder>();
        // The flag is planted by a World of its own on the same folder. The block ends that World
        // before the start under test reads the preferences.
        if (c.asked) {
            World before({}, folder);
            before.services.Preferences().SetInt("FreeCrateNotificationOptIn", 1);
        }
        NotificationStart start(true, folder);
        start.recording->enabled = c.enabled;
        start.recording->status = c.status;
        // Set before Take and Open, so the crate opened below is the first or the second of the
        // day as the row says.
        start.store->crates.opened = c.alreadyOpened;
        start.Take();
        start.store->crates.Open();
        EXPECT_EQ(start.Take(), c.calls);
    }
}

TEST(NotificationHandlers, EachHandlerAsksForOptInOnceAtItsFirstOccasionEvenAcrossRestarts) {
    struct Case {
        const char* key;
        // The thing that makes this handler ask: the day's first crate, a change of the idle time,
        // or a change of the event's state.
        std::function<void(NotificationStart&)> occasion;
    };
    // The key strings have to match the stored ones to the letter, because the test reads each
    // flag back through them.
    const Case cases[] = {
        {"FreeCrateNotificationOptIn",
         [](NotificationStart& s) {
             // Without the reset, the second call would open crate number two, which is no
             // occasion to ask, and the test would pass for the wrong reason.
             s.store->crates.opened = 0;
             s.store->crates.Open();
         }},
        {"OfflineRevenueNotificationOpIn", [](NotificationStart& s) { s.idle->IdleTimeChanged().Raise("AppStarted"); }},
        {"TimeLimitedEventsNotificationOptIn", [](NotificationStart& s) { s.events->stateChanged.Raise(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto folder = std::make_shared<TempFolder>();
        {
            // The real back end is used, since it raises the dialog event that dialogs counts. The
            // block ends this start before the next one opens the folder.
            NotificationStart start(false, folder);
            c.occasion(start);
            c.occasion(start);
            EXPECT_EQ(start.dialogs, 1);
            // The flag is 1 although nobody answered the dialog: it records that the question was
            // put, not what the player chose.
            EXPECT_EQ(start.world.services.Preferences().GetInt(c.key), 1);
        }
        // A second start on the same folder, as after a restart. The stored flag alone has to keep
        // the handler from asking again.
        NotificationStart again(false, folder);
        c.occasion(again);
        EXPECT_EQ(again.dialogs, 0);
    }
}

// ---- The kept opt-in callback ----

TEST(NotificationBackEnd, TheOptInCallbackRunsOnceAndNeverForAHandlerClearedWithItsProvider) {
    {
        NotificationStart start(false);
        // The first crate with no opt-in yet: the handler asks and leaves a callback with the back
        // end instead of scheduling.
        start.store->crates.Open();
        ASSERT_EQ(start.dialogs, 1);
        EXPECT_TRUE(start.Device().HasOptInCallback());
        // Opting in runs the kept callback, which schedules reminder 1 for 24 hours after now and
        // is then let go.
        start.BackEnd().SetUserOptIn(true);
        EXPECT_EQ(start.Stand().Status(1), LocalNotificationStatus::Scheduled);
        EXPECT_EQ(start.Stand().Scheduled().at(0).fireTime, start.world.app.Clock().LocalNow().AddHours(24));
        EXPECT_FALSE(start.Device().HasOptInCallback());
        // With the reminder removed, a second run of the callback would show as Scheduled. The
        // status staying Unknown proves that it did not run.
        start.Stand().Cancel(1);
        start.BackEnd().SetUserOptIn(true);
        EXPECT_EQ(start.Stand().Status(1), LocalNotificationStatus::Unknown);
        EXPECT_EQ(start.world.services.Preferences().GetInt("NOTIFICATION_OPT_IN"), 1);
    }
    NotificationStart start(false);
    start.store->crates.Open();
    start.world.scene->Destroy(*start.provider);
    // A frame passes before the opt-in, so a destruction that waits for the end of the frame is
    // done by then.
    start.world.Frames(1);
    start.BackEnd().SetUserOptIn(true);  // the destroyed handler's callback is not run
    EXPECT_EQ(start.Stand().Status(1), LocalNotificationStatus::Unknown);
    // The opt-in itself still counts: the back end lives on after the provider component that the
    // scene destroyed.
    EXPECT_TRUE(start.BackEnd().NotificationsEnabled());
}

// ---- The device back end ----

TEST(NotificationBackEnd, TheApiLevelIsTheTwoCharactersAfterTheFirstHyphen) {
    // Both characters must be digits, or the level is 0. "API-345" reads "34" and gives 34;
    // "API-3-3" reads "3-" and gives 0; "a-b-33" reads "b-" and gives 0, as later hyphens are not
    // tried. A text that ends too early also gives 0.
    const std::pair<const char*, int32_t> cases[] = {
        {"Phone OS 13 / API-33 (TP1A)", 33},
        {"Phone OS 12 / API-32", 32},
        {"API-3", 0},
        {"no hyphen", 0},
        {"API-x3", 0},
        {"a-34-b", 34},
        {"a-b-33", 0},
        {"", 0},
        {"API-", 0},
        {"API-3-3", 0},
        {"API-345", 34},
    };
    for (const auto& [description, level] : cases)
        EXPECT_EQ(NotificationManagerAndroid::ApiLevel(description), level) << description;
}

// Level 32 must give no request and level 33 exactly one, however many reminders are sent
// afterwards.
TEST(NotificationBackEnd, PermissionIsAskedAtTheFirstSendAboveApiLevel32) {
    // "" keeps the stand-in's own description, which reads as a system that asks.
    for (const auto& [description, asked] : {std::pair{"Phone-32", 0}, std::pair{"Phone-33", 1}, std::pair{"", 1}}) {
        SCOPED_TRACE(description);
        auto folder = std::make_shared<TempFolder>();
        // Written before the start, because the service reads its settings when it is made.
        if (*description)
            WriteText(*folder / "notification-service.json",
                      std::string(R"({"service": "record", "description": ")") + description + "\"}");
        NotificationStart start(false, folder);
        start.BackEnd().SetUserOptIn(true);
        // Losing focus sends the idle reminder, gaining it cancels that one, and losing it again
        // sends a second. A count of 1 after two sends shows that the question is not repeated.
        start.game->focusChanged.Raise(false);
        start.game->focusChanged.Raise(true);
        start.game->focusChanged.Raise(false);
        EXPECT_EQ(start.Stand().PermissionRequests(), asked);
        // The reminder is scheduled in all three cases, whether or not the permission was asked
        // for.
        EXPECT_EQ(start.Stand().Status(2), LocalNotificationStatus::Scheduled);
        EXPECT_EQ(start.Stand().Scheduled().at(0).fireTime, start.world.app.Clock().LocalNow().AddMinutes(120));
    }
}

TEST(NotificationBackEnd, InitializeRegistersTheHandlersChannelsWithTheirNamesOnce) {
    NotificationStart start(false);
    const auto& channels = start.Stand().Channels();
    // An ASSERT, so that the indexing below is not reached with fewer channels.
    ASSERT_EQ(channels.size(), 3u);
    // The channels come in the order of the handlers: Rewards for the crate, SchoolManagement for
    // the idle time, Offers for the event.
    EXPECT_EQ(channels[0].id, "Rewards");
    EXPECT_EQ(channels[0].name, "Rewards & Resources");
    EXPECT_EQ(channels[2].description, "Includes event reminders and special promotions.");
    EXPECT_EQ(channels[1].lockScreenVisibility, "private");
    EXPECT_FALSE(channels[1].showBadge);
    const NotificationChannel one[] = {NotificationChannel::Offers};
    start.BackEnd().Initialize(one);  // runs once
    EXPECT_EQ(channels.size(), 3u);

    // Only the channels passed in: a fresh back end with one.
    Engine::Storage::Preferences& prefs = start.world.services.Preferences();
    // A folder of its own keeps the second device apart from the files of the first. These locals
    // are declared in order of need, so the back end is destroyed before the device and the files
    // it was built on.
    TempFolder other;
    Engine::Storage::FileStore files{Engine::Storage::FileStore::Options{true, false}};
    Engine::Platform::LocalNotifications device(other.Path(), files, {},
                                                Engine::Platform::LocalNotifications::Service::Record,
                                                start.world.app.Clock().LocalNow());
    // Built directly, because the provider's back end has already had its one Initialize.
    NotificationManagerAndroid backEnd(device, prefs);
    backEnd.Initialize(one);
    ASSERT_EQ(device.Channels().size(), 1u);
    EXPECT_EQ(device.Channels()[0].name, "Event & Limited-Time Offers");
    // The preferences are those of the start above, where nobody opted in.
    EXPECT_FALSE(backEnd.NotificationsEnabled());
}

TEST(NotificationBackEnd, AnUpdatedReminderCarriesItsIntentDataAndAStartFromItIsReported) {
    auto folder = std::make_shared<TempFolder>();
    std::string intent;
    {
        NotificationStart start(false, folder);
        // Opted in first, so that opening a crate schedules at once instead of asking.
        start.BackEnd().SetUserOptIn(true);
        start.store->crates.Open();  // Notify: no intent data
        EXPECT_EQ(start.Stand().Scheduled().at(0).intentData, "");
        // Makes the next crate the first of the day again. The reminder from the first Open is
        // still scheduled, so this time the handler updates it.
        start.store->crates.opened = 0;
        start.store->crates.Open();  // still scheduled: updated, with intent data
        intent = start.Stand().Scheduled().at(0).intentData;
        // The message joins the dialog's main text "Crates?" and its call to action "Say yes" with
        // a space; the name is the asset's adId.
        EXPECT_EQ(intent, R"({"message":"Crates? Say yes","name":"free_crate"})");
    }
    struct Case {
        // The intent data that the device reports the game was started from.
        std::string launchIntent;
        std::vector<std::string> events;
        bool logged;
    };
    // The good intent becomes one analytics event built from its name and message. An empty one is
    // an ordinary start and logs nothing. A name that is a number, text that is not JSON and an
    // array each log the error and send no event.
    const Case cases[] = {
        {intent, {"Notification:free_crate:Open:Crates? Say yes"}, false},
        {"", {}, false},
        {"{\"name\": 3}", {}, true},
        {"not json", {}, true},
        {"[1]", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.launchIntent);
        auto f = std::make_shared<TempFolder>();
        // Built as a Json object so that the quotes inside the intent, itself JSON text, are
        // escaped when it is written as a string.
        Engine::Storage::Json settings = {{"service", "record"}, {"launchIntent", c.launchIntent}};
        WriteText(*f / "notification-service.json", settings.dump());
        // Created before the start, because the intent is read and its error logged during
        // start-up.
        Engine::Core::LogCapture log;
        NotificationStart start(false, f);
        EXPECT_EQ(start.analytics->designEvents, c.events);
        EXPECT_EQ(log.Contains("Failed to deserialize notification info: " + c.launchIntent), c.logged);
    }
}

// The scene is built by hand here, because NotificationStart leaves the provider's switch as it
// is.
TEST(NotificationProvider, WithItsSwitchOffTheBackEndIsNeverInitialisedAndNothingIsSent) {
    // Declared before world so that it outlives the handler entry pointing into it.
    auto assets = Reminders();
    World world;
    NotificationManagerProvider* provider = nullptr;
    FakeGameManager* game = nullptr;
    world.Build([&](Engine::Core::Scene& s) {
        game = &world.Add<FakeGameManager>(s, "GameManager");
        world.Add<FakeIdleTime>(s, "IdleTime");
        provider = &world.Add<NotificationManagerProvider>(s, "Notifications");
        SetField(*provider, "notificationsEnabled", false);
        SetField(*provider, "notificationHandlers",
                 std::vector<Game::Notifications::NotificationHandlerEntry>{
                     {NotificationHandlerType::OfflineRevenue, assets->Find<NotificationData>("Idle")}});
    });
    world.Frames(1);
    auto& backEnd = *NotificationManagerProvider::Instance();
    // Opting in and then losing focus would schedule the idle reminder in a normal start, so the
    // switch is what stops it here.
    backEnd.SetUserOptIn(true);
    game->focusChanged.Raise(false);
    EXPECT_FALSE(backEnd.Initialized());
    EXPECT_TRUE(world.services.Notifications()->Scheduled().empty());
    EXPECT_TRUE(world.services.Notifications()->Channels().empty());
}

TEST(NotificationProvider, NoNotificationServiceGivesTheEmptyBackEnd) {
    auto folder = std::make_shared<TempFolder>();
    WriteText(*folder / "notification-service.json", R"({"service": "none"})");
    // Stand must not be called on this start, as there is no service behind it.
    NotificationStart start(false, folder);
    EXPECT_EQ(start.world.services.Notifications(), nullptr);
    auto& backEnd = start.BackEnd();
    EXPECT_NE(dynamic_cast<Game::Notifications::MockNotificationManager*>(&backEnd), nullptr);
    // The empty back end takes the opt-in without keeping it: NotificationsEnabled still answers
    // false below. Losing focus shows that the handlers run on it without a device.
    backEnd.SetUserOptIn(true);
    start.game->focusChanged.Raise(false);
    EXPECT_FALSE(backEnd.Initialized());
    EXPECT_FALSE(backEnd.NotificationsEnabled());
}

// ---- The data ----

TEST(NotificationData, ABodyIsPickedAtRandomAndTheCheckWantsUniqueIdsAndBodies) {
    auto assets = Reminders();
    Engine::Core::Application app;
    auto* crate = assets->Find<NotificationData>("Crate");
    // One counter for each of the crate's two bodies.
    std::vector<int32_t> seen(2, 0);
    // With an even choice, the chance that one of the two bodies is missing after 40 draws is 2 /
    // 2^40, about two in a million million, so the checks after the loop do not fail by bad luck.
    for (int i = 0; i < 40; ++i) {
        const auto model = crate->GetNotification(Noon);
        ASSERT_LT(model.textIndex, 2);
        ++seen[static_cast<size_t>(model.textIndex)];
        EXPECT_EQ(model.body, crate->Texts()[static_cast<size_t>(model.textIndex)]);
        EXPECT_EQ(model.notificationId, 1);
        EXPECT_EQ(model.channel, NotificationChannel::Rewards);
        EXPECT_EQ(model.fireTime, Noon);
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);

    // A has no fault. B repeats A's id and has no bodies, C has an empty second body. Channels are
    // given as numbers here and by name in Reminders.
    Engine::Assets::AssetDatabase bad;
    bad.LoadText(R"({"assets": [
        {"type": "NotificationData", "name": "A", "id": 4, "notificationChannel": 0, "notificationText": ["x"]},
        {"type": "NotificationData", "name": "B", "id": 4, "notificationChannel": 1, "notificationText": []},
        {"type": "NotificationData", "name": "C", "id": 5, "notificationChannel": 2, "notificationText": ["y", ""]}]})",
                 "bad.json");
    bad.Resolve();
    std::vector<NotificationData*> all;
    bad.FindAll(all);
    const auto found = Game::Notifications::CheckNotificationData(all);
    // Two findings for B and one for C. A repeated id is reported once, on the later asset, which
    // names the earlier one. ASSERT guards the indexing that follows.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_NE(found[0].find("B (bad.json): id 4 is also the id of A"), std::string::npos) << found[0];
    EXPECT_NE(found[1].find("B (bad.json): notificationText has no body"), std::string::npos) << found[1];
    EXPECT_NE(found[2].find("C (bad.json): notificationText has an empty body"), std::string::npos) << found[2];
    // The three reminders used by the other tests must pass the same check without a finding.
    std::vector<NotificationData*> good;
    assets->FindAll(good);
    EXPECT_TRUE(Game::Notifications::CheckNotificationData(good).empty());
}

}  // namespace
}  // namespace PersistenceTests
