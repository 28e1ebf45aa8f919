#pragma once
// Every call the game makes to the local analytics and attribution stand-ins (the product
// analytics, the app-events analytics, the install attribution and the engine's analytics):
// kept in memory, where tests read them, and appended as one JSON line each to a file in the
// data folder, which is never rewritten. One per application (Get()).
#include <cstddef>
#include <deque>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Platform {

struct AnalyticsRecord {
    std::string sdk;   // "product", "appEvents", "attribution" or "engine"
    std::string call;  // the operation, for example "start" or "designEvent"
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
};

class AnalyticsRecorder {
public:
    static AnalyticsRecorder& Get();

    // From now on every record is also appended to this file (created with its folder at the
    // first record). An empty path keeps the records in memory only.
    void SetFile(const std::filesystem::path& path);
    const std::filesystem::path& File() const { return file; }

    void Record(std::string sdk, std::string call, nlohmann::ordered_json data = nlohmann::ordered_json::object());

    // The newest records (the file keeps them all).
    const std::deque<AnalyticsRecord>& Records() const { return records; }
    std::vector<const AnalyticsRecord*> Find(std::string_view sdk, std::string_view call) const;
    size_t Count(std::string_view sdk, std::string_view call) const { return Find(sdk, call).size(); }
    void Clear() { records.clear(); }

    // How many records memory keeps; the oldest go first.
    static constexpr size_t MemoryLimit = 20000;

private:
    void Append(const AnalyticsRecord& r);

    std::deque<AnalyticsRecord> records;
    std::filesystem::path file;
    std::ofstream out;
    bool writeFailed = false;
};

}  // namespace Engine::Platform
