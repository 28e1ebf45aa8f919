#pragma once
// The UI shell as the world sees it: a count of open menus a test sets, while which a click on
// the world is not valid, and events a test raises.
#include <cstdint>
#include <string>

#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IUiManager.h"

namespace GameTestSupport {

class FakeUiManager : public Framework::Core::BaseComponent<Game::Abstraction::IUiManager>,
                      public Game::Abstraction::IUiManager {
public:
    int32_t activeMenus = 0;
    Engine::Core::Event<> uiClick;
    Engine::Core::Event<bool> menuCount;
    Engine::UI::Document* document = nullptr;  // the main document, when a test has one

    Engine::Core::Event<>& UiClick() override { return uiClick; }
    Engine::Core::Event<bool>& MenuCountStateChanged() override { return menuCount; }
    void Initialize() override {}
    void RegisterOpenScreen(const std::string&) override {}
    void ClearOpenScreen(const std::string&) override {}
    Engine::UI::Document* MainDocument() const override { return document; }
    int32_t ActiveMenus() const override { return activeMenus; }
    bool ClickIsValid(Engine::Core::Vec2) override { return activeMenus == 0; }
};

}  // namespace GameTestSupport
