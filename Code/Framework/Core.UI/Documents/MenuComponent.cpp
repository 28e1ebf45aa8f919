/*
 * Builds a screen's element tree once, then moves it between shown and hidden. Three flags carry
 * the state: initialized opens the way to ShowScreen, isActive together with the root's display
 * style decides whether a show or a hide acts, and eventsRegistered keeps the subclass's register
 * and clear hooks in pairs, whichever method calls them. OnDestroyed clears a subscription still
 * in place and takes the elements out only while their document is still listed.
 */
#include "Framework/Core.UI/Documents/MenuComponent.h"

#include <algorithm>
#include <filesystem>
#include <typeinfo>

#include "Engine/Core/Application.h"
#include "Engine/Core/FatalError.h"
#include "Engine/Core/TypeNames.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/LayoutAsset.h"
#include "Engine/UI/UiContext.h"
#include "Engine/UI/UiLoadError.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"

namespace Framework::Core::UI::Documents {

using Engine::UI::Element;

// Worked out at the first call and cached. typeid(*this) gives the most derived class only once
// construction is complete, so a call from a constructor would cache a base class's name for good.
const std::string& MenuComponent::Name() const {
    if (name.empty()) name = std::string(Engine::Core::TypeNames::Of(typeid(*this)));
    return name;
}

bool MenuComponent::IsVisible() const {
    return root && UiExtensions::IsDisplayedSelf(*root);
}

void MenuComponent::SetActive(bool active, const std::string& source) {
    if (active)
        ShowScreen(source);
    else
        HideScreen(source);
}

void MenuComponent::OnCreated() {
    audioManager = Resolve<Abstraction::IAudioManager>();
}

void MenuComponent::Initialize(Engine::UI::Document& doc) {
    if (initialized) return;
    // An asset set from code wins over the layout path. With neither, the screen starts as one
    // bare element, which SetScreenElements can fill.
    std::shared_ptr<const Engine::UI::LayoutAsset> asset = layoutAsset;
    if (!asset && !layout.empty()) {
        try {
            asset = doc.Context().LoadLayout(layout);
        } catch (const Engine::UI::UiLoadError& e) {
            throw Engine::Core::FatalError(std::string(e.what()) + " (the layout of the screen " + Name() + ")");
        }
    }
    std::unique_ptr<Element> made;
    if (asset) {
        made = asset->Instantiate();
        // The root takes the file name without folders and extension: "Menus/Shop.xml" gives
        // "Shop".
        made->SetName(std::filesystem::path(asset->FileName()).stem().string());
    } else {
        made = std::make_unique<Element>();
        made->SetName(Name());
    }
    document = &doc;
    mainRoot = &doc.Root();
    auto& style = made->Style();
    style.SetPosition(Engine::UI::Position::Absolute);
    style.SetWidth(Engine::UI::Length::Percent(100));
    style.SetHeight(Engine::UI::Length::Percent(100));
    UiExtensions::SetVisible(made.get(), !autoHide);
    // Taps on the screen's empty areas reach what lies below it (other screens, the world).
    made->SetPickingMode(Engine::UI::PickingMode::Ignore);
    // root must be set before the hooks below run, since Required searches it when no scope is
    // given.
    root = mainRoot->Add(std::move(made));
    SetScreenElements();
    isActive = !autoHide;
    RegisterButtonCallbacks();
    InitializeExtra();
    // A hook above may already have called RegisterEvents; the flag keeps the subscription single.
    if (IsVisible() && !eventsRegistered) {
        eventsRegistered = true;
        RegisterEventsInternal();
    }
    initializedEvent.Raise();
    // Set last, so a ShowScreen called from a hook or from an Initialized handler still does
    // nothing.
    initialized = true;
}

void MenuComponent::ShowScreen(const std::string& source) {
    if (isActive || IsVisible() || !initialized) return;
    isActive = true;
    if (!eventsRegistered) {
        // The flag goes up before the hook runs, so a RegisterEvents call inside the hook returns
        // at once.
        eventsRegistered = true;
        RegisterEventsInternal();
    }
    // Refresh runs while the root is still hidden, so the screen appears with its current content.
    Refresh();
    UiExtensions::Show(root);
    screenStarted.Raise(source);
}

void MenuComponent::HideScreen(const std::string& source) {
    if (!isActive || !IsVisible()) return;
    isActive = false;
    if (eventsRegistered) {
        eventsRegistered = false;
        ClearEventsInternal();
    }
    UiExtensions::Hide(root);
    screenEnded.Raise(source);
}

void MenuComponent::RegisterEvents() {
    if (eventsRegistered) return;
    eventsRegistered = true;
    RegisterEventsInternal();
}

void MenuComponent::ClearEvents() {
    if (!eventsRegistered) return;
    eventsRegistered = false;
    ClearEventsInternal();
}

void MenuComponent::OnDestroyed() {
    if (eventsRegistered) {
        eventsRegistered = false;
        ClearEventsInternal();
    }
    // The screen's elements call back into it: they go with it, unless their document has gone
    // already (a scene closing takes its documents last).
    if (!root || !document) return;
    auto* app = Engine::Core::Application::TryCurrent();
    auto* runtime = app ? app->FindGlobal<Engine::UI::UiRuntime>() : nullptr;
    if (!runtime || !runtime->IsConfigured()) return;
    const auto& docs = runtime->System().Documents();
    // The stored document pointer may be stale by now, so it is only compared with the listed ones
    // and not dereferenced.
    if (std::find(docs.begin(), docs.end(), document) != docs.end()) root->RemoveFromHierarchy();
    root = nullptr;
}

void MenuComponent::PlaySfx(Abstraction::UiSfxEnum sfx) {
    if (audioManager) audioManager->PlayUiSfx(sfx);
}

void MenuComponent::PlaySfx(Abstraction::SfxEnum sfx) {
    if (audioManager) audioManager->PlaySfx(sfx, 0);
}

void MenuComponent::MuteSfxTrack(bool isMute) {
    if (audioManager) audioManager->MuteSfxTrack(isMute, false);
}

}  // namespace Framework::Core::UI::Documents
