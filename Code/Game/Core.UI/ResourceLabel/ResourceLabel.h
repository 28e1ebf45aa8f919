#pragma once
// One resource's balance on a screen: its icon, the number and, when the layout has one, a plus
// button that opens the store. The number follows the bank while the owning screen is shown: a
// transaction counts it to the new balance (over the vacuum's flight for a major credit, whose
// particles then fly into the icon, else over 0.6 s), and a refused charge pulses the number red
// and large (1.2 s: out, back, out, back).
//
// Layout elements: "icon", "text", "add_button" (optional).
#include <cstdint>
#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Tween/Tween.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Abstraction/BankTransaction.h"
#include "Game/Abstraction/IResource.h"

namespace Engine::UI {
class Button;
class Element;
class TextElement;
}  // namespace Engine::UI
namespace Game::Abstraction {
class IBank;
}
namespace Game::Abstraction::Feedback {
class IResourcesVacuumFeedback;
}
namespace Game::Core::UI::Utils {
class TextElementAnimator;
}

namespace Game::Core::UI::ResourceLabel {

class ResourceLabel : public Framework::Core::UI::Documents::UiElementBase<Abstraction::IResource*> {
public:
    static constexpr std::string_view IconName = "icon";
    static constexpr std::string_view TextName = "text";
    static constexpr std::string_view AddButtonName = "add_button";
    static constexpr float MinorCountUpSeconds = 0.6f;
    static constexpr float PulseSeconds = 0.3f;
    static constexpr int PulseLoops = 4;
    static constexpr float PulseScale = 1.4f;
    static constexpr Engine::Core::Color PulseColor{0xE0 / 255.0f, 0x07 / 255.0f, 0x07 / 255.0f, 1};

    // Resolves the bank and the vacuum effect through the owning screen.
    ResourceLabel(Framework::Core::UI::Documents::MenuComponent* owner, Engine::UI::Element* root);
    ~ResourceLabel() override;

    void Initialize() override;
    void FindUiReferences() override;
    void SetupButtons() override;
    void RegisterEvents() override;
    void ClearEvents() override;

    // Names the root after the resource, sets the icon, shows the bank's balance.
    void LoadData(Abstraction::IResource* resource) override;
    // The bank's balance again, without a count-up.
    bool Refresh() override;
    void SetButtonVisible(bool visible);

    Engine::Core::Event<Abstraction::IResource*>& AddButtonClicked() { return addButtonClicked; }
    uint64_t CurrentValue() const { return currentValue; }
    bool IsCounting() const;
    bool IsPulsing() const { return insufficientSequence.IsPlaying(); }

    Engine::UI::Element* Icon() const { return icon; }
    Engine::UI::TextElement* LabelText() const { return labelText; }
    Engine::UI::Button* AddButton() const { return addButton; }

private:
    bool IsMine(const Abstraction::IResource* resource) const;
    void OnTransactionPerformed(const Abstraction::BankTransaction& transaction, uint64_t balance);
    void OnTransactionFailed(const Abstraction::BankTransaction& transaction);

    Engine::UI::Element* icon = nullptr;
    Engine::UI::TextElement* labelText = nullptr;
    Engine::UI::Button* addButton = nullptr;
    std::unique_ptr<Utils::TextElementAnimator> textElementAnimator;
    Engine::Core::Event<Abstraction::IResource*> addButtonClicked;
    Abstraction::IBank* bank = nullptr;
    Abstraction::Feedback::IResourcesVacuumFeedback* resourcesVacuumFeedback = nullptr;
    uint64_t currentValue = 0;
    Engine::Tween::Tween insufficientSequence;
    Engine::Core::Vec2 pulseStartScale{1, 1};
    Engine::Core::Color pulseStartColor;
    bool subscribed = false;
    Engine::Core::Connection addClick;  // a part may go before its element
    Engine::Core::EventToken performedToken{}, failedToken{};
};

}  // namespace Game::Core::UI::ResourceLabel
