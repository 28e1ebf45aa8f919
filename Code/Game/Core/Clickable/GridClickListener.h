#pragma once
// A click on an area of grid cells: set by hand (manual mode), or the floor area of the
// station on the same object; without either it never matches.
#include <cstdint>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Game/Core/Clickable/ClickListener.h"

namespace Game::Core::Clickable {

class GridClickListener : public ClickListener {
public:
    template <class V>
    void Fields(V& v) {
        ClickListener::Fields(v);
        v("manualMode", manualMode)("startPosition", startPosition)("width", width)("height", height);
    }

    void SetManualArea(Engine::Core::Vec3Int start, uint32_t w, uint32_t h) {
        manualMode = true;
        startPosition = start;
        width = w;
        height = h;
    }
    // Refills the area with width x height cells from startPosition.
    void GetPoints(uint32_t areaWidth, uint32_t areaHeight, Engine::Core::Vec3Int start);
    const std::vector<Engine::Core::Vec3Int>& Points() const { return points; }

    Abstraction::ClickableType Type() const override { return Abstraction::ClickableType::Grid; }
    bool IsMatch(Engine::Core::Vec3 clickPosition) override;

protected:
    void OnCreated() override;

private:
    void TakeStationArea();

    bool manualMode = false;
    Engine::Core::Vec3Int startPosition{};
    uint32_t width = 10;
    uint32_t height = 10;
    std::vector<Engine::Core::Vec3Int> points;
    bool areaKnown = false;
};

}  // namespace Game::Core::Clickable
