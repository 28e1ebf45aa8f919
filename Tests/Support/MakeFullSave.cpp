// make_full_save DATA_FOLDER GAME_DATA MINUTES X Y ZOOM CROWD [TRACK_LEVEL]: a first start in DATA_FOLDER
// (headless, fixed seed, simulated clock) with every room and every seat bought with gold given
// for it, MINUTES of game time played with CROWD students held (so the upper rooms fill too, as
// `academy --crowd` holds them), the camera moved to the world point (X, Y) at the orthographic
// size ZOOM, and the game saved as it saves on the way out. `academy --data-dir DATA_FOLDER`
// then starts from that save, camera and all: the screenshot of the full academy does. With
// TRACK_LEVEL every generation track of the generation room is set to that level first (as
// bought: its pictures follow), so its props show that look.
#include <cstdlib>
#include <iostream>
#include <string>

#include "Engine/Core/Log.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Autoplay/OpenAcademy.h"
#include "Game/Station/State/GenerationStationState.h"

int main(int argc, char** argv) {
    if (argc != 8 && argc != 9) {
        std::cerr << "usage: make_full_save DATA_FOLDER GAME_DATA MINUTES X Y ZOOM CROWD [TRACK_LEVEL]\n";
        return 2;
    }
    Engine::Core::Log::SetConsoleEnabled(false);
    const double minutes = std::atof(argv[3]);
    const Engine::Core::Vec3 at{static_cast<float>(std::atof(argv[4])), static_cast<float>(std::atof(argv[5])), 0};
    const float zoom = static_cast<float>(std::atof(argv[6]));
    const auto crowd = static_cast<size_t>(std::atol(argv[7]));
    Game::Autoplay::HeadlessAcademy academy(argv[2], argv[1]);
    if (!academy.StartGame()) {
        std::cerr << "the game did not start: " << academy.App().QuitMessage() << "\n";
        return 1;
    }
    Game::Autoplay::OpenEveryRoomAndSeat(*academy.Game());
    if (argc == 9)
        for (auto* s : academy.Service<Game::Abstraction::Station::IStudentStationManager>().SideStations())
            if (auto* g = dynamic_cast<Game::Station::State::GenerationStationState*>(s->State()))
                for (const auto& track : g->Upgrades()) track->SetLevel(std::atoi(argv[8]), true);
    const long frames = static_cast<long>(minutes * 60 * 60);
    for (long i = 0; i < frames; ++i) {
        Game::Autoplay::HoldCrowd(*academy.Game(), crowd);
        academy.Step();
    }
    academy.Service<Game::Abstraction::ICamera>().Focus(at, zoom, false);
    // The camera's glide and zoom take a fraction of a second.
    for (int i = 0; i < 120; ++i) academy.Step();
    academy.App().NotifyExit();
    return 0;
}
