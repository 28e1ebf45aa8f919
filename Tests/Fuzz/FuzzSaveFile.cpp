// Save files are outside input. Whatever the bytes, the game's save-file reader (decryption,
// text, document) and then the reading of each record by the save service's contract, as the
// persistent components read theirs, either gives values or reports why not; it never
// crashes, hangs or leaks. A document that was read is written and read again and must come
// out the same, so the written forms are checked as well.
// The first byte picks what the rest is: a cipher text under the test key, or a plain text
// (which is encrypted first, and must decrypt to itself).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Storage/Aes.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Components/IdleTimeManagerState.h"
#include "Game/Components/RegionManagerSaveState.h"
#include "Game/Components/SerializedBank.h"
#include "Game/Poop/PoopManagerSaveState.h"
#include "Game/SaveGame/SaveGameFile.h"

using namespace Engine::Core;
using namespace Engine::Storage;
using Game::Abstraction::SaveGameData;
using Game::SaveGame::SaveGameFile;

namespace {

// A key for this target only, made from a seed so that no key is written out anywhere.
const Aes& TestCipher() {
    static const Aes aes = [] {
        Random random(0xF0220);
        Bytes key, iv;
        for (int i = 0; i < 32; ++i) key.push_back(static_cast<uint8_t>(random.NextU64()));
        for (int i = 0; i < 16; ++i) iv.push_back(static_cast<uint8_t>(random.NextU64()));
        return Aes(key, iv);
    }();
    return aes;
}

// The records of a loaded document as the save service hands them out.
class DocumentRecords final : public Game::Abstraction::ISaveGame {
public:
    explicit DocumentRecords(const SaveGameData& document) : document(document) {}
    bool SaveStateJson(const std::string&, const std::string&) override { return false; }
    bool RestoreStateJson(const std::string& id, std::string& json) override {
        const std::string* text = document.FindRecord(id);
        if (!text) return false;
        json = *text;
        return true;
    }
    void ReportLoadFailure(const std::string&, const std::string& message) override {
        if (message.empty()) std::abort();  // a failure always says why
    }
    void Initialize(const std::string&) override {}
    void SaveGame(float) override {}
    Routine SaveGame() override { return {}; }
    Routine LoadGame() override { return {}; }
    void RestoreAllState() override {}
    void PauseSaveGame(bool, const std::string&) override {}
    Routine ResetSave() override { return {}; }
    DateTime LastSaveDate() const override { return document.saveDate; }
    TimeSpan PlayTime() const override { return document.playTime; }

private:
    const SaveGameData& document;
};

// Every record is tried as each kind of record the persistent components keep.
void ReadRecords(const SaveGameData& document) {
    DocumentRecords records(document);
    for (const auto& [id, text] : document.data) {
        Game::Components::SerializedBank bank;
        Game::Components::RegionManagerSaveState region;
        Game::Components::IdleTimeManagerState idle;
        Game::Poop::PoopManagerSaveState mess;
        bool flag = false;
        uint32_t level = 0;
        std::string plain;
        records.RestoreState(id, bank);
        records.RestoreState(id, region);
        records.RestoreState(id, idle);
        records.RestoreState(id, mess);
        records.RestoreState(id, flag);
        records.RestoreState(id, level);
        records.RestoreState(id, plain);
    }
}

void Load(std::span<const uint8_t> file, const JsonOptions& options) {
    const auto decoded = SaveGameFile::DecodeFile(file, TestCipher(), options);
    if (decoded.kind != SaveGameFile::Decoded::Kind::Document) {
        if (decoded.kind == SaveGameFile::Decoded::Kind::Unreadable && decoded.reason.empty()) std::abort();
        return;
    }
    ReadRecords(decoded.document);
    const auto again = SaveGameFile::EncodeFile(decoded.document, TestCipher(), options);
    if (!again) std::abort();  // what we read, we write
    const auto back = SaveGameFile::DecodeFile(again.Value(), TestCipher(), options);
    if (back.kind != SaveGameFile::Decoded::Kind::Document) std::abort();  // and read again
    // The same document once made ASCII (the first read may have held other characters).
    const auto once = ToSaveJson(back.document, options);
    const auto twice = SaveGameFile::DecodeFile(SaveGameFile::EncodeFile(back.document, TestCipher(), options).Value(),
                                                TestCipher(), options);
    if (twice.kind != SaveGameFile::Decoded::Kind::Document || ToSaveJson(twice.document, options) != once)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Application* app = [] {
        Log::SetConsoleEnabled(false);
        return new Application();  // for the options of local date-times; lives for the run
    }();
    (void)app;
    if (size == 0) return 0;
    // A fixed offset so local date-times are deterministic.
    const JsonOptions options{TimeSpan(1, 0, 0)};
    const std::span<const uint8_t> rest(data + 1, size - 1);
    if (data[0] & 1) {
        const auto cipher = TestCipher().Encrypt(rest);
        if (!cipher) std::abort();
        const auto plain = TestCipher().Decrypt(cipher.Value());
        if (!plain || plain.Value() != Bytes(rest.begin(), rest.end())) std::abort();
        Load(cipher.Value(), options);
    } else {
        Load(rest, options);
    }
    return 0;
}
