// Saving and loading the save service's document with 200 records of 2 KB (2,048 characters
// of JSON each), through the game's own save-file code.
//   SaveDocument: every record serialised from its typed form into the document, then the
//     document's text, ASCII, AES and the atomic replace (fsync off: arg 0, on: arg 1);
//   SaveFile: the same without making the records (what the save back end does in the frame
//     its write starts, the records having been made one per frame before; the typed records
//     are serialised at every save by the game too, so SaveDocument is the whole autosave);
//   LoadDocument: read, AES and the document with its record texts;
//   RestoreRecords: every record read back into its typed form, as the restore does over the
//     game's initialisation.
// The targets are 1.5 ms to save without the fsync, with no allocation once the first save
// has sized the buffers (allocations_per_save), and 2 ms to load; the fsync is reported on its
// own. Medians of the repetitions are reported.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Storage/Aes.h"
#include "Engine/Storage/FileStore.h"
#include "Engine/Storage/JsonRecord.h"
#include "Game/Abstraction/SaveGameData.h"
#include "Game/SaveGame/SaveGameFile.h"

using namespace Engine::Core;
using namespace Engine::Storage;
using Game::Abstraction::SaveGameData;
using Game::SaveGame::SaveGameFile;
namespace fs = std::filesystem;

namespace {

constexpr int RecordCount = 200;
constexpr size_t RecordSize = 2048;

struct Item {
    int32_t id = 0;
    float value = 0;
    std::string name;
    template <class V>
    void Save(V& v) {
        v("id", id)("value", value)("name", name);
    }
};

// A station-like record: numbers, a position, a list of items, a map by hash and a note that
// pads its text to exactly RecordSize characters.
struct Record {
    int32_t level = 0;
    uint64_t earned = 0;
    Vec3 position;
    std::vector<Item> items;
    std::map<int32_t, float> byHash;
    std::string note;
    template <class V>
    void Save(V& v) {
        v("level", level)("earned", earned)("position", position)("items", items)("byHash", byHash)("note", note);
    }
};

struct Fixture {
    std::vector<Record> records;
    std::vector<std::string> ids;
    SaveGameData document;
    // What the save service and the back end keep from one save to the next.
    std::string recordText;
    SaveGameFile::FileBuffers buffers;
    Bytes key, iv;
    fs::path folder;
    fs::path file;
    size_t plainBytes = 0;

    Fixture() {
        Random random(99);
        for (int i = 0; i < 32; ++i) key.push_back(static_cast<uint8_t>(random.NextU64()));
        for (int i = 0; i < 16; ++i) iv.push_back(static_cast<uint8_t>(random.NextU64()));
        document.playTime = TimeSpan(3, 4, 5, 6);
        document.saveDate = DateTime(2026, 12, 25, 10, 0, 0, DateTimeKind::Utc);
        document.userId = "6f1c2a9e-3b7d-4c21-9a0e-5d8f7b6c4a31";
        for (int r = 0; r < RecordCount; ++r) {
            Record record;
            record.level = r;
            record.earned = random.NextU64();
            record.position = Vec3(random.Range(-50.0f, 50.0f), random.Range(-50.0f, 50.0f), 0);
            for (int i = 0; i < 20; ++i)
                record.items.push_back(
                    Item{random.Range(0, 1 << 30), random.Range(0.0f, 1000.0f), "item-" + std::to_string(i)});
            for (int i = 0; i < 20; ++i) record.byHash[random.Range(-(1 << 30), 1 << 30)] = random.Value();
            const size_t without = ToSaveJson(record, JsonOptions{}).size();
            record.note.assign(RecordSize > without ? RecordSize - without : 0, 'n');
            records.push_back(std::move(record));
            ids.push_back("Station_" + std::to_string(r));
        }
        Serialise();
        folder = fs::temp_directory_path() / ("academy-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        file = folder / "bench.sav";
        plainBytes = ToSaveJson(document, JsonOptions{}).size();
    }
    ~Fixture() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // What the persistent components do at a save, through the save service's SaveState: each
    // record's text is made in one buffer and copied into the document.
    void Serialise() {
        for (size_t r = 0; r < records.size(); ++r) {
            ToSaveJson(records[r], recordText, JsonOptions{});
            document.SetRecord(ids[r], recordText);
        }
    }
};

Fixture& Shared() {
    static Fixture f;
    return f;
}

Result<void> SaveOnce(Fixture& f, const Aes& aes, FileStore& store, bool makeRecords = true) {
    if (makeRecords) f.Serialise();
    if (auto r = SaveGameFile::EncodeFile(f.document, aes, JsonOptions{}, f.buffers); !r) return r;
    return store.Replace(f.file, f.buffers.cipher);
}

void Save(benchmark::State& state, bool makeRecords) {
    Log::SetConsoleEnabled(false);
    auto& f = Shared();
    const Aes aes(f.key, f.iv);
    FileStore store(FileStore::Options{true, state.range(0) != 0});
    if (!SaveOnce(f, aes, store)) state.SkipWithError("first save failed");
    const size_t before = Bench::Allocations();
    int64_t saves = 0;
    for (auto _ : state) {
        if (!SaveOnce(f, aes, store, makeRecords)) state.SkipWithError("save failed");
        ++saves;
    }
    state.counters["allocations_per_save"] =
        static_cast<double>(Bench::Allocations() - before) / static_cast<double>(saves > 0 ? saves : 1);
    state.counters["plain_bytes"] = static_cast<double>(f.plainBytes);
    state.counters["records"] = static_cast<double>(f.document.data.size());
}

void SaveDocument(benchmark::State& state) {
    Save(state, true);
}

void SaveFile(benchmark::State& state) {
    Save(state, false);
}

void LoadDocument(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    auto& f = Shared();
    FileStore store(FileStore::Options{true, false});
    if (!SaveOnce(f, Aes(f.key, f.iv), store)) state.SkipWithError("setup save failed");
    for (auto _ : state) {
        const auto read = FileStore::ReadWithBackup(f.file);
        auto decoded = SaveGameFile::DecodeFile(read.bytes, Aes(f.key, f.iv), JsonOptions{});
        if (decoded.kind != SaveGameFile::Decoded::Kind::Document || decoded.document.data.size() != RecordCount) {
            state.SkipWithError("load failed");
            break;
        }
        benchmark::DoNotOptimize(decoded);
    }
}

void RestoreRecords(benchmark::State& state) {
    auto& f = Shared();
    for (auto _ : state) {
        for (const auto& [id, text] : f.document.data) {
            Record r;
            if (!FromSaveJson(text, r, nullptr, JsonOptions{})) state.SkipWithError("record failed");
            benchmark::DoNotOptimize(r);
        }
    }
}

}  // namespace

BENCHMARK(SaveDocument)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("fsync")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(SaveFile)
    ->Arg(0)
    ->ArgName("fsync")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(LoadDocument)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(RestoreRecords)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
