// The frame's phase order, component lifecycle and the scene change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Application.h"

using namespace Engine::Core;

namespace {

// Where recorders write. It is null when no Journal is alive, and notes are then dropped.
std::vector<std::string>* journal = nullptr;

// Writes one "tag:hook" line for each hook it receives, so a test can compare the order of calls
// across components as a list of strings.
class Recorder : public Component {
public:
    std::string tag = "r";

protected:
    void Note(const char* what) {
        if (journal) journal->push_back(tag + ":" + what);
    }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnDisabled() override { Note("disabled"); }
    void OnFirstRun() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnFocusChanged(bool f) override { Note(f ? "focus" : "blur"); }
    void OnBackgroundChanged(bool b) override { Note(b ? "background" : "foreground"); }
};

class RoutineRecorder : public Recorder {
protected:
    void OnFirstRun() override {
        // The base must be called as well, or the "first" line would be missing from the journal.
        Recorder::OnFirstRun();
        StartRoutine(Loop());
    }
    Routine Loop() {
        for (;;) {
            co_await NextFrame{};
            Note("routine");
        }
    }
};

// Makes its own list the target of all recorders while it lives. Tests declare it before the
// Application: locals are destroyed in reverse order, so notes made while the application is torn
// down still find a live list.
class Journal {
public:
    Journal() { journal = &lines; }
    ~Journal() { journal = nullptr; }
    std::vector<std::string> lines;
    // Returns the lines so far and leaves the list empty. The list object itself stays in place,
    // so the global pointer remains valid.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

}  // namespace

TEST(Frame, PhasesRunInOrderAndFirstRunPrecedesTheFirstFrameStep) {
    Journal j;
    Application app;
    auto& scene = app.CreateScene("s");
    auto& a = scene.CreateObject("a").AddComponent<RoutineRecorder>();
    a.tag = "a";
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"r:created", "r:enabled"}));  // tag set after creation
    app.Step(0.02);
    // The routine starts in the first run but waits for the next frame at once, so it leaves no
    // line here. In the second frame it resumes between the per-frame and the after-frame step.
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"a:first", "a:fixed", "a:frame", "a:after"}));
    app.Step(0.02);
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"a:fixed", "a:frame", "a:routine", "a:after"}));
}

TEST(Frame, FixedStepsFollowTheGameTimeOwedAndStopAtTimeScaleZero) {
    Journal j;
    Application app;
    app.CreateScene("s").CreateObject("a").AddComponent<Recorder>();
    // A frame of zero length gets the creation and first-run lines out of the way without owing
    // any fixed step.
    app.Step(0.0);
    j.Take();
    // A fixed step is 0.02 s: 0.05 gives two and leaves 0.01, and the 0.01 of the next frame makes
    // up the third.
    app.Step(0.05);  // 2 steps owed, 0.01 left over
    app.Step(0.01);  // the remainder completes a third
    int fixed = 0;
    for (auto& l : j.Take()) fixed += l == "r:fixed";
    EXPECT_EQ(fixed, 3);
    app.SetTimeScale(0);
    app.Step(1.0);
    for (auto& l : j.Take()) EXPECT_NE(l, "r:fixed");
    EXPECT_FLOAT_EQ(app.GetTime().deltaTime, 0.0f);
}

TEST(Frame, GameDeltaIsCappedButRealTimeIsNot) {
    Application app;
    app.CreateScene("s");
    // A two-second frame moves game time by only a third of a second, while the real and the
    // unscaled time keep the full two.
    app.Step(2.0);
    EXPECT_FLOAT_EQ(app.GetTime().deltaTime, 1.0f / 3.0f);
    EXPECT_NEAR(app.GetTime().time, 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(app.GetTime().realtimeSinceStartup, 2.0, 1e-6);
    EXPECT_FLOAT_EQ(app.GetTime().unscaledDeltaTime, 2.0f);
}

TEST(Frame, ComponentsOfAnInactiveObjectAreCreatedWhenItIsFirstActivated) {
    Journal j;
    Application app;
    auto& scene = app.CreateScene("s");
    auto& obj = scene.CreateObject("o");
    // The component is added while its object is inactive, so no hook runs until the first
    // activation. Creation happens once: the later switch off and on brings only the disabled and
    // enabled hooks.
    obj.SetActive(false);
    obj.AddComponent<Recorder>();
    app.Step(0.02);
    EXPECT_TRUE(j.Take().empty());
    obj.SetActive(true);
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"r:created", "r:enabled"}));
    obj.SetActive(false);
    obj.SetActive(true);
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"r:disabled", "r:enabled"}));
}

