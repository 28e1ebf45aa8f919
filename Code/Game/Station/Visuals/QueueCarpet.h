#pragma once
// The carpet at the start of a station's queue, turned with the queue's direction.
#include "Engine/Assets/Fields.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IMapManager.h"
#include "Game/Abstraction/Station/IQueueSettings.h"

namespace Game::Station::Visuals {

class QueueCarpet final : public Framework::Core::BaseComponent<> {
public:
    template <class V>
    void Fields(V& v) {
        v("spriteRenderer", spriteRenderer);
    }
    void Initialize(Abstraction::Station::IQueueSettings* queue);
    Engine::Render::SpriteRenderer* Renderer() const { return spriteRenderer; }

private:
    Engine::Render::SpriteRenderer* spriteRenderer = nullptr;
    Abstraction::Station::IQueueSettings* settings = nullptr;
    Abstraction::IMapManager* mapManager = nullptr;
};

}  // namespace Game::Station::Visuals
