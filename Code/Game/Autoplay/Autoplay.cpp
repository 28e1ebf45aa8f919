/*
 * Plays the academy's economy by itself and measures how it goes. OnCreated finds the services,
 * takes the first main room's reward as gold and subscribes to the events that feed the counters.
 * OnFrame samples the student count and calls Decide when a purchase may be possible; Decide buys
 * at most one thing per call, teacher levels first and then whatever NextPurchase picks.
 * NextPurchase also sets waitingFor, the gold balance at which looking again pays off, which
 * spares a full search every frame. Summary copies the figures out at any moment.
 */
#include "Game/Autoplay/Autoplay.h"

#include <algorithm>
#include <limits>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Game/Abstraction/Station/IStudentSeatInfo.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Poop/PoopManager.h"
#include "Game/Poop/VodizadezarStation.h"
#include "Game/Station/State/StudentStationStateBase.h"

namespace Game::Autoplay {

using Abstraction::Student::IStudent;
using Abstraction::Station::IStudentStation;
using Engine::Core::Application;

namespace {
constexpr std::string_view TuitionSuffix = "_Tuition";

bool EndsWith(const std::string& text, std::string_view suffix) {
    // The size check comes first because the subtraction would wrap around for a text shorter than
    // the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

void Autoplay::OnCreated() {
    bank = &Require<Abstraction::IBank>();
    gameManager = &Require<Abstraction::IGameManager>();
    stations = &Require<Abstraction::Station::IStudentStationManager>();
    studentManager = &Require<Abstraction::Student::IStudentManager>();
    startTime = Application::Current().GetTime().time;
    // Gold is what the academy's tuition is paid in: the Registration Desk's reward.
    const auto& main = stations->MainStations();
    if (!main.empty() && main.front()->State()) gold = main.front()->State()->RewardResource();
    if (!gold) Engine::Core::Log::Warning("The autoplay finds no tuition resource; it will buy nothing");

    for (IStudentStation* s : main) {
        auto* state = s->State();
        MainRoomProgress room;
        room.name = s->Name();
        room.unlockedAtStart = state && state->IsUnlocked();
        // A room already complete at the start counts as completed at second 0, and the handler
        // below then leaves that time alone.
        if (state && state->IsStationCompleted()) room.completedAt = 0;
        // The handlers capture the index, not a reference, because mainRooms still grows in this
        // loop and may move its elements.
        const size_t index = mainRooms.size();
        mainRooms.push_back(room);
        // Adding the entry now lists the stations in scene order, main rooms first, even those
        // that never earn anything.
        TuitionEntry(s->Name());
        if (!state) continue;
        subscriptions += state->StationUnlocked().Connect([this, index](auto*) {
            if (!mainRooms[index].unlockedAt) mainRooms[index].unlockedAt = GameSeconds();
        });
        subscriptions += state->StationCompleted().Connect([this, index](auto*) {
            if (!mainRooms[index].completedAt) mainRooms[index].completedAt = GameSeconds();
        });
    }
    for (IStudentStation* s : stations->SideStations()) TuitionEntry(s->Name());

    messPlayer.Attach(dynamic_cast<Poop::PoopManager*>(Resolve<Abstraction::IPoopManager>()),
                      GetScene().FindFirst<Poop::VodizadezarStation>(), Resolve<Abstraction::IClickableManager>());
    subscriptions += bank->TransactionPerformed().Connect(
        [this](const Abstraction::BankTransaction& t, uint64_t) { OnTransaction(t); });
    subscriptions += stations->StudentFinished().Connect(
        [this](IStudentStation* station, IStudent* student) { OnStudentFinished(station, student); });
    subscriptions += studentManager->StudentSpawned().Connect([this](IStudent*) { ++spawned; });
    subscriptions += studentManager->StudentReleased().Connect([this](IStudent* student) {
        ++left;
        // Ranks are compared with the number of main rooms: with 5 rooms, a student who leaves at
        // rank 5 or above counts as graduated.
        if (student && student->Rank() >= stations->MainStations().size()) ++graduated;
    });
}

double Autoplay::GameSeconds() const {
    return Application::Current().GetTime().time - startTime;
}

// Finds or adds the station's entry; the map holds its position in the vector. The reference is
// good only until another station is added, since the vector may then move.
StationTuition& Autoplay::TuitionEntry(const std::string& station) {
    auto [it, added] = tuitionIndex.try_emplace(station, tuition.size());
    if (added) tuition.push_back({station, 0, 0});
    return tuition[it->second];
}

// Books gold movements only. A charge counts as spent and any other type as earned, also into its
// hour: at 7300 s the hour is 2, and the list grows to three entries with zeros for hours without
// income. A reason such as "Desk_Tuition" also credits the entry "Desk".
void Autoplay::OnTransaction(const Abstraction::BankTransaction& t) {
    if (!gold || t.Resource() != gold) return;
    if (t.Type() == Abstraction::BankTransactionType::Charge) {
        goldSpent += t.Value();
        return;
    }
    goldEarned += t.Value();
    const auto hour = static_cast<size_t>(GameSeconds() / 3600);
    if (goldPerHour.size() <= hour) goldPerHour.resize(hour + 1, 0);
    goldPerHour[hour] += t.Value();
    if (EndsWith(t.Reason(), TuitionSuffix))
        TuitionEntry(t.Reason().substr(0, t.Reason().size() - TuitionSuffix.size())).gold += t.Value();
}

void Autoplay::OnStudentFinished(IStudentStation* station, IStudent* student) {
    if (!station || !student || !station->State()) return;
    // A student who gave up never sat down; the seat's roll belongs to someone else.
    if (student->SubState() == Abstraction::Student::StudentSubState::GiveUp) return;
    const auto& seats = station->State()->SeatInfo();
    // A negative seat index becomes a huge number here and fails the range check below.
    const auto seat = static_cast<size_t>(student->SeatIndex());
    if (seat < seats.size() && seats[seat] && seats[seat]->IsSuccess()) ++TuitionEntry(station->Name()).passes;
}

IStudentStation* Autoplay::NextMainRoom() const {
    for (IStudentStation* s : stations->MainStations())
        if (s->State() && !s->State()->IsUnlocked()) return s;
    return nullptr;
}

// Picks what to buy or save for next; the caller must still check the balance. The next locked
// main room comes first once it is open and affordable. Until then only offers up to a tenth of
// its price qualify: for a room at 5000 the cap is 500, and a cheapest offer of 300 lowers
// waitingFor from 5000 to 300. With all main rooms unlocked there is no cap.
std::optional<StationOffer> Autoplay::NextPurchase() {
    // The maximum means no balance is worth waiting for, so after an early return only the
    // periodic review looks again.
    waitingFor = std::numeric_limits<uint64_t>::max();
    if (!gold) return std::nullopt;
    uint64_t cap = std::numeric_limits<uint64_t>::max();
    if (IStudentStation* next = NextMainRoom()) {
        StationOffer room;
        const bool open = StationOffers::UnlockOffer(*next, *bank, room);
        // A room not sold for gold leaves nothing to aim at; one waiting for points is saved for
        // all the same, and the cheap purchases go on meanwhile.
        if (!room.station || room.resource != gold) return std::nullopt;
        if (open && bank->GetResource(gold) >= room.price) return room;
        cap = room.price / 10;
        waitingFor = room.price;
    }
    offers.clear();
    for (IStudentStation* s : stations->MainStations())
        if (s->State() && s->State()->IsUnlocked()) StationOffers::Collect(*s, *bank, offers);
    for (IStudentStation* s : stations->SideStations()) StationOffers::Collect(*s, *bank, offers);
    const StationOffer* best = nullptr;
    for (const auto& o : offers) {
        if (o.resource != gold || o.price > cap) continue;
        // The first listed wins a tie, so the choice never depends on anything but the data.
        if (!best || o.price < best->price) best = &o;
    }
    if (!best) return std::nullopt;
    waitingFor = std::min(waitingFor, best->price);
    return *best;
}

// Buys the first affordable teacher level in room order, whatever resource it costs and without
// the price cap of NextPurchase.
bool Autoplay::BuyTeacherLevel() {
    for (IStudentStation* s : stations->MainStations()) {
        auto* state = dynamic_cast<Station::State::StudentStationStateBase*>(s->State());
        StationOffer offer;
        if (!state || !state->IsUnlocked() || !StationOffers::Next(*state, OfferKind::Teacher, 0, offer) ||
            !StationOffers::CanAfford(*bank, offer))
            continue;
        // Next was given only the state, so the station is filled in here; Record needs it for the
        // name.
        offer.station = s;
        if (!StationOffers::Buy(offer)) continue;
        Record(offer);
        return true;
    }
    return false;
}

void Autoplay::Decide() {
    lastReview = frames;
    review = false;
    if (BuyTeacherLevel()) {
        review = true;
        return;
    }
    const auto offer = NextPurchase();
    if (!offer) return;
    // Too little gold yet: waitingFor already holds a price to reach, and OnFrame calls again when
    // the balance gets there.
    if (bank->GetResource(gold) < offer->price) return;
    if (!StationOffers::Buy(*offer)) {
        Engine::Core::Log::Warning("The autoplay could not buy the {} of {} for {}", OfferKindName(offer->kind),
                                   offer->station->Name(), offer->price);
        // Tried again at the next review, not every frame.
        waitingFor = std::numeric_limits<uint64_t>::max();
        return;
    }
    Record(*offer);
    // What is on offer has changed: look again next frame.
    review = true;
}

// Logs a purchase and measures the gap since the previous one. Only a strictly longer gap replaces
// the record, so of equal gaps the earliest is kept.
void Autoplay::Record(const StationOffer& offer) {
    const double now = GameSeconds();
    const double wait = now - lastPurchaseAt;
    if (wait > longestWait) {
        longestWait = wait;
        longestWaitEndsAt = now;
    }
    lastPurchaseAt = now;
    purchases.push_back({offer.station->Name(), offer.kind, offer.price, now});
    Engine::Core::Log::Info("Autoplay: bought the {} of {} for {} {} at game minute {:.2f}", OfferKindName(offer.kind),
                            offer.station->Name(), offer.price, offer.resource ? offer.resource->Name() : "nothing",
                            now / 60);
}

void Autoplay::OnFrame() {
    ++frames;
    const uint64_t count = gameManager->Students().size();
    // Summing the count every frame gives a per-frame average: 3, 3 and 6 students over three
    // frames make 12 / 3 = 4.
    studentFrames += count;
    peakStudents = std::max(peakStudents, count);
    if (purchasing) messPlayer.Update(Application::Current().GetTime().time);
    // The figures above are gathered even when purchasing is off or no gold resource was found.
    if (!purchasing || !gold) return;
    // Looks again after a purchase, when the gold reaches waitingFor, or after ReviewFrames
    // frames. The last case catches changes the gold balance does not show, such as a teacher
    // level paid in something else.
    if (review || bank->GetResource(gold) >= waitingFor || frames - lastReview >= ReviewFrames) Decide();
}

AutoplaySummary Autoplay::Summary() const {
    AutoplaySummary s;
    s.gameSeconds = GameSeconds();
    s.frames = frames;
    s.studentsSpawned = spawned;
    s.studentsLeft = left;
    s.studentsGraduated = graduated;
    s.averageStudents = frames ? static_cast<double>(studentFrames) / static_cast<double>(frames) : 0;
    s.peakStudents = peakStudents;
    s.goldEarned = goldEarned;
    s.goldSpent = goldSpent;
    s.purchases = purchases.size();
    s.goldEarnedPerHour = goldPerHour;
    if (!purchases.empty()) s.firstPurchaseAt = purchases.front().at;
    s.longestWait = longestWait;
    s.longestWaitEndsAt = longestWaitEndsAt;
    // The stretch still open at the end counts too: a dead end shows there.
    if (const double open = s.gameSeconds - lastPurchaseAt; open > s.longestWait) {
        s.longestWait = open;
        s.longestWaitEndsAt = s.gameSeconds;
    }
    s.tuition = tuition;
    s.mainRooms = mainRooms;
    s.mess = messPlayer.Summary();
    return s;
}

}  // namespace Game::Autoplay
