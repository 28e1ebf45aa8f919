#pragma once
// A pooled unlock effect of a station or a seat: Show puts it at a world position and hands it
// back to its pool after the pool's VfxDuration of game time.
#include "Engine/Core/Application.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectPoolInterface.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Game/Core/Feedback/Upgrade/ReleaseWhenDue.h"

namespace Game::Core::Feedback::Upgrade {

template <class Self, class Pool>
class UnlockVfxHandler : public Engine::Core::Component {
public:
    template <class V>
    void Fields(V&) {}

    void Initialize(Pool* owner) { pool = owner; }
    void Show(Engine::Core::Vec3 position) {
        GetTransform().SetPosition(position);
        endTime = GetScene().App().GetTime().time + (pool ? pool->VfxDuration() : 1.0f);
        StartRoutine(ReleaseWhenDue<Self>(*this, endTime, pool, static_cast<Self*>(this)));
    }
    Pool* GetPool() const { return pool; }

private:
    Pool* pool = nullptr;
    double endTime = 0;
};

}  // namespace Game::Core::Feedback::Upgrade
