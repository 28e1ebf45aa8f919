#pragma once
// The base of the registered pools of map effects: each new handler starts hidden and is given
// a link to its pool, and every handler stays VfxDuration seconds of game time once shown.
#include "Engine/Core/SceneObject.h"
#include "Framework/Core/ObjectPoolBase.h"

namespace Game::Core::Feedback::Upgrade {

template <class T, class Self>
class EffectPool : public Framework::Core::ObjectPoolBase<T> {
public:
    template <class V>
    void Fields(V& v) {
        Framework::Core::ObjectPoolBase<T>::Fields(v);
        v("vfxDuration", vfxDuration);
    }

    float VfxDuration() const { return vfxDuration; }
    int CountAll() const { return this->pool ? this->pool->CountAll() : 0; }

protected:
    T* OnCreate() override {
        T* handler = Framework::Core::ObjectPoolBase<T>::OnCreate();
        if (handler) {
            handler->Object().SetActive(false);
            handler->Initialize(static_cast<Self*>(this));
        }
        return handler;
    }

private:
    float vfxDuration = 1;
};

}  // namespace Game::Core::Feedback::Upgrade
