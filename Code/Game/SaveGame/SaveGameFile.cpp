#include "Game/SaveGame/SaveGameFile.h"

#include <system_error>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/TextEncoding.h"

namespace Game::SaveGame {

namespace fs = std::filesystem;
using Engine::Core::Log;
using Engine::Core::Routine;
using Engine::Storage::Bytes;
using Engine::Storage::FileStore;
using Engine::Storage::JsonOptions;
using Engine::Storage::Result;
using Kind = SaveGameFile::Decoded::Kind;

// What one read found of one file (the save or its backup).
struct SaveGameFile::FileState {
    bool exists = false;
    Kind kind = Kind::Unreadable;
    std::string reason;
    std::optional<fs::path> keptAs;  // where an unusable file was moved
    std::string keepError;           // why it could not be moved
};

struct SaveGameFile::ReadOutcome {
    fs::path file;
    FileState main;
    FileState backup;
    std::optional<Abstraction::SaveGameData> document;
    bool fromBackup = false;
};

namespace {

// Not a stack trace (C++ has none to give): the step that failed, where the log line asks for one.
constexpr const char* WriteStep = "SaveGameFile.SaveGameToFile";

JsonOptions MainThreadOptions() {
    return JsonOptions::Current();
}

// The document's text in ASCII, made in place (a large save is hundreds of kilobytes).
std::string AsciiText(const Abstraction::SaveGameData& doc, const JsonOptions& options) {
    std::string text = Engine::Storage::ToSaveJson(doc, options);
    Engine::Storage::MakeAscii(text);
    return text;
}

std::span<const uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

Engine::Core::DateTime UtcNow() {
    return Engine::Core::Application::Current().Clock().UtcNow();
}

}  // namespace

SaveGameFile::SaveGameFile(fs::path folder, FileStore& store) : dataFolder(std::move(folder)), files(store) {}

void SaveGameFile::Initialize(const Engine::Core::AnyObject& initializationData) {
    const auto* data = Engine::Core::AnyAs<InitializationData>(initializationData);
    if (initialized || !data) return;
    key = data->key;
    iv = data->iv;
    userId = data->userId;
    path = dataFolder / FolderName;
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) Log::Error("Save folder {} cannot be created: {}", path.string(), ec.message());
    document = Abstraction::SaveGameData{};
    document.userId = userId;
    initialized = true;
}

Routine SaveGameFile::SaveGame() {
    co_await SaveGameToFile();
}

Routine SaveGameFile::LoadGame() {
    co_await LoadGameFromFile();
}

std::string SaveGameFile::FileName() const {
    std::string name;
    name.reserve(userId.size() + Extension.size());
    for (const char c : userId) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        name += plain ? c : '_';
    }
    name += Extension;
    return name;
}

fs::path SaveGameFile::FullPath() const {
    return path / FileName();
}

void SaveGameFile::UpdateUserId(const std::string& id) {
    userId = id;
    document.userId = id;
}

Engine::Storage::Aes SaveGameFile::GetAesProvider() const {
    return Engine::Storage::Aes(key, iv);
}

Bytes SaveGameFile::SerializeSaveGame() const {
    const std::string text = AsciiText(document, MainThreadOptions());
    return Bytes(text.begin(), text.end());
}

Result<Bytes> SaveGameFile::EncodeFile(const Abstraction::SaveGameData& doc, const Engine::Storage::Aes& aes,
                                       const JsonOptions& options) {
    return aes.Encrypt(AsBytes(AsciiText(doc, options)));
}

SaveGameFile::Decoded SaveGameFile::DecodeFile(std::span<const uint8_t> bytes, const Engine::Storage::Aes& aes,
                                               const JsonOptions& options) {
    Decoded d;
    auto plain = aes.Decrypt(bytes);
    if (!plain) {
        d.reason = "cannot be decrypted: " + plain.Error();
        return d;
    }
    const std::string text = Engine::Storage::DecodeUtf8(plain.Value());
    if (text.empty()) {
        d.kind = Kind::EmptyText;
        return d;
    }
    auto parsed = Engine::Storage::ParseJson(text);
    if (!parsed) {
        d.reason = "not a JSON text: " + parsed.Error();
        return d;
    }
    if (parsed.Value().is_null()) {
        d.kind = Kind::Null;
        return d;
    }
    if (const auto r = Engine::Storage::FromJson(parsed.Value(), d.document, options); !r) {
        d.reason = "not a save document: " + r.Error();
        return d;
    }
    d.kind = Kind::Document;
    return d;
}

