// The whole shipped academy, headless, one frame at a time, with every room open and every side
// room busy: a crowd held at 2,000 students, half the newcomers sent at once round an itinerary
// of those who passed the mid exam, the other half past every main room round one of those
// leaving after it (the side rooms, where some wander first). Target: below 2 ms a frame. The counters show how
// busy the side rooms are: students in their queues, seats and wander areas.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Game/Abstraction/BankTransaction.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/Station/IStudentSeat.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Abstraction/Student/IStudentManager.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Core/GameManager.h"
#include "Game/Station/AdvancedGenerationStudentStation.h"
#include "Game/Station/State/StudentStationStateBase.h"
#include "Game/Station/StudentStationManager.h"

namespace {

using Game::Abstraction::Station::IStudentStationManager;
using Game::Autoplay::HeadlessAcademy;

class Folder {
public:
    Folder() : path(std::filesystem::temp_directory_path() / ("academy-side-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

Game::Core::GameManager* Manager(HeadlessAcademy& academy) {
    auto* scene = academy.App().CurrentScene();
    return scene ? scene->FindFirst<Game::Core::GameManager>() : nullptr;
}

template <class T>
T& Service(HeadlessAcademy& academy) {
    return *static_cast<T*>(Manager(academy)->ResolveService(T::TypeName));
}

// Students a side room holds now: in its queues, its seats and its wander area.
size_t Held(Game::Abstraction::Station::IStudentStation* s) {
    auto* state = dynamic_cast<Game::Station::State::StudentStationStateBase*>(s->State());
    size_t n = state ? static_cast<size_t>(state->StudentQueue()->TotalCount()) : 0;
    for (auto* seat : s->State()->SeatInfo())
        if (auto* placed = dynamic_cast<Game::Abstraction::Station::IStudentSeat*>(seat); placed && placed->CurrentStudent())
            ++n;
    if (auto* w = dynamic_cast<Game::Station::AdvancedGenerationStudentStation*>(s))
        n += w->WanderingStudents().size() + static_cast<size_t>(w->EntranceQueue()->TotalCount());
    return n;
}

void SideRoomsBusy(benchmark::State& state) {
    Engine::Core::Log::SetConsoleEnabled(false);
    Folder folder;
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, folder.path);
    if (!academy.StepUntil([&] { return Manager(academy) && Manager(academy)->IsInitialized(); }, 3600)) {
        state.SkipWithError("the game did not start");
        return;
    }
    auto& stations = Service<IStudentStationManager>(academy);
    auto* gold = stations.MainStations().front()->State()->RewardResource();
    Service<Game::Abstraction::IBank>(academy).TryPerformTransaction(Game::Abstraction::BankTransaction(
        gold, 1'000'000'000'000, Game::Abstraction::BankTransactionType::Credit,
        Game::Abstraction::TransactionSource::Core, "Bank", true));
    for (const auto* list : {&stations.MainStations(), &stations.SideStations()})
        for (auto* s : *list)
            while (s->State()->TryUnlockSeat()) {
            }
    auto& students = Service<Game::Abstraction::Student::IStudentManager>(academy);
    const auto& crowd = Manager(academy)->Students();
    const auto n = static_cast<size_t>(state.range(0));
    auto* manager = academy.App().CurrentScene()->FindFirst<Game::Station::StudentStationManager>();
    const auto pastEveryRoom = static_cast<uint32_t>(stations.MainStations().size());
    const auto pastMidExam = static_cast<uint32_t>(manager->MidExamIndex() + 1);
    size_t spawned = 0;
    auto frame = [&] {
        while (crowd.size() < n) {
            auto* s = students.SpawnStudent();
            if (!s) break;
            if (++spawned % 2 == 0) {
                s->SetRank(pastMidExam);
                manager->Itineraries().PassedMidExam().GetDirections(s);
            } else {
                s->SetRank(pastEveryRoom);
            }
        }
        academy.Step();
    };
    // Three game minutes first, so the crowd has reached the side rooms and every buffer has grown.
    for (int i = 0; i < 3 * 3600; ++i) frame();
    const auto& sides = stations.SideStations();
    std::vector<double> inRoom(sides.size(), 0);
    double held = 0;
    size_t frames = 0;
    for (auto _ : state) {
        frame();
        state.PauseTiming();
        held += static_cast<double>(crowd.size());
        for (size_t i = 0; i < sides.size(); ++i) inRoom[i] += static_cast<double>(Held(sides[i]));
        ++frames;
        state.ResumeTiming();
    }
    const double f = frames ? static_cast<double>(frames) : 1;
    state.counters["students"] = held / f;
    // The students each side room holds on average, by the room's name without spaces.
    for (size_t i = 0; i < sides.size(); ++i) {
        std::string name;
        for (char c : sides[i]->Name())
            if (c != ' ') name += c;
        state.counters[name] = inRoom[i] / f;
    }
}

}  // namespace

BENCHMARK(SideRoomsBusy)->Arg(2000)->Unit(benchmark::kMicrosecond);
