// Whole-file reads, atomic replacement with a backup, moving unreadable files aside, the
// worker thread, and what a killed writer leaves behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "Engine/Core/Random.h"
#include "Engine/Storage/FileStore.h"
#include "Support/TempFolder.h"

using namespace Engine::Core;
using namespace Engine::Storage;
using TestSupport::ReadText;
using TestSupport::TempFolder;
using TestSupport::WriteText;
namespace fs = std::filesystem;

namespace {

// Replacement, fallback to the backup, moving aside and error values are checked on real files in
// temporary folders, mostly in synchronous mode, then through tasks run by the worker. Await polls
// such a task for up to ten seconds before it records a failure, and returns a reference to the
// task's result. The last test forks a child that replaces one file over and over, kills it, and
// requires that a whole version can still be read, at least as new as the last one the child
// reported.
template <class T>
const T& Await(const Task<T>& task) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.IsDone() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(task.IsDone());
    return task.Result();
}

std::string Text(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

}  // namespace

TEST(FileStore, ReplaceKeepsThePreviousVersionAsBackup) {
    // The durable option must not change which files are left or what they hold.
    for (const bool durable : {true, false}) {
        TempFolder dir;
        FileStore store(FileStore::Options{true, durable});
        const fs::path file = dir / "u1.sav";
        ASSERT_TRUE(store.Replace(file, "one"));
        EXPECT_FALSE(fs::exists(FileStore::BackupPath(file))) << "nothing to keep yet";
        ASSERT_TRUE(store.Replace(file, "two"));
        ASSERT_TRUE(store.Replace(file, "three"));
        EXPECT_EQ(ReadText(file), "three");
        // Only one earlier version is kept: the third replace drops "one".
        EXPECT_EQ(ReadText(FileStore::BackupPath(file)), "two");
        EXPECT_FALSE(fs::exists(FileStore::TempPath(file)));
        const auto read = FileStore::Read(file);
        ASSERT_TRUE(read.Ok());
        EXPECT_EQ(read.Text(), "three");
    }
}

// The older backup's inode is reused for the new version: it must end at the new length, and
// nothing reachable by another name (a hard link, a link left as the .tmp) is written through.
TEST(FileStore, ReplaceWritesOverTheOlderBackupOnlyWhenItIsAFileOfItsOwn) {
    TempFolder dir;
    FileStore store(FileStore::Options{true, false});
    const fs::path file = dir / "u1.sav";
    const fs::path bak = FileStore::BackupPath(file);
    ASSERT_TRUE(store.Replace(file, std::string(5000, 'a')));
    ASSERT_TRUE(store.Replace(file, "two"));
    // The backup now holds the 5,000 bytes. Written over without being cut to length, it would end
    // up as "3" followed by 4,999 old ones.
    ASSERT_TRUE(store.Replace(file, "3"));  // over the 5,000 bytes of the first
    EXPECT_EQ(ReadText(file), "3");
    EXPECT_EQ(ReadText(bak), "two");

    // A backup with a second name (a kept copy that shares its inode).
    fs::create_hard_link(bak, dir / "kept.sav");
    // The older backup, "two", now shares its inode with kept.sav. Writing the new version into
    // that inode would turn the kept copy into "four" as well.
    ASSERT_TRUE(store.Replace(file, "four"));
    EXPECT_EQ(ReadText(dir / "kept.sav"), "two");
    EXPECT_EQ(ReadText(file), "four");
    EXPECT_EQ(ReadText(bak), "3");

    // A link where the .tmp goes.
    WriteText(dir / "outside.txt", "outside");
    // Opening the .tmp path through this link would put "five" into outside.txt, so the link
    // itself has to go first.
    fs::create_symlink(dir / "outside.txt", FileStore::TempPath(file));
    ASSERT_TRUE(store.Replace(file, "five"));
    EXPECT_EQ(ReadText(dir / "outside.txt"), "outside");
    EXPECT_EQ(ReadText(file), "five");
    EXPECT_EQ(ReadText(bak), "four");
    EXPECT_FALSE(fs::exists(FileStore::TempPath(file)));
}

