#include "Game/SaveGame/SaveGameFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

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

// What a write hands to the worker, kept from one save to the next so a steady autosave
// copies no path or cipher: the buffers, the file and its folder (copied again only when the
// user id changed them) and the cipher.
struct SaveGameFile::PendingWrite {
    explicit PendingWrite(Engine::Storage::Aes cipher) : aes(std::move(cipher)) {}
    FileBuffers buffers;
    fs::path file;
    fs::path folder;
    const Engine::Storage::Aes aes;
};

namespace {

// Not a stack trace (C++ has none to give): the step that failed, where the log line asks for one.
constexpr const char* WriteStep = "SaveGameFile.SaveGameToFile";

JsonOptions MainThreadOptions() {
    return JsonOptions::Current();
}

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The members a document cannot be without, in the order the reason names them.
constexpr unsigned HasPlayTime = 1, HasSaveDate = 2, HasData = 4, HasUserId = 8;
constexpr unsigned RequiredMembers = HasPlayTime | HasSaveDate | HasUserId;

std::string MissingMembers(unsigned seen) {
    std::string names;
    for (const auto& [bit, name] :
         {std::pair{HasPlayTime, "playTime"}, {HasSaveDate, "saveDate"}, {HasUserId, "userId"}}) {
        if (seen & bit) continue;
        if (!names.empty()) names += ", ";
        names += name;
    }
    return names;
}

// The document as this game writes it, read straight from its text: one object of the four
// members, each record's text unescaped once, into its place. Whatever else a text may be
// (another member, a number, an escape this reader does not take, no JSON at all) makes Read
// answer false, and the general reader, which also words the errors, reads the text instead;
// so for every text this reader takes, it gives what the general one would.
class DocumentReader {
public:
    DocumentReader(std::string_view text, const JsonOptions& options) : s(text), options(options) {}

    bool Read(Abstraction::SaveGameData& doc, unsigned& seen) {
        seen = 0;
        if (!Take('{')) return false;
        if (Take('}')) return AtEnd();
        do {
            if (!String(name) || !Take(':')) return false;
            if (name == "playTime") {
                if (!String(value)) return false;
                auto parsed = Engine::Storage::ParseTimeSpan(value);
                if (!parsed) return false;
                doc.playTime = parsed.Value();
                seen |= HasPlayTime;
            } else if (name == "saveDate") {
                if (!String(value)) return false;
                auto parsed = Engine::Storage::ParseDateTime(value, options.localOffset);
                if (!parsed) return false;
                doc.saveDate = parsed.Value();
                seen |= HasSaveDate;
            } else if (name == "data") {
                if (!Records(doc.data)) return false;
                seen |= HasData;
            } else if (name == "userId") {
                if (Null())
                    doc.userId.reset();
                else if (!String(doc.userId.emplace()))
                    return false;
                seen |= HasUserId;
            } else {
                return false;
            }
        } while (Take(','));
        return Take('}') && AtEnd();
    }

private:
    // The game never writes an id twice; a text that does is left to the general reader.
    bool Records(Abstraction::SaveGameData::Records& records) {
        records.clear();
        if (Null()) return true;
        if (!Take('{')) return false;
        if (Take('}')) return true;
        do {
            auto& [id, text] = records.emplace_back();
            // Unescaped into the reader's kept buffer, then copied once at its exact size: a
            // text grown in place would be reallocated at each doubling.
            if (!String(id) || !Take(':') || !String(value)) return false;
            text.assign(value);
        } while (Take(','));
        if (!Take('}')) return false;
        std::vector<std::string_view> ids(records.size());
        for (size_t i = 0; i < records.size(); ++i) ids[i] = records[i].first;
        std::sort(ids.begin(), ids.end());
        return std::adjacent_find(ids.begin(), ids.end()) == ids.end();
    }

    void SkipSpace() {
        while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\n' || s[pos] == '\r' || s[pos] == '\t')) ++pos;
    }
    bool Take(char c) {
        SkipSpace();
        if (pos == s.size() || s[pos] != c) return false;
        ++pos;
        return true;
    }
    bool Null() {
        SkipSpace();
        if (s.substr(pos, 4) != "null") return false;
        pos += 4;
        return true;
    }
    bool AtEnd() {
        SkipSpace();
        return pos == s.size();
    }
    bool Hex4(char32_t& out) {
        if (pos + 4 > s.size()) return false;
        out = 0;
        for (size_t i = 0; i < 4; ++i) {
            const char c = s[pos++];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return false;
            out = out << 4 | static_cast<char32_t>(digit);
        }
        return true;
    }
    // A JSON string into `out`, its plain runs appended whole; the character of a `\"`, `\\`
    // or `\/` escape (most of a record's escapes) starts the next run rather than being added
    // on its own. A raw control character, an unknown escape or a lone surrogate is left to
    // the general reader, which rejects it.
    bool String(std::string& out) {
        out.clear();
        if (!Take('"')) return false;
        size_t run = pos;  // where the bytes not yet appended begin
        for (;;) {
            pos = Engine::Storage::FindQuoteBackslashOrControl(s, pos);
            if (pos == s.size()) return false;
            const char c = s[pos];
            if (c == '"') {
                out.append(s.data() + run, pos - run);
                ++pos;
                return true;
            }
            if (c != '\\' || pos + 1 == s.size()) return false;
            out.append(s.data() + run, pos - run);
            const char e = s[pos + 1];
            pos += 2;
            run = pos;
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    run = pos - 1;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    char32_t cp = 0;
                    if (!Hex4(cp) || (cp >= 0xDC00 && cp <= 0xDFFF)) return false;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        char32_t low = 0;
                        if (s.substr(pos, 2) != "\\u") return false;
                        pos += 2;
                        if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    Engine::Storage::AppendUtf8(out, cp);
                    run = pos;
                    break;
                }
                default:
                    return false;
            }
        }
    }

    std::string_view s;
    const JsonOptions& options;
    size_t pos = 0;
    std::string name;
    std::string value;
};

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
    fullPath = path / FileName();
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

