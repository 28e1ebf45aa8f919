/*
 * Adds a shift of the seated dog to a prop's look change. The shift needs a selected look with an
 * entry in the offset list and a seated student whose dog has a picture; if one of these is
 * missing, nothing moves.
 */
#include "Game/Station/Visuals/GenerationStationSeatPropVisual.h"

#include "Game/Abstraction/Student/IStudentDog.h"
#include "Game/Abstraction/Student/IStudentDogVisual.h"

namespace Game::Station::Visuals {

void GenerationStationSeatPropVisual::OnCreated() {
    if (seatVisual) seatStart = seatVisual->SeatStart().Connect([this] { MoveDog(); });
}

void GenerationStationSeatPropVisual::SetLevel(int32_t level, bool showFeedback) {
    // The base call comes first because MoveDog reads the look it selects.
    GenerationStationPropVisual::SetLevel(level, showFeedback);
    MoveDog();
}

void GenerationStationSeatPropVisual::MoveDog() {
    const int32_t look = SelectedIndex();
    if (look < 0 || static_cast<size_t>(look) >= dogOffsetByPropLevel.size() || !seatVisual) return;
    auto* student = seatVisual->CurrentStudent();
    auto* dog = student ? student->Dog() : nullptr;
    auto* picture = dog ? dog->Visual() : nullptr;
    if (!picture) return;
    picture->SetPosition(picture->Position() + dogOffsetByPropLevel[static_cast<size_t>(look)], {}, false);
}

}  // namespace Game::Station::Visuals
