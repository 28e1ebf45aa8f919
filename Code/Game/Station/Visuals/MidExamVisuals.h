#pragma once
// The mid exam's pictures: the booths (MidExamSeatVisual as the seat template) and a few prop
// dogs roaming the free cells of an area of the room. The area's cells are looked up on the map
// at initialisation (a cell off the map is skipped with a warning); each dog holds the cell it
// stands on or walks to, so two dogs never aim at the same cell, and a dog asking while no cell
// is free keeps its own and asks again on the next frame. The area must hold more cells than
// dogs: a dog takes its next cell before it gives back the one it leaves.
//
// The dogs live under the visuals container, which hides them while the room is locked; they
// are placed and set going the first time the container is shown or hidden. The dogs' cells and
// waits and the booths' choice of scene come from a source of the room's own (a fixed seed), so
// these decorations never shift the draws that decide what the students do.
#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Game/Abstraction/MapCell.h"
#include "Game/Station/Visuals/MidExamSeatVisual.h"
#include "Game/Station/Visuals/PropDogVisual.h"
#include "Game/Station/Visuals/StudentStationVisual.h"

namespace Game::Station::Visuals {

class MidExamVisuals final : public StudentStationVisual {
public:
    // The depth of a dog's sprite under its object.
    static constexpr float DogZPosition = 2.0f;

    template <class V>
    void Fields(V& v) {
        StudentStationVisual::Fields(v);
        v("dogTemplate", dogTemplate)("dogCount", dogCount)("startPosition", startPosition)("width", width)(
            "height", height)("dogsArea", dogsArea)("dogVisuals", dogVisuals);
    }

    static constexpr uint64_t DecorationSeed = 0xD06u;

    // The dogs' and booths' source; another one (tests) is given before the initialisation.
    Engine::Core::IRandom& DecorationRandom() const { return *decorationRandom; }
    void SetDecorationRandom(Engine::Core::IRandom* source) { decorationRandom = source ? source : &ownRandom; }

    // Tools for whoever lays out the room (no caller at run time): the area becomes the
    // width x height rectangle from startPosition, and the dogs become dogCount inactive copies
    // of the template under the visuals container (the first ones destroyed when too many).
    void CalculateDogsArea();
    void CreateDogVisuals();

    MidExamSeatVisual* SeatTemplate() const { return dynamic_cast<MidExamSeatVisual*>(seatVisual); }
    const std::vector<Engine::Core::Vec3Int>& DogsArea() const { return dogsArea; }
    const std::vector<PropDogVisual*>& DogVisuals() const { return dogVisuals; }
    // The area's cells no dog holds now.
    const std::vector<Abstraction::MapCell>& DogsAreaCells() const { return dogsAreaCells; }
    bool InitializedDogs() const { return initializedDogs; }

protected:
    void Initialize() override;
    void SetVisualsActive(bool active) override;

private:
    // A free cell, drawn uniformly and taken out of the free cells; nothing when none is free.
    std::optional<Abstraction::MapCell> TakeFreeCell();
    // A dog's request: its next cell, the one it leaves going back to the free cells.
    Abstraction::MapCell ReplaceCell(const Abstraction::MapCell& current);
    void InitializeDogs();

    PropDogVisual* dogTemplate = nullptr;
    int32_t dogCount = 1;
    Engine::Core::Vec3Int startPosition{};
    int32_t width = 0;
    int32_t height = 0;
    std::vector<Engine::Core::Vec3Int> dogsArea;
    std::vector<PropDogVisual*> dogVisuals;
    std::vector<Abstraction::MapCell> dogsAreaCells;
    bool initializedDogs = false;
    bool areaBuilt = false;
    Engine::Core::Random ownRandom{DecorationSeed};
    Engine::Core::IRandom* decorationRandom = &ownRandom;
};

}  // namespace Game::Station::Visuals
