#pragma once
// The picture of one set of prints: a student's and a dog's prints, a pair drawn at random,
// mirrored to the direction the student walked. It goes back to its pool when they are cleaned.
#include <memory>
#include <type_traits>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/ObjectPoolInterface.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Poop/PoopMess.h"

namespace Game::Poop::Visuals {

class MessVisuals final : public Framework::Core::BaseComponent<> {
public:
    template <class V>
    void Fields(V& v) {
        v("studentPrintRenderer", studentPrintRenderer)("dogPrintRenderer", dogPrintRenderer)(
            "studentPrints", studentPrints)("dogPrints", dogPrints);
        // The pairs are drawn by the student's prints: each needs its dog's.
        if constexpr (std::is_same_v<V, Engine::Assets::JsonReader>) {
            if (studentPrints.empty())
                v.Context().Fail(v.Path("studentPrints"), "a prints picture needs at least one pair of prints");
            if (dogPrints.size() < studentPrints.size())
                v.Context().Fail(v.Path("dogPrints"), "fewer dog prints than student prints");
        }
    }

    // The local scale that mirrors the prints to a walking direction.
    static Engine::Core::Vec3 MirrorScale(Engine::Core::Vec3 lookDirection);

    // The pool it goes back to.
    void Initialize(Engine::Core::IObjectPool<MessVisuals*>* owner) { pool = owner; }
    void Activate(const std::shared_ptr<PoopMess>& prints);
    const std::shared_ptr<PoopMess>& Mess() const { return mess; }
    const std::vector<Engine::Render::Sprite*>& StudentPrints() const { return studentPrints; }
    const std::vector<Engine::Render::Sprite*>& DogPrints() const { return dogPrints; }

protected:
    void OnDestroyed() override { cleaned.Disconnect(); }

private:
    void Cleaned();

    Engine::Render::SpriteRenderer* studentPrintRenderer = nullptr;
    Engine::Render::SpriteRenderer* dogPrintRenderer = nullptr;
    std::vector<Engine::Render::Sprite*> studentPrints;
    std::vector<Engine::Render::Sprite*> dogPrints;
    Engine::Core::IObjectPool<MessVisuals*>* pool = nullptr;
    std::shared_ptr<PoopMess> mess;
    Engine::Core::Connection cleaned;
};

}  // namespace Game::Poop::Visuals