TEST(FileStore, ACrashBetweenTheRenamesLeavesTheBackupAsTheNewestWholeVersion) {
    // What a kill after "file -> .bak" and before ".tmp -> file" leaves.
    TempFolder dir;
    const fs::path file = dir / "u1.sav";
    WriteText(FileStore::BackupPath(file), "v1");
    // Even a complete .tmp is not read back, since a leftover one may just as well have been cut
    // short.
    WriteText(FileStore::TempPath(file), "v2 (complete, never moved)");
    const auto read = FileStore::ReadWithBackup(file);
    ASSERT_TRUE(read.Ok());
    EXPECT_TRUE(read.fromBackup);
    EXPECT_EQ(read.Text(), "v1");
    EXPECT_EQ(read.path, FileStore::BackupPath(file));
    // The next replace must not lose v1 by moving the missing file over it.
    FileStore store(FileStore::Options{true, true});
    ASSERT_TRUE(store.Replace(file, "v3"));
    EXPECT_EQ(ReadText(file), "v3");
    EXPECT_EQ(ReadText(FileStore::BackupPath(file)), "v1");
}

TEST(FileStore, ReadWithBackupFallsBackWhenTheMainFileIsRejected) {
    TempFolder dir;
    const fs::path file = dir / "u1.sav";
    // The caller's check decides what counts as usable; a file that can be read but fails it is
    // passed over like a missing one.
    const auto good = [](const Bytes& b) { return Text(b).starts_with("good"); };
    EXPECT_TRUE(FileStore::ReadWithBackup(file, good).Missing());

    WriteText(file, "damaged");
    WriteText(FileStore::BackupPath(file), "good old");
    auto read = FileStore::ReadWithBackup(file, good);
    EXPECT_TRUE(read.fromBackup);
    EXPECT_EQ(read.Text(), "good old");

    WriteText(FileStore::BackupPath(file), "damaged too");
    // A result in hand does not mean that the check passed. With both files rejected it still
    // carries the main file's bytes, so callers have to check them again.
    read = FileStore::ReadWithBackup(file, good);
    EXPECT_FALSE(read.fromBackup) << "neither usable: the main file, for the caller's message";
    EXPECT_EQ(read.Text(), "damaged");
}

TEST(FileStore, FailuresAreValuesNamingTheFile) {
    TempFolder dir;
    FileStore store(FileStore::Options{true, true});
    // Replace does not create missing folders; it reports the path it could not write.
    const fs::path nowhere = dir / "missing-folder" / "u1.sav";
    const auto write = store.Replace(nowhere, "x");
    ASSERT_FALSE(write);
    EXPECT_NE(write.Error().find(nowhere.string()), std::string::npos) << write.Error();

    const auto missing = FileStore::Read(dir / "absent.sav");
    EXPECT_TRUE(missing.Missing());
    EXPECT_NE(missing.error.find("absent.sav"), std::string::npos);

    const auto folder = FileStore::Read(dir.Path());
    // Failed is kept apart from Missing, so that something present but unreadable is not taken for
    // a file that was never written.
    EXPECT_EQ(folder.status, FileReadResult::Status::Failed);
    EXPECT_NE(folder.error.find(dir.Path().string()), std::string::npos) << folder.error;

    // A replace over a folder fails and leaves it alone.
    fs::create_directories(dir / "taken" / "inner");
    // A rename would move a folder to the backup name as readily as a file, so Replace has to
    // refuse before that step.
    const auto over = store.Replace(dir / "taken", "x");
    EXPECT_FALSE(over);
    EXPECT_TRUE(fs::is_directory(dir / "taken" / "inner"));

    EXPECT_FALSE(FileStore::MoveAside(dir / "absent.sav", DateTime()));
}

