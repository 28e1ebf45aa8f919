#pragma once
// The pools of the mess pictures: each listens to one event of the mess manager and hands a
// picture to what it announces. A new copy is given its pool and made inactive.
#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectPoolInterface.h"
#include "Framework/Core/ObjectPoolBase.h"
#include "Game/Poop/PoopManager.h"

namespace Game::Poop::Visuals {

template <class T>
class MessPoolBase : public Framework::Core::ObjectPoolBase<T> {
public:
    template <class V>
    void Fields(V& v) {
        Framework::Core::ObjectPoolBase<T>::Fields(v);
        v("poopManager", poopManager);
    }

protected:
    // Subscribes to the manager's event for this pool's pictures.
    virtual Engine::Core::Connection Listen(PoopManager& manager) = 0;

    void OnCreated() override {
        Framework::Core::ObjectPoolBase<T>::OnCreated();
        // Without one set in the scene, the scene's mess service.
        if (!poopManager) poopManager = dynamic_cast<PoopManager*>(this->template Resolve<Abstraction::IPoopManager>());
        if (!poopManager) {
            Engine::Core::Log::Error("{} on '{}' has no mess manager", this->Name(), this->ObjectName());
            return;
        }
        connection = Listen(*poopManager);
    }
    void OnDestroyed() override {
        connection.Disconnect();
        Framework::Core::ObjectPoolBase<T>::OnDestroyed();
    }
    T* OnCreate() override {
        T* visual = Framework::Core::ObjectPoolBase<T>::OnCreate();
        visual->Initialize(this);
        visual->Object().SetActive(false);
        return visual;
    }

    PoopManager* poopManager = nullptr;

private:
    Engine::Core::Connection connection;
};

}  // namespace Game::Poop::Visuals
