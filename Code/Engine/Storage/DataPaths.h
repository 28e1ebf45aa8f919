#pragma once
// Where the game keeps its files on the player's machine.
//   data:        $XDG_DATA_HOME/idle-academy    (default ~/.local/share/idle-academy)
//   preferences: $XDG_CONFIG_HOME/idle-academy/preferences.json
//                                               (default ~/.config/idle-academy/preferences.json)
//   cloud:       <data>/cloud                   (the games-service stand-in's saved games)
// `--data-dir DIR` moves all of it: data in DIR, preferences in DIR/preferences.json, cloud in
// DIR/cloud, so one folder holds a whole player (tests always pass a temporary one).
// Relative XDG values are ignored, as the XDG rules ask.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Storage/Result.h"

namespace Engine::Storage {

// Reads one environment variable; empty optional when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;
EnvironmentLookup ProcessEnvironment();

struct DataPaths {
    static constexpr std::string_view FolderName = "idle-academy";
    static constexpr std::string_view PreferencesFileName = "preferences.json";
    static constexpr std::string_view CloudFolderName = "cloud";

    std::filesystem::path dataFolder;
    std::filesystem::path preferencesFile;
    std::filesystem::path cloudFolder;

    // Fails only when neither the override, the XDG variable nor HOME gives a folder.
    static Result<DataPaths> Compute(const EnvironmentLookup& environment,
                                     const std::optional<std::filesystem::path>& dataDirOverride = std::nullopt);
    // Everything inside one folder (what --data-dir gives).
    static DataPaths InFolder(const std::filesystem::path& folder);

    // Creates the data and cloud folders (and the preferences file's folder) if missing.
    Result<void> CreateFolders() const;
};

}  // namespace Engine::Storage
