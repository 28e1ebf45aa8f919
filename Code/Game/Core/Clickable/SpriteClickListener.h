#pragma once
// A click on a picture in the world (a station, a prop, a lazy student).
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Core/Clickable/ClickListener.h"

namespace Game::Core::Clickable {

class SpriteClickListener : public ClickListener {
public:
    template <class V>
    void Fields(V& v) {
        ClickListener::Fields(v);
        v("spriteRenderer", spriteRenderer);
    }
    void SetSpriteRenderer(Engine::Render::SpriteRenderer* renderer) { spriteRenderer = renderer; }

    // The world box a picture covers: its drawn size times its object's scale, placed by its
    // pivot, with no depth (rotation ignored).
    static Engine::Core::Bounds SpriteBounds(const Engine::Render::SpriteRenderer& renderer);

    Abstraction::ClickableType Type() const override { return Abstraction::ClickableType::SceneObject; }
    // Inside the picture's bounds, edges included.
    bool IsMatch(Engine::Core::Vec3 clickPosition) override;
    // Strictly within half the picture's width and height of its object's position (the pivot
    // is not taken into account).
    bool IsMatchIgnoreZ(Engine::Core::Vec3 position) const;

private:
    Engine::Render::SpriteRenderer* spriteRenderer = nullptr;
};

}  // namespace Game::Core::Clickable
