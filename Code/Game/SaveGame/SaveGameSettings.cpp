/*
 * Turns the settings file's texts into values the save service can use, or throws a FatalError.
 * Load reads the file and hands it to FromSettings, which checks one member after another and
 * stops at the first bad one. Both hexadecimal texts go through ParseHex, with HexDigit judging
 * the characters.
 */
#include "Game/SaveGame/SaveGameSettings.h"

#include <cmath>

#include "Engine/Core/FatalError.h"
#include "Game/Platform/SettingsFile.h"

namespace Game::SaveGame {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool ParseHex(std::string_view text, Engine::Storage::Bytes& out) {
    // Emptied here and again on a bad digit, so a failed parse leaves no half-read bytes. An empty
    // text parses to no bytes and returns true; the size checks in FromSettings are what refuse
    // it.
    out.clear();
    if (text.size() % 2 != 0) return false;
    out.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) {
            out.clear();
            return false;
        }
        // The high digit comes first: "3f" gives 3 * 16 + 15 = 63.
        out.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return true;
}

SaveGameConfiguration SaveGameConfiguration::Load(const std::string& settingsFile, std::string_view owner) {
    const auto settings = Platform::LoadSettingsFile<SaveGameSettings>(settingsFile, owner);
    return FromSettings(settings, std::string(owner) + ": " + Platform::SettingsLabel(settingsFile));
}

SaveGameConfiguration SaveGameConfiguration::FromSettings(const SaveGameSettings& settings, const std::string& where) {
    // The messages give lengths and what is expected, never the texts.
    SaveGameConfiguration c;
    // NaN compares false with <= 0 and would pass that test alone, hence isfinite.
    if (!std::isfinite(settings.saveGameInterval) || settings.saveGameInterval <= 0)
        throw Engine::Core::FatalError(where + ": saveGameInterval: expected a number of seconds above 0");
    c.saveGameInterval = settings.saveGameInterval;
    if (!ParseHex(settings.encryptionKey, c.encryptionKey) ||
        (c.encryptionKey.size() != 16 && c.encryptionKey.size() != 24 && c.encryptionKey.size() != 32))
        throw Engine::Core::FatalError(where + ": encryptionKey: expected 32, 48 or 64 hexadecimal digits, found " +
                                       std::to_string(settings.encryptionKey.size()) + " characters");
    if (!ParseHex(settings.initializationVector, c.initializationVector) || c.initializationVector.size() != 16)
        throw Engine::Core::FatalError(where + ": initializationVector: expected 32 hexadecimal digits, found " +
                                       std::to_string(settings.initializationVector.size()) + " characters");
    return c;
}

}  // namespace Game::SaveGame