TEST(FileStore, MoveAsideNamesByUtcTimeAndNeverOverwrites) {
    TempFolder dir;
    const fs::path file = dir / "u1.sav";
    const DateTime when(2026, 12, 25, 10, 0, 5, DateTimeKind::Utc);
    const char* expected[] = {"u1.sav.unreadable-20261225T100005Z", "u1.sav.unreadable-20261225T100005Z-2",
                              "u1.sav.unreadable-20261225T100005Z-3"};
    // The same time on each turn forces a name clash, and the first free name is taken: no suffix,
    // then -2, then -3.
    for (int i = 0; i < 3; ++i) {
        WriteText(file, "version " + std::to_string(i));
        const auto moved = FileStore::MoveAside(file, when);
        ASSERT_TRUE(moved) << moved.Error();
        EXPECT_EQ(moved.Value().filename(), expected[i]);
        EXPECT_FALSE(fs::exists(file));
    }
    // Read again only after all three moves, which shows that no later one overwrote an earlier
    // file.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadText(dir / expected[i]), "version " + std::to_string(i));
}

TEST(FileStore, AsynchronousOperationsRunInOrderOnTheWorker) {
    TempFolder dir;
    const fs::path file = dir / "u1.sav";
    FileStore store;
    ASSERT_FALSE(store.Synchronous());
    const auto first = store.ReplaceAsync(file, Bytes{'1'});
    const auto second = store.ReplaceAsync(file, Bytes{'2'});
    std::thread::id readOn;
    // The check runs on the worker and writes readOn there, so readOn may be looked at only once
    // the task has been awaited.
    const auto read = store.ReadWithBackupAsync(file, [&](const Bytes&) {
        readOn = std::this_thread::get_id();
        return true;
    });
    EXPECT_TRUE(Await(first));
    EXPECT_TRUE(Await(second));
    const auto& result = Await(read);
    EXPECT_EQ(result.Text(), "2");
    EXPECT_NE(readOn, std::this_thread::get_id());
    // The "1" in the backup shows the order: the second replace found the first one's file and
    // kept it. The temporary task lives to the end of the statement, so the awaited reference is
    // still good here.
    EXPECT_EQ(Text(Await(store.ReadAsync(FileStore::BackupPath(file))).bytes), "1");
}

TEST(FileStore, SynchronousModeFinishesBeforeReturning) {
    TempFolder dir;
    const fs::path file = dir / "u1.sav";
    FileStore store;
    const auto queued = store.ReplaceAsync(file, Bytes{'a'});
    store.SetSynchronous(true);  // waits for the queued write first
    EXPECT_TRUE(queued.IsDone());
    const auto now = store.ReplaceAsync(file, Bytes{'b'});
    // From here on the task is done when the call returns, so no Await is needed.
    ASSERT_TRUE(now.IsDone());
    EXPECT_TRUE(now.Result());
    EXPECT_EQ(ReadText(file), "b");
    const auto moved = store.MoveAsideAsync(file, DateTime(2026, 1, 2, 3, 4, 5, DateTimeKind::Utc));
    ASSERT_TRUE(moved.IsDone());
    EXPECT_EQ(moved.Result().Value().filename(), "u1.sav.unreadable-20260102T030405Z");
}

namespace {
// Version n of the crash test's file: a header, 64 KB that depend on n, and a trailer, so a
// torn or mixed file is recognised.
std::string Version(uint64_t n) {
    std::string s = "v" + std::to_string(n) + ";";
    s.reserve(s.size() + 65536 + 24);
    // Since 31 % 26 is 5, each version starts five letters after the one before: version 1 at 'f',
    // version 2 at 'k'. Blocks of two neighbouring versions therefore do not match. The pattern
    // repeats after 26 versions, where the header and trailer still differ.
    for (size_t i = 0; i < 65536; ++i) s += static_cast<char>('a' + (n * 31 + i) % 26);
    s += ";end" + std::to_string(n);
    return s;
}
// Takes the number from the header, builds that version anew and compares every byte. Any damage
// gives nullopt, never a guess at the number.
std::optional<uint64_t> VersionOf(const Bytes& bytes) {
    const std::string s(bytes.begin(), bytes.end());
    if (s.size() < 2 || s[0] != 'v') return std::nullopt;
    const size_t semi = s.find(';');
    if (semi == s.npos) return std::nullopt;
    uint64_t n = 0;
    try {
        // Throws when there are no digits or the number does not fit, and both mean a damaged
        // header.
        n = std::stoull(s.substr(1, semi - 1));
    } catch (...) {
        return std::nullopt;
    }
    // stoull stops at the first character that is no digit, so "v7x;" still gives 7; the full
    // comparison refuses it.
    if (s != Version(n)) return std::nullopt;
    return n;
}
}  // namespace

