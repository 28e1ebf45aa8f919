// make_rooms_save DATA_FOLDER GAME_DATA: the rooms' save fixture (Tests/fixtures/saves/Rooms).
// A first start in DATA_FOLDER (headless, fixed seed, simulated clock) with every room and seat
// bought, Classroom 1 raised past its first major level (class level 12 of breakpoint 10) with
// its booster and its teacher, the Generation Room's three tracks at levels 3, 2 and 1 (three
// looks) and the wandering rooms' first tracks at level 2, all through the stations' own
// purchases with what they charge given for it; then forty game minutes played with a crowd of
// 300 held (so every room has students in it), and the game saved as it saves on the way out.
// The same game data makes the same save but for the user id, which a new player draws afresh.
#include <iostream>

#include "Engine/Core/Log.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Abstraction/Student/IStudentManager.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Autoplay/OpenAcademy.h"

namespace {

using Game::Station::OfferKind;

constexpr long Minutes = 40;
constexpr size_t Crowd = 300;
constexpr size_t FinalExamShare = 6;

// Per station: what is bought beyond its seats (kind, track, level).
struct Purchase {
    const char* station;
    OfferKind kind;
    int32_t index;
    int32_t level;
};
constexpr Purchase Purchases[] = {
    {"Classroom 1", OfferKind::ClassLevel, 0, 12},  {"Classroom 1", OfferKind::Booster, 0, 1},
    {"Classroom 1", OfferKind::Teacher, 0, 1},      {"Generation Room", OfferKind::Track, 0, 3},
    {"Generation Room", OfferKind::Track, 1, 2},    {"Generation Room", OfferKind::Track, 2, 1},
    {"Bonding Yard", OfferKind::Track, 0, 2},       {"Grooming Station", OfferKind::Track, 0, 2},
};

Game::Abstraction::Station::IStudentStation* Named(Game::Autoplay::HeadlessAcademy& academy, const char* name) {
    auto& stations = academy.Service<Game::Abstraction::Station::IStudentStationManager>();
    for (const auto* list : {&stations.MainStations(), &stations.SideStations()})
        for (auto* s : *list)
            if (s->Name() == name) return s;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_rooms_save DATA_FOLDER GAME_DATA\n";
        return 2;
    }
    Engine::Core::Log::SetConsoleEnabled(false);
    Game::Autoplay::HeadlessAcademy academy(argv[2], argv[1]);
    if (!academy.StartGame()) {
        std::cerr << "the game did not start: " << academy.App().QuitMessage() << "\n";
        return 1;
    }
    auto& game = *academy.Game();
    Game::Autoplay::OpenEveryRoomAndSeat(game);
    for (const auto& p : Purchases) {
        auto* station = Named(academy, p.station);
        const int32_t reached = station ? Game::Autoplay::BuyUpTo(game, *station, p.kind, p.index, p.level) : 0;
        if (reached != p.level) {
            std::cerr << p.station << ": the " << Game::Station::OfferKindName(p.kind) << " " << p.index
                      << " reached level " << reached << ", not " << p.level << "\n";
            return 1;
        }
    }
    // The crowd held, every FinalExamShare-th newcomer sent straight to the final exam (past
    // every classroom), which the academy's own arrivals take long to reach.
    auto& students = academy.Service<Game::Abstraction::Student::IStudentManager>();
    const auto finalExam = static_cast<uint32_t>(
        academy.Service<Game::Abstraction::Station::IStudentStationManager>().MainStations().size() - 1);
    size_t spawned = 0;
    for (long i = 0; i < Minutes * 60 * 60; ++i) {
        while (game.Students().size() < Crowd) {
            auto* s = students.SpawnStudent();
            if (!s) break;
            if (++spawned % FinalExamShare == 0) s->SetRank(finalExam);
        }
        academy.Step();
    }
    academy.App().NotifyExit();
    return 0;
}
