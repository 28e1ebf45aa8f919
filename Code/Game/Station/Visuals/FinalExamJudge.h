#pragma once
// The judge at the far end of a final exam lane: it raises a pass or a fail sign when the lane's
// phase animation tells it to.
#include "Engine/Core/Component.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/AnimatorController.h"

namespace Game::Station::Visuals {

class FinalExamJudge final : public Engine::Core::Component {
public:
    static constexpr int32_t PassTrigger = Engine::Render::AnimatorHash("Pass");
    static constexpr int32_t FailTrigger = Engine::Render::AnimatorHash("Fail");

    template <class V>
    void Fields(V& v) {
        v("animator", animator);
    }

    void TriggerSign(bool success);
    // The field, else the object's own (also on a template, which was never created).
    Engine::Render::Animator* GetAnimator() const {
        return animator ? animator : GetComponent<Engine::Render::Animator>();
    }

protected:
    void OnCreated() override;

private:
    Engine::Render::Animator* animator = nullptr;
};

}  // namespace Game::Station::Visuals
