#pragma once
// On a classroom: every level change shows the upgrade outline around the room, given by its
// first cell and its size in cells (the room plan's rectangle).
#include <cstdint>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectPoolInterface.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Station/IClassroomState.h"
#include "Game/Core/Feedback/Upgrade/CornerZSorting.h"
#include "Game/Core/Feedback/Upgrade/UpgradeVfxHandler.h"

namespace Game::Core::Feedback::Upgrade {

class StationUpgradeVfxFeedback : public Framework::Core::BaseComponent<> {
public:
    template <class V>
    void Fields(V& v) {
        v("sortingOrder", sortingOrder)("startPosition", startPosition)("width", width)("height", height)(
            "offsetPosition", offsetPosition)("zSorting", zSorting)("cornerZSorting", cornerZSorting);
    }

    Engine::Core::Vec3Int StartPosition() const { return startPosition; }
    uint32_t Width() const { return width; }
    uint32_t Height() const { return height; }
    void ShowOutline();

protected:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;

private:
    int sortingOrder = 0;
    Engine::Core::Vec3Int startPosition;
    uint32_t width = 10, height = 10;
    Vector4 offsetPosition{};
    Vector4 zSorting{};
    CornerZSorting cornerZSorting;
    Engine::Core::IObjectPool<UpgradeVfxHandler*>* pool = nullptr;
    Abstraction::Station::IClassroomState* classroomState = nullptr;
    Engine::Core::Connection levelChanged;
};

}  // namespace Game::Core::Feedback::Upgrade
