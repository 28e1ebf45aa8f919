#pragma once
// One shown call-to-action pointer.
#include <string_view>

#include "Engine/UI/Document.h"

namespace Game::Abstraction {

class IUiCallToActionItem {
public:
    static constexpr std::string_view TypeName = "IUiCallToActionItem";
    virtual ~IUiCallToActionItem() = default;
    // Hides the pointer and returns it to its pool; the caller must not use it afterwards.
    virtual void Release() = 0;
    virtual Engine::UI::RectTransform* Transform() const = 0;
};

}  // namespace Game::Abstraction
