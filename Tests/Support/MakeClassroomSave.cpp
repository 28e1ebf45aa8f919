// make_classroom_save DATA_FOLDER GAME_DATA: a first start in DATA_FOLDER (headless, fixed seed,
// simulated clock) with every room and seat bought, Classroom 1 raised to class level 25 (past
// its second major level) with its booster bought and its teacher hired, two game minutes
// played with a crowd of 60, the camera over Classroom 1, and the game saved as it saves on the
// way out. The classroom screenshot starts from that save.
#include <iostream>

#include "Engine/Core/Log.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Autoplay/OpenAcademy.h"
#include "Support/ClassroomShowcase.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_classroom_save DATA_FOLDER GAME_DATA\n";
        return 2;
    }
    Engine::Core::Log::SetConsoleEnabled(false);
    Game::Autoplay::HeadlessAcademy academy(argv[2], argv[1]);
    if (!academy.StartGame()) {
        std::cerr << "the game did not start: " << academy.App().QuitMessage() << "\n";
        return 1;
    }
    Game::Autoplay::OpenEveryRoomAndSeat(*academy.Game());
    if (!TestSupport::ShowOffClassroom(academy, "Classroom1", 25)) {
        std::cerr << "Classroom 1 could not be raised\n";
        return 1;
    }
    for (long i = 0; i < 2 * 60 * 60; ++i) {
        Game::Autoplay::HoldCrowd(*academy.Game(), 60);
        academy.Step();
    }
    auto* room = academy.App().CurrentScene()->Find("Stations/Classroom1");
    academy.Service<Game::Abstraction::ICamera>().Focus(room->GetTransform().Position(), 6.0f, false);
    for (int i = 0; i < 120; ++i) academy.Step();
    academy.App().NotifyExit();
    return 0;
}
