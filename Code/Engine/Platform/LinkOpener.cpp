/*
 * Hands web and file addresses to the machine's browser, or only notes them down, through one
 * replaceable opener per application. Callers reach it through CurrentLinkOpener, and
 * SetLinkOpener swaps the kind behind it. The desktop kind searches the PATH folders anew at each
 * call, and only a hit lets the address go on to SDL.
 */
#include "Engine/Platform/LinkOpener.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/TextEncoding.h"

namespace Engine::Platform {

namespace {

struct LinkOpenerSlot {
    std::unique_ptr<ILinkOpener> opener = std::make_unique<RecordingLinkOpener>();
};

}  // namespace

bool RecordingLinkOpener::Open(const std::string& address) {
    Core::Log::Info("Opening link: {}", Storage::ForLog(address));
    opened.push_back(address);
    return true;
}

DesktopLinkOpener::DesktopLinkOpener(std::optional<std::string> path) : searchPath(std::move(path)) {}

std::optional<std::filesystem::path> DesktopLinkOpener::FindOnPath(const std::string& program,
                                                                   const std::string& path) {
    // Walks the ':'-separated entries; the last one ends at the text's end. For "/usr/bin:/bin"
    // start goes 0, 9, 14, and 14 is past the size of 13.
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find(':', start), path.size());
        const std::filesystem::path folder(path.substr(start, end - start));
        // Advanced before the skip below, or a skipped folder would be looked at forever.
        start = end + 1;
        if (folder.empty() || !folder.is_absolute()) continue;
        const auto candidate = folder / program;
        // With an error code, a missing folder is simply no match and throws nothing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

bool DesktopLinkOpener::Open(const std::string& address) {
    const char* env = std::getenv("PATH");
    // An unset PATH counts as empty, which holds no folder, so Open warns and returns false.
    const std::string path = searchPath ? *searchPath : std::string(env ? env : "");
    if (!FindOnPath("xdg-open", path)) {
        Core::Log::Warning("Cannot open link {}: there is no xdg-open on the PATH", Storage::ForLog(address));
        return false;
    }
    Core::Log::Info("Opening link: {}", Storage::ForLog(address));
    if (SDL_OpenURL(address.c_str()) != 0) {
        Core::Log::Warning("Cannot open link {}: {}", Storage::ForLog(address), SDL_GetError());
        return false;
    }
    return true;
}

ILinkOpener& CurrentLinkOpener() {
    return *Core::Application::Current().Global<LinkOpenerSlot>().opener;
}

void SetLinkOpener(std::unique_ptr<ILinkOpener> opener) {
    // A null opener is ignored, so CurrentLinkOpener has one to return. Replacing destroys the old
    // opener: do not keep references to it.
    if (opener) Core::Application::Current().Global<LinkOpenerSlot>().opener = std::move(opener);
}

}  // namespace Engine::Platform
