#include "Engine/Storage/FileStore.h"

#include <errno.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <system_error>

namespace Engine::Storage {

namespace fs = std::filesystem;

namespace {

std::string Errno(int e) {
    return std::strerror(e);
}

// Closes on every path out.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    // A failing close can be the first report of a failed write, so it is checked.
    int Close() {
        const int r = ::close(fd);
        fd = -1;
        return r;
    }
};

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The .tmp to write a new version into from its start: a regular file of this name alone
// (a backup just renamed to it, a .tmp a crash left, or a new file). Anything else there (a
// link, a file with other names) is removed and a new file made, so nothing outside is written.
// `size` receives the length it has.
int OpenForWriting(const char* tmp, off_t& size) {
    size = 0;
    const int fd = ::open(tmp, O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1) {
            size = st.st_size;
            return fd;
        }
        ::close(fd);
    }
    ::unlink(tmp);
    return ::open(tmp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

Result<void> SyncFolder(const char* folder) {
    Fd dir(::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0) {
        const int e = errno;
        return Result<void>::Fail(fmt::format("{}: cannot open the folder: {}", folder, Errno(e)));
    }
    if (::fsync(dir.fd) != 0) {
        const int e = errno;
        // Some file systems cannot sync a folder; the renames are still atomic there.
        if (e != EINVAL) return Result<void>::Fail(fmt::format("{}: cannot sync the folder: {}", folder, Errno(e)));
    }
    return Result<void>::Ok();
}

// A file's name with a suffix, or its folder's, as a C string for the system calls: on the
// stack for the lengths names have, so a replace allocates nothing (it runs at every save);
// a longer one goes to the heap.
class NameBuffer {
public:
    NameBuffer(std::string_view base, std::string_view suffix) {
        const size_t size = base.size() + suffix.size();
        char* p = size < sizeof small ? small : (large.resize(size), large.data());
        std::memcpy(p, base.data(), base.size());
        std::memcpy(p + base.size(), suffix.data(), suffix.size());
        p[size] = '\0';
        text = p;
        length = size;
    }
    const char* c_str() const { return text; }
    std::string_view View() const { return {text, length}; }

private:
    char small[512];
    std::string large;
    const char* text = nullptr;
    size_t length = 0;
};

std::string_view FolderText(std::string_view file) {
    const size_t slash = file.rfind('/');
    if (slash == std::string_view::npos) return ".";
    return slash == 0 ? file.substr(0, 1) : file.substr(0, slash);
}

}  // namespace

FileStore::FileStore() : FileStore(Options{}) {}

FileStore::FileStore(Options options) : synchronous(options.synchronous), durable(options.durable) {}

FileStore::~FileStore() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    if (worker.joinable()) worker.join();
}

void FileStore::SetSynchronous(bool s) {
    Flush();
    synchronous = s;
}
bool FileStore::Synchronous() const {
    return synchronous;
}
void FileStore::SetDurable(bool d) {
    durable = d;
}
bool FileStore::Durable() const {
    return durable;
}

fs::path FileStore::TempPath(const fs::path& file) {
    fs::path p = file;
    p += ".tmp";
    return p;
}

fs::path FileStore::BackupPath(const fs::path& file) {
    fs::path p = file;
    p += ".bak";
    return p;
}

FileReadResult FileStore::Read(const fs::path& file) {
    FileReadResult r;
    r.path = file;
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.fd < 0) {
        const int e = errno;
        // ENOTDIR: a folder on the way is a file, so there is no such file either.
        const bool missing = e == ENOENT || e == ENOTDIR;
        r.status = missing ? FileReadResult::Status::Missing : FileReadResult::Status::Failed;
        r.error =
            fmt::format("{}: {}", file.string(), missing ? std::string("no such file") : "cannot open: " + Errno(e));
        return r;
    }
    struct stat st {};
    if (::fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.error = fmt::format("{}: not a regular file", file.string());
        return r;
    }
    if (static_cast<uintmax_t>(st.st_size) > MaxFileSize) {
        r.error =
            fmt::format("{}: {} bytes is more than the {} a file may have", file.string(), st.st_size, MaxFileSize);
        return r;
    }
    r.bytes.reserve(static_cast<size_t>(st.st_size));
    uint8_t buf[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd.fd, buf, sizeof buf);
        if (n < 0) {
            const int e = errno;
            if (e == EINTR) continue;
            r.error = fmt::format("{}: cannot read: {}", file.string(), Errno(e));
            r.bytes.clear();
            return r;
        }
        if (n == 0) break;
        if (r.bytes.size() + static_cast<size_t>(n) > MaxFileSize) {
            r.error = fmt::format("{}: grew past {} bytes while being read", file.string(), MaxFileSize);
            r.bytes.clear();
            return r;
        }
        r.bytes.insert(r.bytes.end(), buf, buf + n);
    }
    r.status = FileReadResult::Status::Ok;
    return r;
}