TEST(FileStoreCrash, AKilledWriterAlwaysLeavesAWholeVersionNoOlderThanTheLastFinishedReplace) {
    TempFolder dir;
    const fs::path file = dir / "u1.sav";
    Random random(2026);
    uint64_t lastFinished = 0;  // the newest version the child reported as replaced
    constexpr int kills = 240;
    int fromBackup = 0, killedBeforeAnyReplace = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int run = 0; run < kills; ++run) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        // If 9 was the last one reported and the child died while writing 10, a whole 10 may still
        // sit in the .tmp. Starting at 11 keeps a number from being used by two runs.
        const uint64_t first = lastFinished + 2;  // above anything a killed replace may have left
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            // Made after the fork, because a child gets only the calling thread and would have no
            // worker started before it.
            FileStore store(FileStore::Options{true, true});
            for (uint64_t n = first;; ++n) {
                // _exit skips the exit handlers and the flushing of buffers copied from the
                // parent, which would run or print a second time.
                if (!store.Replace(file, Version(n))) ::_exit(3);
                // Reported only once Replace has returned, so each number the parent reads is a
                // version that must survive. A write this small to a pipe is atomic and does not
                // arrive in part.
                if (::write(pipeFds[1], &n, sizeof n) != sizeof n) ::_exit(4);
            }
        }
        ::close(pipeFds[1]);
        // Starting a process can take longer than a replace (much longer under sanitizers),
        // so the clock for the kill starts at the child's first finished replace; every third
        // run kills at once instead, during the first replace.
        uint64_t n = 0;
        const bool early = run % 3 == 0;
        // Blocks until the first report. If the child ended instead, the read gives 0 bytes and
        // the WIFSIGNALED check below reports it.
        if (!early && ::read(pipeFds[0], &n, sizeof n) == sizeof n) lastFinished = n;
        std::this_thread::sleep_for(std::chrono::microseconds(early ? 0 : random.Range(0, 4000)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting comes before the pipe is drained and the file is read: once the child is gone it
        // changes nothing more, and its end of the pipe is closed, so the draining loop ends
        // instead of blocking.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // An exit of its own means that a replace or a report failed, so the run would say nothing
        // about kills.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: status " << status;
        const uint64_t before = lastFinished;
        while (::read(pipeFds[0], &n, sizeof n) == sizeof n) lastFinished = n;
        ::close(pipeFds[0]);
        // No report came in at all, so the kill fell before the first replace of this run was
        // reported.
        if (early && lastFinished == before) ++killedBeforeAnyReplace;

        const auto read = FileStore::ReadWithBackup(file, [](const Bytes& b) { return VersionOf(b).has_value(); });
        if (lastFinished == 0 && read.Missing()) continue;  // killed before the very first replace
        ASSERT_TRUE(read.Ok()) << "run " << run << ": " << read.error;
        // Checked again because ReadWithBackup hands back the main file when neither file passes.
        const auto version = VersionOf(read.bytes);
        ASSERT_TRUE(version) << "run " << run << ": a torn or mixed file";
        // A newer version is fine: a kill between a finished replace and its report leaves one
        // that the parent never heard of.
        ASSERT_GE(*version, lastFinished) << "run " << run << ": older than the last finished replace";
        fromBackup += read.fromBackup;
        // A version found on disk has to survive the next run too, reported or not.
        lastFinished = std::max(lastFinished, *version);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RecordProperty("versions", static_cast<int>(lastFinished));
    // Counts the runs in which the main file was gone or rejected. At zero, no kill fell between
    // the two renames, and the fallback was not exercised.
    RecordProperty("recovered_from_backup", fromBackup);
    std::printf("[ crash    ] %d kills, %llu versions, %d read from the backup, %d during a first replace, %.1f s\n",
                kills, static_cast<unsigned long long>(lastFinished), fromBackup, killedBeforeAnyReplace, seconds);
}
