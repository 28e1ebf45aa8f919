// The in-app update and online-services stand-ins, in each way they can be told to answer.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Platform/LocalAppUpdateService.h"
#include "Engine/Platform/LocalOnlineServices.h"
#include "Support/TempFolder.h"

using namespace Engine::Core;
using namespace Engine::Platform;
using TestSupport::TempFolder;
using TestSupport::WriteText;
using Mode = AppUpdateSettings::Mode;

namespace {
// Gives the service at most ten updates, so a task that stays open fails the expectation instead
// of hanging the test. The result comes back by reference: a caller passing a temporary task reads
// or copies it within the same statement, while a named task can be held by reference.
template <class S, class T>
const T& Answer(S& service, const Task<T>& task) {
    for (int i = 0; i < 10 && !task.IsDone(); ++i) service.Update();
    EXPECT_TRUE(task.IsDone());
    return task.Result();
}
}  // namespace

// One row of the mode table: the mode set, then what the information request and the update
// started from its answer must give. The installed field is both the expected count and the switch
// for the version checks.
struct UpdateCase {
    Mode mode;
    bool succeeded;
    bool hasInfo;
    UpdateAvailability availability;
    UpdateOutcome outcome;  // of an update started from the answer's information
    int installed;
};

TEST(AppUpdateService, AnswersAsTheModeSays) {
    const UpdateCase cases[] = {
        {Mode::NoUpdate, true, true, UpdateAvailability::NotAvailable, UpdateOutcome::Failed, 0},
        {Mode::Accepted, true, true, UpdateAvailability::Available, UpdateOutcome::Installed, 1},
        {Mode::Refused, true, true, UpdateAvailability::Available, UpdateOutcome::Refused, 0},
        {Mode::Fails, true, true, UpdateAvailability::Available, UpdateOutcome::Failed, 0},
        {Mode::NoInfo, true, false, UpdateAvailability::Unknown, UpdateOutcome::Failed, 0},
        {Mode::RequestFails, false, false, UpdateAvailability::Unknown, UpdateOutcome::Failed, 0},
    };
    // A new service for each row keeps the installed count of one mode from leaking into the next.
    for (const auto& c : cases) {
        AppUpdateSettings s;
        s.mode = c.mode;
        s.versionCode = 9;
        LocalAppUpdateService service(s);
        const auto request = service.RequestUpdateInfo();
        EXPECT_FALSE(request.IsDone()) << "answered in a later frame";
        const auto& answer = Answer(service, request);
        EXPECT_EQ(answer.succeeded, c.succeeded);
        EXPECT_EQ(answer.info.has_value(), c.hasInfo);
        // NoInfo and RequestFails both leave the information empty; the error code tells them
        // apart, 0 for the first and -2 for the second.
        EXPECT_EQ(answer.errorCode, c.succeeded ? 0 : -2);
        // Without information a default UpdateInfo takes its place. Its availability must read
        // Unknown, and an update started from it must fail.
        const UpdateInfo info = answer.info.value_or(UpdateInfo{});
        EXPECT_EQ(info.availability, c.availability);
        // Opened before the update starts, so that the line naming version 9 is caught.
        LogCapture log;
        EXPECT_EQ(Answer(service, service.StartImmediateUpdate(info)), c.outcome);
        EXPECT_EQ(service.InstalledCount(), c.installed);
        if (c.installed) {
            EXPECT_EQ(service.InstalledVersionCode(), 9);
            EXPECT_TRUE(log.Contains("version 9"));
        }
    }
}

TEST(AppUpdateService, SettingsComeFromTheDataFolder) {
    TempFolder dir;
    WriteText(dir / "app-update.json", R"({"mode": "refused", "versionCode": 42})");
    const auto s = AppUpdateSettings::Load(dir.Path());
    EXPECT_EQ(s.mode, Mode::Refused);
    EXPECT_EQ(s.versionCode, 42);
    // Overwrites the same file with a number where a mode name belongs. Loading must still return,
    // falling back to NoUpdate with a warning that names the file and the field.
    WriteText(dir / "app-update.json", R"({"mode": 2})");
    LogCapture log;
    EXPECT_EQ(AppUpdateSettings::Load(dir.Path()).mode, Mode::NoUpdate);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "app-update.json: mode: expected one of")) << log.Dump();
}

TEST(OnlineServices, StartSucceedsOrFailsWithTheToldMessage) {
    LocalOnlineServices ok;
    EXPECT_TRUE(Answer(ok, ok.Initialize("production")).succeeded);
    EXPECT_TRUE(ok.IsInitialized());
    EXPECT_EQ(ok.Environment(), "production");
    EXPECT_TRUE(Answer(ok, ok.SignInAnonymously()).succeeded);
    // Copied, since the temporary task ends with this statement and the answer is read in the next
    // ones.
    const auto config = Answer(ok, ok.FetchConfig(Engine::Storage::Json::object(), Engine::Storage::Json::object()));
    EXPECT_TRUE(config.succeeded);
    EXPECT_TRUE(config.config.is_object());

    OnlineServicesSettings s;
    s.startFails = true;
    s.failureMessage = "no network";
    LocalOnlineServices failing(s);
    const auto answer = Answer(failing, failing.Initialize("production"));
    EXPECT_FALSE(answer.succeeded);
    EXPECT_EQ(answer.message, "no network");
    EXPECT_FALSE(failing.IsInitialized());
    // A start that failed leaves the service unable to fetch: the configuration request finishes
    // too, but as a failure.
    EXPECT_FALSE(Answer(failing, failing.FetchConfig({}, {})).succeeded);
    // Told otherwise, a second start succeeds.
    s.startFails = false;
    failing.SetSettings(s);
    EXPECT_TRUE(Answer(failing, failing.Initialize("production")).succeeded);
    // The failed start counts as well as the one that succeeded.
    EXPECT_EQ(failing.InitializeCount(), 2);
}

TEST(OnlineServices, SettingsComeFromTheDataFolder) {
    TempFolder dir;
    // The failure message is left out on purpose, so the check below sees the default text.
    WriteText(dir / "online-services.json", R"({"startFails": true, "remoteConfig": {"offerDays": 3}})");
    const auto s = OnlineServicesSettings::Load(dir.Path());
    EXPECT_TRUE(s.startFails);
    EXPECT_EQ(s.failureMessage, "the online services cannot be reached");
    EXPECT_EQ(s.remoteConfig.at("offerDays"), 3);
}
