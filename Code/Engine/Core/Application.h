#pragma once
// One running game: clocks, random source, routines, the current scene and its replacement,
// process-wide instances, focus and quitting. Tests make their own; Current() is the newest.
#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Task.h"
#include "Engine/Core/Time.h"

namespace Engine::Core {

class Application {
public:
    struct Options {
        std::unique_ptr<IClock> clock;    // default: a simulated clock
        std::unique_ptr<IRandom> random;  // default: Random with a fixed seed
    };

    Application();
    explicit Application(Options options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current() {
        if (!currentApp) NoApplication();
        return *currentApp;
    }
    static Application* TryCurrent() { return currentApp; }
    // Makes `app` the current application until the scope ends: for a test that drives two
    // applications and calls into one outside its own steps (what a component makes then, a
    // tween or a registration, must belong to its own application).
    class CurrentScope {
    public:
        explicit CurrentScope(Application& app) : outer(currentApp) { currentApp = &app; }
        ~CurrentScope() { currentApp = outer; }
        CurrentScope(const CurrentScope&) = delete;
        CurrentScope& operator=(const CurrentScope&) = delete;

    private:
        Application* outer;
    };

    const Time& GetTime() const { return time; }
    IClock& Clock() const { return *clock; }
    IRandom& Random() const { return *random; }
    RoutineScheduler& Routines() { return scheduler; }

    float TimeScale() const { return time.timeScale; }
    void SetTimeScale(float scale) { time.timeScale = scale < 0 ? 0 : scale; }

    // Makes an empty scene the current one (tests build scenes in code).
    Scene& CreateScene(std::string name);
    // Makes a scene built elsewhere (the scene loader) the current one.
    Scene& AdoptScene(std::unique_ptr<Scene> scene);
    Scene* CurrentScene() const { return current.get(); }

    // Builds scenes by name for LoadSceneAsync (set by the scene loader).
    using SceneFactory = std::function<std::unique_ptr<Scene>(Application&, const std::string& name)>;
    void SetSceneFactory(SceneFactory f) { sceneFactory = std::move(f); }
    // Replaces the current scene: the new one is built and created at the start of the next
    // frame's routine phase; routines waiting for the task resume in that frame; the old
    // scene's components are destroyed at the end of that frame; the new scene's components
    // first run in the frame after.
    Task<void> LoadSceneAsync(std::string name);

    // One frame with this much real time. A simulated clock is advanced by it first.
    void Step(double realDelta);
    // n frames of dt real seconds each (1/60 by default), stopping early on a quit request.
    void StepFrames(int n, double dt = 1.0 / 60.0);

    void Quit(int exitStatus = 0);
    bool QuitRequested() const { return quitRequested; }
    int ExitStatus() const { return exitStatus; }
    const std::string& QuitMessage() const { return quitMessage; }
    // Reports a fatal error: logs it and requests a quit with its status.
    void Fail(const std::string& message, int exitStatus = 1);

    // The end of the run, once, before the process exits, however it ends (a quit, a closed
    // window, an interrupt, the last of --frames or --minutes): the handlers of Exiting run at
    // once, each in its own guard, and finish their work before they return, since no frame
    // follows (the save service saves the game). Later calls do nothing.
    void NotifyExit();
    Event<>& Exiting() { return exiting; }

    bool HasFocus() const { return focus; }
    bool InBackground() const { return background; }
    void SetFocus(bool hasFocus);
    void SetBackground(bool inBackground);

    // Process-wide instances that outlive a scene change, one per type.
    template <class T>
    T& Global() {
        auto& slot = globals[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        // No shared_ptr copy: some of these are read every frame.
        return *static_cast<T*>(slot.get());
    }
    template <class T>
    T* FindGlobal() const {
        auto it = globals.find(std::type_index(typeid(T)));
        return it == globals.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    void SetGlobal(std::shared_ptr<T> value) {
        globals[std::type_index(typeid(T))] = std::move(value);
    }
    template <class T>
    void ClearGlobal() {
        globals.erase(std::type_index(typeid(T)));
    }

private:
    [[noreturn]] static void NoApplication();
    void PerformSceneLoad();
    template <class F>
    void ForScenes(F&& f);

    std::unique_ptr<IClock> clock;
    std::unique_ptr<IRandom> random;
    Time time;
    double fixedAccumulator = 0;
    RoutineScheduler scheduler;
    std::unique_ptr<Scene> current;
    std::unique_ptr<Scene> replaced;
    SceneFactory sceneFactory;
    struct PendingLoad {
        std::string name;
        TaskSource<void> source;
    };
    std::vector<PendingLoad> pendingLoads;
    uint64_t pendingLoadFrame = 0;
    std::unordered_map<std::type_index, std::shared_ptr<void>> globals;
    // The newest application, or the one stepping (read on every callback, so inline).
    static inline Application* currentApp = nullptr;
    Application* previous = nullptr;
    bool quitRequested = false;
    int exitStatus = 0;
    std::string quitMessage;
    bool focus = true;
    bool background = false;
    Event<> exiting;
    bool exitNotified = false;
};

}  // namespace Engine::Core
