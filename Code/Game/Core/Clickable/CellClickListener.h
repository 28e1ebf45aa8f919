#pragma once
// A click on one grid cell (a piece of dog mess, a lazy student's cell).
#include "Engine/Assets/Fields.h"
#include "Game/Core/Clickable/ClickListener.h"

namespace Game::Core::Clickable {

class CellClickListener : public ClickListener {
public:
    template <class V>
    void Fields(V& v) {
        v("cellId", cellId);
    }

    void SetCell(Engine::Core::Vec3Int cell) { cellId = cell; }
    Engine::Core::Vec3Int Cell() const { return cellId; }

    Abstraction::ClickableType Type() const override { return Abstraction::ClickableType::Grid; }
    bool IsMatch(Engine::Core::Vec3 clickPosition) override;

private:
    Engine::Core::Vec3Int cellId{};
};

}  // namespace Game::Core::Clickable
