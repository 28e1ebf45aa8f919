#pragma once
// The picture of one mess: a sprite for its kind, a shadow under a poop, flies that turn busy
// once the mess is a minute old, and a tap target on its cell that cleans it. It goes back to
// its pool when its mess stops being active.
#include <memory>
#include <type_traits>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/ObjectPoolInterface.h"
#include "Engine/Core/Routine.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Abstraction/IAudioManager.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Core/Clickable/CellClickListener.h"
#include "Game/Poop/DogPoop.h"

namespace Game::Poop {
class PoopManager;
}

namespace Game::Poop::Visuals {

class DogPoopVisual final : public Framework::Core::BaseComponent<> {
public:
    // Game seconds after which the flies are busy.
    static constexpr float TimeToFiles = 60;
    static constexpr const char* FilesIdle = "flies_idle";
    static constexpr const char* FilesActive = "flies_active";
    // A crowd stepping on mess is heard at most this often, in seconds.
    static constexpr float StepSoundSafety = 0.1f;

    template <class V>
    void Fields(V& v) {
        v("spriteRenderer", spriteRenderer)("shadowRenderer", shadowRenderer)("fliesRenderer", fliesRenderer)(
            "animator", animator)("sprites", sprites)("cellClickListener", cellClickListener);
        // There is no sprite to clamp a kind to without one.
        if constexpr (std::is_same_v<V, Engine::Assets::JsonReader>)
            if (sprites.empty()) v.Context().Fail(v.Path("sprites"), "a mess picture needs at least one sprite");
    }

    // The pool it goes back to.
    void Initialize(Engine::Core::IObjectPool<DogPoopVisual*>* owner) { pool = owner; }
    void Activate(const std::shared_ptr<DogPoop>& mess, PoopManager* manager);
    // The tap on the mess's cell.
    void CleanPoop();
    void Show();
    void Hide();

    const std::shared_ptr<DogPoop>& Poop() const { return poop; }
    const std::vector<Engine::Render::Sprite*>& Sprites() const { return sprites; }
    Engine::Render::SpriteRenderer* SpriteRenderer() const { return spriteRenderer; }
    Engine::Render::SpriteRenderer* ShadowRenderer() const { return shadowRenderer; }
    Engine::Render::Animator* FliesAnimator() const { return animator; }
    Engine::Core::Vec3Int TapCell() const { return cellClickListener ? cellClickListener->Cell() : Engine::Core::Vec3Int{}; }

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void PoopActiveChanged(DogPoop& mess);
    void Unbind();
    Engine::Core::Routine FliesRoutine(double until);

    Engine::Render::SpriteRenderer* spriteRenderer = nullptr;
    Engine::Render::SpriteRenderer* shadowRenderer = nullptr;
    Engine::Render::SpriteRenderer* fliesRenderer = nullptr;
    Engine::Render::Animator* animator = nullptr;
    std::vector<Engine::Render::Sprite*> sprites;
    Core::Clickable::CellClickListener* cellClickListener = nullptr;

    Engine::Core::IObjectPool<DogPoopVisual*>* pool = nullptr;
    PoopManager* poopManager = nullptr;
    Framework::Abstraction::IAudioManager* audioManager = nullptr;
    std::shared_ptr<DogPoop> poop;
    Engine::Core::RoutineHandle fliesRoutine;
    Engine::Core::Connection activeChanged;
    Engine::Core::Connection hpReduced;
    Engine::Core::Connection tap;
};

}  // namespace Game::Poop::Visuals
