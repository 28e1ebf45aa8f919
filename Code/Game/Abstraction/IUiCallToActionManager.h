#pragma once
// Shows a call-to-action pointer at a UI element.
#include <string_view>

#include "Game/Abstraction/CallToActionSettings.h"

namespace Game::Abstraction {

class IUiCallToActionItem;

class IUiCallToActionManager {
public:
    static constexpr std::string_view TypeName = "IUiCallToActionManager";
    virtual ~IUiCallToActionManager() = default;
    // The pointer stays the manager's; the caller gives it back with Release.
    virtual IUiCallToActionItem* Show(const CallToActionSettings& settings) = 0;
};

}  // namespace Game::Abstraction
