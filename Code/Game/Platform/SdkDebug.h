#pragma once
// The stand-alone platform account: no games service, the user id "debug_user_id", never
// signed in. Both sign-ins finish at once; each request for a save back end makes a new
// SaveGameDebug (the save service asks once per process).
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Abstraction/IPlatformSdk.h"
#include "Game/Platform/SaveGameDebug.h"

namespace Game::Platform {

class SdkDebug final : public Abstraction::IPlatformSdk {
public:
    explicit SdkDebug(Engine::Storage::Preferences& preferences) : preferences(preferences) {}

    Engine::Core::Event<>& ManualSignIn() override { return manualSignIn; }
    Engine::Core::Event<>& SignInFinished() override { return signInFinished; }
    void Initialize() override { signInFinished.Raise(); }
    void SignInManually() override { signInFinished.Raise(); }
    Abstraction::ISaveGameComponent* GetSaveGameModel() override {
        saveGames.push_back(std::make_unique<SaveGameDebug>(preferences));
        return saveGames.back().get();
    }
    const std::string& UserId() const override { return userId; }
    bool IsLoggedIn() const override { return false; }

private:
    Engine::Storage::Preferences& preferences;
    Engine::Core::Event<> manualSignIn;
    Engine::Core::Event<> signInFinished;
    std::vector<std::unique_ptr<SaveGameDebug>> saveGames;
    const std::string userId = "debug_user_id";
};

}  // namespace Game::Platform
