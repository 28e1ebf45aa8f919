#pragma once
// The save back end on this device: the document in one encrypted file per user id,
// <data folder>/kennova/<user id>.sav. The file is the AES-CBC (PKCS #7) encryption of the
// document's JSON text in ASCII, under the configured key and a fixed initialisation vector,
// with nothing around it.
//
// Every write replaces the file atomically and keeps the previous one as <file>.bak (the file
// store's Replace), so a crash at any moment leaves a whole save no older than the last one
// that finished. A read takes the file, or the .bak when the file is missing or unreadable.
// A file that cannot be read is never written over: it is moved aside as
// <file>.unreadable-<UTC time> (the file store's MoveAside) in the same step as the read, so
// before any later write, and the log names the file and the reason.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Engine/Core/AnyObject.h"
#include "Engine/Core/Routine.h"
#include "Engine/Storage/Aes.h"
#include "Engine/Storage/FileStore.h"
#include "Engine/Storage/JsonRecord.h"
#include "Game/Abstraction/ISaveGameComponent.h"
#include "Game/Abstraction/SaveGameData.h"

namespace Game::SaveGame {

class SaveGameFile : public Abstraction::ISaveGameComponent {
public:
    // What Initialize accepts, built by the save service.
    struct InitializationData {
        std::string userId;
        Engine::Storage::Bytes key;
        Engine::Storage::Bytes iv;
    };
    static constexpr std::string_view FolderName = "kennova";
    static constexpr std::string_view Extension = ".sav";

    // How this back end's writes went, so a run that can save nothing can say so (the headless
    // summary and status, the window's message).
    struct WriteRecord {
        uint64_t written = 0;
        uint64_t failed = 0;
        std::string lastFailure;  // the reason of the last write that failed

        // "2 written, 3 failed (the last: <reason>)", without the part in brackets when none failed.
        std::string Describe() const;
    };

    // The file's content read back: a document, the encryption of an empty text, the JSON
    // null, or something else (the reason says what).
    struct Decoded {
        enum class Kind { Document, EmptyText, Null, Unreadable };
        Kind kind = Kind::Unreadable;
        Abstraction::SaveGameData document;
        std::string reason;
    };

    // What a save writes through: the document's ASCII text (the plain bytes) and its cipher.
    // The back end keeps them from one save to the next, so a steady autosave allocates
    // nothing for its bytes; `writing` is set while the worker still uses them.
    struct FileBuffers {
        std::string text;
        Engine::Storage::Bytes cipher;
        std::atomic<bool> writing{false};
    };

    // The save folder is <dataFolder>/kennova. The store must outlive the back end.
    SaveGameFile(std::filesystem::path dataFolder, Engine::Storage::FileStore& files);

    // Accepts an InitializationData once; anything else, or a second call, is ignored.
    void Initialize(const Engine::Core::AnyObject& initializationData) override;
    Engine::Core::Routine SaveGame() override;
    Engine::Core::Routine LoadGame() override;
    Abstraction::SaveGameData& SaveGameData() override { return document; }
    bool Initialized() const override { return initialized; }

    // The file write and the file read, which SaveGame and LoadGame run here.
    Engine::Core::Routine SaveGameToFile();
    Engine::Core::Routine LoadGameFromFile();
    // The file write finished before it returns (the file store's queue first): the save on
    // the way out, which no frame follows.
    void SaveGameToFileNow();
    // The ASCII bytes of the document's JSON text (the file's plain text). A document without
    // a user id takes the file's first: no save ever holds a null user.
    Engine::Storage::Bytes SerializeSaveGame();
    // Later saves go to the file of this id.
    void UpdateUserId(const std::string& userId);
    Engine::Storage::Aes GetAesProvider() const;

    const std::string& UserId() const { return userId; }
    const WriteRecord& Writes() const { return writes; }
    // <user id>.sav; a user id that is not a plain name has its other characters replaced,
    // since it may come from a cloud document.
    std::string FileName() const;
    const std::filesystem::path& FullPath() const { return fullPath; }

    // The bytes of the file for a document, and back: what the write and the read do besides
    // moving bytes (also used by the benchmark and the fuzz target).
    static Engine::Storage::Result<Engine::Storage::Bytes> EncodeFile(const Abstraction::SaveGameData& document,
                                                                      const Engine::Storage::Aes& aes,
                                                                      const Engine::Storage::JsonOptions& options);
    // The same through buffers kept by the caller: the cipher ends in buffers.cipher.
    static Engine::Storage::Result<void> EncodeFile(const Abstraction::SaveGameData& document,
                                                    const Engine::Storage::Aes& aes,
                                                    const Engine::Storage::JsonOptions& options, FileBuffers& buffers);
    // A document is read only whole: an object without its playTime, saveDate or userId (an
    // empty object, say) is unreadable, like any other damaged file, never an empty game.
    static Decoded DecodeFile(std::span<const uint8_t> bytes, const Engine::Storage::Aes& aes,
                              const Engine::Storage::JsonOptions& options);

protected:
    // The file read without taking its document: `out` receives the document of the file or
    // of its backup, or stays empty. Reports and moves aside what cannot be read.
    Engine::Core::Routine ReadFileDocument(std::optional<Abstraction::SaveGameData>& out);
    Engine::Storage::FileStore& Files() const { return files; }

private:
    struct FileState;
    struct ReadOutcome;
    struct PendingWrite;
    void Report(const ReadOutcome& outcome);
    void WriteFailed(std::string reason);
    // The document's text in ASCII into `out` (its room kept).
    static void WriteText(const Abstraction::SaveGameData& document, const Engine::Storage::JsonOptions& options,
                          std::string& out);
    void FillUserId();

    std::filesystem::path dataFolder;
    Engine::Storage::FileStore& files;
    Engine::Storage::Bytes key;
    Engine::Storage::Bytes iv;
    std::string userId;
    std::filesystem::path path;
    std::filesystem::path fullPath;  // path / FileName()
    Abstraction::SaveGameData document;
    std::shared_ptr<PendingWrite> pending;
    bool initialized = false;
    // Set when an unreadable file could not be moved aside: writing would replace it.
    bool writesHeld = false;
    WriteRecord writes;
};

}  // namespace Game::SaveGame
