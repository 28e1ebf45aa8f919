// read_save DATA_FOLDER GAME_DATA: prints the play time (whole seconds) and the user id of the
// save in DATA_FOLDER/kennova (there must be exactly one), decrypted with the key of
// GAME_DATA/Settings/SaveGame.json, as "playTime N" and "userId ID" lines. For the tests of
// the executable, which read what a run left behind.
#include <cmath>
#include <filesystem>
#include <iostream>
#include <vector>

#include "Engine/Storage/FileStore.h"
#include "Engine/Storage/JsonRecord.h"
#include "Game/SaveGame/SaveGameFile.h"
#include "Game/SaveGame/SaveGameSettings.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: read_save DATA_FOLDER GAME_DATA\n";
        return 2;
    }
    std::vector<fs::path> saves;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(argv[1]) / Game::SaveGame::SaveGameFile::FolderName, ec))
        if (entry.path().extension() == Game::SaveGame::SaveGameFile::Extension) saves.push_back(entry.path());
    if (saves.size() != 1) {
        std::cerr << "expected one save in " << argv[1] << ", found " << saves.size() << "\n";
        return 1;
    }
    const auto settingsText = Engine::Storage::FileStore::Read(fs::path(argv[2]) / "Settings/SaveGame.json");
    Game::SaveGame::SaveGameSettings settings;
    std::string error;
    if (!settingsText.Ok() || !Engine::Storage::FromSaveJson(settingsText.Text(), settings, &error)) {
        std::cerr << "cannot read the save settings: " << settingsText.error << error << "\n";
        return 1;
    }
    const auto config = Game::SaveGame::SaveGameConfiguration::FromSettings(settings, "read_save");
    const Engine::Storage::Aes aes(config.encryptionKey, config.initializationVector);
    const auto file = Engine::Storage::FileStore::Read(saves.front());
    const auto decoded = Game::SaveGame::SaveGameFile::DecodeFile(file.bytes, aes, Engine::Storage::JsonOptions{});
    if (!file.Ok() || decoded.kind != Game::SaveGame::SaveGameFile::Decoded::Kind::Document) {
        std::cerr << saves.front().string() << " holds no save: " << file.error << decoded.reason << "\n";
        return 1;
    }
    std::cout << "playTime " << static_cast<long long>(std::trunc(decoded.document.playTime.TotalSeconds())) << "\n";
    std::cout << "userId " << decoded.document.userId.value_or("") << "\n";
    return 0;
}
