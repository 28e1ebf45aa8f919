#pragma once
// Shows its object once the map reaches a level: a game restored below the level hides the
// object, the change that reaches it shows it and raises Triggered (once). A target of 0 never
// reacts (the object keeps what the scene says).
#include <cstdint>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IMapProgression.h"

namespace Game::Map {

class MapProgressionTrigger final : public Framework::Core::BaseComponent<> {
public:
    template <class V>
    void Fields(V& v) {
        v("progressionTarget", progressionTarget);
    }

    Engine::Core::Event<>& Triggered() { return triggered; }

protected:
    void OnFirstRun() override;
    void OnDestroyed() override {
        loaded.Disconnect();
        changed.Disconnect();
    }

private:
    int32_t progressionTarget = 0;
    Engine::Core::Event<> triggered;
    Engine::Core::Connection loaded;
    Engine::Core::Connection changed;
};

}  // namespace Game::Map
