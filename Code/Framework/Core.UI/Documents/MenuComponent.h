#pragma once
// The base of every screen drawn with the UI documents (menus, dialogs, bars, overlays). A
// screen is a scene component and a workspace: the scene controller finds it by Name (its
// class name) and shows or hides it through SetActive. Initialize builds the screen's layout
// into the shared main document once; from then on the screen alternates between shown
// (active, displayed, subscribed, refreshed at every showing) and hidden (inactive, display
// none, unsubscribed). Each showing and hiding is announced with the source that asked for it.
//
// The order of the steps a subclass fills in:
//   Initialize: SetScreenElements, RegisterButtonCallbacks, InitializeExtra, then
//               RegisterEventsInternal when the screen starts visible, then Initialized;
//   ShowScreen: RegisterEventsInternal (once), Refresh, display, ScreenStarted;
//   HideScreen: ClearEventsInternal, display none, ScreenEnded.
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Framework/Abstraction/IAudioManager.h"
#include "Framework/Abstraction/IWorkSpace.h"
#include "Framework/Core.UI/Documents/RequiredElement.h"
#include "Framework/Core/BaseComponent.h"

namespace Engine::UI {
class Document;
class Element;
class LayoutAsset;
}  // namespace Engine::UI

namespace Framework::Core::UI::Documents {

class MenuComponent : public BaseComponent<>, public Abstraction::IWorkSpace {
public:
    template <class V>
    void Fields(V& v) {
        v("layout", layout)("autoHide", autoHide)("debugMode", debugMode);
    }

    Engine::Core::Event<const std::string&>& ScreenStarted() override { return screenStarted; }
    Engine::Core::Event<const std::string&>& ScreenEnded() override { return screenEnded; }
    Engine::Core::Event<const std::string&>& UiEvent() override { return uiEvent; }
    Engine::Core::Event<>& Initialized() { return initializedEvent; }

    void SetActive(bool active, const std::string& source) override;
    // The screen's class name: each screen class is one workspace.
    const std::string& Name() const override;
    // The root exists and is displayed (its own display style is flex).
    bool IsVisible() const override;

    // One-time set-up with a document (only the first call acts). A layout that cannot be read
    // is a fatal error naming the screen and the file.
    virtual void Initialize(Engine::UI::Document& document);
    virtual void ShowScreen(const std::string& source);
    virtual void HideScreen(const std::string& source);
    // Outside a showing (a menu that switches what it shows while open clears, loads, registers
    // and refreshes); each does nothing when the subscriptions already are in, or out of, place.
    void RegisterEvents();
    void ClearEvents();

    void InvokeUiEvent(const std::string& arg) { uiEvent.Raise(arg); }
    void PlaySfx(Abstraction::UiSfxEnum sfx);
    void PlaySfx(Abstraction::SfxEnum sfx);
    // Mutes or unmutes the effects track by a fade.
    void MuteSfxTrack(bool isMute);

    bool IsActive() const { return isActive; }
    void SetIsActive(bool active) { isActive = active; }
    bool IsInitialized() const { return initialized; }
    bool IsDebug() const { return debugMode; }
    bool AutoHide() const { return autoHide; }
    bool EventsRegistered() const { return eventsRegistered; }
    Engine::UI::Element* Root() const { return root; }
    Engine::UI::Element* MainRoot() const { return mainRoot; }
    Engine::UI::Document* GetDocument() const { return document; }
    Abstraction::IAudioManager* AudioManager() const { return audioManager; }
    const std::string& Layout() const { return layout; }

    // For screens made in code (tests): the fields a scene file sets, or a layout parsed
    // elsewhere in place of the file.
    void SetLayout(std::string path) { layout = std::move(path); }
    void SetLayoutAsset(std::shared_ptr<const Engine::UI::LayoutAsset> asset) { layoutAsset = std::move(asset); }
    void SetAutoHide(bool hide) { autoHide = hide; }
    void SetDebugMode(bool debug) { debugMode = debug; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    // The element of that name and type inside scope (the screen's root when null); a layout
    // without it is a fatal error naming the layout file and the element.
    template <class E = Engine::UI::Element>
    E* Required(std::string_view name, Engine::UI::Element* scope = nullptr) const {
        return &RequireElement<E>(scope ? scope : root, name, layout);
    }

    virtual void InitializeExtra() = 0;
    virtual void RegisterEventsInternal() = 0;
    virtual void ClearEventsInternal() = 0;
    virtual void SetScreenElements() = 0;
    virtual void RegisterButtonCallbacks() = 0;
    virtual void Refresh() = 0;

private:
    std::string layout;  // below Data/UI
    std::shared_ptr<const Engine::UI::LayoutAsset> layoutAsset;
    bool autoHide = false;
    bool debugMode = false;
    Engine::UI::Document* document = nullptr;
    bool eventsRegistered = false;
    Engine::UI::Element* mainRoot = nullptr;
    Engine::UI::Element* root = nullptr;
    Abstraction::IAudioManager* audioManager = nullptr;
    bool initialized = false;
    bool isActive = false;
    mutable std::string name;
    Engine::Core::Event<const std::string&> screenStarted, screenEnded, uiEvent;
    Engine::Core::Event<> initializedEvent;
};

}  // namespace Framework::Core::UI::Documents
