#pragma once
// A fuzz target's own scratch folder (its name holds the process id, so runs side by side never
// share one), made once with the console log off, and emptied for every input.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Engine/Core/Log.h"

inline const std::filesystem::path& EmptyFuzzFolder(const std::string& name) {
    static const std::filesystem::path folder = [&] {
        Engine::Core::Log::SetConsoleEnabled(false);
        const auto f = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
    return folder;
}
