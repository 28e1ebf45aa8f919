#pragma once
// The save service. It owns none of the game's state: every persistent component writes and
// reads its own record through it, as JSON text in the one save document, which belongs to
// the process's storage back end (the first save service created takes it from the platform
// account; later ones use the same). The game scene's service restores the records in
// priority order, saves them on a countdown (one component per frame, then the back end),
// lets callers bring the next save forward or hold saving, and resets the save.
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Storage/Aes.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IGameManager.h"
#include "Game/Abstraction/IPlatformSdk.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameComponent.h"
#include "Game/Abstraction/ISaveGameEntity.h"

namespace Game::SaveGame {

class SaveGameProvider final : public Framework::Core::BaseComponent<Abstraction::ISaveGame>,
                               public Abstraction::ISaveGame {
public:
    // Time from GameInitialized to the first automatic save, before the countdown starts.
    static constexpr double FirstSaveWait = 3;

    template <class V>
    void Fields(V& v) {
        // The settings file below Data: the interval and the save file's key and vector.
        v.Required("settings", settingsFile);
    }

    void Initialize(const std::string& userId) override;
    void SaveGame(float delay) override;
    Engine::Core::Routine SaveGame() override;
    Engine::Core::Routine LoadGame() override;
    bool SaveStateJson(const std::string& id, const std::string& json) override;
    bool RestoreStateJson(const std::string& id, std::string& json) override;
    void ReportSaveFailure(const std::string& id, const std::string& message) override;
    void ReportLoadFailure(const std::string& id, const std::string& message) override;
    void RestoreAllState() override;
    void PauseSaveGame(bool isPaused, const std::string& caller) override;
    Engine::Core::Routine ResetSave() override;
    Engine::Core::DateTime LastSaveDate() const override;
    Engine::Core::TimeSpan PlayTime() const override;

    // The save on the way out (the application's Exiting): every record and the back end's
    // local file written before it returns, since no frame follows. Only once the game has
    // initialised (before that nothing was restored that could be saved), not while saving is
    // held or after a reset, and once per service. On a phone going to the background is the
    // end of a session; on the desktop the end of the process is, so it saves.
    void SaveBeforeExit();

    // The process's back end, or null before a save service has taken it.
    static Abstraction::ISaveGameComponent* Instance();

    float SaveGameInterval() const { return saveGameInterval; }
    float SaveGameCountDown() const { return saveGameCountDown; }
    bool IsPaused() const { return isPaused; }
    bool IsSaving() const { return isSaving; }
    const std::vector<Abstraction::ISaveGameEntity*>& Entities() const { return saveGameEntities; }

protected:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;
    void OnBackgroundChanged(bool inBackground) override;

private:
    Engine::Core::Routine AutoSave();
    // A save's first step: the date and the play time since the last save.
    void StampDocument(Abstraction::SaveGameData& document);
    void SaveEntity(Abstraction::ISaveGameEntity* entity);
    std::string EntityName(Abstraction::ISaveGameEntity* entity) const;
    double GameTime() const;

    std::string settingsFile;
    Engine::Storage::Bytes encryptionKey;
    Engine::Storage::Bytes initializationVector;
    float saveGameInterval = 60;
    float saveGameCountDown = 0;
    double lastSaveTime = 0;
    bool isPaused = false;
    bool isSaving = false;
    bool autoSaveStarted = false;
    bool resetting = false;
    bool savedBeforeExit = false;
    std::set<std::string> pauseCallers;
    std::vector<Abstraction::ISaveGameEntity*> saveGameEntities;
    Abstraction::IPlatformSdk* platformSdk = nullptr;
    Abstraction::IGameManager* gameManager = nullptr;
    Engine::Core::Connection manualSignIn;
    Engine::Core::Connection gameInitialized;
    Engine::Core::Connection exiting;
};

}  // namespace Game::SaveGame
