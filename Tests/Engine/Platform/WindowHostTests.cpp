// The window host's translation of SDL events into the application's focus, background and
// quit, and the raw events handed to listeners.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Platform/MouseCursor.h"
#include "Engine/Platform/WindowHost.h"

using namespace Engine::Core;
using namespace Engine::Platform;

namespace {

// Puts both kinds of change into one list, so a test checks their order relative to each other as
// well as their number.
struct Watcher : Component {
    std::vector<std::string> seen;
    void OnFocusChanged(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void OnBackgroundChanged(bool b) override { seen.push_back(b ? "background" : "foreground"); }
};

struct Recorder : IWindowEventListener {
    std::vector<Uint32> types;
    void OnWindowEvent(const SDL_Event& e) override { types.push_back(e.type); }
};

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event OfType(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

class WindowHostTest : public ::testing::Test {
protected:
    // Declared first because the watcher and the host are both built from it; members are
    // destroyed in reverse, so the host goes before the application.
    Application app;
    Watcher& watcher = app.CreateScene("s").CreateObject("w").AddComponent<Watcher>();
    WindowHost host{app};
};

}  // namespace

TEST_F(WindowHostTest, FocusAndBackgroundFollowTheWindowOncePerChange) {
    // Eight events make four changes: the second focus loss repeats the first, HIDDEN finds the
    // application already in the background after MINIMIZED, SHOWN finds it already back after
    // RESTORED, and the last focus gain repeats the one before.
    const Uint8 sequence[] = {SDL_WINDOWEVENT_FOCUS_LOST,   SDL_WINDOWEVENT_FOCUS_LOST,  SDL_WINDOWEVENT_MINIMIZED,
                              SDL_WINDOWEVENT_HIDDEN,       SDL_WINDOWEVENT_RESTORED,    SDL_WINDOWEVENT_SHOWN,
                              SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_GAINED};
    for (Uint8 what : sequence) host.HandleEvent(WindowEvent(what));
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"blur", "background", "foreground", "focus"}));
    EXPECT_TRUE(app.HasFocus());
    EXPECT_FALSE(app.InBackground());
}

TEST_F(WindowHostTest, ThePhonesBackgroundEventsAndQuitReachTheApplication) {
    host.HandleEvent(OfType(SDL_APP_DIDENTERBACKGROUND));
    EXPECT_TRUE(app.InBackground());
    host.HandleEvent(OfType(SDL_APP_WILLENTERFOREGROUND));
    host.HandleEvent(OfType(SDL_APP_DIDENTERFOREGROUND));
    EXPECT_FALSE(app.InBackground());
    // Two foreground events give one entry, and no focus change is reported along the way.
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"background", "foreground"}));
    EXPECT_FALSE(app.QuitRequested());
    host.HandleEvent(OfType(SDL_QUIT));
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_EQ(app.ExitStatus(), 0);
}

TEST_F(WindowHostTest, TheWindowsCloseButtonQuits) {
    host.HandleEvent(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_EQ(app.ExitStatus(), 0);
}

TEST_F(WindowHostTest, ListenersGetEveryRawEventAndMayLeaveWhileEventsAreHandedOut) {
    Recorder a, b;
    // Changes the host's listener list from inside a callback, removing itself and a listener
    // still waiting for the same event.
    struct Leaver : IWindowEventListener {
        WindowHost* host;
        Recorder* other;
        int calls = 0;
        void OnWindowEvent(const SDL_Event&) override {
            ++calls;
            host->RemoveListener(this);
            host->RemoveListener(other);
        }
    } leaver;
    leaver.host = &host;
    leaver.other = &b;
    // The order of adding matters: the leaver has to be called before b for b's removal to come
    // ahead of its turn.
    host.AddListener(&a);
    host.AddListener(&leaver);
    host.AddListener(&b);
    SDL_Event wheel = OfType(SDL_MOUSEWHEEL);
    wheel.wheel.y = 3;
    host.HandleEvent(wheel);
    host.HandleEvent(OfType(SDL_FINGERDOWN));
    host.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // The focus loss is in the list too: an event the host translates itself is still passed on
    // raw.
    EXPECT_EQ(a.types, (std::vector<Uint32>{SDL_MOUSEWHEEL, SDL_FINGERDOWN, SDL_WINDOWEVENT}));
    EXPECT_EQ(leaver.calls, 1);
    EXPECT_TRUE(b.types.empty());  // removed before its turn
}

TEST_F(WindowHostTest, PolledEventsComeFromSdlsQueue) {
    // SDL's queue needs the events subsystem; the assertion ends the test here if it cannot start.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_Event e = WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    SDL_PushEvent(&e);
    // At least one rather than exactly one, as SDL may queue events of its own.
    EXPECT_GE(host.PollEvents(), 1);
    EXPECT_FALSE(app.HasFocus());
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(MouseCursor, DoesNothingWithoutADisplay) {
    MouseCursor cursor;
    Engine::Render::Image arrow;
    arrow.width = arrow.height = 2;
    // Two by two pixels of four bytes make 16, so the picture is well formed and its size is no
    // reason for the refusal.
    arrow.rgba.assign(16, 255);
    EXPECT_FALSE(cursor.SetImage(arrow, 0, 0));
    EXPECT_FALSE(cursor.SetSystem(SystemCursor::Hand));
}
