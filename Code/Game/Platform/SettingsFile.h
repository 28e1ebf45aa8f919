#pragma once
// Settings files below the game's Data folder (Data/Settings/...), named by scene fields. A
// settings file is a JSON object read through a record's Save visitor: missing members keep
// their defaults, unknown ones are ignored. Any fault is a FatalError naming the file, and
// the member when there is one; nothing of the file's text is ever quoted, since a settings
// file may hold a secret.
#include <filesystem>
#include <string>
#include <string_view>

#include "Engine/Core/FatalError.h"
#include "Engine/Storage/FileStore.h"
#include "Engine/Storage/JsonRecord.h"
#include "Game/Platform/PlatformServices.h"

namespace Game::Platform {

// "Data/Settings/SaveGame.json" for "Settings/SaveGame.json", for messages.
std::string SettingsLabel(const std::string& relativePath);
// The parser's message without the text it quotes.
std::string WithoutQuotedText(const std::string& message);

// `owner` names what asked for the file ("SaveGameProvider.settings").
template <class T>
T LoadSettingsFile(const std::string& relativePath, std::string_view owner) {
    const std::string where = std::string(owner) + ": " + SettingsLabel(relativePath) + ": ";
    if (relativePath.empty()) throw Engine::Core::FatalError(std::string(owner) + ": no settings file is named");
    const auto& root = PlatformServices::Current().GameData();
    if (root.empty()) throw Engine::Core::FatalError(where + "cannot be found: the game's data folder is not set");
    const auto read = Engine::Storage::FileStore::Read(root / relativePath);
    if (!read.Ok()) throw Engine::Core::FatalError(where + (read.Missing() ? "no such file" : "cannot be read"));
    auto parsed = Engine::Storage::ParseJson(read.Text());
    if (!parsed) throw Engine::Core::FatalError(where + WithoutQuotedText(parsed.Error()));
    if (!parsed.Value().is_object()) throw Engine::Core::FatalError(where + "expected an object");
    T settings{};
    if (const auto r = Engine::Storage::FromJson(parsed.Value(), settings, Engine::Storage::JsonOptions{}); !r)
        throw Engine::Core::FatalError(where + r.Error());
    return settings;
}

}  // namespace Game::Platform
