#pragma once
// The dialog that sells a classroom's booster, a screen of its own over the classroom menu (which
// stays open beneath it). Before the purchase it shows the price on the buy button, enabled
// while the balance covers it; once bought, the lit booster and the active text. Always: the
// booster's name, its tuition bonus in whole percent ("+{0}%") and its exam success bonus.
// The price is the shared offer list's; the buy goes through the same offer.
//
// Layout elements: "buy_button" (a buy button), "booster_bg" with its "booster_icon",
// "active_text", "booster_title_text", "bonus_text", "success_rate_text",
// "success_rate_title_text"; "close_button" when present.
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Core.UI/Buttons/BuyButton.h"
#include "Game/Station/StationOffers.h"

namespace Engine::UI {
class TextElement;
}
namespace Game::Station::Progression {
class StationBooster;
}
namespace Game::Station::State {
class ClassroomState;
}

namespace Game::Station::UI {

class UnlockBoosterDialog : public Framework::Core::UI::Documents::MenuComponent {
public:
    static constexpr std::string_view TypeName = "UnlockBoosterDialog";
    static constexpr std::string_view BonusLabelFormat = "+{0}%";
    static constexpr std::string_view SuccessRateLabelFormat = "+{0}";
    static constexpr std::string_view SuccessRateTitle = "Advances success rate of Dog Trainer:";

    template <class V>
    void Fields(V& v) {
        MenuComponent::Fields(v);
    }

    // Shows the dialog for a classroom; nothing for a classroom without data.
    void ShowScreen(State::ClassroomState& state, const std::string& source);
    using MenuComponent::ShowScreen;

    Core::UI::Buttons::BuyButton* BuyButton() const { return buyButton.get(); }
    Engine::UI::Element* CloseButton() const { return closeButton; }
    Engine::UI::Element* BoosterBg() const { return boosterBg; }
    Engine::UI::Element* BoosterIcon() const { return boosterIcon; }
    Engine::UI::TextElement* ActiveText() const { return boosterActiveText; }
    Engine::UI::TextElement* TitleLabel() const { return titleLabel; }
    Engine::UI::TextElement* BonusLabel() const { return bonusLabel; }
    Engine::UI::TextElement* SuccessRateLabel() const { return successRateLabel; }
    Engine::UI::TextElement* SuccessRateTitleLabel() const { return successRateTitleLabel; }
    State::ClassroomState* Classroom() const { return classroomState; }
    bool HaveMoney() const { return haveMoney; }

protected:
    void OnCreated() override;
    void SetScreenElements() override;
    void RegisterButtonCallbacks() override;
    void InitializeExtra() override {}
    void RegisterEventsInternal() override;
    void ClearEventsInternal() override;
    void Refresh() override;

private:
    void OnBuy();

    Engine::UI::Element* closeButton = nullptr;
    std::unique_ptr<Core::UI::Buttons::BuyButton> buyButton;
    Engine::UI::Element* boosterBg = nullptr;
    Engine::UI::Element* boosterIcon = nullptr;
    Engine::UI::TextElement* boosterActiveText = nullptr;
    Engine::UI::TextElement* titleLabel = nullptr;
    Engine::UI::TextElement* bonusLabel = nullptr;
    Engine::UI::TextElement* successRateLabel = nullptr;
    Engine::UI::TextElement* successRateTitleLabel = nullptr;
    Abstraction::IBank* bank = nullptr;
    const Progression::StationBooster* booster = nullptr;
    State::ClassroomState* classroomState = nullptr;
    StationOffer offer;
    bool haveMoney = false;
    Engine::Core::Connection buyClick, transactions;
};

}  // namespace Game::Station::UI
