// What a component receives when another component enables, disables, destroys or creates it
// while a phase is being walked: the walk sees each component as it is when the walk reaches
// it, never visits what was created during the walk, and destruction waits for the frame's end.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"

using namespace Engine::Core;

namespace {

// In the order in which a frame goes through them.
enum class Phase { FirstRun, Fixed, Frame, After };
enum class Act { Enable, Disable, Toggle, Destroy, Create };

// Notes each hook it receives, but only once it has a list. The tests attach the list late to keep
// set-up out of the results, while a component made during a walk gets it in the constructor,
// since its created and enabled hooks run as it is added.
struct Target : Component {
    explicit Target(std::vector<std::string>* into = nullptr) : lines(into) {}
    std::vector<std::string>* lines;
    void Note(const char* what) {
        if (lines) lines->push_back(what);
    }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnDisabled() override { Note("disabled"); }
    void OnFirstRun() override { Note("first"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnDestroyed() override { Note("destroyed"); }
};

// Acts on the target once, the first time its armed phase reaches it.
struct Actor : Component {
    bool armed = false;
    Phase phase = Phase::Frame;
    Act act = Act::Disable;
    Target* target = nullptr;
    std::vector<std::string>* lines = nullptr;

    void Maybe(Phase now) {
        if (!armed || now != phase) return;
        // Disarmed before acting, so the action happens once although the hook is called again in
        // later frames.
        armed = false;
        switch (act) {
            case Act::Enable: target->SetEnabled(true); break;
            case Act::Disable: target->SetEnabled(false); break;
            // Leaves the target enabled as before, but it must receive both hooks on the way.
            case Act::Toggle:
                target->SetEnabled(false);
                target->SetEnabled(true);
                break;
            case Act::Destroy: GetScene().Destroy(target->Object()); break;
            case Act::Create: GetScene().CreateObject("made").AddComponent<Target>(lines); break;
        }
    }
    void OnFirstRun() override { Maybe(Phase::FirstRun); }
    void OnFixedStep() override { Maybe(Phase::Fixed); }
    void OnFrame() override { Maybe(Phase::Frame); }
    void OnAfterFrame() override { Maybe(Phase::After); }
};

// One row of the table: when the actor acts, what it does, and the hooks expected in that frame
// and the next, as words separated by spaces. An empty text means that nothing is received.
struct Case {
    Phase phase;
    Act act;
    bool targetFirst;  // the target was created before the actor
    const char* actionFrame;  // what the target (or the created component) gets in that frame
    const char* nextFrame;
};

// An empty text gives an empty list, which matches a frame without notes.
std::vector<std::string> Words(const char* text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

const char* Name(Phase p) {
    switch (p) {
        case Phase::FirstRun: return "first run";
        case Phase::Fixed: return "fixed step";
        case Phase::Frame: return "per-frame step";
        case Phase::After: return "after-frame step";
    }
    return "";
}

const char* Name(Act a) {
    switch (a) {
        case Act::Enable: return "enable";
        case Act::Disable: return "disable";
        case Act::Toggle: return "disable and enable again";
        case Act::Destroy: return "destroy";
        case Act::Create: return "create";
    }
    return "";
}

}  // namespace

// Walks go in creation order, which is why most actions are tried both ways round. If the fixed
// step enables a target created before the actor, the walk has already passed it and the target
// gets "enabled frame after"; a target created later is still ahead and gets "enabled fixed frame
// after". A component made in the fixed step still has its first run before that frame's per-frame
// step, but one made in the per-frame step waits for the next frame.
TEST(PhaseWalk, ChangesDuringAWalkTakeEffectAsTheWalkReachesThem) {
    using P = Phase;
    using A = Act;
    // The action happens in the first frame when the actor acts in its first run, otherwise in
    // the second (both have first run by then). An enabled target is disabled before the
    // action frame: from its creation for the first-run cases, after its first run otherwise.
    const Case cases[] = {
        {P::FirstRun, A::Disable, true, "first disabled", ""},
        {P::FirstRun, A::Disable, false, "disabled", ""},
        {P::FirstRun, A::Enable, true, "enabled first frame after", "fixed frame after"},
        {P::FirstRun, A::Enable, false, "enabled first fixed frame after", "fixed frame after"},
        {P::FirstRun, A::Toggle, true, "first disabled enabled fixed frame after", "fixed frame after"},
        {P::FirstRun, A::Toggle, false, "disabled enabled first fixed frame after", "fixed frame after"},
        {P::FirstRun, A::Destroy, true, "first disabled destroyed", ""},
        {P::FirstRun, A::Destroy, false, "disabled destroyed", ""},
        {P::FirstRun, A::Create, false, "created enabled first frame after", "fixed frame after"},

        {P::Fixed, A::Disable, true, "fixed disabled", ""},
        {P::Fixed, A::Disable, false, "disabled", ""},
        {P::Fixed, A::Enable, true, "enabled frame after", "fixed frame after"},
        {P::Fixed, A::Enable, false, "enabled fixed frame after", "fixed frame after"},
        {P::Fixed, A::Toggle, true, "fixed disabled enabled frame after", "fixed frame after"},
        {P::Fixed, A::Toggle, false, "disabled enabled fixed frame after", "fixed frame after"},
        {P::Fixed, A::Destroy, true, "fixed disabled destroyed", ""},
        {P::Fixed, A::Destroy, false, "disabled destroyed", ""},
        {P::Fixed, A::Create, false, "created enabled first frame after", "fixed frame after"},

        {P::Frame, A::Disable, true, "fixed frame disabled", ""},
        {P::Frame, A::Disable, false, "fixed disabled", ""},
        {P::Frame, A::Enable, true, "enabled after", "fixed frame after"},
        {P::Frame, A::Enable, false, "enabled frame after", "fixed frame after"},
        {P::Frame, A::Toggle, true, "fixed frame disabled enabled after", "fixed frame after"},
        {P::Frame, A::Toggle, false, "fixed disabled enabled frame after", "fixed frame after"},
        {P::Frame, A::Destroy, true, "fixed frame disabled destroyed", ""},
        {P::Frame, A::Destroy, false, "fixed disabled destroyed", ""},
        {P::Frame, A::Create, false, "created enabled", "first fixed frame after"},

        {P::After, A::Disable, true, "fixed frame after disabled", ""},
        {P::After, A::Disable, false, "fixed frame disabled", ""},
        {P::After, A::Enable, true, "enabled", "fixed frame after"},
        {P::After, A::Enable, false, "enabled after", "fixed frame after"},
        {P::After, A::Toggle, true, "fixed frame after disabled enabled", "fixed frame after"},
        {P::After, A::Toggle, false, "fixed frame disabled enabled after", "fixed frame after"},
        {P::After, A::Destroy, true, "fixed frame after disabled destroyed", ""},
        {P::After, A::Destroy, false, "fixed frame disabled destroyed", ""},
        {P::After, A::Create, false, "created enabled", "first fixed frame after"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.act)) + " in the " + Name(c.phase) + (c.targetFirst ? ", target first" : ", actor first"));
        std::vector<std::string> lines;
        // Each row has its own application, so no component or leftover time passes from one row
        // to the next.
        Application app;
        auto& scene = app.CreateScene("s");
        Target* target = nullptr;
        Actor* actor = nullptr;
        auto makeTarget = [&] { target = &scene.CreateObject("target").AddComponent<Target>(); };
        auto makeActor = [&] { actor = &scene.CreateObject("actor").AddComponent<Actor>(); };
        // Creation order decides which of the two a walk reaches first.
        if (c.targetFirst) {
            makeTarget();
            makeActor();
        } else {
            makeActor();
            makeTarget();
        }
        actor->phase = c.phase;
        actor->act = c.act;
        actor->target = target;
        actor->lines = &lines;
        const bool startsDisabled = c.act == Act::Enable;
        if (c.phase == Phase::FirstRun) {
            if (startsDisabled) target->SetEnabled(false);
        } else {
            // Gets both first runs over with. The target is disabled only afterwards; if it were
            // disabled before, its first run would still be due and "first" would turn up in the
            // action frame.
            app.Step(0.02);
            if (startsDisabled) target->SetEnabled(false);
        }
        // Attached only now, so that creation and the disabling above leave no lines. In the
        // create rows the first target stays silent, and only the component made by the actor
        // writes.
        if (c.act != Act::Create) target->lines = &lines;
        // Armed last, because the actor would otherwise act already in the set-up frame.
        actor->armed = true;
        // A frame of 0.02 s owes exactly one fixed step, so "fixed" appears at most once in each
        // expected text.
        app.Step(0.02);
        EXPECT_EQ(lines, Words(c.actionFrame));
        lines.clear();
        // Shows what lasts after the action: a disabled or destroyed target receives nothing more,
        // and an enabled one goes through the usual steps.
        app.Step(0.02);
        EXPECT_EQ(lines, Words(c.nextFrame));
    }
}

namespace {
// Has the per-frame step only; it notes its number when stepped.
struct FrameOnly : Component {
    int id = 0;
    // Must be set before the first frame, as the hook uses it without a check.
    std::vector<int>* stepped = nullptr;
    void OnFrame() override { stepped->push_back(id); }
};
}  // namespace

TEST(PhaseWalk, ComponentsSwitchedOffAndOnAgainAreSteppedOnceEachInCreationOrder) {
    Application app;
    auto& scene = app.CreateScene("s");
    std::vector<int> stepped;
    std::vector<FrameOnly*> all;
    for (int i = 0; i < 6; ++i) {
        auto& f = scene.CreateObject("o").AddComponent<FrameOnly>();
        f.id = i;
        f.stepped = &stepped;
        all.push_back(&f);
    }
    // The first frame takes care of the first runs; its notes are dropped so that only the frame
    // after the switching counts.
    app.Step(0.02);
    stepped.clear();
    for (int round = 0; round < 3; ++round) {
        // Switches off 0, 2 and 4, then enables all from last to first, which asks 1, 3 and 5 to
        // enable while they already are. Component 1 is then switched through its object instead.
        // None of this may add a second entry or change the order.
        for (size_t i = 0; i < all.size(); i += 2) all[i]->SetEnabled(false);
        for (size_t i = all.size(); i-- > 0;) all[i]->SetEnabled(true);
        all[1]->Object().SetActive(false);
        all[1]->Object().SetActive(true);
    }
    all[3]->SetEnabled(false);
    app.Step(0.02);
    // Only 3 is missing. The others come once each in creation order, not in the reverse order in
    // which they were enabled.
    EXPECT_EQ(stepped, (std::vector<int>{0, 1, 2, 4, 5}));
}