TEST(Frame, DestructionIsDeferredToTheEndOfTheFrame) {
    Journal j;
    Application app;
    auto& scene = app.CreateScene("s");
    auto& obj = scene.CreateObject("o");
    obj.AddComponent<Recorder>();
    scene.CreateObject("child", &obj).AddComponent<Recorder>().tag = "c";
    app.Step(0.01);
    j.Take();
    scene.Destroy(obj);
    EXPECT_EQ(scene.Find("o"), nullptr);  // searches skip what is being destroyed
    EXPECT_TRUE(j.Take().empty());
    app.Step(0.01);
    // The child goes with its parent. Both are disabled before either is destroyed, the parent
    // first each time.
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"r:disabled", "c:disabled", "r:destroyed", "c:destroyed"}));
    EXPECT_TRUE(scene.Roots().empty());
    EXPECT_EQ(scene.ComponentCount(), 0u);
}

TEST(Frame, FocusAndBackgroundReachEveryActiveComponent) {
    Journal j;
    Application app;
    app.CreateScene("s").CreateObject("o").AddComponent<Recorder>();
    j.Take();
    app.SetFocus(false);
    app.SetBackground(true);
    app.SetBackground(false);
    app.SetFocus(true);
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"r:blur", "r:background", "r:foreground", "r:focus"}));
}

namespace {
class Copyable : public Component {
public:
    int speed = 1;
    Copyable* buddy = nullptr;
    SceneObject* anchor = nullptr;
    // Names each field to a visitor. The calls are chained, so the visitor must return something
    // that can be called again.
    template <class V>
    void Fields(V& v) {
        v("speed", speed)("buddy", buddy)("anchor", anchor);
    }
};
}  // namespace

#include "Engine/Assets/TypeRegistry.h"

TEST(Frame, InstantiateCopiesFieldsCreatesAtOnceAndRedirectsInnerReferences) {
    Engine::Assets::TypeRegistry::Instance().RegisterComponent<Copyable>("TestCopyable");
    Application app;
    auto& scene = app.CreateScene("s");
    auto& outside = scene.CreateObject("outside");
    auto& holder = scene.CreateObject("templates");
    // Objects under an inactive parent are inactive too, so the templates are never created. The
    // copy is placed under an active object and is therefore created inside Instantiate.
    holder.SetActive(false);
    auto& tpl = scene.CreateObject("tpl", &holder);
    auto& child = scene.CreateObject("child", &tpl);
    auto& a = tpl.AddComponent<Copyable>();
    auto& b = child.AddComponent<Copyable>();
    a.speed = 7;
    a.buddy = &b;        // inside the copied subtree
    a.anchor = &outside;  // outside it
    EXPECT_FALSE(a.IsCreated());

    auto& copy = scene.Instantiate(tpl, &outside);
    auto* ca = copy.GetComponent<Copyable>();
    auto* cb = copy.Child(0)->GetComponent<Copyable>();
    ASSERT_TRUE(ca && cb);
    EXPECT_TRUE(ca->IsCreated());
    EXPECT_EQ(ca->speed, 7);
    // The template's reference led to the child's component in the template, and the copy's must
    // lead to its own child. The anchor lies outside the subtree and stays as it was.
    EXPECT_EQ(ca->buddy, cb);
    EXPECT_EQ(ca->anchor, &outside);
    EXPECT_FALSE(ca->HasFirstRun());
    app.Step(0.01);
    EXPECT_TRUE(ca->HasFirstRun());
}

