#pragma once
// Hands out a mess picture for each new active mess of the mess manager.
#include <string>

#include "Engine/Core/Event.h"
#include "Framework/Core/ObjectPoolBase.h"
#include "Game/Poop/PoopManager.h"
#include "Game/Poop/Visuals/DogPoopVisual.h"

namespace Game::Poop::Visuals {

class PoopVisualPool final : public Framework::Core::ObjectPoolBase<DogPoopVisual> {
public:
    static constexpr const char* PoolName = "poop_visual_pool";

    template <class V>
    void Fields(V& v) {
        ObjectPoolBase::Fields(v);
        v("poopManager", poopManager);
    }

    std::string Name() const override { return PoolName; }

protected:
    void OnCreated() override;
    void OnDestroyed() override {
        connection.Disconnect();
        ObjectPoolBase::OnDestroyed();
    }
    DogPoopVisual* OnCreate() override;
    void OnGet(DogPoopVisual* element) override;

private:
    PoopManager* poopManager = nullptr;
    Engine::Core::Connection connection;
};

}  // namespace Game::Poop::Visuals
