// The settings service: the stored switches applied at the first run and kept when changed,
// the account link, the version text, and the three links, each opened only in an allowed form
// (on the recording opener, which logs and keeps what it is asked to open).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Platform/LinkOpener.h"
#include "Game/Abstraction/IPlatformSdk.h"
#include "Game/Components/GameSettings.h"
#include "Game/Components/LinkAddress.h"
#include "Game/Support/FakeAudioManager.h"
#include "Game/Components/ServicesTestSupport.h"

namespace ServiceTests {
namespace {

namespace fs = std::filesystem;
using Game::Components::GameSettings;
using Game::Components::LinkAddress;

// The mixer calls, as "<track> <mute|unmute> <instant|fade>".
class MuteLog final : public GameTestSupport::FakeAudioManager {
public:
    // Kept in call order, because the test compares the whole list and so also checks the order of
    // the tracks. It is cleared after the start-up calls so that later changes are compared alone.
    std::vector<std::string> calls;
    void MuteMusicTrack(bool mute, bool instant) override { Add("music", mute, instant); }
    void MuteSfxTrack(bool mute, bool instant) override { Add("sfx", mute, instant); }
    void MuteUiTrack(bool mute, bool instant) override { Add("ui", mute, instant); }

private:
    void Add(const char* track, bool mute, bool instant) {
        // For example, MuteSfxTrack(true, false) is recorded as "sfx mute fade".
        calls.push_back(std::string(track) + (mute ? " mute" : " unmute") + (instant ? " instant" : " fade"));
    }
};

// Signing in is split in two here: a request only raises a counter, and the result arrives when
// the test raises the public event itself. This lets a test choose when, and how often, the
// sign-in is reported.
class AccountStandIn final : public Framework::Core::BaseComponent<Game::Abstraction::IPlatformSdk>,
                             public Game::Abstraction::IPlatformSdk {
public:
    bool loggedIn = false;
    // Counts the requests; neither loggedIn nor the events change with it.
    int manualSignIns = 0;
    Engine::Core::Event<> manualSignIn, signInFinished;
    Engine::Core::Event<>& ManualSignIn() override { return manualSignIn; }
    Engine::Core::Event<>& SignInFinished() override { return signInFinished; }
    void Initialize() override {}
    void SignInManually() override { ++manualSignIns; }
    Game::Abstraction::ISaveGameComponent* GetSaveGameModel() override { return nullptr; }
    const std::string& UserId() const override { return id; }
    bool IsLoggedIn() const override { return loggedIn; }

private:
    std::string id = "u1";
};

// A game Data folder of its own holding the links file (and the pages a test puts there).
struct LinkData {
    // Data is a subfolder of this folder, so a test can put a file beside Data that exists but
    // lies outside it.
    TestSupport::TempFolder dir;
    fs::path Root() const { return dir.Path() / "Data"; }
    // Writes the same entry for all three links. The Settings folder must exist before Links
    // writes into it.
    explicit LinkData(const std::string& entry = "https://chat.example.com/") {
        fs::create_directories(Root() / "Settings");
        Links(entry, entry, entry);
    }
    // Replaces the whole file. Call it before building the rig that should use the new entries.
    void Links(const std::string& chat, const std::string& social, const std::string& policy) const {
        // Dumping through the JSON library escapes quotes and control characters, so an entry with
        // a line break still gives a valid file and reaches the link check as a real line break.
        auto quoted = [](const std::string& s) { return Engine::Storage::DumpJson(Engine::Storage::Json(s)); };
        TestSupport::WriteText(Root() / "Settings" / "Links.json", "{\"chatInvite\": " + quoted(chat) +
                                                                       ", \"socialPage\": " + quoted(social) +
                                                                       ", \"privacyPolicy\": " + quoted(policy) + "}");
    }
};

// The pointers refer to components added to the world, so use them only while the rig lives.
struct SettingsRig {
    World world;
    MuteLog* audio = nullptr;
    AccountStandIn* account = nullptr;
    GameSettings* settings = nullptr;

