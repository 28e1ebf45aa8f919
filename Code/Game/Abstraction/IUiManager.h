#pragma once
// The UI shell: the main UI document, the registry and count of open screens, and the filter
// that tells whether a screen position is free for a world click.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/Document.h"

namespace Game::Abstraction {

class IUiManager {
public:
    static constexpr std::string_view TypeName = "IUiManager";
    virtual ~IUiManager() = default;
    virtual Engine::Core::Event<>& UiClick() = 0;
    // False when the first screen opens, true when the last one closes.
    virtual Engine::Core::Event<bool>& MenuCountStateChanged() = 0;
    virtual void Initialize() = 0;
    virtual void RegisterOpenScreen(const std::string& id) = 0;
    virtual void ClearOpenScreen(const std::string& id) = 0;
    virtual Engine::UI::Document* MainDocument() const = 0;
    virtual int32_t ActiveMenus() const = 0;
    virtual bool ClickIsValid(Engine::Core::Vec2 pos) = 0;
};

}  // namespace Game::Abstraction
