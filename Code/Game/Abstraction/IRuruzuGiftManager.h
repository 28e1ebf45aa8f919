/*
 * Takes a list of resource amounts as the gift, reports whether it is available and lets it be
 * claimed. StateChanged carries no data, so a listener reads GiftAvailable and CurrentResources
 * again when it fires.
 */
#pragma once
// The seasonal gift: its contents, one claim, availability.
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/IResourceValue.h"

namespace Game::Abstraction {

class IRuruzuGiftManager {
public:
    static constexpr std::string_view TypeName = "IRuruzuGiftManager";
    virtual ~IRuruzuGiftManager() = default;
    virtual Engine::Core::Event<>& StateChanged() = 0;
    virtual void LoadGift(const std::vector<IResourceValue*>& resourceValues) = 0;
    virtual void ClaimGift() = 0;
    virtual bool GiftAvailable() const = 0;
    virtual const std::vector<IResourceValue*>& CurrentResources() const = 0;
};

}  // namespace Game::Abstraction
