#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "Engine/Core/Log.h"
#include "Support/TempFolder.h"

using namespace Engine::Core;

namespace {
// Stops the file when the test ends, whatever happens in it.
struct LogFileGuard {
    ~LogFileGuard() { Log::SetFile({}); }
};
}  // namespace

// The log file grows to its size (2 MiB), then is renamed and a new one begun; three files are
// kept, and every line is stamped with its time.
TEST(LogFile, RotatesThroughThreeFiles) {
    TestSupport::TempFolder folder("log-file");
    const auto file = folder / "academy.log";
    const std::string filler(1000, 'x');
    {
        LogFileGuard guard;
        Log::SetConsoleEnabled(false);
        Log::SetFile(file.string());
        // About 9 MB: enough to go round the three files once and start again.
        for (int i = 0; i < 9000; ++i) Log::Info("line {} {}", i, filler);
        Log::SetConsoleEnabled(true);
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "academy.1.log"));
    EXPECT_TRUE(std::filesystem::exists(folder / "academy.2.log"));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        ++files;
        EXPECT_LE(std::filesystem::file_size(entry.path()), 2u * 1024 * 1024 + 2000) << entry.path();
    }
    EXPECT_EQ(files, 3);
    const std::string newest = TestSupport::ReadText(file);
    const size_t end = newest.rfind('\n', newest.size() - 2);
    ASSERT_NE(end, std::string::npos);
    const std::string lastLine = newest.substr(end + 1, 60);
    EXPECT_TRUE(
        std::regex_match(lastLine, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3} \[info\] line 8999 x+)")))
        << lastLine;
    EXPECT_EQ(newest.find("line 0 x"), std::string::npos);
}

// A log file that cannot be opened (its folder is a file) leaves the log working, with a
// warning naming it.
TEST(LogFile, UnopenableFileIsReported) {
    TestSupport::TempFolder folder("log-file");
    { std::ofstream(folder / "blocker") << "a file, not a folder"; }
    LogFileGuard guard;
    LogCapture log;
    Log::SetFile((folder / "blocker" / "academy.log").string());
    Log::Info("still logged");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot open the log file")) << log.Dump();
    EXPECT_TRUE(log.Contains("still logged"));
}
