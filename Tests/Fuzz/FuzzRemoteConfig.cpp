// The remote configuration's files are outside input: the shipped defaults, and the overrides
// a player (or a test) puts in the data folder. The input is both texts, the defaults before
// the first zero byte and the overrides after it. Whatever their bytes, a fetch keeps every
// text value of each object, an override over the default, leaves out (and logs) everything
// else, and never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/RemoteConfigSource.h"

namespace {

// The text values of a JSON object, laid over `values`; nothing for any other text.
void AddTexts(std::string_view text, std::map<std::string, std::string>& values) {
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return;
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it->is_string()) values[it.key()] = it->get<std::string>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        Engine::Core::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string_view defaults = input.substr(0, split);
    const std::string_view overrides = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    Engine::Core::Application app;
    auto& source = Engine::Platform::RemoteConfigSource::Get();
    source.SetTexts(std::string(defaults), std::string(overrides));
    source.Fetch();
    app.StepFrames(2);  // the update notice
    if (!source.IsReady()) std::abort();

    std::map<std::string, std::string> expected;
    AddTexts(defaults, expected);
    AddTexts(overrides, expected);
    if (source.Values() != expected) std::abort();
    for (const auto& [key, value] : expected)
        if (source.Get(key) != value) std::abort();
    return 0;
}
