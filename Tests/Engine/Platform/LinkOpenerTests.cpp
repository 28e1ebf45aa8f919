// The link openers: the recording one logs and keeps, the desktop one opens nothing without an
// xdg-open on the PATH (SDL would report success and nothing would show) and otherwise hands
// the address to it as its one argument, and the search of the PATH takes only executable
// files in absolute folders.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <filesystem>
#include <optional>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/LinkOpener.h"
#include "Support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::Platform::DesktopLinkOpener;

// An Application alone is enough to put the default opener in place; the test installs another one
// only in its last step.
TEST(LinkOpenerTest, TheRecordingOpenerIsTheDefaultAndLogsAndKeepsEveryAddress) {
    Engine::Core::Application app;
    Engine::Core::LogCapture log;
    // A cast to a reference throws std::bad_cast on the wrong type, so this line is itself the
    // check that the default is the recording opener.
    auto& opener = dynamic_cast<Engine::Platform::RecordingLinkOpener&>(Engine::Platform::CurrentLinkOpener());
    EXPECT_TRUE(opener.Open("https://chat.example.com/"));
    EXPECT_TRUE(opener.Open("file:///data/Pages/Policy.html"));
    // Comparing the whole list checks the order too, and that no address from elsewhere is in it.
    EXPECT_EQ(opener.Opened(),
              (std::vector<std::string>{"https://chat.example.com/", "file:///data/Pages/Policy.html"}));
    EXPECT_EQ(log.Count("Opening link: https://chat.example.com/"), 1) << log.Dump();
    EXPECT_EQ(log.Count("Opening link: file:///data/Pages/Policy.html"), 1);

    // The checks on the recording opener come first, because opener refers to the object that is
    // replaced here.
    Engine::Platform::SetLinkOpener(std::make_unique<DesktopLinkOpener>(""));
    EXPECT_NE(dynamic_cast<DesktopLinkOpener*>(&Engine::Platform::CurrentLinkOpener()), nullptr);
}

TEST(LinkOpenerTest, ThePathSearchTakesTheFirstExecutableFileInAnAbsoluteFolder) {
    TestSupport::TempFolder dir;
    const auto make = [&](const fs::path& folder, bool executable) {
        fs::create_directories(folder);
        // The cases differ in the mode set next: 0755 has the execute bits, 0644 has none. Setting
        // it outright keeps the umask from deciding the result.
        TestSupport::WriteText(folder / "xdg-open", "#!/bin/sh\n");
        ::chmod((folder / "xdg-open").c_str(), executable ? 0755 : 0644);
    };
    const fs::path plain = dir.Path() / "plain", first = dir.Path() / "first", second = dir.Path() / "second";
    make(plain, false);
    make(first, true);
    make(second, true);
    // Folders normally carry execute bits as well, so a search that tested only for those would
    // wrongly accept this one.
    fs::create_directories(dir.Path() / "folder" / "xdg-open");
    const std::string d = dir.Path().string();
    struct Case {
        const char* name;
        std::string path;
        // Holds nullopt where the search must come back with nothing.
        std::optional<fs::path> found;
    };
    // In the second case plain/xdg-open exists with mode 0644, so the search must go on to the
    // next folder instead of stopping at the name. "::second:" splits into four parts, three of
    // them empty; a shell would read those as the current folder.
    const Case cases[] = {
        {"the first of two", first.string() + ":" + second.string(), first / "xdg-open"},
        {"a file that is not executable is passed over", plain.string() + ":" + second.string(),
         second / "xdg-open"},
        {"a folder of that name is passed over", d + "/folder:" + second.string(), second / "xdg-open"},
        {"empty parts are skipped", "::" + second.string() + ":", second / "xdg-open"},
        {"a relative folder is never searched", "first", std::nullopt},
        {"nowhere", plain.string(), std::nullopt},
        {"an empty PATH", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DesktopLinkOpener::FindOnPath("xdg-open", c.path), c.found);
    }
}

TEST(LinkOpenerTest, WithoutAnXdgOpenOnThePathTheDesktopOpenerWarnsAndOpensNothing) {
    Engine::Core::Application app;
    TestSupport::TempFolder empty;
    // The search path comes in through the constructor, so the environment stays as it is.
    DesktopLinkOpener opener(empty.Path().string());
    Engine::Core::LogCapture log;
    EXPECT_FALSE(opener.Open("https://chat.example.com/"));
    EXPECT_EQ(log.Count("Cannot open link https://chat.example.com/: there is no xdg-open on the PATH"), 1)
        << log.Dump();
    // The line that announces an opening must not appear when nothing was opened.
    EXPECT_EQ(log.Count("Opening link: "), 0);
}

// A stand-in xdg-open on the PATH writes down the arguments it was given: the address arrives as
// one argument, untouched by any shell.
TEST(LinkOpenerTest, TheDesktopOpenerHandsTheAddressToXdgOpenAsItsOneArgument) {
    Engine::Core::Application app;
    TestSupport::TempFolder dir;
    const fs::path bin = dir.Path() / "bin";
    const fs::path record = dir.Path() / "arguments.txt";
    fs::create_directories(bin);
    // printf repeats its format for each argument, so one argument X gives "1|X|". The text goes
    // to a .tmp file that is then renamed, so the record never exists half written.
    TestSupport::WriteText(bin / "xdg-open", "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + record.string() +
                                                 ".tmp' && mv '" + record.string() + ".tmp' '" + record.string() +
                                                 "'\n");
    ::chmod((bin / "xdg-open").c_str(), 0755);
    const char* before = std::getenv("PATH");
    // setenv may invalidate the pointer from getenv, hence the copy. The new PATH keeps /usr/bin
    // and /bin because the script calls mv.
    const std::string saved = before ? before : "";
    ::setenv("PATH", (bin.string() + ":/usr/bin:/bin").c_str(), 1);
    // A shell would split this at ; and &, run $(true) and strip the quotes, so any detour through
    // one would change the text.
    const std::string address = "https://example.com/a;b&c=$(true)'x'";
    // The result is kept and checked only after PATH is restored: a failing ASSERT leaves the
    // function at once and would skip the restoring.
    const bool opened = DesktopLinkOpener().Open(address);
    ::setenv("PATH", saved.c_str(), 1);
    ASSERT_TRUE(opened);
    // xdg-open runs on its own: nothing waits for it.
    for (int i = 0; i < 500 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The wait ends after 500 turns of 10 ms, about 5 s; without the file there is nothing to read
    // below.
    ASSERT_TRUE(fs::exists(record));
    EXPECT_EQ(TestSupport::ReadText(record), "1|" + address + "|");
}

}  // namespace
