// The local games service: sign-in answers by setting, saved games in the cloud folder with
// the longest-play-time rule, and the faults it can be told to show.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Platform/LocalGamesService.h"
#include "Support/TempFolder.h"

using namespace Engine::Core;
using namespace Engine::Platform;
using TestSupport::ReadText;
using TestSupport::TempFolder;
using TestSupport::WriteText;
using SignIn = GamesServiceSettings::SignIn;
using Faults = GamesServiceSettings::SavedGames;
using Status = GamesServiceStatus;

namespace {

// Updates the service until the task is done, for at most maxFrames frames, and returns its
// result. The result is a reference and callers often pass a temporary task, so copy it within the
// same statement, as the tests do with const auto.
template <class T>
const T& Answer(LocalGamesService& service, const Task<T>& task, int maxFrames = 10) {
    // A task that is already done costs no update, so waiting for it does not move the service on.
    for (int i = 0; i < maxFrames && !task.IsDone(); ++i) service.Update();
    EXPECT_TRUE(task.IsDone());
    return task.Result();
}

std::vector<uint8_t> Bytes(std::string_view s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}
std::string Text(const std::vector<uint8_t>& b) {
    return std::string(b.begin(), b.end());
}

// Services from Make share one cloud folder within a test, so a second one finds what the first
// has saved. Each has its own sign-in and must be signed in before it opens a saved game.
class GamesServiceTest : public ::testing::Test {
protected:
    TempFolder dir;
    LocalGamesService Make(SignIn signIn, Faults faults = Faults::Works) {
        GamesServiceSettings s;
        s.signIn = signIn;
        s.playerId = "p-42";
        s.savedGames = faults;
        return LocalGamesService(dir / "cloud", s);
    }
    void SignedIn(LocalGamesService& service) {
        // ASSERT leaves just this helper and not the test that called it; the test is marked as
        // failed but runs on.
        ASSERT_EQ(Answer(service, service.SignInAutomatically()), Status::Success);
    }
    // Opens, commits and returns the commit's status.
    Status Commit(LocalGamesService& service, std::string_view data, TimeSpan played, std::string name = "slot") {
        const auto open = Answer(service, service.OpenSavedGame(name));
        // A failed open gives nothing to commit to, so its status stands for the whole operation.
        if (open.status != Status::Success) return open.status;
        const auto bytes = Bytes(data);
        return Answer(service, service.CommitSavedGame(open.savedGame, bytes, {played, "d"}));
    }
};

}  // namespace

// What one sign-in mode must answer, first to the automatic attempt and then to the manual one on
// the same service.
struct SignInCase {
    SignIn mode;
    Status automatic;
    Status manual;
};

TEST_F(GamesServiceTest, SignInAnswersAsTheSettingSays) {
    const SignInCase cases[] = {
        {SignIn::Guest, Status::Canceled, Status::Canceled},
        {SignIn::SignedIn, Status::Success, Status::Success},
        {SignIn::ManualOnly, Status::Canceled, Status::Success},
    };
    for (const auto& c : cases) {
        // A new service for each mode, so that the sign-in of one case does not carry over to the
        // next.
        auto service = Make(c.mode);
        EXPECT_EQ(Answer(service, service.SignInAutomatically()), c.automatic);
        EXPECT_EQ(service.IsSignedIn(), c.automatic == Status::Success);
        // In ManualOnly this turns the earlier Canceled into Success; a guest stays signed out
        // after both attempts.
        EXPECT_EQ(Answer(service, service.SignInManually()), c.manual);
        EXPECT_EQ(service.IsSignedIn(), c.manual == Status::Success);
        // The player id is empty as long as nobody is signed in, even though the settings already
        // hold one.
        EXPECT_EQ(service.PlayerId(), service.IsSignedIn() ? "p-42" : "");
    }
}

