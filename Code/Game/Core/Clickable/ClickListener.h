#pragma once
// The base of the world's clickable things. It registers with the clickable manager when
// created, is active while enabled, and deregisters when destroyed. A click runs its
// callbacks (subscribers of OnClick), then the call bound in the scene ("onClick"), and plays
// the UI click sound, also after a callback failed; a failure is logged and goes no further.
#include <optional>
#include <string>

#include "Engine/Assets/BoundCall.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Framework/Abstraction/IAudioManager.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IClickable.h"
#include "Game/Abstraction/IClickableManager.h"
#include "Game/Abstraction/IMapManager.h"

namespace Game::Core::Clickable {

class ClickListener : public Framework::Core::BaseComponent<>, public Abstraction::IClickable {
public:
    template <class V>
    void Fields(V& v) {
        v("onClick", onClickCall);
    }

    // The callbacks a click runs, in subscription order.
    Engine::Core::Event<>& OnClick() { return onClick; }
    // The call the scene binds to a click, run after the callbacks.
    const Engine::Assets::BoundCall& BoundClick() const { return onClickCall; }

    void PerformClick() override;
    const std::string& Name() const override { return ObjectName(); }
    bool IsActive() const override { return isActive; }
    void SetIsActive(bool active) { isActive = active; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    // The map cell under a click, by the map grid's own conversion; nothing without a map grid.
    std::optional<Engine::Core::Vec3Int> CellUnder(Engine::Core::Vec3 clickPosition) const {
        return mapManager ? mapManager->CellUnder(clickPosition) : std::nullopt;
    }

    Abstraction::IMapManager* mapManager = nullptr;

private:
    Engine::Core::Event<> onClick;
    Engine::Assets::BoundCall onClickCall;
    Abstraction::IClickableManager* clickableManager = nullptr;
    Framework::Abstraction::IAudioManager* audioManager = nullptr;
    bool isActive = false;
};

}  // namespace Game::Core::Clickable
