#pragma once
// The save service reduced to its records: each kept as its JSON text by id, as the save file
// keeps them. Loading, saving and restoring do nothing; the delays of the save requests and a
// last-save date are there for tests that look at them.
#include <map>
#include <string>
#include <vector>

#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/ISaveGame.h"

namespace GameTestSupport {

class FakeSaveGame : public Framework::Core::BaseComponent<Game::Abstraction::ISaveGame>,
                     public Game::Abstraction::ISaveGame {
public:
    std::map<std::string, std::string> records;
    std::vector<float> saveDelays;  // every SaveGame(delay)
    Engine::Core::DateTime lastSave;

    void Initialize(const std::string&) override {}
    void SaveGame(float delay) override { saveDelays.push_back(delay); }
    Engine::Core::Routine SaveGame() override { co_return; }
    Engine::Core::Routine LoadGame() override { co_return; }
    bool SaveStateJson(const std::string& id, const std::string& json) override {
        records[id] = json;
        return true;
    }
    bool RestoreStateJson(const std::string& id, std::string& json) override {
        auto it = records.find(id);
        if (it == records.end()) return false;
        json = it->second;
        return true;
    }
    void RestoreAllState() override {}
    void PauseSaveGame(bool, const std::string&) override {}
    Engine::Core::Routine ResetSave() override { co_return; }
    Engine::Core::DateTime LastSaveDate() const override { return lastSave; }
    Engine::Core::TimeSpan PlayTime() const override { return {}; }
};

}  // namespace GameTestSupport
