#pragma once
// On a sprite-UI button: the clickable cursor while the pointer is over the button and it can
// be pressed, the default (or loading) cursor when the pointer leaves or the pointer visual is
// switched off.
#include "Engine/Core/Event.h"
#include "Engine/UI/SpriteUI/Button.h"
#include "Framework/Core/BaseComponent.h"

namespace Framework::Core::UI {

class MousePointer final : public BaseComponent<> {
public:
    template <class V>
    void Fields(V& v) {
        v("selectable", selectable);
    }

    void SetActive(bool active);
    bool IsActive() const { return isActive; }
    bool IsHover() const { return isHover; }
    bool IsValid() const { return isValid; }
    void SetSelectable(Engine::UI::SpriteUI::Button* button) { selectable = button; }

protected:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnDisabled() override;

private:
    void OnPointerEnter();
    void OnPointerExit();

    Engine::UI::SpriteUI::Button* selectable = nullptr;
    bool isActive = false;
    bool isHover = false;
    bool isValid = false;
    Engine::Core::Connections connections;
};

}  // namespace Framework::Core::UI
