/*
 * Works out where the data, preferences and cloud saves go, and makes those folders on request.
 * Compute only builds paths and reads variables through the lookup it is given, so a test can
 * supply its own environment; the disk is untouched until CreateFolders runs.
 */
#include "Engine/Storage/DataPaths.h"

#include <fmt/format.h>

#include <cstdlib>
#include <system_error>

namespace Engine::Storage {

namespace fs = std::filesystem;

EnvironmentLookup ProcessEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        // getenv needs a terminated string, which a string_view does not promise, hence the copy.
        // A variable set to nothing comes back as an empty string, not nullopt, so BaseFolder
        // tests for both.
        if (const char* v = std::getenv(std::string(name).c_str())) return std::string(v);
        return std::nullopt;
    };
}

namespace {
// The XDG base folder: the variable when it holds an absolute path, else HOME + fallback.
std::optional<fs::path> BaseFolder(const EnvironmentLookup& env, std::string_view variable, const char* fallback) {
    if (auto v = env(variable); v && !v->empty() && fs::path(*v).is_absolute()) return fs::path(*v);
    if (auto home = env("HOME"); home && !home->empty()) return fs::path(*home) / fallback;
    return std::nullopt;
}
}  // namespace

DataPaths DataPaths::InFolder(const fs::path& folder) {
    DataPaths p;
    p.dataFolder = folder;
    p.preferencesFile = folder / PreferencesFileName;
    p.cloudFolder = folder / CloudFolderName;
    return p;
}

Result<DataPaths> DataPaths::Compute(const EnvironmentLookup& env, const std::optional<fs::path>& dataDirOverride) {
    if (dataDirOverride) return Result<DataPaths>::Ok(InFolder(*dataDirOverride));
    const auto data = BaseFolder(env, "XDG_DATA_HOME", ".local/share");
    const auto config = BaseFolder(env, "XDG_CONFIG_HOME", ".config");
    // Both bases are needed: with XDG_DATA_HOME usable but neither XDG_CONFIG_HOME nor HOME, this
    // still fails.
    if (!data || !config) return Result<DataPaths>::Fail("no data folder: HOME is not set and no --data-dir was given");
    DataPaths p;
    p.dataFolder = *data / FolderName;
    p.preferencesFile = *config / FolderName / PreferencesFileName;
    p.cloudFolder = p.dataFolder / CloudFolderName;
    return Result<DataPaths>::Ok(std::move(p));
}

Result<void> DataPaths::CreateFolders() const {
    // Existing folders are no error, so a repeated path is harmless. The first failure ends the
    // loop and leaves the folders already made.
    for (const fs::path& folder : {dataFolder, cloudFolder, preferencesFile.parent_path()}) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec)
            return Result<void>::Fail(fmt::format("{}: cannot create the folder: {}", folder.string(), ec.message()));
    }
    return Result<void>::Ok();
}

}  // namespace Engine::Storage
