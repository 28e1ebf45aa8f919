#include "Game/Autoplay/OpenAcademy.h"

#include "Engine/Core/Log.h"
#include "Game/Abstraction/BankTransaction.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Abstraction/Student/IStudentManager.h"

namespace Game::Autoplay {

namespace {
template <class T>
T* ServiceOf(Core::GameManager& game) {
    return static_cast<T*>(game.ResolveService(T::TypeName));
}
}  // namespace

Abstraction::IResource* GoldOf(Core::GameManager& game) {
    auto* stations = ServiceOf<Abstraction::Station::IStudentStationManager>(game);
    if (!stations || stations->MainStations().empty()) return nullptr;
    auto* state = stations->MainStations().front()->State();
    return state ? state->RewardResource() : nullptr;
}

void GiveGold(Core::GameManager& game, uint64_t amount) {
    auto* bank = ServiceOf<Abstraction::IBank>(game);
    if (!bank) return;
    bank->TryPerformTransaction(Abstraction::BankTransaction(GoldOf(game), amount,
                                                             Abstraction::BankTransactionType::Credit,
                                                             Abstraction::TransactionSource::Core, "Bank", true));
}

void OpenEveryRoomAndSeat(Core::GameManager& game) {
    auto* stations = ServiceOf<Abstraction::Station::IStudentStationManager>(game);
    if (!stations) return;
    GiveGold(game, 1'000'000'000'000);
    for (const auto* list : {&stations->MainStations(), &stations->SideStations()})
        for (auto* s : *list)
            while (s->State()->TryUnlockSeat()) {
            }
}

void HoldCrowd(Core::GameManager& game, size_t students) {
    auto* manager = ServiceOf<Abstraction::Student::IStudentManager>(game);
    if (!manager) return;
    while (game.Students().size() < students)
        if (!manager->SpawnStudent()) return;
}

void CrowdRunner::AfterFrame(Engine::Core::Application& app) {
    Engine::Core::Scene* current = app.CurrentScene();
    if (game && current != scene) game = nullptr;  // the game scene went; a new one is opened again
    if (!game) {
        auto* found = current ? current->FindFirst<Core::GameManager>() : nullptr;
        if (!found || !found->IsInitialized()) return;
        scene = current;
        game = found;
        OpenEveryRoomAndSeat(*game);
        Engine::Core::Log::Info("Crowd: every room and seat bought, {} students held", students);
    }
    HoldCrowd(*game, students);
}

}  // namespace Game::Autoplay
