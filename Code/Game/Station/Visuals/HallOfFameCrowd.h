#pragma once
// A decorative figure of the hall of fame's crowd. Its animator starts afresh whenever the
// figure is shown (enabling rebinds it), so the facing is set again each time; the figure's
// animator comes before it on the object, so it is rebound first.
#include "Engine/Core/Component.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/AnimatorController.h"

namespace Game::Station::Visuals {

class HallOfFameCrowd final : public Engine::Core::Component {
public:
    static constexpr int32_t DirectionParameter = Engine::Render::AnimatorHash("Direction");

    template <class V>
    void Fields(V& v) {
        v("animator", animator);
    }

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    Engine::Render::Animator* animator = nullptr;
};

}  // namespace Game::Station::Visuals
