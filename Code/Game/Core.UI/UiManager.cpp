/*
 * Sets the screens up against the main document and counts open menus, both from the screens'
 * start and end events and from ids registered by other code. Both ways meet in SetActiveMenus,
 * which switches camera control and tells listeners whether no menu is open. Initialize relies on
 * OnCreated having found the document and screens.
 */
#include "Game/Core.UI/UiManager.h"

#include "Engine/Core/Application.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/SpriteUI/SpriteUISystem.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"

namespace Game::Core::UI {

using Framework::Core::UI::Documents::MenuComponent;

void UiManager::OnCreated() {
    cam = Resolve<Abstraction::ICamera>();
    if (!mainDocument) mainDocument = GetComponent<Engine::UI::UiDocument>();
    if (screens.empty()) Object().GetComponentsInChildren(screens, true);
}

Engine::UI::Document* UiManager::MainDocument() const {
    return mainDocument ? &mainDocument->GetDocument() : nullptr;
}

void UiManager::Initialize() {
    // A second pass would connect every screen again.
    if (initialized) return;
    Engine::UI::Document* document = MainDocument();
    // The handlers below index these flags by screen position, so skipped screens keep their slot
    // and the order of screens must not change afterwards.
    screenOpen.assign(screens.size(), false);
    for (size_t i = 0; i < screens.size(); ++i) {
        MenuComponent* screen = screens[i];
        if (!screen || screen->IsDebug() || !document) continue;
        screen->Initialize(*document);
        // After the screen's own set-up, so what it shows or hides while being set up is not
        // counted; from here on each opening counts once and each closing takes it off again.
        screenConnections += screen->ScreenStarted().Connect([this, i](const std::string&) {
            if (screenOpen[i]) return;
            screenOpen[i] = true;
            SetActiveMenus(activeMenus + 1);
        });
        screenConnections += screen->ScreenEnded().Connect([this, i](const std::string&) {
            if (!screenOpen[i]) return;
            screenOpen[i] = false;
            SetActiveMenus(activeMenus - 1);
        });
    }
    if (document) {
        clickCallback = document->Root().RegisterCallback(
            Engine::UI::EventType::Click, [this](Engine::UI::UiEvent&) { uiClick.Raise(); }, Engine::UI::Phase::Bubble);
        clickRegistered = true;
    }
    initialized = true;
}

void UiManager::OnDestroyed() {
    if (clickRegistered && mainDocument) mainDocument->GetDocument().Root().UnregisterCallback(clickCallback);
    clickRegistered = false;
}

void UiManager::RegisterOpenScreen(const std::string& id) {
    // Only an id not yet in the set counts, so registering it twice still needs one clear.
    if (openCustomScreens.insert(id).second) SetActiveMenus(activeMenus + 1);
}

void UiManager::ClearOpenScreen(const std::string& id) {
    if (openCustomScreens.erase(id) > 0) SetActiveMenus(activeMenus - 1);
}

// The first menu to open takes camera control away and the last to close gives it back. Steps
// between, such as 1 to 2 or 2 to 1, only store the count.
void UiManager::SetActiveMenus(int32_t value) {
    if (value < 0) value = 0;
    if (value == 1 && activeMenus == 0) {
        if (cam) cam->EnableControl(false);
        menuCountStateChanged.Raise(false);
    } else if (value == 0) {
        if (cam) cam->EnableControl(true);
        menuCountStateChanged.Raise(true);
    }
    activeMenus = value;
}

bool UiManager::ClickIsValid(Engine::Core::Vec2 pos) {
    auto& app = GetScene().App();
    if (auto* sprites = app.FindGlobal<Engine::UI::SpriteUI::SpriteUISystem>(); sprites && sprites->HitTest(pos))
        return false;
    auto* runtime = app.FindGlobal<Engine::UI::UiRuntime>();
    // With no documents configured, only sprites can block a click.
    if (!runtime || !runtime->IsConfigured()) return true;
    Engine::UI::UiSystem& documents = runtime->System();
    // The documents count y from the opposite edge: on a screen 1080 high, 100 becomes 980. The
    // sprite test above takes the position unflipped.
    return documents.ClickIsValid({pos.x, static_cast<float>(documents.ScreenHeight()) - pos.y});
}

}  // namespace Game::Core::UI
