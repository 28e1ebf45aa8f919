#pragma once
// The save service's settings file (Data/Settings/SaveGame.json): the time between automatic
// saves and the save file's AES key and initialisation vector, as hexadecimal texts. The key
// and the vector are secrets: they live only in that file and are never logged.
#include <string>
#include <string_view>

#include "Engine/Storage/Aes.h"

namespace Game::SaveGame {

struct SaveGameSettings {
    float saveGameInterval = 60;
    std::string encryptionKey;
    std::string initializationVector;

    template <class V>
    void Save(V& v) {
        v("saveGameInterval", saveGameInterval)("encryptionKey", encryptionKey)("initializationVector",
                                                                                initializationVector);
    }
};

// The checked settings: the key is 16, 24 or 32 bytes, the vector 16, the interval positive.
struct SaveGameConfiguration {
    float saveGameInterval = 60;
    Engine::Storage::Bytes encryptionKey;
    Engine::Storage::Bytes initializationVector;

    // Reads the named settings file; a FatalError names the file and the member at fault.
    static SaveGameConfiguration Load(const std::string& settingsFile, std::string_view owner);
    static SaveGameConfiguration FromSettings(const SaveGameSettings& settings, const std::string& where);
};

// Hexadecimal text to bytes; false for an odd length or any other character.
bool ParseHex(std::string_view text, Engine::Storage::Bytes& out);

}  // namespace Game::SaveGame
