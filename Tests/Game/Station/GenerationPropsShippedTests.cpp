// The shipped Generation Room: a track's purchase plays the shell's upgrade outline over each of
// its props, with the unlock smoke at the track's first level only.
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Autoplay/ShippedAcademySupport.h"
#include "Game/Core/Feedback/Upgrade/UpgradeVfxHandler.h"
#include "Game/Feedback/UnlockPropVfxHandler.h"
#include "Game/Station/State/GenerationStationState.h"

namespace {

template <class T>
size_t Shown(Engine::Core::Application& app) {
    std::vector<T*> all;
    app.CurrentScene()->FindAll(all);
    size_t n = 0;
    for (T* t : all) n += t->Object().ActiveInHierarchy() ? 1 : 0;
    return n;
}

TEST(ShippedGenerationRoom, ATrackPurchaseOutlinesItsPropsWithTheSmokeAtItsFirstLevel) {
    Engine::Core::Log::SetConsoleEnabled(false);
    ShippedAcademy::Scratch dir;
    Game::Autoplay::HeadlessAcademy academy(ACADEMY_SOURCE_DATA, dir.Path());
    ASSERT_TRUE(academy.StartGame());
    academy.GiveGold(100'000'000);
    Game::Station::State::GenerationStationState* room = nullptr;
    for (auto* s : academy.Service<Game::Abstraction::Station::IStudentStationManager>().SideStations())
        if (s->Name() == "Generation Room") room = dynamic_cast<Game::Station::State::GenerationStationState*>(s->State());
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(room->TryUnlockSeat());
    for (int i = 0; i < 300; ++i) academy.Step();  // the unlock's own effects go back
    ASSERT_EQ(Shown<Game::Core::Feedback::Upgrade::UpgradeVfxHandler>(academy.App()), 0u);
    ASSERT_EQ(Shown<Game::Feedback::UnlockPropVfxHandler>(academy.App()), 0u);

    ASSERT_TRUE(room->TryLevelUp(1));  // the agility course's first level: two props
    academy.Step();
    EXPECT_EQ(Shown<Game::Core::Feedback::Upgrade::UpgradeVfxHandler>(academy.App()), 2u);
    EXPECT_EQ(Shown<Game::Feedback::UnlockPropVfxHandler>(academy.App()), 2u);
    for (int i = 0; i < 300; ++i) academy.Step();

    ASSERT_TRUE(room->TryLevelUp(0));  // the stands' second level: the one stand of the one seat
    academy.Step();
    EXPECT_EQ(Shown<Game::Core::Feedback::Upgrade::UpgradeVfxHandler>(academy.App()), 1u);
    EXPECT_EQ(Shown<Game::Feedback::UnlockPropVfxHandler>(academy.App()), 0u) << "no smoke past the first level";
}

}  // namespace