namespace {
// Asks for a scene change from a routine and notes when it resumes, to show where that falls among
// the hooks of the old and the new scene.
class Loader : public Recorder {
public:
    Task<void> load;
    bool resumed = false;
    uint64_t resumedFrame = 0;

protected:
    void OnFirstRun() override {
        Recorder::OnFirstRun();
        StartRoutine(Run());
    }
    Routine Run() {
        // Puts the request into the frame after the first run.
        co_await NextFrame{};
        load = Application::Current().LoadSceneAsync("next");
        co_await load;
        resumed = true;
        resumedFrame = Application::Current().GetTime().frameCount;
        Note("resumed");
    }
};
}  // namespace

TEST(Frame, SceneChangeOrder) {
    Journal j;
    Application app;
    app.SetSceneFactory([](Application& a, const std::string& name) {
        auto s = std::make_unique<Scene>(a, name);
        // Holds back creation while the scene is put together. The tag is set after the component
        // is added, yet the journal shows "new:created"; without the hold the line would read
        // "r:created", as in the first test.
        s->BeginBuild();
        s->CreateObject("n").AddComponent<Recorder>().tag = "new";
        return s;
    });
    auto& old = app.CreateScene("old");
    auto& loader = old.CreateObject("l").AddComponent<Loader>();
    loader.tag = "old";
    app.Step(0.01);  // first run
    app.Step(0.01);  // asks for the load
    j.Take();
    app.Step(0.01);  // the load happens here
    const auto frame = app.GetTime().frameCount;
    const auto lines = j.Take();
    // new scene created before the waiting routine resumes; old scene destroyed at the end of
    // the frame; the new scene's components have not run yet.
    const std::vector<std::string> expected{"old:frame", "new:created", "new:enabled", "old:resumed",
                                            "old:after", "old:disabled", "old:destroyed"};
    // With frames of 0.01 s a fixed step falls due only in some of them, so those lines are left
    // out of the comparison.
    std::vector<std::string> noFixed;
    for (auto& l : lines)
        if (l.find("fixed") == std::string::npos) noFixed.push_back(l);
    EXPECT_EQ(noFixed, expected);
    EXPECT_EQ(app.CurrentScene()->Name(), "next");
    app.Step(0.01);
    const auto next = j.Take();
    ASSERT_FALSE(next.empty());
    // The new component has its first run in the frame after the load, not in the load frame.
    EXPECT_EQ(next.front(), "new:first");
    (void)frame;
}

namespace {
struct Marker : Component {
    std::string scene;
};
struct Searcher : Component {
    std::string* found = nullptr;  // outlives the searcher, whose scene is replaced
    Routine Run() {
        co_await Application::Current().LoadSceneAsync("next");
        // Resumed in the load frame: the current scene is the new one, the old is on its way out.
        auto* m = Application::Current().CurrentScene()->FindFirst<Marker>();
        *found = m ? m->scene : "none";
    }
    void OnFirstRun() override { StartRoutine(Run()); }
};
}  // namespace

TEST(Frame, SearchesDuringTheSceneChangeSeeOnlyTheNewScene) {
    Application app;
    app.SetSceneFactory([](Application& a, const std::string& name) {
        auto s = std::make_unique<Scene>(a, name);
        s->BeginBuild();
        s->CreateObject("m").AddComponent<Marker>().scene = "new";
        return s;
    });
    // Both scenes hold a Marker, so a search that reached into the old one would give "old", and a
    // routine that never resumed would leave the string empty.
    auto& old = app.CreateScene("old");
    old.CreateObject("m").AddComponent<Marker>().scene = "old";
    std::string found;
    old.CreateObject("s").AddComponent<Searcher>().found = &found;
    app.StepFrames(3);
    EXPECT_EQ(found, "new");
}
