#pragma once
// Starts the ad mediation once, in the start-up scene, and lets the start-up wait until the
// service has answered: there is no time limit, and a failed start does not stop the game.
#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Platform/AdMediation.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IAdsSdk.h"

namespace Game::Ads {

class AdsSdkInitializer final : public Framework::Core::BaseComponent<Abstraction::IAdsSdk>,
                                public Abstraction::IAdsSdk {
public:
    template <class V>
    void Fields(V&) {}

    Engine::Core::Routine Initialize(int32_t age, const std::string& userId) override;
    // What the start-finished callback delivered; nothing before it.
    const std::optional<Engine::Platform::MediationConfiguration>& Result() const { return result; }
    bool IsInitialized() const { return initialized; }

protected:
    void OnDestroyed() override { startFinished.Disconnect(); }

private:
    Engine::Core::Routine Run(int32_t age, std::string userId);

    bool initialized = false;
    std::optional<Engine::Platform::MediationConfiguration> result;
    Engine::Core::Connection startFinished;
};

}  // namespace Game::Ads
