// Where the files go, and the preferences written through to their file.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/DataPaths.h"
#include "Engine/Storage/Preferences.h"
#include "Support/TempFolder.h"

using namespace Engine::Core;
using namespace Engine::Storage;
using TestSupport::ReadText;
using TestSupport::TempFolder;
using TestSupport::WriteText;
namespace fs = std::filesystem;

namespace {
// Stands in for the process environment, so the cases do not depend on the machine. The lambda
// holds its own copy of the map and stays valid after the argument is gone. An unset variable
// gives nullopt, while one set to "" gives an empty string; the XDG cases need that difference.
EnvironmentLookup Env(std::map<std::string, std::string> vars) {
    return [vars](std::string_view name) -> std::optional<std::string> {
        const auto it = vars.find(std::string(name));
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}
}  // namespace

struct PathsCase {
    const char* name;
    std::map<std::string, std::string> env;
    std::optional<fs::path> dataDir;
    const char* data;
    const char* preferences;
};

TEST(DataPaths, FromTheEnvironmentOrTheDataDirOverride) {
    // With an override, both the data folder and the preferences file go under it, even when
    // XDG_CONFIG_HOME is set, and HOME is no longer needed.
    const PathsCase cases[] = {
        {"defaults",
         {{"HOME", "/home/p"}},
         {},
         "/home/p/.local/share/idle-academy",
         "/home/p/.config/idle-academy/preferences.json"},
        {"XDG folders",
         {{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}},
         {},
         "/d/idle-academy",
         "/c/idle-academy/preferences.json"},
        {"empty and relative XDG values are ignored",
         {{"HOME", "/home/p"}, {"XDG_DATA_HOME", ""}, {"XDG_CONFIG_HOME", "relative/cfg"}},
         {},
         "/home/p/.local/share/idle-academy",
         "/home/p/.config/idle-academy/preferences.json"},
        {"override moves everything",
         {{"HOME", "/home/p"}, {"XDG_CONFIG_HOME", "/c"}},
         fs::path("/tmp/run"),
         "/tmp/run",
         "/tmp/run/preferences.json"},
        {"override without HOME", {}, fs::path("run"), "run", "run/preferences.json"},
    };
    for (const auto& c : cases) {
        const auto r = DataPaths::Compute(Env(c.env), c.dataDir);
        // Stops on a failure, because the checks below use the value.
        ASSERT_TRUE(r) << c.name << ": " << r.Error();
        EXPECT_EQ(r.Value().dataFolder, fs::path(c.data)) << c.name;
        EXPECT_EQ(r.Value().preferencesFile, fs::path(c.preferences)) << c.name;
        EXPECT_EQ(r.Value().cloudFolder, fs::path(c.data) / "cloud") << c.name;
    }
    EXPECT_FALSE(DataPaths::Compute(Env({{"XDG_DATA_HOME", "/d"}})));  // no HOME for the config folder
}

// Members are built in declaration order: file is derived from dir, so dir has to come first. It
// is also destroyed last.
class PreferencesTest : public ::testing::Test {
protected:
    TempFolder dir;
    fs::path file = dir / "config" / "preferences.json";
    // Tests using this store read the file straight after a change without calling Flush, so its
    // writes must be finished when the call returns.
    FileStore store{FileStore::Options{true, false}};
    // Supplies the time used in the names of files moved aside.
    SimulatedClock clock{DateTime(2026, 12, 25, 10, 0, 0, DateTimeKind::Utc), TimeSpan(1, 0, 0)};
};

TEST_F(PreferencesTest, EveryChangeIsWrittenThrough) {
    {
        // This object ends with the inner block, so what the second one returns has to come from
        // the file.
        Preferences prefs(file, store, clock);
        EXPECT_FALSE(prefs.HasKey("user"));
        EXPECT_EQ(prefs.GetString("user", "none"), "none");
        prefs.SetString("user", "u-1");
        prefs.SetInt("music", 1);
        prefs.SetInt("sfx", 0);
        prefs.SetString("music", "loud");  // a key changes type and keeps its place
        prefs.DeleteKey("sfx");
        EXPECT_EQ(ReadText(file), "{\"user\":\"u-1\",\"music\":\"loud\"}\n");
        EXPECT_EQ(prefs.GetInt("music", 7), 7) << "a text is not an integer";
        prefs.SetInt("music", -5);
    }
    Preferences again(file, store, clock);
    EXPECT_EQ(again.GetString("user"), "u-1");
    EXPECT_EQ(again.GetInt("music"), -5);
    // The stored value is an integer, so asking for a text gives the fallback, the reverse of the
    // GetInt check above.
    EXPECT_EQ(again.GetString("music", "x"), "x");
    // Leaves a file with an empty object rather than deleting the file.
    again.DeleteAll();
    EXPECT_EQ(ReadText(file), "{}\n");
}

TEST_F(PreferencesTest, AsynchronousWritesAreOnDiskAfterFlush) {
    // Default options here, unlike the fixture's store: the file is read only after Flush, and
    // must then hold the last of the twenty values.
    FileStore worker;
    Preferences prefs(file, worker, clock);
    for (int i = 0; i < 20; ++i) prefs.SetInt("count", i);
    prefs.Flush();
    EXPECT_EQ(ReadText(file), "{\"count\":19}\n");
}

TEST_F(PreferencesTest, AnUnreadableFileIsMovedAsideAndThePreferencesStartEmpty) {
    // A text cut short, a top level that is not an object, a value of an unsupported type, an
    // integer beyond 32 bits (4294967296 is 2 to the 32nd) and an empty file.
    const char* damaged[] = {"{\"user\": \"u-1\"", "[1,2]", "{\"user\": [\"u-1\"]}", "{\"big\": 4294967296}", ""};
    for (const char* text : damaged) {
        fs::create_directories(file.parent_path());
        WriteText(file, text);
        // Must exist before the preferences, whose constructor reads the file and logs the
        // warnings.
        LogCapture log;
        Preferences prefs(file, store, clock);
        EXPECT_FALSE(prefs.HasKey("user")) << text;
        // The stamp is the clock's UTC time, 10:00:00Z, not its local time an hour later.
        const fs::path kept = file.parent_path() / "preferences.json.unreadable-20261225T100000Z";
        EXPECT_EQ(ReadText(kept), text);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, file.string())) << log.Dump();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, kept.filename().string())) << log.Dump();
        // The original path is free again, so the next change creates a new file there.
        prefs.SetString("user", "new");
        EXPECT_EQ(ReadText(file), "{\"user\":\"new\"}\n");
        // Each round expects the same name, so the moved file is removed before the next one.
        fs::remove(kept);
    }
}

TEST_F(PreferencesTest, AFailedWriteIsLogged) {
    // A plain file takes the place of the parent folder, so the folder cannot be created and the
    // write has to fail.
    WriteText(dir / "blocker", "a file where the folder should be");
    LogCapture log;
    Preferences prefs(dir / "blocker" / "preferences.json", store, clock);
    prefs.SetInt("music", 1);
    EXPECT_EQ(prefs.GetInt("music"), 1) << "kept in memory all the same";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Preferences not saved")) << log.Dump();
}
