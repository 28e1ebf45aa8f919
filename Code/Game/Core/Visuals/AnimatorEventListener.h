#pragma once
// Forwards an animation event to callbacks bound in data: a clip's event named
// "InvokeOnFinished" calls every bound onFinish.
#include <vector>

#include "Engine/Assets/BoundCall.h"
#include "Engine/Core/Component.h"

namespace Game::Core::Visuals {

class AnimatorEventListener : public Engine::Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("onFinish", onFinish);
    }
    template <class V>
    static void Methods(V& v) {
        v("InvokeOnFinished", &AnimatorEventListener::InvokeOnFinished);
    }

    void InvokeOnFinished() {
        for (const auto& call : onFinish) call.Invoke();
    }
    std::vector<Engine::Assets::BoundCall>& OnFinish() { return onFinish; }

private:
    std::vector<Engine::Assets::BoundCall> onFinish;
};

}  // namespace Game::Core::Visuals
