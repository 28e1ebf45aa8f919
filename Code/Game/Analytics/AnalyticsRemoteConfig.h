#pragma once
// Remote configuration values as the product analytics serves them, by key, as text; the
// store reads "store_discount". Its updates are passed on as ConfigUpdated.
#include <cstdint>
#include <string>

#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IRemoteConfig.h"

namespace Game::Analytics {

class AnalyticsRemoteConfig final : public Framework::Core::BaseComponent<Abstraction::IRemoteConfig>,
                                    public Abstraction::IRemoteConfig {
public:
    template <class V>
    void Fields(V&) {}

    Engine::Core::Event<>& ConfigUpdated() override { return configUpdated; }
    // The text under key; true when there is one and it is not empty.
    bool TryGetValue(const std::string& key, std::string& value) override;
    // The text under key read as a whole 32-bit number ("12"; not "12.5", not "12abc").
    bool TryGetValue(const std::string& key, int32_t& value) override;
    using Abstraction::IRemoteConfig::TryGetValue;
    bool IsReady() const override;

    // A whole 32-bit number in text, with an optional sign and surrounding blanks.
    static bool ParseInt(const std::string& text, int32_t& value);

protected:
    void OnCreated() override;
    void OnDestroyed() override { updates.Disconnect(); }

private:
    Engine::Core::Event<> configUpdated;
    Engine::Core::Connection updates;
};

}  // namespace Game::Analytics