    explicit SettingsRig(const LinkData& data, bool loggedIn = false, std::vector<std::pair<const char*, int>> stored = {})
        : world({}, nullptr, nullptr, data.Root()) {
        // Stored before the scene is built, so the values are already there when the settings
        // service first runs.
        for (const auto& [key, value] : stored) world.services.Preferences().SetInt(key, value);
        world.Build([&](Engine::Core::Scene& s) {
            audio = &world.Add<MuteLog>(s, "Audio");
            account = &world.Add<AccountStandIn>(s, "Account");
            account->loggedIn = loggedIn;
            settings = &world.Add<GameSettings>(s, "GameSettings");
            // The path is relative to the Data folder and is set while the scene is being built,
            // before the first frame.
            SetField(*settings, "links", std::string("Settings/Links.json"));
        });
        // One frame lets the components start, so the start-up mixer calls are already recorded
        // when the constructor returns.
        world.Frames(1);
    }
    // Returns -1 for a key that was never stored, which keeps it apart from a stored 0.
    int Stored(const char* key) { return world.services.Preferences().GetInt(key, -1); }
    Engine::Platform::RecordingLinkOpener& Opener() {
        // The cast to a reference throws std::bad_cast if the current opener is another kind, so a
        // wrong set-up fails the test at once.
        return dynamic_cast<Engine::Platform::RecordingLinkOpener&>(Engine::Platform::CurrentLinkOpener());
    }
};

TEST(GameSettingsTest, TheStoredSwitchesApplyAtTheFirstRunAndEveryChangeIsKeptAndApplied) {
    using Calls = std::vector<std::string>;
    struct Case {
        const char* name;
        // A key left out stays unset, which is how the first case shows that both switches default
        // to on.
        std::vector<std::pair<const char*, int>> stored;
        bool music, sfx;
        // The sound switch drives two tracks: with sounds off, both sfx and ui are muted.
        Calls first;
    };
    const Case cases[] = {
        {"a first start: both on", {}, true, true, {"music unmute instant", "sfx unmute instant", "ui unmute instant"}},
        {"music stored off",
         {{"SettingsMusic", 0}},
         false,
         true,
         {"music mute instant", "sfx unmute instant", "ui unmute instant"}},
        {"sounds stored off",
         {{"SettingsSfx", 0}, {"SettingsMusic", 1}},
         true,
         false,
         {"music unmute instant", "sfx mute instant", "ui mute instant"}},
    };
    LinkData data;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsRig rig(data, false, c.stored);
        EXPECT_EQ(rig.audio->calls, c.first);
        EXPECT_EQ(rig.settings->IsMusicActive(), c.music);
        EXPECT_EQ(rig.settings->IsSfxActive(), c.sfx);
        rig.audio->calls.clear();
        // In the "music stored off" case this changes nothing, yet the mute call is still expected
        // below: a setter stores and applies its value even when it equals the current one.
        rig.settings->SetMusicActive(false);
        EXPECT_EQ(rig.Stored("SettingsMusic"), 0);
        rig.settings->SetSfxActive(true);
        EXPECT_EQ(rig.Stored("SettingsSfx"), 1);
        EXPECT_EQ(rig.audio->calls, (Calls{"music mute instant", "sfx unmute instant", "ui unmute instant"}));
        EXPECT_FALSE(rig.settings->IsMusicActive());
    }
}

TEST(GameSettingsTest, LinkingTheAccountIsAnnouncedOnceAndAPlayerSignedInAtStartIsLinked) {
    LinkData data;
    SettingsRig guest(data);
    EXPECT_FALSE(guest.settings->IsLinkedGamesService());
    int changed = 0;
    auto on = guest.settings->LinkedAccountChanged().Connect([&] { ++changed; });
    guest.settings->LinkGamesService();
    // The request alone reaches the account; the sign-in itself is reported by the event raised
    // next.
    EXPECT_EQ(guest.account->manualSignIns, 1);
    guest.account->manualSignIn.Raise();
    // The repeated event must not be announced again, so changed stays at 1.
    guest.account->manualSignIn.Raise();
    EXPECT_TRUE(guest.settings->IsLinkedGamesService());
    EXPECT_EQ(changed, 1);

    // loggedIn is set before the first frame, so the link is there without any manual sign-in.
    SettingsRig signedIn(data, true);
    EXPECT_TRUE(signedIn.settings->IsLinkedGamesService());
    EXPECT_EQ(signedIn.account->manualSignIn.Count(), 0u);

    int shown = 0;
    auto show = guest.settings->ShowSettings().Connect([&] { ++shown; });
    guest.settings->OpenSettings();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(guest.settings->GetVersionNumber(), ACADEMY_VERSION);
}

TEST(GameSettingsTest, EachLinkOpensOnlyAnAllowedAddressAndARefusalNamesItsEntry) {
    LinkData data;
    const fs::path pages = data.Root() / "Pages";
    // Sub stays empty; it only has to exist so that "Pages/Sub/../Policy.html" can be followed on
    // disk.
    fs::create_directories(pages / "Sub");
    TestSupport::WriteText(pages / "Policy.html", "<p>policy</p>");
    TestSupport::WriteText(pages / "Politique été.html", "<p>politique</p>");
    // This file really exists, so its refusal comes from its place outside Data and not from a
    // missing file.
    TestSupport::WriteText(data.dir.Path() / "Outside.html", "<p>not ours</p>");
    // Link.html points to a page inside Data and Escape.html to the file outside. Both names lie
    // in Pages, so only following the links tells them apart.
    fs::create_symlink(pages / "Policy.html", pages / "Link.html");
    fs::create_symlink(data.dir.Path() / "Outside.html", pages / "Escape.html");
    // The temporary folder's path has nothing to escape.
    const std::string policy = "file://" + fs::canonical(pages / "Policy.html").string();
    struct Case {
        std::string entry;
        std::string opened;   // empty: refused
        std::string refusal;  // part of the warning
    };
    // Web addresses are expected exactly as written, upper-case scheme included. The different
    // spellings of the policy page, relative, through "..", through a link or absolute, must all
    // end as the same canonical file address.
    const Case cases[] = {
        {"https://chat.example.com/invite/idle-academy", "https://chat.example.com/invite/idle-academy", ""},
        {"HTTP://social.example.org/academy?tab=news#top", "HTTP://social.example.org/academy?tab=news#top", ""},
        {"http://example.org:8080", "http://example.org:8080", ""},
        {"Pages/Policy.html", policy, ""},
        {"Pages/Sub/../Policy.html", policy, ""},
        {"Pages/Link.html", policy, ""},
        {"Pages/Politique été.html", "", "space"},
        {(pages / "Policy.html").string(), policy, ""},
        {"../Outside.html", "", "leads outside Data"},
        {"Pages/Escape.html", "", "leads outside Data"},
        {(data.dir.Path() / "Outside.html").string(), "", "leads outside Data"},
        {"Pages/Missing.html", "", "names no file inside Data"},
        {"Pages", "", "is not a file"},
        {"file://" + (pages / "Policy.html").string(), "", "neither an http or https address"},
        {"javascript:alert(1)", "", "neither an http or https address"},
        {"ftp://example.com/file", "", "neither an http or https address"},
        {"https://", "", "has no host"},
        {"https://:443/", "", "has no host"},
        {"https://example.com@elsewhere.example/", "", "names a user"},
        {"https://example.com/a b", "", "space or a control character"},
        {"https://example.com/\n--help", "", "space or a control character"},
        {"", "", "is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // All three links share one entry, so each expected message or address is counted three
        // times.
        data.Links(c.entry, c.entry, c.entry);
        SettingsRig rig(data);
        // Starts after the rig is built, so messages from start-up are not counted.
        Engine::Core::LogCapture log;
        rig.settings->OpenChatInvite();
        rig.settings->OpenSocialPage();
        rig.settings->OpenPrivacyPolicy();
        if (c.opened.empty()) {
            EXPECT_TRUE(rig.Opener().Opened().empty());
            // Finding each entry name exactly once shows that a refusal names its own entry, not
            // just some entry.
            for (const char* entry : {"chatInvite", "socialPage", "privacyPolicy"})
                EXPECT_EQ(log.Count(std::string("The link ") + entry + " of Data/Settings/Links.json is not opened: it"),
                          1)
                    << log.Dump();
            EXPECT_EQ(log.Count(c.refusal), 3) << log.Dump();
            EXPECT_EQ(log.Count("Opening link: "), 0);
        } else {
            // Compares the whole list, so it relies on the opener starting empty for each rig.
            EXPECT_EQ(rig.Opener().Opened(), std::vector<std::string>(3, c.opened));
            EXPECT_EQ(log.Count("Opening link: " + c.opened), 3) << log.Dump();
            EXPECT_EQ(log.CountLevel(Engine::Core::LogLevel::Warning), 0) << log.Dump();
        }
    }
}

// Asks LinkAddress directly, without the settings file or the opener, so only the building of the
// address is checked.
TEST(GameSettingsTest, AFileAddressEscapesWhatIsNotPlainInAPath) {
    LinkData data;
    fs::create_directories(data.Root() / "Pages");
    TestSupport::WriteText(data.Root() / "Pages" / "Politique%été.html", "<p>politique</p>");
    const auto link = LinkAddress::Of("Pages/Politique%été.html", data.Root());
    ASSERT_TRUE(link.Allowed()) << link.refusal;
    // The percent sign becomes %25 and each "é" its two UTF-8 bytes, %C3%A9, while plain letters
    // stay. Only the end is compared because the temporary folder's path differs from run to run.
    EXPECT_TRUE(link.address.ends_with("/Data/Pages/Politique%25%C3%A9t%C3%A9.html")) << link.address;
}

}  // namespace
}  // namespace ServiceTests
