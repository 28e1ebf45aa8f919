#pragma once
// Put on a scene object by KillWith: when the object is destroyed, every tween linked to
// it is killed, so no tween writes into a transform that is gone.
#include "Engine/Core/Component.h"

namespace Engine::Tween {

class TweenLink final : public Core::Component {
public:
    // The object's link, added (once) when missing.
    static void Ensure(Core::SceneObject& object);

protected:
    void OnDestroyed() override;
};

}  // namespace Engine::Tween
