#pragma once
// The process's link opener and its two kinds. Headless runs and tests keep the recording one:
// it logs "Opening link: " and the address, keeps the address and starts nothing. The window
// installs the desktop one, which hands the address to SDL_OpenURL. SDL runs xdg-open with the
// address as the one argument of an argument vector (no shell, no wait) and reports success
// even when there is no xdg-open, so the desktop opener first looks for one on the PATH and
// warns when there is none.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Platform/ILinkOpener.h"

namespace Engine::Platform {

class RecordingLinkOpener final : public ILinkOpener {
public:
    bool Open(const std::string& address) override;
    // Every address asked for, in order.
    const std::vector<std::string>& Opened() const { return opened; }

private:
    std::vector<std::string> opened;
};

class DesktopLinkOpener final : public ILinkOpener {
public:
    // `searchPath` is a PATH value (folders separated by ':'); by default the process's own.
    explicit DesktopLinkOpener(std::optional<std::string> searchPath = std::nullopt);
    bool Open(const std::string& address) override;

    // The first executable regular file called `program` in the folders of `searchPath`; empty
    // folders and relative ones are skipped (a relative one would depend on where the game
    // was started).
    static std::optional<std::filesystem::path> FindOnPath(const std::string& program, const std::string& searchPath);

private:
    std::optional<std::string> searchPath;
};

// The opener of the current application: a recording one until SetLinkOpener installs another.
ILinkOpener& CurrentLinkOpener();
void SetLinkOpener(std::unique_ptr<ILinkOpener> opener);

}  // namespace Engine::Platform
