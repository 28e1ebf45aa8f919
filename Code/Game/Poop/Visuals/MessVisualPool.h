#pragma once
// Hands out a prints picture for each set of prints the mess manager makes.
#include <string>

#include "Engine/Core/Event.h"
#include "Framework/Core/ObjectPoolBase.h"
#include "Game/Poop/PoopManager.h"
#include "Game/Poop/Visuals/MessVisuals.h"

namespace Game::Poop::Visuals {

class MessVisualPool final : public Framework::Core::ObjectPoolBase<MessVisuals> {
public:
    static constexpr const char* PoolName = "mess_visual_pool";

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
    MessVisuals* OnCreate() override;

private:
    PoopManager* poopManager = nullptr;
    Engine::Core::Connection connection;
};

}  // namespace Game::Poop::Visuals
