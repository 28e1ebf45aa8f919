#pragma once
// The shell of the menus: the main UI document every screen builds its layout into, the
// one-time initialisation of the screens, and the count of menus open now. While the count is
// above 0 the camera cannot be dragged or zoomed; MenuCountStateChanged(false) comes when the
// first menu opens and (true) each time the count comes back to 0.
//
// Counted: every screen from its first change of visibility after its set-up, while it is
// shown (from its ScreenStarted to its ScreenEnded), and the ids registered with
// RegisterOpenScreen. A screen shown by its own set-up is not counted until then: closing it
// takes nothing off the count, opening it again counts it like any menu. Each screen counts
// at most once, so the count never goes below 0.
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/UI/UiDocument.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Abstraction/IUiManager.h"

namespace Game::Core::UI {

class UiManager final : public Framework::Core::BaseComponent<Abstraction::IUiManager>, public Abstraction::IUiManager {
public:
    template <class V>
    void Fields(V& v) {
        v("mainDocument", mainDocument)("screens", screens);
    }

    Engine::Core::Event<>& UiClick() override { return uiClick; }
    Engine::Core::Event<bool>& MenuCountStateChanged() override { return menuCountStateChanged; }
    void Initialize() override;
    void RegisterOpenScreen(const std::string& id) override;
    void ClearOpenScreen(const std::string& id) override;
    Engine::UI::Document* MainDocument() const override;
    int32_t ActiveMenus() const override { return activeMenus; }
    // Whether a press at this screen position (pixels from the bottom-left, y up, as the pointer
    // input reports it) is free for the world: no pickable element of a UI document or of the
    // sprite UI lies there.
    bool ClickIsValid(Engine::Core::Vec2 pos) override;

    bool IsInitialized() const { return initialized; }
    const std::vector<Framework::Core::UI::Documents::MenuComponent*>& Screens() const { return screens; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void SetActiveMenus(int32_t value);

    // The UI document on this object unless the scene names another.
    Engine::UI::UiDocument* mainDocument = nullptr;
    // Every screen under this object unless the scene lists them.
    std::vector<Framework::Core::UI::Documents::MenuComponent*> screens;
    Abstraction::ICamera* cam = nullptr;
    int32_t activeMenus = 0;
    // Per screen (in the order of `screens`): whether it is counted as open now.
    std::vector<bool> screenOpen;
    std::set<std::string> openCustomScreens;
    bool initialized = false;
    Engine::Core::Event<> uiClick;
    Engine::Core::Event<bool> menuCountStateChanged;
    Engine::Core::Connections screenConnections;
    Engine::UI::CallbackId clickCallback = 0;
    bool clickRegistered = false;
};

}  // namespace Game::Core::UI