Routine SaveGameFile::SaveGameToFile() {
    if (writesHeld) {
        Log::Error(
            "Save Game Failed - Error:{} cannot be read and could not be moved aside, so it is not written "
            "over, StackTrace:{}",
            FullPath().string(), WriteStep);
        co_return;
    }
    // The text is made now, on the main thread: later changes to the document belong to the
    // next save. Encryption and the replace run on the worker.
    std::string plain = AsciiText(document, MainThreadOptions());
    auto task = files.Submit([file = FullPath(), folder = path, plain = std::move(plain), aes = GetAesProvider(),
                              &store = files]() -> Result<void> {
        std::error_code ec;
        fs::create_directories(folder, ec);
        auto cipher = aes.Encrypt(AsBytes(plain));
        if (!cipher) return Result<void>::Fail(cipher.Error());
        return store.Replace(file, cipher.Value());
    });
    try {
        co_await task;
    } catch (const std::exception& e) {
        Log::Error("Save Game Failed - Error:{}, StackTrace:{}", e.what(), WriteStep);
        co_return;
    }
    if (const auto& r = task.Result(); !r)
        Log::Error("Save Game Failed - Error:{}, StackTrace:{}", r.Error(), WriteStep);
}

void SaveGameFile::SaveGameToFileNow() {
    // In synchronous mode the store runs the write at once and the routine never waits, so it
    // has ended when Start returns.
    const bool wasSynchronous = files.Synchronous();
    files.SetSynchronous(true);
    Engine::Core::Application::Current().Routines().Start(nullptr, SaveGameToFile());
    files.SetSynchronous(wasSynchronous);
}

Routine SaveGameFile::LoadGameFromFile() {
    std::optional<Abstraction::SaveGameData> loaded;
    co_await ReadFileDocument(loaded);
    if (loaded) document = std::move(*loaded);
}

Routine SaveGameFile::ReadFileDocument(std::optional<Abstraction::SaveGameData>& out) {
    out.reset();
    auto task = files.Submit(
        [file = FullPath(), aes = GetAesProvider(), options = MainThreadOptions(), now = UtcNow()]() -> ReadOutcome {
            ReadOutcome outcome;
            outcome.file = file;
            // Reads one file; what cannot give a document is moved aside in this same step, so no
            // write queued after the read can replace it.
            const auto examine = [&](const fs::path& p, FileState& state) -> std::optional<Abstraction::SaveGameData> {
                const auto read = FileStore::Read(p);
                if (read.Missing()) return std::nullopt;
                state.exists = true;
                if (read.Ok()) {
                    auto decoded = DecodeFile(read.bytes, aes, options);
                    state.kind = decoded.kind;
                    state.reason = std::move(decoded.reason);
                    if (decoded.kind == Kind::Document) return std::move(decoded.document);
                } else {
                    state.reason = read.error;
                }
                if (auto moved = FileStore::MoveAside(p, now))
                    state.keptAs = moved.Value();
                else
                    state.keepError = moved.Error();
                return std::nullopt;
            };
            outcome.document = examine(file, outcome.main);
            if (!outcome.document) {
                outcome.document = examine(FileStore::BackupPath(file), outcome.backup);
                outcome.fromBackup = outcome.document.has_value();
            }
            return outcome;
        });
    try {
        co_await task;
    } catch (const std::exception& e) {
        Log::Error("Local save file {} cannot be read: {}", FullPath().string(), e.what());
        co_return;
    }
    const ReadOutcome& outcome = task.Result();
    Report(outcome);
    if (outcome.document) out = outcome.document;
}

void SaveGameFile::Report(const ReadOutcome& outcome) {
    const auto report = [&](const fs::path& file, const FileState& state, const char* what, bool isMain) {
        if (!state.exists || state.kind == Kind::Document) return;
        if (isMain && state.kind == Kind::EmptyText)
            Log::Warning("Local save file is empty, aborting load.");
        else if (isMain && state.kind == Kind::Null)
            Log::Warning("Local save file is empty, or damaged, rolling back.");
        else
            Log::Error("{} {} cannot be read: {}", what, file.string(),
                       state.kind == Kind::EmptyText ? "it holds an empty text"
                       : state.kind == Kind::Null    ? "it holds null"
                                                     : state.reason);
        if (state.keptAs) {
            Log::Warning("{} {} is kept as {} and not written over", what, file.string(),
                         state.keptAs->filename().string());
        } else {
            Log::Error("{} {} could not be moved aside ({}); saving to it is held", what, file.string(),
                       state.keepError);
            writesHeld = true;
        }
    };
    report(outcome.file, outcome.main, "Local save file", true);
    report(FileStore::BackupPath(outcome.file), outcome.backup, "Backup of the local save file", false);
    if (outcome.fromBackup)
        Log::Warning("Local save file {} is {}; loaded its backup {}", outcome.file.string(),
                     outcome.main.exists ? "unreadable" : "missing",
                     FileStore::BackupPath(outcome.file).filename().string());
}

}  // namespace Game::SaveGame
