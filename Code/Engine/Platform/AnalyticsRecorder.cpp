/*
 * Takes analytics calls as records, keeps the newest in a bounded queue and appends each one as a
 * JSON line to an optional file. Record feeds both, and Append opens the file when it first needs
 * it. One failed open or write sets a flag that stops file output until SetFile is called again,
 * while the queue goes on filling.
 */
#include "Engine/Platform/AnalyticsRecorder.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace Engine::Platform {

using Core::Log;

AnalyticsRecorder& AnalyticsRecorder::Get() {
    return Core::Application::Current().Global<AnalyticsRecorder>();
}

void AnalyticsRecorder::SetFile(const std::filesystem::path& path) {
    out.close();
    file = path;
    writeFailed = false;
}

void AnalyticsRecorder::Record(std::string sdk, std::string call, nlohmann::ordered_json data) {
    // Append walks the data as key and value pairs, so anything that is not an object is wrapped:
    // a bare 5 becomes an object whose "value" is 5.
    if (!data.is_object()) data = nlohmann::ordered_json{{"value", std::move(data)}};
    records.push_back({std::move(sdk), std::move(call), std::move(data)});
    if (records.size() > MemoryLimit) records.pop_front();
    Append(records.back());
}

void AnalyticsRecorder::Append(const AnalyticsRecord& r) {
    if (file.empty() || writeFailed) return;
    if (!out.is_open()) {
        // Opened at the first record, so a run that records nothing leaves no file behind.
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        out.open(file, std::ios::out | std::ios::app | std::ios::binary);
        if (!out) {
            writeFailed = true;
            Log::Warning("Analytics records cannot be written to {}; they stay in memory", file.string());
            return;
        }
    }
    nlohmann::ordered_json line = {{"sdk", r.sdk}, {"call", r.call}};
    for (auto it = r.data.begin(); it != r.data.end(); ++it) line[it.key()] = it.value();
    // Texts the game passes along may hold anything; broken UTF-8 is written replaced.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    // Flushed after each line so that a failed write shows in the stream state checked next.
    out.flush();
    if (!out) {
        writeFailed = true;
        Log::Warning("Writing analytics records to {} failed; later ones stay in memory", file.string());
    }
}

// The pointers lead into the queue: Clear, or the Record that drops an entry as the oldest, leaves
// them dangling.
std::vector<const AnalyticsRecord*> AnalyticsRecorder::Find(std::string_view sdk, std::string_view call) const {
    std::vector<const AnalyticsRecord*> found;
    for (const auto& r : records)
        if (r.sdk == sdk && r.call == call) found.push_back(&r);
    return found;
}

}  // namespace Engine::Platform