FileReadResult FileStore::ReadWithBackup(const fs::path& file, const std::function<bool(const Bytes&)>& accept) {
    FileReadResult main = Read(file);
    if (main.Ok() && (!accept || accept(main.bytes))) return main;
    FileReadResult backup = Read(BackupPath(file));
    if (backup.Ok() && (!accept || accept(backup.bytes))) {
        backup.fromBackup = true;
        return backup;
    }
    if (main.Missing() && !backup.Missing()) {
        backup.fromBackup = true;
        return backup;
    }
    return main;
}

Result<void> FileStore::Replace(const fs::path& file, std::string_view text) const {
    return Replace(file, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

Result<void> FileStore::Replace(const fs::path& file, std::span<const uint8_t> bytes) const {
    // The same names as TempPath and BackupPath.
    const NameBuffer tmp(file.native(), ".tmp");
    const NameBuffer bak(file.native(), ".bak");
    const bool sync = durable;
    const auto fail = [&](std::string message) {
        ::unlink(tmp.c_str());
        return Result<void>::Fail(std::move(message));
    };

    // Renaming would move a folder or a link aside just as well; only files are replaced.
    struct stat st {};
    const bool fileExists = ::lstat(file.c_str(), &st) == 0;
    if (fileExists && !S_ISREG(st.st_mode))
        return Result<void>::Fail(fmt::format("{}: not a regular file; left as it is", file.string()));

    // While the file is there as the newest whole version, the backup's inode becomes the
    // .tmp and is written over: a fresh file costs new pages and blocks, freeing the old
    // backup's, and the rename over an existing .bak, which makes the file system start the
    // renamed file's write-back at once. Without the file, the backup is the newest whole
    // version and stays.
    if (fileExists && ::lstat(bak.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1)
        ::rename(bak.c_str(), tmp.c_str());  // on failure the .tmp is simply made afresh

    {
        off_t had = 0;
        Fd fd(OpenForWriting(tmp.c_str(), had));
        if (fd.fd < 0) {
            const int e = errno;
            return Result<void>::Fail(fmt::format("{}: cannot create: {}", tmp.View(), Errno(e)));
        }
        const auto size = static_cast<off_t>(bytes.size());
        if (!WriteAll(fd.fd, bytes.data(), bytes.size()) || (had > size && ::ftruncate(fd.fd, size) != 0)) {
            const int e = errno;
            return fail(fmt::format("{}: cannot write: {}", tmp.View(), Errno(e)));
        }
        if (sync && ::fsync(fd.fd) != 0) {
            const int e = errno;
            return fail(fmt::format("{}: cannot sync: {}", tmp.View(), Errno(e)));
        }
        if (fd.Close() != 0) {
            const int e = errno;
            return fail(fmt::format("{}: cannot close: {}", tmp.View(), Errno(e)));
        }
    }

    // Only an existing file becomes the backup: after a crash between the two renames the
    // file is missing and the backup is the newest whole version, which must stay.
    bool keptBackup = true;
    if (::rename(file.c_str(), bak.c_str()) != 0) {
        const int e = errno;
        if (e != ENOENT)
            return fail(fmt::format("{}: cannot keep the previous version as {}: {}", file.string(),
                                    BackupPath(file).filename().string(), Errno(e)));
        keptBackup = false;
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        const int e = errno;
        if (keptBackup) ::rename(bak.c_str(), file.c_str());  // put the previous version back
        return fail(fmt::format("{}: cannot move the new version into place: {}", file.string(), Errno(e)));
    }
    if (sync) {
        const NameBuffer folder(FolderText(file.native()), "");
        auto r = SyncFolder(folder.c_str());
        if (!r) return r;
    }
    return Result<void>::Ok();
}

Result<fs::path> FileStore::MoveAside(const fs::path& file, Core::DateTime utcNow) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) {
        const int e = errno;
        return Result<fs::path>::Fail(fmt::format("{}: cannot move aside: {}", file.string(), Errno(e)));
    }
    const std::string stamp = fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", utcNow.Year(), utcNow.Month(),
                                          utcNow.Day(), utcNow.Hour(), utcNow.Minute(), utcNow.Second());
    const std::string base = fmt::format("{}.unreadable-{}", file.filename().string(), stamp);
    for (int n = 1; n <= 10000; ++n) {
        const fs::path target = file.parent_path() / (n == 1 ? base : fmt::format("{}-{}", base, n));
        if (::link(file.c_str(), target.c_str()) == 0) {
            if (::unlink(file.c_str()) != 0) {
                const int e = errno;
                return Result<fs::path>::Fail(
                    fmt::format("{}: kept as {} but cannot be removed: {}", file.string(), target.string(), Errno(e)));
            }
            return Result<fs::path>::Ok(target);
        }
        const int e = errno;
        if (e == EEXIST) continue;
        if (e == EPERM || e == EOPNOTSUPP || e == EXDEV || e == EMLINK || e == ENOSYS) {
            // No hard links here: check and rename. Only another writer racing us in this very
            // folder could then overwrite, which the game never does.
            struct stat other {};
            if (::lstat(target.c_str(), &other) == 0) continue;
            if (::rename(file.c_str(), target.c_str()) == 0) return Result<fs::path>::Ok(target);
            const int renameError = errno;
            return Result<fs::path>::Fail(fmt::format("{}: cannot move aside: {}", file.string(), Errno(renameError)));
        }
        return Result<fs::path>::Fail(fmt::format("{}: cannot move aside: {}", file.string(), Errno(e)));
    }
    return Result<fs::path>::Fail(fmt::format("{}: cannot move aside: every name is taken", file.string()));
}

