// Saving and loading a large save: 200 records of about 2 KB, each kept as its JSON text in
// the document, as the save service does. Save = document to JSON, ASCII, AES, atomic replace;
// load = read, AES, UTF-8, parse. Saves with the fsync off (arg 0) and on (arg 1); the targets
// are 5 ms to save without it and 10 ms to load. Medians of the repetitions are reported.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Storage/Aes.h"
#include "Engine/Storage/FileStore.h"
#include "Engine/Storage/JsonRecord.h"
#include "Engine/Storage/TextEncoding.h"

using namespace Engine::Core;
using namespace Engine::Storage;
namespace fs = std::filesystem;

namespace {

struct Item {
    int32_t id = 0;
    float value = 0;
    std::string name;
    template <class V>
    void Save(V& v) {
        v("id", id)("value", value)("name", name);
    }
};

struct Record {
    int32_t level = 0;
    uint64_t earned = 0;
    Vec3 position;
    std::vector<Item> items;
    std::map<int32_t, float> byHash;
    template <class V>
    void Save(V& v) {
        v("level", level)("earned", earned)("position", position)("items", items)("byHash", byHash);
    }
};

struct Document {
    TimeSpan playTime;
    DateTime saveDate;
    OrderedMap<std::string, std::string> data;
    std::optional<std::string> userId;
    template <class V>
    void Save(V& v) {
        v("playTime", playTime)("saveDate", saveDate)("data", data)("userId", userId);
    }
};

struct Fixture {
    Document document;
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
        for (int r = 0; r < 200; ++r) {
            Record record;
            record.level = r;
            record.earned = random.NextU64();
            record.position = Vec3(random.Range(-50.0f, 50.0f), random.Range(-50.0f, 50.0f), 0);
            for (int i = 0; i < 24; ++i)
                record.items.push_back(
                    Item{random.Range(0, 1 << 30), random.Range(0.0f, 1000.0f), "item-" + std::to_string(i)});
            for (int i = 0; i < 24; ++i) record.byHash[random.Range(-(1 << 30), 1 << 30)] = random.Value();
            document.data["Station_" + std::to_string(r)] = ToSaveJson(record, JsonOptions{});
        }
        folder = fs::temp_directory_path() / ("academy-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        file = folder / "bench.sav";
        plainBytes = ToSaveJson(document, JsonOptions{}).size();
    }
    ~Fixture() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

Fixture& Shared() {
    static Fixture f;
    return f;
}

Result<void> SaveOnce(Fixture& f, FileStore& store) {
    const std::string text = ToAscii(ToSaveJson(f.document, JsonOptions{}));
    const Aes aes(f.key, f.iv);
    auto cipher = aes.Encrypt(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    if (!cipher) return Result<void>::Fail(cipher.Error());
    return store.Replace(f.file, cipher.Value());
}

void SaveDocument(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    auto& f = Shared();
    FileStore store(FileStore::Options{true, state.range(0) != 0});
    for (auto _ : state) {
        if (!SaveOnce(f, store)) state.SkipWithError("save failed");
    }
    state.counters["plain_bytes"] = static_cast<double>(f.plainBytes);
    state.counters["records"] = static_cast<double>(f.document.data.size());
}

void LoadDocument(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    auto& f = Shared();
    FileStore store(FileStore::Options{true, false});
    if (!SaveOnce(f, store)) state.SkipWithError("setup save failed");
    for (auto _ : state) {
        const auto read = FileStore::ReadWithBackup(f.file);
        const Aes aes(f.key, f.iv);
        const auto plain = aes.Decrypt(read.bytes);
        if (!plain) {
            state.SkipWithError("decrypt failed");
            break;
        }
        Document doc;
        if (!FromSaveJson(DecodeUtf8(plain.Value()), doc, nullptr, JsonOptions{}) || doc.data.size() != 200)
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(doc);
    }
}

// Reading every record back from its text, as a restore does (spread over frames in the game).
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
BENCHMARK(LoadDocument)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(RestoreRecords)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
