#include "Game/SaveGame/SaveGameProvider.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <typeinfo>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/TypeNames.h"
#include "Game/Abstraction/IProductFulfilment.h"
#include "Game/Abstraction/IStoreHistory.h"
#include "Game/SaveGame/SaveGameFile.h"
#include "Game/SaveGame/SaveGameSettings.h"
#include "Engine/Storage/TextEncoding.h"

namespace Game::SaveGame {

using Engine::Core::Application;
using Engine::Core::Log;
using Engine::Core::NextFrame;
using Engine::Core::Routine;

namespace {

// The back end is one object per process, whichever scene's service took it first.
struct BackEndSlot {
    Abstraction::ISaveGameComponent* instance = nullptr;
};

// Where a log line asks for a stack trace: the step that failed (C++ gives no trace).
constexpr const char* SaveStep = "SaveGameProvider.SaveGame";

}  // namespace

Abstraction::ISaveGameComponent* SaveGameProvider::Instance() {
    auto* app = Application::TryCurrent();
    auto* slot = app ? app->FindGlobal<BackEndSlot>() : nullptr;
    return slot ? slot->instance : nullptr;
}

void SaveGameProvider::OnCreated() {
    const auto configuration = SaveGameConfiguration::Load(settingsFile, "SaveGameProvider.settings");
    encryptionKey = configuration.encryptionKey;
    initializationVector = configuration.initializationVector;
    saveGameInterval = configuration.saveGameInterval;

    platformSdk = &Require<Abstraction::IPlatformSdk>();
    manualSignIn = platformSdk->ManualSignIn().Connect([this] {
        // At once, whatever the countdown and the holders say.
        if (IsActiveAndEnabled()) StartRoutine(SaveGame());
    });
    auto& slot = Application::Current().Global<BackEndSlot>();
    if (!slot.instance) slot.instance = platformSdk->GetSaveGameModel();
    exiting = Application::Current().Exiting().Connect([this] { SaveBeforeExit(); });
}

void SaveGameProvider::OnFirstRun() {
    // The persistent components of the scene as they are now; the priority is read once.
    std::vector<Abstraction::ISaveGameEntity*> found;
    GetScene().FindAll(found);
    std::stable_sort(found.begin(), found.end(),
                     [](auto* a, auto* b) { return a->SaveStatePriority() < b->SaveStatePriority(); });
    saveGameEntities.insert(saveGameEntities.end(), found.begin(), found.end());

    gameManager = Resolve<Abstraction::IGameManager>();
    if (gameManager) {
        gameInitialized = gameManager->GameInitialized().Connect([this] {
            if (autoSaveStarted || !IsActiveAndEnabled()) return;
            autoSaveStarted = true;
            StartRoutine(AutoSave());
        });
    }
}

void SaveGameProvider::OnDestroyed() {
    manualSignIn.Disconnect();
    gameInitialized.Disconnect();
    exiting.Disconnect();
}

void SaveGameProvider::OnBackgroundChanged(bool inBackground) {
    // Back from the background: the autosave saves on its next step.
    if (!inBackground) saveGameCountDown = 0;
}

double SaveGameProvider::GameTime() const {
    return Application::Current().GetTime().time;
}

void SaveGameProvider::Initialize(const std::string& userId) {
    auto* instance = Instance();
    if (!instance) {
        Log::Error("SaveGameProvider: no save back end to initialise");
        return;
    }
    instance->Initialize(
        Engine::Core::AnyObject(SaveGameFile::InitializationData{userId, encryptionKey, initializationVector}));
}

void SaveGameProvider::SaveGame(float delay) {
    saveGameCountDown = delay;
}

Routine SaveGameProvider::AutoSave() {
    saveGameCountDown = saveGameInterval;
    co_await Engine::Core::WaitSeconds{FirstSaveWait};
    for (;;) {
        while (saveGameCountDown > 0) {
            saveGameCountDown -= Application::Current().GetTime().deltaTime;
            co_await NextFrame{};
        }
        while (isPaused) co_await NextFrame{};
        Log::Info("Save Game Routine Save Game");
        co_await SaveGame();
        // A save that could not run (no back end yet, another one running) ends at once and
        // leaves the countdown run out: try again next frame, not in this one.
        if (saveGameCountDown <= 0) co_await NextFrame{};
    }
}

Routine SaveGameProvider::SaveGame() {
    auto* instance = Instance();
    if (!instance || !instance->Initialized() || isSaving) co_return;
    isSaving = true;
    saveGameCountDown = saveGameInterval;
    StampDocument(instance->SaveGameData());
    // One component per frame, so no frame serialises the whole game.
    for (auto* entity : saveGameEntities) {
        if (!entity) continue;
        SaveEntity(entity);
        co_await NextFrame{};
    }
    co_await instance->SaveGame();
    isSaving = false;
}

void SaveGameProvider::StampDocument(Abstraction::SaveGameData& document) {
    document.saveDate = Application::Current().Clock().UtcNow();
    const double now = GameTime();
    // Whole seconds only: the fraction of each interval is dropped.
    document.playTime += Engine::Core::TimeSpan(static_cast<int64_t>(std::trunc(now - lastSaveTime)) *
                                                Engine::Core::TimeSpan::TicksPerSecond);
    lastSaveTime = now;
}

void SaveGameProvider::SaveEntity(Abstraction::ISaveGameEntity* entity) {
    try {
        entity->SaveState();
    } catch (const std::exception& e) {
        Log::Error("Failed to save state for {}, Error:{}, Stack Trace:{}", EntityName(entity), e.what(), SaveStep);
    }
}

void SaveGameProvider::SaveBeforeExit() {
    if (savedBeforeExit || !autoSaveStarted || resetting || isPaused || !IsActiveAndEnabled()) return;
    auto* instance = Instance();
    if (!instance || !instance->Initialized()) return;
    savedBeforeExit = true;
    // An autosave under way is overtaken: this one writes every record again.
    auto& document = instance->SaveGameData();
    StampDocument(document);
    Log::Info("Saving the game before the exit, play time {} s",
              static_cast<int64_t>(std::trunc(document.playTime.TotalSeconds())));
    for (auto* entity : saveGameEntities)
        if (entity) SaveEntity(entity);
    if (auto* file = dynamic_cast<SaveGameFile*>(instance)) {
        // The local file only: a cloud copy waits for answers over frames that never come.
        file->SaveGameToFileNow();
    } else {
        StartRoutine(instance->SaveGame());
    }
}

Routine SaveGameProvider::LoadGame() {
    auto* instance = Instance();
    if (!instance) {
        Log::Error("SaveGameProvider: no save back end to load");
        return Routine();
    }
    return instance->LoadGame();
}

bool SaveGameProvider::SaveStateJson(const std::string& id, const std::string& json) {
    auto* instance = Instance();
    if (id.empty() || json.empty() || !instance) {
        Log::Error("Error while trying to save {}", id);
        return false;
    }
    instance->SaveGameData().SetRecord(id, json);
    return true;
}

bool SaveGameProvider::RestoreStateJson(const std::string& id, std::string& json) {
    auto* instance = Instance();
    const std::string* text = instance ? instance->SaveGameData().FindRecord(id) : nullptr;
    if (!text) return false;
    json = *text;
    return true;
}

void SaveGameProvider::ReportSaveFailure(const std::string& id, const std::string& message) {
    Log::Error("Error while trying to save {0}, Error:{1}, Stack Trace:{2}", id, message, "SaveGameProvider.SaveState");
}

void SaveGameProvider::ReportLoadFailure(const std::string& id, const std::string& message) {
    Log::Error("Error while trying to load {0}, {1}, Instance is valid:{2}", id, Engine::Storage::ForLog(message),
               Instance() ? "True" : "False");
}

void SaveGameProvider::RestoreAllState() {
    // A component's own failure is not caught: it ends the game's initialisation step.
    for (auto* entity : saveGameEntities)
        if (entity) entity->RestoreState();
}

void SaveGameProvider::PauseSaveGame(bool pause, const std::string& caller) {
    if (pause)
        pauseCallers.insert(caller);
    else
        pauseCallers.erase(caller);
    isPaused = !pauseCallers.empty();
}

Routine SaveGameProvider::ResetSave() {
    while (isSaving) co_await NextFrame{};
    // Stays set: the application quits at the end.
    isSaving = true;
    resetting = true;
    if (auto* instance = Instance()) {
        auto& document = instance->SaveGameData();
        document.data.clear();
        document.playTime = Engine::Core::TimeSpan::Zero();
        document.saveDate = Application::Current().Clock().UtcNow();
        // The purchases survive a reset: their owners write their records again.
        if (auto* entity = dynamic_cast<Abstraction::ISaveGameEntity*>(Resolve<Abstraction::IStoreHistory>()))
            entity->SaveState();
        if (auto* entity = dynamic_cast<Abstraction::ISaveGameEntity*>(Resolve<Abstraction::IProductFulfilment>()))
            entity->SaveState();
        co_await instance->SaveGame();
    }
    Application::Current().Quit(0);
}

Engine::Core::DateTime SaveGameProvider::LastSaveDate() const {
    auto* instance = Instance();
    return instance ? instance->SaveGameData().saveDate : Engine::Core::DateTime{};
}

Engine::Core::TimeSpan SaveGameProvider::PlayTime() const {
    auto* instance = Instance();
    return instance ? instance->SaveGameData().playTime : Engine::Core::TimeSpan{};
}

std::string SaveGameProvider::EntityName(Abstraction::ISaveGameEntity* entity) const {
    if (auto* component = dynamic_cast<Engine::Core::Component*>(entity))
        return std::string(component->ComponentTypeName());
    return Engine::Core::TypeNames::Demangle(typeid(*entity).name());
}

}  // namespace Game::SaveGame
