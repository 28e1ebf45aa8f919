#pragma once
// The command-line options of the platform stand-ins, added to the executable's parser (only
// the executable includes this, as only it links the parser).
#include <CLI/CLI.hpp>

#include "Game/Platform/PlatformSetup.h"

namespace Game::Platform {

inline void AddPlatformOptions(CLI::App& cli, PlatformCommandLine& options) {
    cli.add_option("--games-service", options.gamesService,
                   "How the games service answers the sign-in: guest (the default), signedIn, manualOnly or "
                   "neverAnswers (overrides games-service.json in the data folder)");
    cli.add_option("--player-id", options.playerId, "The games service's player id when signed in");
    cli.add_option("--saved-games", options.savedGames,
                   "How the games service's saved games answer: works, openFails, readFails, commitFails or "
                   "neverAnswers");
    cli.add_flag("--stand-alone-platform", options.standAlone,
                 "Play on the stand-alone account and save back end, which need no games service");
}

}  // namespace Game::Platform
