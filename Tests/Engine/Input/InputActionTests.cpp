// Input actions over the scripted source: the phases and values each gesture gives, the
// touches, the pinch composite, and the checks of an action asset.
#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/LoadError.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/InputError.h"
#include "Engine/Input/InputTestSupport.h"
#include "Engine/Input/PinchComposite.h"

using namespace InputTests;
using Engine::Core::Vec2;

// Feeds scripted pointer, wheel and touch events into the input system and checks which action
// phases and values each frame reports. In most tests events are queued through the script, then
// Frame() processes them and returns that frame's lines, so several events before one Frame()
// count as simultaneous. The expected lists fix the order of the lines as well as their content.
// Later tests read the pinch composite directly, drive one action by hand to skip its updates,
// overfill the queue and load faulty action assets.
TEST(InputActions, APressStartsAndPerformsTheClickAndTheReleaseCancelsIt) {
    InputScene s;
    s.script.PressPointer({100, 200});
    // position reports only Performed, without the Started and Canceled that surround a click, and
    // only when the pointer is somewhere new. That is why the release at the same point gives a
    // click line alone.
    EXPECT_EQ(s.Frame(), (Lines{"click Started 1", "click Performed 1", "position Performed (100,200)"}));
    EXPECT_EQ(s.player->FindAction("click")->Phase(), InputActionPhase::Performed);
    EXPECT_EQ(s.Frame(), Lines{});  // held still: nothing
    s.script.ReleasePointer({100, 200});
    EXPECT_EQ(s.Frame(), (Lines{"click Canceled 0"}));
    EXPECT_EQ(s.player->FindAction("click")->Phase(), InputActionPhase::Waiting);

    // A tap that comes down and lifts within one frame still is a press and a release.
    s.script.PressPointer({100, 200});
    s.script.ReleasePointer({100, 200});
    // No position line here: the pointer already rested at this point.
    EXPECT_EQ(s.Frame(), (Lines{"click Started 1", "click Performed 1", "click Canceled 0"}));
}

TEST(InputActions, ADragCountsOnlyWhatThePointerMovesWhilePressedAndPerformsOncePerFrame) {
    InputScene s;
    // Placing the pointer in a frame of its own means the press below adds no movement to the
    // drag.
    s.script.MovePointer({100, 100});
    EXPECT_EQ(s.Frame(), (Lines{"position Performed (100,100)"}));
    s.script.PressPointer({100, 100});
    s.script.MovePointer({104, 100});
    s.script.MovePointer({110, 98});  // two moves in one frame are summed
    // The two moves add up to (10,-2), and the drag reports this times -5, giving (-50,10).
    EXPECT_EQ(s.Frame(), (Lines{"click Started 1", "click Performed 1", "position Performed (110,98)",
                                "drag Started (-50,10)", "drag Performed (-50,10)"}));
    s.script.MovePointer({111, 98});
    // Movement of (1,0) times -5 gives a y of negative zero, which prints as -0. The text
    // comparison depends on that sign.
    EXPECT_EQ(s.Frame(), (Lines{"position Performed (111,98)", "drag Performed (-5,-0)"}));
    EXPECT_EQ(s.Frame(), (Lines{"drag Canceled (0,0)"}));  // a frame without movement rests the drag
    s.script.ReleasePointer({120, 98});                    // the move onto the release point is still part of the drag
    // The drag was canceled in the still frame before, so it starts anew: 120 - 111 = 9, times -5,
    // is -45.
    EXPECT_EQ(s.Frame(), (Lines{"click Canceled 0", "position Performed (120,98)", "drag Started (-45,-0)",
                                "drag Performed (-45,-0)"}));
    s.script.MovePointer({130, 98});
    // The pointer still moves, but with the button up nothing counts as drag, so the drag comes to
    // rest.
    EXPECT_EQ(s.Frame(), (Lines{"position Performed (130,98)", "drag Canceled (0,0)"}));
}

TEST(InputActions, AWheelNotchIsAZoomOfOneTwentieth) {
    InputScene s;
    s.script.Scroll(1);
    EXPECT_EQ(s.Frame(), (Lines{"zoom Started 0.05", "zoom Performed 0.05"}));
    EXPECT_EQ(s.Frame(), (Lines{"zoom Canceled 0"}));
    s.script.Scroll(-1);
    s.script.Scroll(-1);
    // Notches within one frame are summed, so two downward ones give -0.1 in a single pair of
    // lines rather than two pairs.
    EXPECT_EQ(s.Frame(), (Lines{"zoom Started -0.1", "zoom Performed -0.1"}));
}

