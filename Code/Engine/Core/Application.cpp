/*
 * Drives the scenes, time and scheduled work of one application, one Step per frame. Step advances
 * the clocks, takes the scenes through first runs, fixed steps and the frame, performs a pending
 * scene load, runs the scheduler and then clears up what was destroyed. From a load until the end
 * of its frame two scenes can exist: the old one in replaced and the new one in current. Fail
 * keeps the first message and requests a quit, which StepFrames checks between frames.
 */
#include "Engine/Core/Application.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/FatalError.h"
#include "Engine/Core/Log.h"

namespace Engine::Core {

Application::Application() : Application(Options{}) {}

Application::Application(Options options) : clock(std::move(options.clock)), random(std::move(options.random)) {
    if (!clock) clock = std::make_unique<SimulatedClock>();
    if (!random) random = std::make_unique<Engine::Core::Random>();
    previous = currentApp;
    currentApp = this;
    time.realtimeSinceStartup = clock->RealtimeSinceStartup();
}

Application::~Application() {
    Application* outer = currentApp;
    // Made current during teardown, so that code run by dying objects finds this application.
    // Scenes go first, then scheduled work, then globals, so the globals still exist while scene
    // objects are destroyed.
    currentApp = this;
    try {
        if (replaced) replaced->DestroyAll();
        replaced.reset();
        if (current) current->DestroyAll();
        current.reset();
    } catch (const std::exception& e) {
        Log::Error("Error while closing the scene: {}", e.what());
    }
    scheduler.StopAll();
    globals.clear();
    currentApp = outer == this ? previous : outer;
}

void Application::NoApplication() { throw std::logic_error("no application is running"); }

Scene& Application::CreateScene(std::string name) { return AdoptScene(std::make_unique<Scene>(*this, std::move(name))); }

Scene& Application::AdoptScene(std::unique_ptr<Scene> scene) {
    if (current) {
        current->DestroyAll();
        current.reset();
    }
    current = std::move(scene);
    if (current->IsBuilding()) current->EndBuild();
    return *current;
}

Task<void> Application::LoadSceneAsync(std::string name) {
    PendingLoad load{std::move(name), {}};
    Task<void> task = load.source.GetTask();
    pendingLoads.push_back(std::move(load));
    pendingLoadFrame = time.frameCount;
    return task;
}

void Application::PerformSceneLoad() {
    // A load requested in frame 10 waits until frame 11. Each further request renews
    // pendingLoadFrame and so can put the load off again.
    if (pendingLoads.empty() || pendingLoadFrame >= time.frameCount) return;
    // Only the last request counts, as a newer load replaces an older one.
    PendingLoad load = std::move(pendingLoads.back());
    std::vector<PendingLoad> older;
    // Emptying the member first means that a request made while the tasks below are settled lands
    // in a fresh list. pop_back then drops the moved-from entry whose contents are in load.
    older.swap(pendingLoads);
    older.pop_back();
    for (auto& o : older) o.source.SetError(std::make_exception_ptr(std::runtime_error("scene load superseded")));
    if (!sceneFactory) {
        load.source.SetError(std::make_exception_ptr(FatalError("no scene factory to load " + load.name)));
        Fail("Cannot load the scene " + load.name + ": no scene loader is set");
        return;
    }
    std::unique_ptr<Scene> next;
    try {
        // Built before the current scene is touched, so a factory that throws leaves that scene in
        // place.
        next = sceneFactory(*this, load.name);
    } catch (const std::exception& e) {
        load.source.SetError(std::current_exception());
        Fail(e.what());
        return;
    }
    if (replaced) replaced->DestroyAll();
    replaced = std::move(current);
    if (replaced) replaced->MarkUnloading();
    current = std::move(next);
    if (current->IsBuilding()) current->EndBuild();
    load.source.SetResult();
}

template <class F>
void Application::ForScenes(F&& f) {
    if (replaced) f(*replaced);
    if (current) f(*current);
}

void Application::Step(double realDelta) {
    Application* outer = currentApp;
    currentApp = this;
    if (realDelta < 0) realDelta = 0;
    clock->Advance(realDelta);
    time.frameCount++;
    time.unscaledDeltaTime = static_cast<float>(realDelta);
    time.realtimeSinceStartup = clock->RealtimeSinceStartup();
    // Game time is capped and scaled; unscaledDeltaTime and the real time keep the full step.
    const float capped = std::min(static_cast<float>(realDelta), Time::MaximumDeltaTime);
    time.deltaTime = capped * time.timeScale;
    time.time += time.deltaTime;
    try {
        ForScenes([](Scene& s) { s.RunFirstRuns(); });
        // Left-over time is carried to the next frame: if the fixed step were 0.02, a delta of
        // 0.05 would run two steps and leave 0.01.
        fixedAccumulator += time.deltaTime;
        // A small tolerance keeps 1/60 s frames from drifting a step late.
        while (fixedAccumulator >= Time::FixedDeltaTime - 1e-7) {
            fixedAccumulator -= Time::FixedDeltaTime;
            time.fixedTime += Time::FixedDeltaTime;
            time.inFixedStep = true;
            ForScenes([](Scene& s) { s.RunFixedStep(); });
            time.inFixedStep = false;
        }
        ForScenes([](Scene& s) { s.RunFirstRuns(); });
        ForScenes([](Scene& s) { s.RunFrame(); });
        PerformSceneLoad();
        scheduler.Step(time);
        ForScenes([](Scene& s) { s.RunAfterFrame(); });
        ForScenes([](Scene& s) { s.FlushDestroyed(); });
        if (replaced) {
            replaced->DestroyAll();
            replaced.reset();
        }
    } catch (const FatalError& e) {
        // A throw from inside a fixed step skips the reset in the loop.
        time.inFixedStep = false;
        Fail(e.what(), e.ExitStatus());
    }
    currentApp = outer ? outer : this;
}

void Application::StepFrames(int n, double dt) {
    for (int i = 0; i < n && !quitRequested; ++i) Step(dt);
}

void Application::Quit(int status) {
    if (quitRequested && exitStatus != 0) return;  // a failure's status is kept
    quitRequested = true;
    exitStatus = status;
}

void Application::Fail(const std::string& message, int status) {
    Log::Error("{}", message);
    if (quitMessage.empty()) quitMessage = message;
    // A clean quit can still turn into a failure, but the first failure's status stays: Quit(0),
    // then Fail with 3, then Fail with 5 leaves 3.
    if (!quitRequested || exitStatus == 0) {
        quitRequested = true;
        exitStatus = status == 0 ? 1 : status;
    }
}

void Application::NotifyExit() {
    if (exitNotified) return;
    // Set before raising, so a handler that leads back here does not raise the event twice.
    exitNotified = true;
    try {
        exiting.RaiseGuarded();
    } catch (const FatalError& e) {
        Fail(e.what(), e.ExitStatus());
    }
}

void Application::SetFocus(bool hasFocus) {
    focus = hasFocus;
    try {
        ForScenes([&](Scene& s) { s.RunFocus(hasFocus); });
    } catch (const FatalError& e) {
        Fail(e.what(), e.ExitStatus());
    }
}

void Application::SetBackground(bool inBackground) {
    background = inBackground;
    try {
        ForScenes([&](Scene& s) { s.RunBackground(inBackground); });
    } catch (const FatalError& e) {
        Fail(e.what(), e.ExitStatus());
    }
}

}  // namespace Engine::Core
