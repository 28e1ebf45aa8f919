#pragma once
// Stand-ins the station pictures' tests put in their scenes: the station menus' service, which
// records every menu asked for, and the unlock effect, which records where and how big it burst.
// RegisterPictureFakes makes them known as "StationTestStationUi" and "StationTestUnlockVfx".
#include <string>
#include <utility>
#include <vector>

#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Math.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Feedback/IUnlockPropVfxFeedback.h"
#include "Game/Abstraction/Station/IStudentStationUiManager.h"

namespace StationTests {

class RecordingStationUi final
    : public Framework::Core::BaseComponent<Game::Abstraction::Station::IStudentStationUiManager>,
      public Game::Abstraction::Station::IStudentStationUiManager {
public:
    std::vector<std::pair<std::string, std::string>> opened;
    void OpenStationUI(const std::string& stationName, const std::string& arg) override {
        opened.emplace_back(stationName, arg);
    }
    void MoveNext(bool) override {}
    void CloseActiveUI() override {}
};

class RecordingUnlockVfx final
    : public Framework::Core::BaseComponent<Game::Abstraction::Feedback::IUnlockPropVfxFeedback>,
      public Game::Abstraction::Feedback::IUnlockPropVfxFeedback {
public:
    std::vector<std::pair<Engine::Core::Vec3, Engine::Core::Vec2>> shown;
    void Show(Engine::Core::Vec3 position, Engine::Core::Vec2 size) override { shown.emplace_back(position, size); }
};

inline bool RegisterPictureFakes() {
    auto& r = Engine::Assets::TypeRegistry::Instance();
    r.RegisterComponent<RecordingStationUi>("StationTestStationUi");
    r.RegisterComponent<RecordingUnlockVfx>("StationTestUnlockVfx");
    return true;
}

}  // namespace StationTests