TEST(InputActions, TheFirstFingerDrivesThePointerAndEachFingerItsTouchAction) {
    InputScene s;
    // 7 and 9 are finger ids. The actions and GetTouch go by slot instead, in which finger 7 is
    // touch 0 and finger 9 is touch 1.
    s.script.TouchDown(7, {50, 60});
    EXPECT_EQ(s.Frame(), (Lines{"click Started 1", "click Performed 1", "position Performed (50,60)",
                                "TouchZero Started phase 1 at (50,60) moved (0,0)",
                                "TouchZero Performed phase 1 at (50,60) moved (0,0)"}));
    EXPECT_EQ(s.System().GetTouch(0).touchId, 7);

    // A second finger is touch 1 and never moves the pointer.
    s.script.TouchDown(9, {250, 60});
    s.script.TouchMove(9, {240, 70});
    // Down and move fall in the same frame: the touch still reports phase 1, its first, but
    // already carries the later position and the movement. The pinch starts at 0 because the first
    // finger did not move.
    EXPECT_EQ(s.Frame(),
              (Lines{"TouchOne Started phase 1 at (240,70) moved (-10,10)",
                     "TouchOne Performed phase 1 at (240,70) moved (-10,10)", "pinch Started 0", "pinch Performed 0"}));
    EXPECT_EQ(s.Frame(), Lines{});  // both held still
    EXPECT_EQ(s.System().GetTouch(1).phase, TouchPhase::Stationary);

    // The first finger lifts: the pointer is released; the second stays touch 1 and does not
    // take over the pointer.
    s.script.TouchUp(7, {50, 60});
    s.script.TouchMove(9, {230, 70});
    // The pinch needs both touches, so lifting one cancels it even though the other finger moves
    // in this very frame.
    EXPECT_EQ(s.Frame(), (Lines{"click Canceled 0", "TouchZero Canceled phase 4 at (50,60) moved (0,0)",
                                "TouchOne Performed phase 2 at (230,70) moved (-10,0)", "pinch Canceled 0"}));
    EXPECT_EQ(s.System().PointerPosition(), (Vec2{50, 60}));
    EXPECT_TRUE(s.System().GetTouch(0).phase == TouchPhase::Ended);  // readable in the frame it ended
    s.script.TouchUp(9, {230, 70});
    EXPECT_EQ(s.Frame(), (Lines{"TouchOne Canceled phase 4 at (230,70) moved (0,0)"}));
    // A lifted touch stays listed for the frame in which it ended, so one more frame is needed
    // before the count reaches 0.
    s.Frame();
    EXPECT_EQ(s.System().ActiveTouchCount(), 0);
}

// GetTouch throws for an absent or negative index, while TryGetTouch just returns false. An action
// read as the wrong type throws too, but one of the right type can be read before any touch
// exists, and an unknown action name gives a null pointer.
TEST(InputActions, ReadingAMissingTouchOrAValueOfAnotherTypeFails) {
    InputScene s;
    EXPECT_THROW(s.System().GetTouch(0), InputError);
    EXPECT_THROW(s.System().GetTouch(-1), InputError);
    TouchState t;
    EXPECT_FALSE(s.System().TryGetTouch(1, t));
    EXPECT_THROW(s.player->FindAction("drag")->ReadValue<float>(), InputError);
    EXPECT_THROW(s.player->FindAction("zoom")->ReadValue<TouchState>(), InputError);
    EXPECT_NO_THROW(s.player->FindAction("TouchOne")->ReadValue<TouchState>());
    EXPECT_EQ(s.player->FindAction("no such action"), nullptr);

    s.script.TouchDown(1, {10, 10});
    s.Frame();
    s.script.TouchUp(1, {10, 10});
    s.Frame();
    s.Frame();  // a frame after it lifted the touch is gone
    EXPECT_THROW(s.System().GetTouch(0), InputError);
}

