// The analytics recorder and the remote configuration stand-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/AnalyticsRecorder.h"
#include "Engine/Platform/ProductAnalyticsSdk.h"
#include "Engine/Platform/RemoteConfigSource.h"

using namespace Engine::Platform;
using Engine::Core::Application;

namespace {

// A folder path of the running test's own, made from the random seed and the test's name, and
// emptied before and after use. The folder itself is not created here; whoever writes into it has
// to do that.
class TempFolder {
public:
    TempFolder() {
        path = std::filesystem::temp_directory_path() /
               ("academy-platform-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// A file that is missing or cannot be opened gives an empty list, so a size check on the result
// also shows whether the file was written.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Makes the parent folders first, since an ofstream does not create them and would write nothing
// without a word.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(AnalyticsRecorder, KeepsEveryCallAndAppendsItAsAJsonLine) {
    TempFolder folder;
    const auto file = folder.path / "data" / "analytics.jsonl";
    {
        // The block ends this app before the next one starts, so the second block acts as a new
        // run over the same file.
        Application app;
        // The data folder does not exist yet and the test never makes it, so the recorder has to
        // create it with the first record.
        AnalyticsRecorder::Get().SetFile(file);
        EXPECT_FALSE(std::filesystem::exists(file)) << "nothing recorded, nothing written";
        ProductAnalyticsSdk::Get().SetCustomUserId("u1");
        ProductAnalyticsSdk::Get().Start();
        ProductAnalyticsSdk::Get().DesignEvent("Shop:Opened:World");
        EXPECT_EQ(AnalyticsRecorder::Get().Records().size(), 3u);
        // The user id was set in an earlier call, yet the start record carries it too. Find
        // returns the matching records in a list, and at(0) throws if there are none.
        EXPECT_EQ(AnalyticsRecorder::Get().Find("product", "start").at(0)->data["userId"], "u1");
    }
    {
        Application app;  // a second run appends
        AnalyticsRecorder::Get().SetFile(file);
        // The level passed as nullopt is left out of the written line, which ends with level1.
        ProductAnalyticsSdk::Get().ProgressionEvent(ProgressionStatus::Start, "game initialized", std::nullopt);
    }
    // Three lines of the first run followed by one of the second. The comparison is on exact text,
    // so the order of the keys in each line matters as well.
    EXPECT_EQ(Lines(file),
              (std::vector<std::string>{
                  R"({"sdk":"product","call":"setCustomUserId","userId":"u1"})",
                  R"({"sdk":"product","call":"start","userId":"u1"})",
                  R"({"sdk":"product","call":"designEvent","eventId":"Shop:Opened:World"})",
                  R"({"sdk":"product","call":"progressionEvent","status":"start","level1":"game initialized"})"}));
}

TEST(AnalyticsRecorder, WritesBrokenTextReplacedAndSurvivesAnUnwritableFile) {
    TempFolder folder;
    Application app;
    Engine::Core::LogCapture log;
    AnalyticsRecorder::Get().SetFile(folder.path / "analytics.jsonl");
    // The byte 0xff cannot occur in UTF-8, so it cannot go into JSON as it is. The call must still
    // give one line.
    ProductAnalyticsSdk::Get().DesignEvent(std::string("bad\xff"));
    EXPECT_EQ(Lines(folder.path / "analytics.jsonl").size(), 1u);

    std::filesystem::create_directories(folder.path / "blocked");
    AnalyticsRecorder::Get().SetFile(folder.path / "blocked");  // a folder cannot be opened as a file
    ProductAnalyticsSdk::Get().DesignEvent("kept");
    // Two records: the broken text and "kept". Changing the file does not clear the memory, and a
    // failed write does not lose the record.
    EXPECT_EQ(AnalyticsRecorder::Get().Count("product", "designEvent"), 2u);
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Warning, "stay in memory"));
}

TEST(RemoteConfigSource, TakesTheDefaultsOverriddenByTheDataFolderAndAnnouncesAFrameLater) {
    TempFolder folder;
    Write(folder.path / "Settings" / "remote-config.json", R"({"store_discount": "0", "other": "a"})");
    Write(folder.path / "data" / "remote-config.json", R"({"store_discount": "30"})");
    Application app;
    auto& source = RemoteConfigSource::Get();
    // The first file holds the defaults and the second overrides them key by key: store_discount
    // goes from 0 to 30, while other, found only in the first, stays "a".
    source.SetFiles(folder.path / "Settings" / "remote-config.json", folder.path / "data" / "remote-config.json");
    int updates = 0;
    // Connected before Fetch, so a callback made from within Fetch would be counted and fail the
    // check for 0 below.
    auto c = source.Updated().Connect([&] { ++updates; });
    EXPECT_FALSE(source.IsReady());
    source.Fetch();
    // The values can be read as soon as Fetch returns; only the announcement waits for the next
    // step.
    EXPECT_TRUE(source.IsReady());
    EXPECT_EQ(source.Get("store_discount"), "30");
    EXPECT_EQ(source.Get("other"), "a");
    EXPECT_EQ(source.Get("missing"), std::nullopt);
    EXPECT_EQ(updates, 0);
    app.Step(1.0 / 60);
    EXPECT_EQ(updates, 1);
}

TEST(RemoteConfigSource, LeavesOutWhatIsNotTextAndNamesTheFileAndKey) {
    TempFolder folder;
    // 25 without quotes is a number. It is left out and not turned into "25", and the good key
    // beside it is still read.
    Write(folder.path / "remote-config.json", R"({"store_discount": 25, "kept": "yes"})");
    Write(folder.path / "broken.json", R"({"store_discount": )");
    Application app;
    Engine::Core::LogCapture log;
    auto& source = RemoteConfigSource::Get();
    // The broken file comes second, as the override, so its failure must not cost the values of
    // the first.
    source.SetFiles(folder.path / "remote-config.json", folder.path / "broken.json");
    source.Fetch();
    EXPECT_EQ(source.Get("store_discount"), std::nullopt);
    EXPECT_EQ(source.Get("kept"), "yes");
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Error, "remote-config.json: store_discount: expected a text"));
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Error, "broken.json is not a JSON object"));
}

TEST(RemoteConfigSource, AMissingOverrideIsNoOverride) {
    TempFolder folder;
    Write(folder.path / "remote-config.json", R"({"store_discount": "5"})");
    Application app;
    Engine::Core::LogCapture log;
    // none.json is never written. Unlike a file that cannot be parsed, a missing override logs no
    // error.
    RemoteConfigSource::Get().SetFiles(folder.path / "remote-config.json", folder.path / "none.json");
    RemoteConfigSource::Get().Fetch();
    EXPECT_EQ(RemoteConfigSource::Get().Get("store_discount"), "5");
    EXPECT_EQ(log.CountLevel(Engine::Core::LogLevel::Error), 0);
}

TEST(ShippedRemoteConfiguration, HoldsOnlyTexts) {
    Application app;
    Engine::Core::LogCapture log;
    // Reads the defaults from the source tree, with an empty path in place of the override, so a
    // local file cannot hide a mistake in them.
    RemoteConfigSource::Get().SetFiles(std::filesystem::path(ACADEMY_SOURCE_DATA) / "Settings" / "remote-config.json",
                                       {});
    RemoteConfigSource::Get().Fetch();
    // An entry that is not text is logged as an error, as the test above on such entries shows, so
    // no errors means that none was left out.
    EXPECT_EQ(log.CountLevel(Engine::Core::LogLevel::Error), 0) << log.Dump();
    EXPECT_TRUE(RemoteConfigSource::Get().Get("store_discount").has_value());
}

}  // namespace
