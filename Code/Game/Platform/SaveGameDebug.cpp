/*
 * Keeps the save document as JSON text under one preference key; saving and loading are routines
 * over the same document member.
 */
#include "Game/Platform/SaveGameDebug.h"

#include <string>
#include <utility>

#include "Engine/Storage/JsonRecord.h"

namespace Game::Platform {

Engine::Core::Routine SaveGameDebug::SaveGame() {
    std::string text = Engine::Storage::ToSaveJson(document);
    // The text is already made, so changes during this wait miss this save.
    co_await Engine::Core::NextFrame{};
    preferences.SetString(std::string(SaveGameKey), text);
}

Engine::Core::Routine SaveGameDebug::LoadGame() {
    const std::string text = preferences.GetString(std::string(SaveGameKey));
    if (text.empty()) co_return;
    Abstraction::SaveGameData loaded;
    if (Engine::Storage::FromSaveJson(text, loaded)) document = std::move(loaded);
}

}  // namespace Game::Platform
