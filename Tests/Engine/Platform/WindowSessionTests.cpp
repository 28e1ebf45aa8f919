// The window session's wait in the background, on SDL's own event queue under the dummy video
// driver: it sleeps (next to no processor time) until an event comes, and the event that brings
// the window back returns the application from the background before the wait returns.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/WindowSession.h"
#include "Support/SdlEvents.h"

using namespace Engine;

namespace {

struct Watcher : Core::Component {
    std::vector<bool> background;
    void OnBackgroundChanged(bool b) override { background.push_back(b); }
};

class WindowSessionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        videoReady = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    static void TearDownTestSuite() {
        if (videoReady) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void SetUp() override {
        ASSERT_TRUE(videoReady) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    static void PushWindowEvent(Uint8 what) { SdlEvents::Push(SdlEvents::Window(what)); }

    static inline bool videoReady = false;
    Core::Application app;
    Watcher& watcher = app.CreateScene("s").CreateObject("w").AddComponent<Watcher>();
    Platform::WindowSession session{app, nullptr, [] { return Platform::WindowSession::Screen{}; }};
};

}  // namespace

TEST_F(WindowSessionTest, TheBackgroundWaitSleepsUntilTheTimeout) {
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(session.PollEvents(), 1);
    ASSERT_TRUE(app.InBackground());

    const auto wallStart = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    EXPECT_EQ(session.WaitForEvents(300), 0);
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    EXPECT_GE(wall, 0.25);
    // A busy loop would take the whole 0.3 s; SDL's wait checks its queue now and then.
    EXPECT_LT(cpu, 0.03) << "the wait kept the processor busy";
    EXPECT_TRUE(app.InBackground());
}

TEST_F(WindowSessionTest, TheEventThatRestoresTheWindowEndsTheWaitAndTheBackground) {
    PushWindowEvent(SDL_WINDOWEVENT_HIDDEN);
    session.PollEvents();
    ASSERT_TRUE(app.InBackground());
    PushWindowEvent(SDL_WINDOWEVENT_SHOWN);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(session.WaitForEvents(5000), 2);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
    EXPECT_FALSE(app.InBackground());
    EXPECT_EQ(watcher.background, (std::vector<bool>{true, false}));
}