void SaveGameFile::UpdateUserId(const std::string& id) {
    userId = id;
    fullPath = path / FileName();
    document.userId = id;
}

Engine::Storage::Aes SaveGameFile::GetAesProvider() const {
    return Engine::Storage::Aes(key, iv);
}

void SaveGameFile::WriteText(const Abstraction::SaveGameData& doc, const JsonOptions& options, std::string& out) {
    JsonOptions ascii = options;
    ascii.charset = Engine::Storage::JsonCharset::Ascii;
    Engine::Storage::ToSaveJson(doc, out, ascii);
}

void SaveGameFile::FillUserId() {
    if (!document.userId) document.userId = userId;
}

Bytes SaveGameFile::SerializeSaveGame() {
    FillUserId();
    std::string text;
    WriteText(document, MainThreadOptions(), text);
    return Bytes(text.begin(), text.end());
}

Result<Bytes> SaveGameFile::EncodeFile(const Abstraction::SaveGameData& doc, const Engine::Storage::Aes& aes,
                                       const JsonOptions& options) {
    FileBuffers buffers;
    if (auto r = EncodeFile(doc, aes, options, buffers); !r) return Result<Bytes>::Fail(r.Error());
    return Result<Bytes>::Ok(std::move(buffers.cipher));
}

Result<void> SaveGameFile::EncodeFile(const Abstraction::SaveGameData& doc, const Engine::Storage::Aes& aes,
                                      const JsonOptions& options, FileBuffers& buffers) {
    WriteText(doc, options, buffers.text);
    return aes.Encrypt(AsBytes(buffers.text), buffers.cipher);
}

SaveGameFile::Decoded SaveGameFile::DecodeFile(std::span<const uint8_t> bytes, const Engine::Storage::Aes& aes,
                                               const JsonOptions& options) {
    Decoded d;
    auto plain = aes.Decrypt(bytes);
    if (!plain) {
        d.reason = "cannot be decrypted: " + plain.Error();
        return d;
    }
    // The text as UTF-8; a file this game wrote is ASCII, so it is read where it lies.
    std::string_view text(reinterpret_cast<const char*>(plain.Value().data()), plain.Value().size());
    std::string replaced;
    if (!Engine::Storage::IsValidUtf8(text)) {
        replaced = Engine::Storage::DecodeUtf8(text);
        text = replaced;
    }
    if (text.empty()) {
        d.kind = Kind::EmptyText;
        return d;
    }
    unsigned seen = 0;
    if (!DocumentReader(text, options).Read(d.document, seen)) {
        d.document = Abstraction::SaveGameData{};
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
        const auto& members = parsed.Value();
        seen = (members.contains("playTime") ? HasPlayTime : 0u) | (members.contains("saveDate") ? HasSaveDate : 0u) |
               (members.contains("userId") ? HasUserId : 0u);
    }
    if ((seen & RequiredMembers) != RequiredMembers) {
        d.document = Abstraction::SaveGameData{};
        d.reason = "not a save document: it has no " + MissingMembers(seen);
        return d;
    }
    d.kind = Kind::Document;
    return d;
}

std::string SaveGameFile::WriteRecord::Describe() const {
    std::string text = fmt::format("{} written, {} failed", written, failed);
    if (failed > 0) text += fmt::format(" (the last: {})", lastFailure);
    return text;
}

void SaveGameFile::WriteFailed(std::string reason) {
    Log::Error("Save Game Failed - Error:{}, StackTrace:{}", reason, WriteStep);
    ++writes.failed;
    writes.lastFailure = std::move(reason);
}

Routine SaveGameFile::SaveGameToFile() {
    if (writesHeld) {
        WriteFailed(FullPath().string() + " cannot be read and could not be moved aside, so it is not written over");
        co_return;
    }
    // The text is made now, on the main thread: later changes to the document belong to the
    // next save. Encryption and the replace run on the worker, through what the save before
    // kept; a save started while another is still writing takes a state of its own.
    FillUserId();
    if (!pending || pending->buffers.writing.load(std::memory_order_acquire))
        pending = std::make_shared<PendingWrite>(GetAesProvider());
    PendingWrite& write = *pending;
    write.buffers.writing.store(true, std::memory_order_relaxed);
    if (write.file.native() != fullPath.native()) {
        write.file = fullPath;
        write.folder = path;
    }
    WriteText(document, MainThreadOptions(), write.buffers.text);
    auto task = files.Submit([write = pending, &store = files]() -> Result<void> {
        std::error_code ec;
        fs::create_directories(write->folder, ec);
        auto& buffers = write->buffers;
        Result<void> r = ec ? Result<void>::Fail(
                                  fmt::format("{}: cannot create the folder: {}", write->folder.string(), ec.message()))
                            : write->aes.Encrypt(AsBytes(buffers.text), buffers.cipher);
        if (r) r = store.Replace(write->file, buffers.cipher);
        buffers.writing.store(false, std::memory_order_release);
        return r;
    });
    try {
        co_await task;
    } catch (const std::exception& e) {
        WriteFailed(e.what());
        co_return;
    }
    if (const auto& r = task.Result(); !r)
        WriteFailed(r.Error());
    else
        ++writes.written;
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
    ReadOutcome& outcome = task.Result();
    Report(outcome);
    if (outcome.document) out = std::move(outcome.document);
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
                                                     : Engine::Storage::ForLog(state.reason));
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