TEST_F(GamesServiceTest, AnswersComeInALaterFrameOrNever) {
    auto service = Make(SignIn::SignedIn);
    GamesServiceSettings s = service.Settings();
    // With 3 the task is still open after two updates and done with the third.
    s.answerFrames = 3;
    service.SetSettings(s);
    const auto task = service.SignInAutomatically();
    EXPECT_FALSE(task.IsDone());
    // Asking is not enough: the service counts as signed in once the answer has come.
    EXPECT_FALSE(service.IsSignedIn());
    service.Update();
    service.Update();
    EXPECT_FALSE(task.IsDone());
    service.Update();
    EXPECT_TRUE(task.IsDone());

    auto silent = Make(SignIn::NeverAnswers);
    const auto never = silent.SignInAutomatically();
    // 600 updates, far beyond the few frames an answer takes elsewhere in these tests, stand for
    // never.
    for (int i = 0; i < 600; ++i) silent.Update();
    EXPECT_FALSE(never.IsDone());
}

TEST_F(GamesServiceTest, SavedGamesKeepDataAndMetadataInTheCloudFolder) {
    auto service = Make(SignIn::SignedIn);
    EXPECT_EQ(Answer(service, service.OpenSavedGame("slot")).status, Status::Failed) << "not signed in yet";
    SignedIn(service);
    // Opening a name that was never saved succeeds and reads as empty data, so a first start is
    // not an error.
    const auto fresh = Answer(service, service.OpenSavedGame("slot"));
    ASSERT_EQ(fresh.status, Status::Success);
    const auto empty = Answer(service, service.ReadSavedGame(fresh.savedGame));
    EXPECT_EQ(empty.status, Status::Success);
    EXPECT_TRUE(empty.data.empty());

    // A fixed time in place of the current one makes the text predictable.
    const std::string description = SavedGameDescription(DateTime(2026, 12, 25, 10, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(description, "Saved game at 2026-12-25 10:00:00");
    const auto data = Bytes(R"({"playTime":"00:12:40"})");
    ASSERT_EQ(Answer(service, service.CommitSavedGame(fresh.savedGame, data, {TimeSpan(0, 12, 40), description})),
              Status::Success);
    // The commit above used up this open saved game. To save again, it has to be opened again.
    EXPECT_EQ(Answer(service, service.CommitSavedGame(fresh.savedGame, data, {})), Status::Failed)
        << "a committed saved game is closed";

    // A second service over the same folder has nothing of the first one's memory, so what it
    // finds must have come from the files.
    LocalGamesService later(dir / "cloud", service.Settings());  // as on the next start
    SignedIn(later);
    const auto reopened = Answer(later, later.OpenSavedGame("slot"));
    EXPECT_EQ(reopened.savedGame.playedTime, TimeSpan(0, 12, 40));
    EXPECT_EQ(reopened.savedGame.description, description);
    EXPECT_EQ(Text(Answer(later, later.ReadSavedGame(reopened.savedGame)).data), R"({"playTime":"00:12:40"})");
    // The data lies in the file byte for byte as it was committed, with nothing of the play time
    // or description mixed in.
    EXPECT_EQ(ReadText(dir / "cloud" / "slot.bin"), R"({"playTime":"00:12:40"})");
    // A name that would lead out of the cloud folder is refused with Failed.
    EXPECT_EQ(Answer(later, later.OpenSavedGame("../escape")).status, Status::Failed);
}

struct ConflictCase {
    const char* name;
    int mine;    // minutes played of the version here, -1 for none
    int theirs;  // of the other device's version
    const char* kept;
};

TEST_F(GamesServiceTest, OfTwoVersionsTheOneWithTheLongerPlayTimeIsKept) {
    const ConflictCase cases[] = {
        {"theirs longer", 10, 20, "theirs"},
        {"mine longer", 20, 10, "mine"},
        {"a tie keeps mine", 15, 15, "mine"},
        {"only theirs", -1, 5, "theirs"},
    };
    // Each case has its own folder, since a version left over from the case before would change
    // which one wins.
    for (const auto& c : cases) {
        TempFolder cloud;
        GamesServiceSettings s;
        s.signIn = SignIn::SignedIn;
        LocalGamesService service(cloud.Path(), s);
        SignedIn(service);
        // -1 skips the commit, so the other device's version is the only one there.
        if (c.mine >= 0) {
            ASSERT_EQ(Commit(service, "mine", TimeSpan(0, c.mine, 0)), Status::Success) << c.name;
        }
        // Puts a second version beside the first, as if another device had saved under the same
        // name. The following open has to choose: with 10 against 20 minutes it keeps theirs, and
        // with 15 against 15 it keeps mine.
        ASSERT_TRUE(service.AddConflictingVersion("slot", Bytes("theirs"), {TimeSpan(0, c.theirs, 0), "other"}));
        const auto open = Answer(service, service.OpenSavedGame("slot"));
        ASSERT_EQ(open.status, Status::Success) << c.name;
        EXPECT_EQ(Text(Answer(service, service.ReadSavedGame(open.savedGame)).data), c.kept) << c.name;
        // Resolved once: the next open sees one version.
        const auto again = Answer(service, service.OpenSavedGame("slot"));
        EXPECT_EQ(Text(Answer(service, service.ReadSavedGame(again.savedGame)).data), c.kept) << c.name;
        // The file of the other version must be gone; if it stayed, a later open would have to
        // choose again.
        EXPECT_FALSE(std::filesystem::exists(cloud / "slot.conflict.bin")) << c.name;
    }
}

TEST_F(GamesServiceTest, FaultsFailTheirStepAndLeaveTheSavedGameAlone) {
    {
        // Saves "before" through a service without faults, so the faulty ones below have something
        // they could damage.
        auto service = Make(SignIn::SignedIn);
        SignedIn(service);
        ASSERT_EQ(Commit(service, "before", TimeSpan(0, 1, 0)), Status::Success);
    }
    // When opening fails, reading and committing fail too, because there is no open saved game to
    // work on. The other two faults hit just their own step.
    struct {
        Faults fault;
        Status open, read, commit;
    } cases[] = {
        {Faults::OpenFails, Status::Failed, Status::Failed, Status::Failed},
        {Faults::ReadFails, Status::Success, Status::Failed, Status::Success},
        {Faults::CommitFails, Status::Success, Status::Success, Status::Failed},
    };
    for (const auto& c : cases) {
        auto service = Make(SignIn::SignedIn, c.fault);
        SignedIn(service);
        const auto open = Answer(service, service.OpenSavedGame("slot"));
        EXPECT_EQ(open.status, c.open);
        EXPECT_EQ(Answer(service, service.ReadSavedGame(open.savedGame)).status, c.read);
        // In the ReadFails case the commit works and writes to the file, so it writes "before"
        // again and the check below can stay the same. In the other cases "after" must not reach
        // the file.
        const auto data = Bytes(c.commit == Status::Success ? "before" : "after");
        EXPECT_EQ(Answer(service, service.CommitSavedGame(open.savedGame, data, {})), c.commit);
        EXPECT_EQ(ReadText(dir / "cloud" / "slot.bin"), "before");
    }
    // This fault holds back the saved games but not the sign-in, which still has to answer here.
    auto silent = Make(SignIn::SignedIn, Faults::NeverAnswers);
    SignedIn(silent);
    const auto open = silent.OpenSavedGame("slot");
    for (int i = 0; i < 100; ++i) silent.Update();
    EXPECT_FALSE(open.IsDone());
}

TEST_F(GamesServiceTest, SettingsComeFromTheDataFolder) {
    EXPECT_EQ(GamesServiceSettings::Load(dir.Path()).signIn, SignIn::Guest) << "no file: a guest";
    WriteText(dir / "games-service.json",
              R"({"signIn": "manualOnly", "playerId": "p-7", "savedGames": "commitFails", "answerFrames": 4})");
    const auto s = GamesServiceSettings::Load(dir.Path());
    EXPECT_EQ(s.signIn, SignIn::ManualOnly);
    EXPECT_EQ(s.playerId, "p-7");
    EXPECT_EQ(s.savedGames, Faults::CommitFails);
    EXPECT_EQ(s.answerFrames, 4);

    // "always" is not a known mode. The valid player id beside it is dropped as well, so the
    // result is the plain defaults and not a mixture of both.
    WriteText(dir / "games-service.json", R"({"signIn": "always", "playerId": "p-7"})");
    LogCapture log;
    const auto fallback = GamesServiceSettings::Load(dir.Path());
    EXPECT_EQ(fallback.signIn, SignIn::Guest);
    EXPECT_EQ(fallback.playerId, "local-player");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "games-service.json: signIn: expected one of \"guest\"")) << log.Dump();
}
