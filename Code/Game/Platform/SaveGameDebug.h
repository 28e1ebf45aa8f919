#pragma once
// The stand-alone save back end: the document's JSON text in the preference "save_game_key".
// It needs no initialisation and no games service.
#include <string_view>

#include "Engine/Core/Routine.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Abstraction/ISaveGameComponent.h"

namespace Game::Platform {

class SaveGameDebug final : public Abstraction::ISaveGameComponent {
public:
    static constexpr std::string_view SaveGameKey = "save_game_key";

    explicit SaveGameDebug(Engine::Storage::Preferences& preferences) : preferences(preferences) {}

    void Initialize(const Engine::Core::AnyObject&) override {}
    Engine::Core::Routine SaveGame() override;
    // An empty or unreadable text, or one that gives no document, leaves the document as it is.
    Engine::Core::Routine LoadGame() override;
    Abstraction::SaveGameData& SaveGameData() override { return document; }
    bool Initialized() const override { return true; }

private:
    Engine::Storage::Preferences& preferences;
    Abstraction::SaveGameData document;
};

}  // namespace Game::Platform
