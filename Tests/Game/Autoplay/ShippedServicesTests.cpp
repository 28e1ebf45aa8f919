// The game services of the shipped game scene, started headless as the game starts it: a gold
// frenzy started through its rewarded advert doubles every paying main room's tuition while it
// runs, the pre-registration reward pays once, the settings open the shipped links, and a
// music switch stored off stays off through a screen's passing soft unmute.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Platform/LinkOpener.h"
#include "Framework/Core/Audio/SceneAudioManager.h"
#include "Support/TempFolder.h"
#include "Game/Abstraction/Ads/IRewardAd.h"
#include "Game/Abstraction/BankTransaction.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IGameSettings.h"
#include "Game/Abstraction/IGoldFrenzy.h"
#include "Game/Abstraction/IPreRegistration.h"
#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Autoplay/HeadlessAcademy.h"

namespace {

namespace fs = std::filesystem;
using Game::Autoplay::HeadlessAcademy;

struct ShippedServices : ::testing::Test {
    ShippedServices() { Engine::Core::Log::SetConsoleEnabled(false); }
    TestSupport::TempFolder dir;
};

TEST_F(ShippedServices, AFrenzyStartedThroughItsAdvertDoublesEveryPayingRoomsTuitionWhileItRuns) {
    HeadlessAcademy academy{ACADEMY_SOURCE_DATA, dir.Path()};
    ASSERT_TRUE(academy.StartGame());
    auto& frenzy = academy.Service<Game::Abstraction::IGoldFrenzy>();
    auto& stations = academy.Service<Game::Abstraction::Station::IStudentStationManager>();
    auto* ad = frenzy.RewardAd();
    ASSERT_NE(ad, nullptr) << "the rewarded advert beside the gold frenzy";
    EXPECT_EQ(ad->AdUnit(), "rw-gold-frenzy");

    // Station-wide modifications reach the main rooms; side rooms never receive one.
    const auto tuitions = [&](const std::vector<Game::Abstraction::Station::IStudentStation*>& list) {
        std::map<std::string, uint64_t> out;
        for (auto* station : list)
            if (station->State() && station->State()->RewardAmount() != 0)
                out[station->Name()] = station->State()->RewardAmount();
        return out;
    };
    const auto before = tuitions(stations.MainStations());
    const auto sideRooms = tuitions(stations.SideStations());
    ASSERT_EQ(before.size(), stations.MainStations().size());

    ASSERT_TRUE(academy.StepUntil([&] { return ad->AdIsReady(); }, 60 * 60)) << "the advert loads";
    frenzy.ActivateGoldFrenzy();
    ASSERT_TRUE(academy.StepUntil([&] { return frenzy.IsStarted(); }, 5 * 60 * 60)) << "the advert pays out";
    EXPECT_EQ(frenzy.RemainingSeconds(), 300);
    EXPECT_EQ(frenzy.RewardProgression(), 1);
    auto during = tuitions(stations.MainStations());
    for (const auto& [name, tuition] : before) EXPECT_EQ(during[name], 2 * tuition) << name;
    EXPECT_EQ(tuitions(stations.SideStations()), sideRooms);

    // Five minutes of real time later it is over and the tuitions are back.
    ASSERT_TRUE(academy.StepUntil([&] { return !frenzy.IsStarted(); }, 302 * 60));
    EXPECT_EQ(tuitions(stations.MainStations()), before);
}

TEST_F(ShippedServices, ThePreRegistrationRewardPaysItsGemsAndBiscuitsOnce) {
    HeadlessAcademy academy{ACADEMY_SOURCE_DATA, dir.Path()};
    ASSERT_TRUE(academy.StartGame());
    std::vector<std::string> credits;
    auto on = academy.Service<Game::Abstraction::IBank>().TransactionPerformed().Connect(
        [&](const Game::Abstraction::BankTransaction& t, uint64_t) {
            if (t.Reason() == "Pre Registration Reward")
                credits.push_back(std::to_string(t.Value()) + " " + t.Resource()->Identifier().Id());
        });
    auto& reward = academy.Service<Game::Abstraction::IPreRegistration>();
    reward.DistributeReward();
    reward.DistributeReward();
    EXPECT_EQ(credits, (std::vector<std::string>{"50 gems", "20 dog_biscuits"}));
}

TEST_F(ShippedServices, TheSettingsOpenTheShippedLinksAndKeepAStoredSwitchOffThroughASoftUnmute) {
    TestSupport::WriteText(dir.Path() / "preferences.json", R"({"SettingsMusic": 0})");
    HeadlessAcademy academy{ACADEMY_SOURCE_DATA, dir.Path()};
    ASSERT_TRUE(academy.StartGame());
    auto& settings = academy.Service<Game::Abstraction::IGameSettings>();
    auto* audio = academy.Game()->GetScene().FindFirst<Framework::Core::Audio::SceneAudioManager>();
    ASSERT_NE(audio, nullptr);
    EXPECT_FALSE(settings.IsMusicActive());
    EXPECT_TRUE(audio->MusicTrack().IsHardMute());
    // A screen that quietened the music for a moment lets it go again: the switch holds.
    audio->MuteMusicTrack(false, false);
    EXPECT_TRUE(audio->MusicTrack().IsMute());
    settings.SetMusicActive(true);
    EXPECT_FALSE(audio->MusicTrack().IsMute());

    Engine::Core::LogCapture log;
    settings.OpenChatInvite();
    settings.OpenSocialPage();
    settings.OpenPrivacyPolicy();
    auto& opener = dynamic_cast<Engine::Platform::RecordingLinkOpener&>(Engine::Platform::CurrentLinkOpener());
    ASSERT_EQ(opener.Opened().size(), 3u) << log.Dump();
    EXPECT_TRUE(opener.Opened()[0].starts_with("https://chat.example.com/"));
    EXPECT_TRUE(opener.Opened()[1].starts_with("https://social.example.org/"));
    EXPECT_EQ(opener.Opened()[2], "file://" + fs::canonical(fs::path(ACADEMY_SOURCE_DATA) / "Pages" /
                                                            "PrivacyPolicy.html").string());
    EXPECT_EQ(log.CountLevel(Engine::Core::LogLevel::Warning), 0) << log.Dump();
}

}  // namespace
