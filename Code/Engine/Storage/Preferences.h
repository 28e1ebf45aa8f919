#pragma once
// The key-value preferences: string keys holding a text or a 32-bit integer, kept in one JSON
// object file and written through (atomically, on the file store's worker) at every change.
// A file that cannot be read is moved aside, with a warning naming it, and the preferences
// start empty: losing settings is better than failing to start.
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Task.h"
#include "Engine/Storage/FileStore.h"
#include "Engine/Storage/OrderedMap.h"
#include "Engine/Storage/Result.h"

namespace Engine::Storage {

class Preferences {
public:
    using Value = std::variant<std::string, int32_t>;

    // Reads `file` at once (a missing file means no preferences yet). The clock dates the name
    // of a file moved aside. The store must outlive the preferences.
    Preferences(std::filesystem::path file, FileStore& store, const Core::IClock& clock);
    // Waits for the last writes and reports any that failed.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool HasKey(const std::string& key) const;
    // The stored text; `fallback` when the key is absent or holds an integer.
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    // The stored integer; `fallback` when the key is absent or holds a text.
    int32_t GetInt(const std::string& key, int32_t fallback = 0) const;
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int32_t value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    const std::filesystem::path& File() const { return file; }
    // Waits until every change is on disk; failures are logged as errors.
    void Flush();

private:
    void Load(const Core::IClock& clock);
    void WriteThrough();
    void ReportFinishedWrites();

    std::filesystem::path file;
    FileStore& store;
    OrderedMap<std::string, Value> values;
    std::vector<Core::Task<Result<void>>> writes;
};

}  // namespace Engine::Storage
