/*
 * Looks up remote configuration texts by key, optionally reading them as whole numbers, and raises
 * its own event when the source reports an update. No value is cached here, so each lookup asks
 * the source again.
 */
#include "Game/Analytics/AnalyticsRemoteConfig.h"

#include <charconv>

#include "Engine/Platform/RemoteConfigSource.h"

namespace Game::Analytics {

using Engine::Platform::RemoteConfigSource;

void AnalyticsRemoteConfig::OnCreated() {
    updates = RemoteConfigSource::Get().Updated().Connect([this] { configUpdated.Raise(); });
}

bool AnalyticsRemoteConfig::TryGetValue(const std::string& key, std::string& value) {
    // A missing key and an empty text give the same result: an empty value and false.
    value = RemoteConfigSource::Get().Get(key).value_or(std::string());
    return !value.empty();
}

bool AnalyticsRemoteConfig::ParseInt(const std::string& text, int32_t& value) {
    value = 0;
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return false;
    size_t end = text.find_last_not_of(" \t\r\n") + 1;
    if (text[begin] == '+') ++begin;  // from_chars takes '-' but not '+'
    if (begin >= end) return false;
    int32_t parsed = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + begin, text.data() + end, parsed);
    // Rejects numbers outside 32 bits and leftovers: "12.5" stops at the dot, short of the end, so
    // value stays 0.
    if (ec != std::errc() || ptr != text.data() + end) return false;
    value = parsed;
    return true;
}

bool AnalyticsRemoteConfig::TryGetValue(const std::string& key, int32_t& value) {
    std::string text;
    value = 0;
    if (!TryGetValue(key, text)) return false;
    return ParseInt(text, value);
}

bool AnalyticsRemoteConfig::IsReady() const {
    return RemoteConfigSource::Get().IsReady();
}

}  // namespace Game::Analytics
