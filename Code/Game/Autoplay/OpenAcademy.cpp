/*
 * Opens rooms, buys upgrades and fills the academy with students, paying with resources credited
 * to the bank first. The purchases themselves go through the stations' own methods, so their
 * checks and charges still apply. CrowdRunner ties this together: it opens everything once per
 * game scene and tops up the crowd after every frame.
 */
#include "Game/Autoplay/OpenAcademy.h"

#include "Engine/Core/Log.h"
#include "Game/Abstraction/BankTransaction.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Abstraction/Student/IStudentManager.h"
#include "Game/Station/State/StudentStationStateBase.h"

namespace Game::Autoplay {

namespace {
template <class T>
T* ServiceOf(Core::GameManager& game) {
    return static_cast<T*>(game.ResolveService(T::TypeName));
}
}  // namespace

// The tuition resource is read from the first main room's reward.
Abstraction::IResource* GoldOf(Core::GameManager& game) {
    auto* stations = ServiceOf<Abstraction::Station::IStudentStationManager>(game);
    if (!stations || stations->MainStations().empty()) return nullptr;
    auto* state = stations->MainStations().front()->State();
    return state ? state->RewardResource() : nullptr;
}

namespace {
void Give(Core::GameManager& game, Abstraction::IResource* resource, uint64_t amount) {
    auto* bank = ServiceOf<Abstraction::IBank>(game);
    // A missing resource or a zero amount is skipped, so an offer without a second price or a
    // point gate can be passed on as it is.
    if (!bank || !resource || amount == 0) return;
    bank->TryPerformTransaction(Abstraction::BankTransaction(resource, amount, Abstraction::BankTransactionType::Credit,
                                                             Abstraction::TransactionSource::Core, "Bank", true));
}
}  // namespace

void GiveGold(Core::GameManager& game, uint64_t amount) {
    Give(game, GoldOf(game), amount);
}

// Asks for the next offer again after every purchase. From level 2 with a wanted level of 4 it
// buys 3 and 4, sees that the next offer is level 5, and returns 4. A station already at level 4
// returns 0, since nothing was bought in this call.
int32_t BuyUpTo(Core::GameManager& game, Abstraction::Station::IStudentStation& station, Station::OfferKind kind,
                int32_t index, int32_t level) {
    auto* state = dynamic_cast<Station::State::StudentStationStateBase*>(station.State());
    if (!state) return 0;
    int32_t reached = 0;
    Station::StationOffer offer;
    while (Station::StationOffers::Next(*state, kind, index, offer) && offer.level <= level) {
        Give(game, offer.resource, offer.price);
        Give(game, offer.secondResource, offer.secondPrice);
        Give(game, offer.pointResource, offer.pointRequirement);
        // A refused purchase would be offered again unchanged, so without this the loop would
        // never end and would keep crediting resources. What was given for the refused offer stays
        // in the bank.
        if (!Station::StationOffers::Buy(offer)) break;
        reached = offer.level;
    }
    return reached;
}

void OpenEveryRoomAndSeat(Core::GameManager& game) {
    auto* stations = ServiceOf<Abstraction::Station::IStudentStationManager>(game);
    if (!stations) return;
    // Credited once, before any purchase, and all the seats are paid from it. Each room then buys
    // until its state refuses another seat.
    GiveGold(game, 1'000'000'000'000);
    for (const auto* list : {&stations->MainStations(), &stations->SideStations()})
        for (auto* s : *list)
            while (s->State()->TryUnlockSeat()) {
            }
}

void HoldCrowd(Core::GameManager& game, size_t students) {
    auto* manager = ServiceOf<Abstraction::Student::IStudentManager>(game);
    if (!manager) return;
    // The number of students is read again each turn. A crowd already at or above the wanted size
    // is left alone, as nobody is removed.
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
    // Also runs in the frame that opened the rooms, so the first crowd is there before the next
    // frame.
    HoldCrowd(*game, students);
}

}  // namespace Game::Autoplay
