#pragma once
// The local stand-in of the remote configuration that the product analytics serves: values
// are texts by key, taken from the shipped defaults (Data/Settings/remote-config.json) and
// overridden key by key by a file of the same form in the data folder. Every value is a JSON
// string, as the game reads them all as text. Ready once fetched; the update notice comes one
// frame after the fetch, so whoever subscribes while the services start still hears it.
// One per application (Get()).
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"

namespace Engine::Platform {

class RemoteConfigSource {
public:
    static RemoteConfigSource& Get();

    // Where Fetch reads from. A missing override file is no override.
    void SetFiles(std::filesystem::path defaults, std::filesystem::path overrides);
    // Replaces the texts a fetch reads (tests): each a JSON object of string values.
    void SetTexts(std::string defaultsJson, std::string overridesJson = {});

    // Reads the values now and marks them ready; Updated follows on the next frame. A file
    // that cannot be read or parsed, or a value that is not a text, is logged with the file and
    // the key and left out; the other values stand.
    void Fetch();
    bool IsReady() const { return ready; }
    int32_t FetchCount() const { return fetches; }

    // The text under key; nothing when there is none.
    std::optional<std::string> Get(const std::string& key) const;
    const std::map<std::string, std::string>& Values() const { return values; }

    Core::Event<>& Updated() { return updated; }

private:
    void Merge(std::string_view text, const std::string& label);
    Core::Routine AnnounceNextFrame();

    std::filesystem::path defaultsFile;
    std::filesystem::path overridesFile;
    std::optional<std::string> defaultsText;
    std::optional<std::string> overridesText;
    std::map<std::string, std::string> values;
    bool ready = false;
    int32_t fetches = 0;
    Core::Event<> updated;
};

}  // namespace Engine::Platform
