#pragma once
// A click on any of several pictures of one thing (a station drawn in parts).
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Core/Clickable/ClickListener.h"

namespace Game::Core::Clickable {

class MultiSpriteClickListener : public ClickListener {
public:
    template <class V>
    void Fields(V& v) {
        v("spriteRenderers", spriteRenderers);
    }
    void SetSpriteRenderers(std::vector<Engine::Render::SpriteRenderer*> renderers) {
        spriteRenderers = std::move(renderers);
    }

    Abstraction::ClickableType Type() const override { return Abstraction::ClickableType::SceneObject; }
    bool IsMatch(Engine::Core::Vec3 clickPosition) override;

private:
    std::vector<Engine::Render::SpriteRenderer*> spriteRenderers;
};

}  // namespace Game::Core::Clickable