template <class T, class F>
Core::Task<T> FileStore::Run(F&& job) {
    if (synchronous) return Core::Task<T>::FromResult(job());
    Core::TaskSource<T> source;
    Enqueue([source, job = std::forward<F>(job)]() mutable { source.SetResult(job()); });
    return source.GetTask();
}

Core::Task<FileReadResult> FileStore::ReadAsync(fs::path file) {
    return Run<FileReadResult>([file = std::move(file)] { return Read(file); });
}

Core::Task<FileReadResult> FileStore::ReadWithBackupAsync(fs::path file, std::function<bool(const Bytes&)> accept) {
    return Run<FileReadResult>(
        [file = std::move(file), accept = std::move(accept)] { return ReadWithBackup(file, accept); });
}

Core::Task<Result<void>> FileStore::ReplaceAsync(fs::path file, Bytes bytes) {
    return Run<Result<void>>([this, file = std::move(file), bytes = std::move(bytes)] {
        return Replace(file, std::span<const uint8_t>(bytes));
    });
}

Core::Task<Result<fs::path>> FileStore::MoveAsideAsync(fs::path file, Core::DateTime utcNow) {
    return Run<Result<fs::path>>([file = std::move(file), utcNow] { return MoveAside(file, utcNow); });
}

void FileStore::Enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        queue.push_back(std::move(job));
        if (!worker.joinable()) worker = std::thread([this] { WorkerLoop(); });
    }
    wake.notify_one();
}

void FileStore::WorkerLoop() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return stopping || !queue.empty(); });
        if (queue.empty()) return;  // stopping, and everything asked for has run
        auto job = std::move(queue.front());
        queue.pop_front();
        busy = true;
        lock.unlock();
        job();
        lock.lock();
        busy = false;
        if (queue.empty()) idle.notify_all();
    }
}

void FileStore::Flush() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [&] { return queue.empty() && !busy; });
}

}  // namespace Engine::Storage
