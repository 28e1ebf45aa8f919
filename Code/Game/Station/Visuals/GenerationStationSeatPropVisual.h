#pragma once
// A generation prop on a seat picture (a bowl stand, a grooming table): besides its look it
// shifts the seated student's dog by an offset per look, so the dog stands beside what the
// prop shows. It moves the dog when a student sits and after every level change.
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Game/Station/Visuals/GenerationStationPropVisual.h"
#include "Game/Station/Visuals/StudentSeatVisual.h"

namespace Game::Station::Visuals {

class GenerationStationSeatPropVisual : public GenerationStationPropVisual {
public:
    template <class V>
    void Fields(V& v) {
        GenerationStationPropVisual::Fields(v);
        v("seatVisual", seatVisual)("dogOffsetByPropLevel", dogOffsetByPropLevel);
    }

    void SetLevel(int32_t level, bool showFeedback) override;
    StudentSeatVisual* SeatVisual() const { return seatVisual; }

protected:
    void OnCreated() override;
    void OnDestroyed() override { seatStart.Disconnect(); }

private:
    void MoveDog();

    StudentSeatVisual* seatVisual = nullptr;
    std::vector<Engine::Core::Vec3> dogOffsetByPropLevel;
    Engine::Core::Connection seatStart;
};

}  // namespace Game::Station::Visuals