TEST(InputActions, PinchIsHowMuchCloserBothMovingFingersCameInAFrame) {
    struct Case {
        const char* what;
        // The first pair is where the fingers come down, and the second is where they are one
        // frame later.
        Vec2 a0, b0, a1, b1;
        float negative, positive;
        float expected;
    };
    // A pinch is the old distance minus the new one, times a factor chosen by its sign. Closing
    // from 200 to 180 gives 20 * 0.5 = 10; spreading from 200 to 220 gives -20 * 3 = -60. In the
    // last case the distance shrinks by 50, yet the result is 0 because one finger stayed still.
    const Case cases[] = {
        {"fingers close by 40", {100, 100}, {300, 100}, {120, 100}, {280, 100}, 1, 1, 40},
        {"fingers spread by 10", {100, 100}, {300, 100}, {95, 100}, {305, 100}, 1, 1, -10},
        {"closing is scaled by the positive factor", {100, 100}, {300, 100}, {110, 100}, {290, 100}, 3, 0.5f, 10},
        {"spreading is scaled by the negative factor", {100, 100}, {300, 100}, {90, 100}, {310, 100}, 3, 0.5f, -60},
        {"one finger held still gives nothing", {100, 100}, {300, 100}, {100, 100}, {250, 100}, 1, 1, 0},
    };
    for (const Case& c : cases) {
        InputScene s;
        s.script.TouchDown(1, c.a0);
        s.script.TouchDown(2, c.b0);
        // The touches come down in a frame of their own, so the next one holds only the movement
        // between the two pairs of positions.
        s.Frame();
        s.script.TouchMove(1, c.a1);
        s.script.TouchMove(2, c.b1);
        s.Frame();
        PinchComposite pinch;
        pinch.NegativeValue = c.negative;
        pinch.PositiveValue = c.positive;
        EXPECT_FLOAT_EQ(pinch.ReadValue(s.System()), c.expected) << c.what;
        // The magnitude is 1 in every case, including the one whose value is 0, so it does not
        // follow the size of the pinch.
        EXPECT_FLOAT_EQ(pinch.EvaluateMagnitude(), 1) << c.what;
    }

    // Bound to an action: performed in every frame a finger moved while both are down.
    InputScene s;
    // Only the last line of each frame is compared, because the pinch is reported after the click,
    // position and touch lines.
    s.script.TouchDown(1, {100, 100});
    s.script.TouchDown(2, {300, 100});
    EXPECT_EQ(s.Frame().back(), "pinch Performed 0");
    s.script.TouchMove(1, {120, 100});
    s.script.TouchMove(2, {280, 100});
    EXPECT_EQ(s.Frame().back(), "pinch Performed 40");
    s.script.TouchUp(2, {280, 100});
    EXPECT_EQ(s.Frame().back(), "pinch Canceled 0");
}

// Frames without events are not read again once an action has read one, so the cases where
// the same still input must still give something: re-enabled while held, and frames the
// action missed while the input changed.
TEST(InputActions, AStillFrameGivesWhatTheHeldInputGivesOnceEvenAfterAReEnableOrMissedFrames) {
    // The system and the action are set up by hand here, since the test must be able to begin a
    // frame without updating the action.
    InputSystem input;
    ScriptedInputSource script{input};
    InputAction hold({"hold", InputActionType::Value, InputValueType::Axis, {Bind("<Pointer>/press")}});
    Lines journal;
    // All three events write to one journal, so it also records the order of the phases.
    for (auto* event : {&hold.Started(), &hold.Performed(), &hold.Canceled()})
        event->Subscribe([&](const InputActionContext& c) { journal.push_back(Describe(c)); });
    uint64_t frame = 0;
    // With update false the frame passes for the input system but the action never sees it. The
    // journal is cleared first and returned as a copy, so each result holds that step's lines
    // only.
    const auto step = [&](bool update) {
        journal.clear();
        input.BeginFrame(++frame);
        if (update) hold.Update(input);
        return journal;
    };

    script.PressPointer({5, 5});
    EXPECT_EQ(step(true), (Lines{"hold Started 1", "hold Performed 1"}));
    EXPECT_EQ(step(true), Lines{});
    EXPECT_EQ(step(true), Lines{});
    EXPECT_TRUE(input.Still());
    // Re-enabling must make the action forget what it last read. Otherwise the still input would
    // be skipped and the held press would never start it again. Lines written by Disable itself
    // are cleared by the next step.
    hold.Disable();
    hold.Enable();
    EXPECT_EQ(step(true), (Lines{"hold Started 1", "hold Performed 1"}));  // still held
    EXPECT_EQ(step(true), Lines{});

    script.ReleasePointer({5, 5});
    // The first skipped frame takes in the release and the second has no events, so by the third
    // the input is still. The action last read the pressed state, so stillness alone must not let
    // it skip the read.
    step(false);
    step(false);
    EXPECT_EQ(step(true), (Lines{"hold Canceled 0"}));  // still again, but not the input it last read
    EXPECT_TRUE(input.Still());
    EXPECT_EQ(step(true), Lines{});
}

