#pragma once
// Shows call-to-action markers over elements of the main UI document. The markers are a pool
// of copies of a template on an overlay canvas of the sprite UI; each is placed once, at the
// target's centre plus an offset in viewport fractions, and does not follow its element. The
// canvas is shown exactly while no menu is open, so a marker disappears under a menu and comes
// back, at the same place, when the last menu closes.
#include "Engine/Core/Event.h"
#include "Engine/Core/ObjectPool.h"
#include "Engine/UI/SpriteUI/Canvas.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Abstraction/IUiCallToActionManager.h"
#include "Game/Abstraction/IUiManager.h"
#include "Game/Core.UI/CallToAction/CallToActionItem.h"

namespace Game::Core::UI::CallToAction {

class CallToActionManager final : public Framework::Core::BaseComponent<Abstraction::IUiCallToActionManager>,
                                  public Abstraction::IUiCallToActionManager {
public:
    template <class V>
    void Fields(V& v) {
        v("canvas", canvas)("template", markerTemplate);
    }

    CallToActionManager();
    Abstraction::IUiCallToActionItem* Show(const Abstraction::CallToActionSettings& settings) override;

    Engine::UI::SpriteUI::Canvas* Canvas() const { return canvas; }
    const Engine::Core::ObjectPool<CallToActionItem*>& Pool() const { return pool; }
    // For managers made in code (tests): the two references the scene data gives.
    void SetReferences(Engine::UI::SpriteUI::Canvas* c, CallToActionItem* marker) {
        canvas = c;
        markerTemplate = marker;
    }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    CallToActionItem* Create();

    Engine::UI::SpriteUI::Canvas* canvas = nullptr;
    CallToActionItem* markerTemplate = nullptr;
    Abstraction::IUiManager* uiManager = nullptr;
    Abstraction::ICamera* cam = nullptr;
    Engine::Core::ObjectPool<CallToActionItem*> pool;
    Engine::Core::Connection menuConnection;
    bool closing = false;
};

}  // namespace Game::Core::UI::CallToAction
