/*
 * Keeps a map of settings in memory and mirrors it to one JSON file. Construction fills the map
 * through Decode, look-ups then read the map alone, and a change edits the map first and
 * afterwards queues a rewrite of the whole set on the file store. The queued tasks gather in a
 * list that is swept after each new write and on Flush, which is where a failed save comes to
 * light.
 */
#include "Engine/Storage/Preferences.h"

#include <algorithm>
#include <system_error>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Json.h"

namespace Engine::Storage {

namespace fs = std::filesystem;
using Core::Log;

namespace {
// The values of the file, or why it is not a preferences file.
Result<OrderedMap<std::string, Preferences::Value>> Decode(std::string_view text) {
    using R = Result<OrderedMap<std::string, Preferences::Value>>;
    auto parsed = ParseJson(text);
    if (!parsed) return R::Fail(parsed.Error());
    const Json& j = parsed.Value();
    if (!j.is_object()) return R::Fail(std::string("expected an object, found ") + JsonTypeName(j));
    OrderedMap<std::string, Preferences::Value> values;
    for (const auto& [key, value] : j.items()) {
        if (value.is_string()) {
            values.insert_or_assign(key, value.get<std::string>());
        } else if (value.is_number_integer() && !value.is_number_unsigned() &&
                   std::in_range<int32_t>(value.get<int64_t>())) {
            // The JSON library stores a parsed number without a minus sign as unsigned, so -5 is
            // converted here and 5 in the next branch.
            values.insert_or_assign(key, static_cast<int32_t>(value.get<int64_t>()));
        } else if (value.is_number_unsigned() && std::in_range<int32_t>(value.get<uint64_t>())) {
            values.insert_or_assign(key, static_cast<int32_t>(value.get<uint64_t>()));
        } else {
            // One unsuitable entry rejects the whole file: 2147483648 is one past the 32-bit
            // maximum and ends here, as do 1.5, true and null.
            return R::Fail(
                fmt::format("\"{}\": expected a text or a 32-bit integer, found {}", key, JsonTypeName(value)));
        }
    }
    return R::Ok(std::move(values));
}
}  // namespace

Preferences::Preferences(fs::path f, FileStore& s, const Core::IClock& clock) : file(std::move(f)), store(s) {
    Load(clock);
}

Preferences::~Preferences() {
    Flush();
}

void Preferences::Load(const Core::IClock& clock) {
    std::error_code ec;
    // A bare file name has no parent path, so there is no folder to create. A failure is only
    // logged, and loading goes on to the read.
    if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
    if (ec) Log::Warning("Preferences: cannot create the folder {}: {}", file.parent_path().string(), ec.message());

    const FileReadResult read = store.Read(file);
    if (read.Missing()) return;
    std::string reason;
    if (read.Ok()) {
        auto decoded = Decode(read.Text());
        if (decoded) {
            // The map is replaced only after the whole file has decoded, so a failure halfway
            // leaves it empty, not partly filled.
            values = std::move(decoded.Value());
            return;
        }
        reason = fmt::format("{}: {}", file.string(), decoded.Error());
    } else {
        reason = read.error;
    }
    // The move must come before any change is made, because the next write replaces whatever
    // stands at this path.
    const auto moved = FileStore::MoveAside(file, clock.UtcNow());
    if (moved)
        Log::Warning("Preferences file cannot be read ({}); kept as {}; starting with empty preferences", reason,
                     moved.Value().filename().string());
    else
        Log::Warning("Preferences file cannot be read ({}); starting with empty preferences ({})", reason,
                     moved.Error());
}

bool Preferences::HasKey(const std::string& key) const {
    return values.contains(key);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const auto it = values.find(key);
    if (it == values.end()) return fallback;
    const auto* s = std::get_if<std::string>(&it->second);
    return s ? *s : fallback;
}

int32_t Preferences::GetInt(const std::string& key, int32_t fallback) const {
    const auto it = values.find(key);
    if (it == values.end()) return fallback;
    const auto* i = std::get_if<int32_t>(&it->second);
    return i ? *i : fallback;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    values.insert_or_assign(key, value);
    WriteThrough();
}

void Preferences::SetInt(const std::string& key, int32_t value) {
    values.insert_or_assign(key, value);
    WriteThrough();
}

void Preferences::DeleteKey(const std::string& key) {
    // Erasing an absent key returns 0, and then no write is queued.
    if (values.erase(key)) WriteThrough();
}

void Preferences::DeleteAll() {
    values.clear();
    WriteThrough();
}

// Builds the text before queuing it, so later changes to the map do not alter a write already
// waiting.
void Preferences::WriteThrough() {
    Json j = Json::object();
    // The map's keys are unique, so pairs go straight onto the end of the object, in map order,
    // without a search for an existing key.
    for (const auto& [key, value] : values)
        std::visit([&, &k = key](const auto& v) { j.get_ref<Json::object_t&>().emplace_back(k, Json(v)); }, value);
    std::string text = DumpJson(j);
    text += '\n';
    // Each write carries the whole set, and the store runs them in order, so the last one wins.
    writes.push_back(store.ReplaceAsync(file, Bytes(text.begin(), text.end())));
    ReportFinishedWrites();
}

void Preferences::ReportFinishedWrites() {
    // A task's result is read only once it is done; unfinished tasks stay listed for a later
    // sweep.
    std::erase_if(writes, [&](const Core::Task<Result<void>>& t) {
        if (!t.IsDone()) return false;
        if (const auto& r = t.Result(); !r) Log::Error("Preferences not saved: {}", r.Error());
        return true;
    });
}

void Preferences::Flush() {
    // Waiting first lets the sweep below find the queued writes finished and report their
    // failures.
    store.Flush();
    ReportFinishedWrites();
}

}  // namespace Engine::Storage
