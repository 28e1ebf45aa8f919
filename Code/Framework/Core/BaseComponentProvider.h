#pragma once
// Provides the contract T through one plain object of class T2 per process: the first provider
// constructed makes it, later providers (a second scene, a copy) reuse it. With clearOnDestroy
// the object is dropped when a provider is destroyed. "Per process" is per application here,
// so tests that make their own application start clean.
#include <memory>

#include "Engine/Core/Application.h"
#include "Framework/Core/BaseComponent.h"

namespace Framework::Core {

template <class T, class T2>
class BaseComponentProvider : public BaseComponent<T> {
public:
    BaseComponentProvider() {
        auto& slot = Engine::Core::Application::Current().template Global<Slot>();
        if (!slot.instance) slot.instance = std::make_shared<T2>();
    }

    template <class V>
    void Fields(V& v) {
        v("clearOnDestroy", clearOnDestroy);
    }

    T* GetModel() override {
        auto* slot = Engine::Core::Application::Current().template FindGlobal<Slot>();
        return slot && slot->instance ? slot->instance.get() : nullptr;
    }
    // The provided object as its class (for its owner's own use).
    static T2* Instance() {
        auto* app = Engine::Core::Application::TryCurrent();
        auto* slot = app ? app->template FindGlobal<Slot>() : nullptr;
        return slot ? slot->instance.get() : nullptr;
    }

protected:
    virtual void BeforeOnDestroy() {}
    void OnDestroyed() override {
        BeforeOnDestroy();
        if (clearOnDestroy)
            if (auto* slot = Engine::Core::Application::Current().template FindGlobal<Slot>()) slot->instance.reset();
    }

    bool clearOnDestroy = false;

private:
    struct Slot {
        std::shared_ptr<T2> instance;
    };
};

}  // namespace Framework::Core
