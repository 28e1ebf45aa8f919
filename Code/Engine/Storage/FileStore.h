#pragma once
// Whole-file reads and atomic replacement, off the main thread.
//
// Asynchronous operations run on one worker thread, in the order they were asked for, and hand
// their outcome back as a Task that the main thread polls (or a routine awaits). In
// synchronous mode (a switch for tests and for child processes) they run at once on the
// caller's thread and return finished tasks. Failures are values naming the file, never
// exceptions.
//
// Replace(file, bytes) never leaves a moment without a complete copy:
//   1. write <file>.tmp, flush it and fsync it (when <file> exists, the older .bak is first
//      renamed to <file>.tmp and written over: cheaper than a new file, and <file> is the
//      whole version meanwhile);
//   2. rename <file> to <file>.bak (when <file> exists);
//   3. rename <file>.tmp to <file>;
//   4. fsync the folder.
// Until step 2, <file> is the previous complete version. Between 2 and 3, <file> is missing
// and <file>.bak is that previous version, complete because it was itself renamed into place
// after its own fsync. After 3, <file> is the new version. Renames within a folder are atomic,
// so a reader that takes <file>, or <file>.bak when <file> is missing or unreadable (what
// ReadWithBackup does), always gets a whole version no older than the last replace that
// finished. The .tmp is written over on the next replace; a crash leaves nothing to clean up.
// The fsyncs (switch: SetDurable) matter only for power loss: a killed process leaves the
// kernel's copy intact.
//
// MoveAside(file) keeps an unreadable file for inspection as
// <file>.unreadable-<UTC yyyyMMddTHHmmssZ>, then "-2", "-3", ... on a clash; an existing file is
// never overwritten (the name is claimed by a hard link, which fails rather than replaces).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <vector>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Task.h"
#include "Engine/Storage/Result.h"

namespace Engine::Storage {

using Bytes = std::vector<uint8_t>;

struct FileReadResult {
    enum class Status { Ok, Missing, Failed };
    Status status = Status::Failed;
    Bytes bytes;
    std::string error;           // names the file; empty when Ok
    std::filesystem::path path;  // the file actually read (the backup after a fallback)
    bool fromBackup = false;

    bool Ok() const { return status == Status::Ok; }
    bool Missing() const { return status == Status::Missing; }
    std::string_view Text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
};

class FileStore {
public:
    struct Options {
        bool synchronous = false;
        bool durable = true;  // fsync the file and its folder on every replace
    };
    // Files larger than this are refused rather than read into memory.
    static constexpr uintmax_t MaxFileSize = 256u << 20;

    FileStore();
    explicit FileStore(Options options);
    // Runs everything already queued before it returns.
    ~FileStore();
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

    // Switching waits for queued work first, so the order of operations is kept.
    void SetSynchronous(bool synchronous);
    bool Synchronous() const;
    void SetDurable(bool durable);
    bool Durable() const;

    static std::filesystem::path TempPath(const std::filesystem::path& file);
    static std::filesystem::path BackupPath(const std::filesystem::path& file);

    // Synchronous forms (safe on any thread).
    static FileReadResult Read(const std::filesystem::path& file);
    // Reads the file; when it is missing, cannot be read, or `accept` (if given) rejects its
    // bytes, reads the backup instead (fromBackup tells). When neither is usable: the backup's
    // result if the main file is missing, otherwise the main file's (with its bytes if it could
    // be read, so the caller can say why it was rejected).
    static FileReadResult ReadWithBackup(const std::filesystem::path& file,
                                         const std::function<bool(const Bytes&)>& accept = {});
    Result<void> Replace(const std::filesystem::path& file, std::span<const uint8_t> bytes) const;
    Result<void> Replace(const std::filesystem::path& file, std::string_view text) const;
    // Returns the new name.
    static Result<std::filesystem::path> MoveAside(const std::filesystem::path& file, Core::DateTime utcNow);

    // Asynchronous forms. `accept` runs on the worker thread.
    Core::Task<FileReadResult> ReadAsync(std::filesystem::path file);
    Core::Task<FileReadResult> ReadWithBackupAsync(std::filesystem::path file,
                                                   std::function<bool(const Bytes&)> accept = {});
    Core::Task<Result<void>> ReplaceAsync(std::filesystem::path file, Bytes bytes);
    Core::Task<Result<std::filesystem::path>> MoveAsideAsync(std::filesystem::path file, Core::DateTime utcNow);

    // Any other file work (a read and its decryption, an encryption and its replace) as one
    // step on the worker, in order with the operations above. An exception thrown by `job`
    // faults the task instead of ending the worker.
    template <class F>
    auto Submit(F job) -> Core::Task<std::invoke_result_t<F&>>;

    // Blocks until every queued operation has finished.
    void Flush();

private:
    template <class T, class F>
    Core::Task<T> Run(F&& job);
    void Enqueue(std::function<void()> job);
    void WorkerLoop();

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> queue;
    std::thread worker;
    bool busy = false;
    bool stopping = false;
    std::atomic<bool> synchronous;
    std::atomic<bool> durable;
};

template <class F>
auto FileStore::Submit(F job) -> Core::Task<std::invoke_result_t<F&>> {
    using T = std::invoke_result_t<F&>;
    static_assert(!std::is_void_v<T>, "a job returns its outcome");
    if (synchronous) {
        try {
            return Core::Task<T>::FromResult(job());
        } catch (...) {
            return Core::Task<T>::FromError(std::current_exception());
        }
    }
    Core::TaskSource<T> source;
    Enqueue([source, job = std::move(job)]() mutable {
        try {
            source.SetResult(job());
        } catch (...) {
            source.SetError(std::current_exception());
        }
    });
    return source.GetTask();
}

}  // namespace Engine::Storage