TEST(InputActions, EventsBeyondTheQueueLimitAreDroppedWithOneWarning) {
    InputScene s;
    Engine::Core::LogCapture log;
    for (size_t i = 0; i < InputSystem::MaxQueuedEvents + 10; ++i) s.script.MovePointer({1, static_cast<float>(i)});
    EXPECT_EQ(s.System().QueuedEvents(), InputSystem::MaxQueuedEvents);
    EXPECT_EQ(log.Count("Input events are piling up unread"), 1);
    s.Frame();
    EXPECT_EQ(s.System().QueuedEvents(), 0u);
    // The newest events are the ones dropped: the last to get in has index MaxQueuedEvents - 1,
    // and the ten after it leave no trace in the position.
    EXPECT_EQ(s.System().PointerPosition(), (Vec2{1, static_cast<float>(InputSystem::MaxQueuedEvents - 1)}));
}

TEST(InputActionAssets, BrokenBindingsAreRefusedAtLoadNamingTheField) {
    // The type has to be registered before loading, because the JSON below names it in its "type"
    // field.
    Engine::Assets::TypeRegistry::Instance().RegisterAsset<InputActionAsset>("InputActionAsset");
    struct Case {
        const char* actions;
        // The path must lead to the faulty entry itself. For two actions of the same name that is
        // the second one, actions[1].name.
        const char* field;
        // Matched as a part of the message, so a case may give just its telling words, as the last
        // one does.
        const char* message;
    };
    const Case cases[] = {
        {R"([{"name": "a", "type": "Value", "valueType": "Axis", "bindings": [{"path": "<Mouse>/left"}]}])",
         "actions[0].bindings[0]", "unknown control \"<Mouse>/left\""},
        {R"([{"name": "a", "type": "Value", "valueType": "Vector2", "bindings": [{"path": "<Pointer>/scroll"}]}])",
         "actions[0].bindings[0]", "this control cannot give the action's value type"},
        {R"([{"name": "a", "type": "Button", "valueType": "Axis", "bindings": []}])", "actions[0].valueType",
         "a Button action has the value type Button"},
        {R"([{"name": "a", "type": "Value", "valueType": "Axis", "bindings": []},
             {"name": "a", "type": "Value", "valueType": "Axis", "bindings": []}])",
         "actions[1].name", "two actions are named \"a\""},
        {R"([{"name": "a", "type": "Value", "valueType": "Axis",
              "bindings": [{"composite": "Pinch", "firstTouch": 1, "secondTouch": 1}]}])",
         "actions[0].bindings[0]", "a pinch needs two different touches"},
        {R"([{"name": "a", "type": "Value", "valueType": "Axis",
              "bindings": [{"path": "<Pointer>/scroll", "processors": [{"name": "clamp"}]}]}])",
         "actions[0].bindings[0]", "unknown processor \"clamp\""},
        {R"([{"name": "a", "type": "Value", "valueType": "Vector2",
              "bindings": [{"path": "<Pointer>/position", "whilePressed": true}]}])",
         "actions[0].bindings[0]", "only \"<Pointer>/delta\" can count while pressed"},
        {R"([{"name": "a", "type": "Value", "valueType": "Touch", "bindings": [{"path": "<Touchscreen>/touch12"}]}])",
         "actions[0].bindings[0]", "unknown control"},
    };
    for (const Case& c : cases) {
        // A new database for each case keeps a refused asset from affecting the next one, as all
        // of them use the same file and object name.
        Engine::Assets::AssetDatabase db;
        const std::string text =
            std::string(R"({"type": "InputActionAsset", "name": "Broken", "actions": )") + c.actions + "}";
        // The error may come from LoadText or from Resolve, so both are inside the try.
        // ADD_FAILURE is reached only if neither threw, and it lets the remaining cases run.
        try {
            db.LoadText(text, "Input/Broken.json");
            db.Resolve();
            ADD_FAILURE() << "accepted: " << c.actions;
        } catch (const Engine::Assets::LoadError& e) {
            EXPECT_EQ(e.File(), "Input/Broken.json");
            EXPECT_EQ(e.ObjectName(), "Broken");
            EXPECT_EQ(e.Field(), c.field) << c.actions;
            EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
        }
    }
}
