#pragma once
// One card of the crate opening's summary: the reward's icon and its amount. An empty reward
// (no resource) leaves the card blank: no icon, no amount.
#include "Engine/UI/SpriteUI/Image.h"
#include "Engine/UI/SpriteUI/Text.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IResource.h"
#include "Game/Abstraction/RandomItem.h"

namespace Game::Store::UI {

class StoreSupplyCrateRewardItemUi final : public Framework::Core::BaseComponent<> {
public:
    using Reward = Abstraction::RandomItem<Abstraction::IResource*, uint64_t>;

    template <class V>
    void Fields(V& v) {
        v.Required("icon", icon);
        v.Required("valueLabel", valueLabel);
    }

    void Set(const Reward& reward);
    void Hide();

    Engine::UI::SpriteUI::Image* Icon() const { return icon; }
    Engine::UI::SpriteUI::Text* ValueLabel() const { return valueLabel; }

private:
    Engine::UI::SpriteUI::Image* icon = nullptr;
    Engine::UI::SpriteUI::Text* valueLabel = nullptr;
};

}  // namespace Game::Store::UI
