/*
 * Builds one label per entry of the resource list into the bar's layout and ties the labels to the
 * store and settings services. SetScreenElements fills the label list and finds the settings
 * button, so it has to run before the callbacks, refreshes and bank subscriptions, which all work
 * on those. The services come from OnCreated and are checked for null at each use, so a scene
 * without one still shows the bar.
 */
#include "Game/Core.UI/ResourceLabel/TopBar.h"

#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/FatalError.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/LayoutAsset.h"
#include "Engine/UI/UiContext.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Framework/Abstraction/UiSfxEnum.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/IGameSettings.h"
#include "Game/Abstraction/IStoreManager.h"
#include "Game/Abstraction/IUiManager.h"
#include "Game/Core.UI/ShellLayout.h"

namespace Game::Core::UI::ResourceLabel {

using Framework::Core::UI::Documents::UiExtensions;

void TopBar::OnCreated() {
    MenuComponent::OnCreated();
    storeManager = Resolve<Abstraction::IStoreManager>();
    gameSettings = Resolve<Abstraction::IGameSettings>();
    uiManager = Resolve<Abstraction::IUiManager>();
    // The callback reads settingsButton when the event is raised, so the subscription can be made
    // before the button is looked up.
    if (uiManager)
        menuCountToken = uiManager->MenuCountStateChanged().Subscribe(
            [this](bool noMenuOpen) { UiExtensions::SetVisible(settingsButton, noMenuOpen); });
}

void TopBar::OnDestroyed() {
    // The manager's event holds a callback into this bar, so it is taken off before the bar goes.
    if (uiManager) uiManager->MenuCountStateChanged().Unsubscribe(menuCountToken);
    uiManager = nullptr;
    MenuComponent::OnDestroyed();
}

void TopBar::SetScreenElements() {
    Engine::UI::Element& barRoot = RequireElement(Root(), "root", Layout());
    settingsButton = &RequireElement<Engine::UI::Button>(Root(), "settings_button", Layout());
    std::shared_ptr<const Engine::UI::LayoutAsset> labelLayout;
    try {
        // Loaded once and instantiated per resource; the rethrow adds which part asked for the
        // layout.
        labelLayout = GetDocument()->Context().LoadLayout(resourceLabelLayout);
    } catch (const std::exception& e) {
        throw Engine::Core::FatalError(std::string(e.what()) + " (the resource label of the top bar)");
    }
    for (Data::ResourceData* resource : resources) {
        Engine::UI::Element* labelRoot = labelLayout->InstantiateInto(barRoot);
        // Both results are dropped, as the label looks its parts up itself. The plus button is
        // optional and so is not required here.
        RequireElement(labelRoot, ResourceLabel::IconName, resourceLabelLayout);
        RequireElement<Engine::UI::TextElement>(labelRoot, ResourceLabel::TextName, resourceLabelLayout);
        auto label = std::make_unique<ResourceLabel>(this, labelRoot);
        label->Initialize();
        label->LoadData(resource);
        labels.push_back(std::move(label));
    }
    // The guard matters because front() on an empty vector is undefined.
    if (!labels.empty()) labels.front()->SetButtonVisible(false);
    PlaceBelowSafeArea(barRoot);
}

void TopBar::PlaceBelowSafeArea(Engine::UI::Element& barRoot) {
    auto* runtime = Engine::Core::Application::Current().FindGlobal<Engine::UI::UiRuntime>();
    if (!runtime || !runtime->IsConfigured()) return;
    const auto& system = runtime->System();
    // With a screen 2000 high and a safe area of 1900, d is 20 and the margin 34px. Equal heights
    // give d = 0 and still 14px; a negative d leaves the layout's own margin.
    const float d = (static_cast<float>(system.ScreenHeight()) - system.SafeArea().height) / 5;
    if (d < 0) return;
    std::string error;
    barRoot.Style().SetText("margin-top: " + std::to_string(d + TopMarginExtra) + "px", error);
}

void TopBar::RegisterButtonCallbacks() {
    // The event carries the label's resource, so one handler body serves every label.
    for (auto& label : labels)
        label->AddButtonClicked().Subscribe([this](Abstraction::IResource* resource) {
            if (storeManager) storeManager->OpenStoreUI("ResourceLabel", Engine::Core::AnyObject(resource));
        });
    settingsButton->Clicked().Subscribe([this] {
        PlaySfx(Framework::Abstraction::UiSfxEnum::Click);
        if (gameSettings) gameSettings->OpenSettings();
    });
}

void TopBar::InitializeExtra() {
    Refresh();
}

void TopBar::RegisterEventsInternal() {
    for (auto& label : labels) label->RegisterEvents();
}

void TopBar::ClearEventsInternal() {
    for (auto& label : labels) label->ClearEvents();
}

void TopBar::Refresh() {
    for (auto& label : labels) label->Refresh();
}

}  // namespace Game::Core::UI::ResourceLabel
