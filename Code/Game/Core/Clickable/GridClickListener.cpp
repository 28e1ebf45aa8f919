#include "Game/Core/Clickable/GridClickListener.h"

#include <algorithm>
#include <limits>

#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Abstraction/Station/IStudentStationData.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Core/Utils/GridUtils.h"

namespace Game::Core::Clickable {

namespace {
// An area's side as the grid helper takes it; a side beyond what the map could hold is cut.
int32_t Side(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, 1024));
}
}  // namespace

void GridClickListener::OnCreated() {
    ClickListener::OnCreated();
    if (manualMode) {
        GetPoints(width, height, startPosition);
        return;
    }
    points.clear();
    TakeStationArea();
}

void GridClickListener::TakeStationArea() {
    auto* station = GetComponent<Abstraction::Station::IStudentStation>();
    if (!station) {
        areaKnown = true;  // no station: the area stays empty
        return;
    }
    // A station gets its state during the game's start-up, which may come after this
    // listener was created; until then the area is asked for again at each click.
    if (!station->State() || !station->State()->BaseData()) return;
    const auto* data = station->State()->BaseData();
    const Engine::Core::Vec2Int size = data->StationDimensions();
    Utils::GridUtils::CalculateGridArea(data->StationStartPosition(), Side(size.x), Side(size.y), points);
    areaKnown = true;
}

void GridClickListener::GetPoints(uint32_t areaWidth, uint32_t areaHeight, Engine::Core::Vec3Int start) {
    Utils::GridUtils::CalculateGridArea(start, Side(areaWidth), Side(areaHeight), points);
    areaKnown = true;
}

bool GridClickListener::IsMatch(Engine::Core::Vec3 clickPosition) {
    if (!IsActive()) return false;
    if (!areaKnown && !manualMode) TakeStationArea();
    const auto cell = CellUnder(clickPosition);
    return cell && std::find(points.begin(), points.end(), *cell) != points.end();
}

}  // namespace Game::Core::Clickable
