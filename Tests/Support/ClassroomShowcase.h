#pragma once
// A classroom of a started academy raised to a class level, its booster bought and its teacher
// hired, everything it costs given first (a gift outside the game's economy). The shipped
// classroom pictures' test and the classroom screenshot's save show the same room.
#include <string>

#include "Game/Abstraction/BankTransaction.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Station/State/ClassroomState.h"

namespace TestSupport {

// False when the room is not a classroom of the game scene or a purchase is refused.
inline bool ShowOffClassroom(Game::Autoplay::HeadlessAcademy& academy, const std::string& object, int32_t level) {
    auto* room = academy.App().CurrentScene()->Find("Stations/" + object);
    auto* state = room ? room->GetComponent<Game::Station::State::ClassroomState>() : nullptr;
    auto* data = state ? state->FullData() : nullptr;
    if (!data || !data->TeacherTemplate()) return false;
    auto& bank = academy.Service<Game::Abstraction::IBank>();
    for (Game::Abstraction::IResource* r : {static_cast<Game::Abstraction::IResource*>(data->ClassUpgrade().PointsResource()),
                                            static_cast<Game::Abstraction::IResource*>(data->TeacherTemplate()->CostResource()),
                                            static_cast<Game::Abstraction::IResource*>(data->TeacherTemplate()->FragmentResource())})
        if (r)
            bank.TryPerformTransaction(Game::Abstraction::BankTransaction(r, 1'000'000'000,
                                                                          Game::Abstraction::BankTransactionType::Credit,
                                                                          Game::Abstraction::TransactionSource::Core,
                                                                          "showcase", false));
    academy.GiveGold(1'000'000'000'000);
    while (state->Level() < level)
        if (!state->TryLevelUp()) return false;
    return (state->IsBoosterUnlocked() || state->TryAddBooster()) && (state->IsTeacherUnlocked() || state->TryUpgradeTeacher());
}

}  // namespace TestSupport
