#pragma once
// The strip of balances above the academy: one resource label per resource of the scene's list,
// in order, and the settings button. The first label has no store shortcut; the others' plus
// buttons open the store at their resource ("ResourceLabel"). The settings button is shown exactly
// while no menu is open, and asks the settings service to open its screen. The bar sits below a
// cut-out or status bar: its "root" gets a top margin of d + 14 with d = (screen height - safe
// area height) / 5, whenever d is not negative.
//
// Layout elements: "root", "settings_button"; every label from resourceLabelLayout.
#include <memory>
#include <string>
#include <vector>

#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Game/Core.UI/ResourceLabel/ResourceLabel.h"
#include "Game/Core/Data/ResourceData.h"

namespace Engine::UI {
class Button;
}
namespace Game::Abstraction {
class IGameSettings;
class IStoreManager;
class IUiManager;
}  // namespace Game::Abstraction

namespace Game::Core::UI::ResourceLabel {

class TopBar : public Framework::Core::UI::Documents::MenuComponent {
public:
    static constexpr float TopMarginExtra = 14;

    template <class V>
    void Fields(V& v) {
        MenuComponent::Fields(v);
        v("resources", resources)("resourceLabelLayout", resourceLabelLayout);
    }

    const std::vector<std::unique_ptr<ResourceLabel>>& Labels() const { return labels; }
    Engine::UI::Button* SettingsButton() const { return settingsButton; }
    void SetResources(std::vector<Data::ResourceData*> list) { resources = std::move(list); }
    void SetResourceLabelLayout(std::string path) { resourceLabelLayout = std::move(path); }
    const std::string& ResourceLabelLayout() const { return resourceLabelLayout; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void SetScreenElements() override;
    void RegisterButtonCallbacks() override;
    void InitializeExtra() override;
    void RegisterEventsInternal() override;
    void ClearEventsInternal() override;
    void Refresh() override;

private:
    void PlaceBelowSafeArea(Engine::UI::Element& barRoot);

    std::vector<Data::ResourceData*> resources;
    std::string resourceLabelLayout;
    std::vector<std::unique_ptr<ResourceLabel>> labels;
    Engine::UI::Button* settingsButton = nullptr;
    Abstraction::IStoreManager* storeManager = nullptr;
    Abstraction::IGameSettings* gameSettings = nullptr;
    Abstraction::IUiManager* uiManager = nullptr;
    Engine::Core::EventToken menuCountToken{};
};

}  // namespace Game::Core::UI::ResourceLabel
