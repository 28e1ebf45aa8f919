#pragma once
// The seasonal gift: a tutorial step hands it a list of rewards, valued at that moment (a gold
// reward counts minutes of current income), and the gift dialog's claim pays them in one
// batch. One gift at a time; it is not saved, so a pending gift is lost when the game closes.
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IRewardValue.h"
#include "Game/Abstraction/IRuruzuGiftManager.h"
#include "Game/Core/Data/ResourceValue.h"

namespace Game::Components {

class RuruzuGiftManager final : public Framework::Core::BaseComponent<Abstraction::IRuruzuGiftManager>,
                                public Abstraction::IRuruzuGiftManager {
public:
    static constexpr const char* SourceRuruzu = "RuruzuGift";

    template <class V>
    void Fields(V&) {}

    Engine::Core::Event<>& StateChanged() override { return stateChanged; }
    void LoadGift(const std::vector<Abstraction::IResourceValue*>& resourceValues) override;
    void ClaimGift() override;
    bool GiftAvailable() const override { return giftAvailable; }
    const std::vector<Abstraction::IResourceValue*>& CurrentResources() const override { return currentView; }

protected:
    void OnCreated() override;

private:
    std::vector<std::unique_ptr<Core::Data::ResourceValue>> currentResource;
    std::vector<Abstraction::IResourceValue*> currentView;
    bool giftAvailable = false;
    Abstraction::IBank* bank = nullptr;
    Abstraction::IRewardValue* rewardValue = nullptr;
    Engine::Core::Event<> stateChanged;
};

}  // namespace Game::Components
