/*
 * Builds a map of text values from JSON defaults with overrides laid on top, read from files or
 * from texts given directly. SetFiles and SetTexts choose the input and leave the map alone; Fetch
 * then rebuilds it through Merge, marks it ready and starts the routine that raises the update
 * event. Get answers from the last fetch.
 */
#include "Engine/Platform/RemoteConfigSource.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace Engine::Platform {

using Core::Log;

namespace {
// Nothing means the file could not be opened; an empty file gives an empty text, which Merge
// reports as bad JSON.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

RemoteConfigSource& RemoteConfigSource::Get() {
    return Core::Application::Current().Global<RemoteConfigSource>();
}

void RemoteConfigSource::SetFiles(std::filesystem::path defaults, std::filesystem::path overrides) {
    defaultsFile = std::move(defaults);
    overridesFile = std::move(overrides);
    // Fetch prefers texts to files, so texts from an earlier SetTexts would hide the new paths.
    defaultsText.reset();
    overridesText.reset();
}

void RemoteConfigSource::SetTexts(std::string defaultsJson, std::string overridesJson) {
    defaultsFile.clear();
    overridesFile.clear();
    defaultsText = std::move(defaultsJson);
    overridesText = std::move(overridesJson);
}

void RemoteConfigSource::Fetch() {
    ++fetches;
    values.clear();
    if (defaultsText) {
        Merge(*defaultsText, "remote configuration defaults");
    } else if (!defaultsFile.empty()) {
        if (auto text = ReadFile(defaultsFile))
            Merge(*text, defaultsFile.string());
        else
            Log::Error("Remote configuration: cannot read {}", defaultsFile.string());
    }
    // Merged second, so an override replaces a default of the same key: defaults a="1", b="2" with
    // b="3" here give a="1", b="3".
    if (overridesText) {
        if (!overridesText->empty()) Merge(*overridesText, "remote configuration overrides");
    } else if (!overridesFile.empty()) {
        // With an error code exists does not throw; a failed check counts as no override file.
        std::error_code ec;
        if (std::filesystem::exists(overridesFile, ec)) {
            if (auto text = ReadFile(overridesFile))
                Merge(*text, overridesFile.string());
            else
                Log::Error("Remote configuration: cannot read {}", overridesFile.string());
        }
    }
    ready = true;
    Core::Application::Current().Routines().Start(nullptr, AnnounceNextFrame());
}

void RemoteConfigSource::Merge(std::string_view text, const std::string& label) {
    // The false turns parse exceptions off: bad JSON comes back as a discarded value.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("Remote configuration: {} is not a JSON object of texts; it is ignored", label);
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!it->is_string()) {
            Log::Error("Remote configuration: {}: {}: expected a text; the value is ignored", label, it.key());
            continue;
        }
        values[it.key()] = it->get<std::string>();
    }
}

Core::Routine RemoteConfigSource::AnnounceNextFrame() {
    co_await Core::NextFrame{};
    updated.Raise();
}

std::optional<std::string> RemoteConfigSource::Get(const std::string& key) const {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

}  // namespace Engine::Platform
