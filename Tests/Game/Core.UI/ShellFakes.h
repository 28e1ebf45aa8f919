#pragma once
// Stand-ins for the services the UI shell follows that other parts of the game provide: the
// camera controller, the start-up sequence and the game manager, each reduced to what the
// shell uses of it. The camera and the game manager are shared with the other game tests.
#include <cstdint>

#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IStartup.h"
#include "Game/Support/FakeCamera.h"
#include "Game/Support/FakeGameManager.h"

namespace ShellTest {

using GameTestSupport::FakeCamera;
using GameTestSupport::FakeGameManager;

class FakeStartup : public Framework::Core::BaseComponent<Game::Abstraction::IStartup>,
                    public Game::Abstraction::IStartup {
public:
    Engine::Core::Event<int32_t>& ProgressionChanged() override { return progress; }

private:
    Engine::Core::Event<int32_t> progress;
};

}  // namespace ShellTest
