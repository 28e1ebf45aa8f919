#pragma once
// Reading the small JSON files that tell a platform stand-in how to answer when playing.
#include <filesystem>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Storage/FileStore.h"
#include "Engine/Storage/JsonRecord.h"

namespace Engine::Platform {

// The settings in `file`; the defaults when it is missing, and the defaults with a warning
// naming the file and the place when it cannot be read.
template <class Settings>
Settings LoadStandInSettings(const std::filesystem::path& file) {
    Settings settings;
    const auto read = Storage::FileStore::Read(file);
    if (read.Missing()) return settings;
    std::string error;
    if (!read.Ok()) {
        error = read.error;
    } else if (Storage::FromSaveJson(read.Text(), settings, &error, Storage::JsonOptions{})) {
        return settings;
    } else {
        error = file.string() + ": " + error;
    }
    Core::Log::Warning("Platform stand-in settings ignored, using the defaults: {}", error);
    return Settings{};
}

}  // namespace Engine::Platform
