#pragma once
// A classroom's state as its pictures and effects see it: a station state whose level changes
// when a test raises LevelChanged.
#include "Engine/Core/Component.h"
#include "Game/Abstraction/Station/IClassroomState.h"
#include "Game/Support/FakeStationState.h"

namespace GameTestSupport {

class FakeClassroom : public Engine::Core::Component,
                      public FakeStationState,
                      public Game::Abstraction::Station::IClassroomState {
public:
    template <class V>
    void Fields(V&) {}
    Engine::Core::Event<int32_t, bool> levelChanged;
    Engine::Core::Event<> reduces;
    int32_t level = 1;
    Engine::Core::Event<int32_t, bool>& LevelChanged() override { return levelChanged; }
    Engine::Core::Event<>& SuccessChangeReduces() override { return reduces; }
    int32_t Level() const override { return level; }
};

}  // namespace GameTestSupport
