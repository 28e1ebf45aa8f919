// Sequences: where items sit on the timeline, start values read on arrival, callbacks and their
// order, completing at once, and looping sequences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine::Core;
using namespace Engine::Tween;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    // Declared before the manager reference, so that the application exists by the time Current()
    // is asked for its manager.
    Application app;
    TweenManager& manager = TweenManager::Current();
    float a = 0, b = 0;
    std::vector<std::string> events;

    // The variable is captured by reference and must outlive the tween. Linear replaces the
    // default ease so that expected values are plain proportions of the elapsed time.
    Tween Lin(float& v, float end, float seconds) {
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, seconds).SetEase(Ease::Linear);
    }
    // Game time and real time advance by the same amount; a test that needs them to differ calls
    // the manager directly.
    void Advance(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) manager.Update(seconds, seconds);
    }
    std::function<void()> Note(std::string s) {
        return [this, s] { events.push_back(s); };
    }
};

}  // namespace

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceItemsOnTheTimeline) {
    // a: 0→1 over [0, 1]; b joins it: 0→2 over [0, 0.5]; a pause to 1.5; a: back to 0 over [1.5, 2];
    // b inserted at 1.75: to 4 over [1.75, 2.25].
    Sequence s = Tweens::NewSequence();
    // A joined item shares the start of the item appended before it. As b is the shorter of the
    // two, the interval still counts from a's end at 1.
    s.Append(Lin(a, 1, 1))
        .Join(Lin(b, 2, 0.5f))
        .AppendInterval(0.5f)
        .Append(Lin(a, 0, 0.5f))
        .Insert(1.75f, Lin(b, 4, 0.5f));
    // The inserted tween ends at 1.75 + 0.5, later than the last appended one at 2, so it sets the
    // length.
    EXPECT_FLOAT_EQ(s.Duration(), 2.25f);
    struct Sample {
        float step, a, b;
    };
    // The first number is the step since the previous sample, not a time: the samples fall at
    // 0.25, 0.75, 1.25, 1.5, 1.75, 2 and 2.25. At 2, b is half way from 2 to 4 while a has just
    // returned to 0.
    const Sample samples[] = {{0.25f, 0.25f, 1.0f}, {0.5f, 0.75f, 2.0f}, {0.5f, 1.0f, 2.0f}, {0.25f, 1.0f, 2.0f},
                              {0.25f, 0.5f, 2.0f},  {0.25f, 0.0f, 3.0f}, {0.25f, 0.0f, 4.0f}};
    float at = 0;
    for (const Sample& x : samples) {
        Advance(x.step);
        at += x.step;
        EXPECT_NEAR(a, x.a, 1e-4f) << "at " << at;
        EXPECT_NEAR(b, x.b, 1e-4f) << "at " << at;
    }
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedTweensReadTheirStartWhenReached) {
    a = 1;
    Sequence s = Tweens::NewSequence();
    s.Append(Lin(a, 0.5f, 0.2f)).Append(Lin(a, 1.0f, 0.2f));
    Advance(0.3f);
    EXPECT_NEAR(a, 0.75f, 1e-4f);  // halfway from 0.5, not from the 1 it had when the sequence was made
    Advance(0.1f);
    EXPECT_FLOAT_EQ(a, 1.0f);
}

TEST_F(SequenceTest, CallbacksAndNestedStartsFireInTimelineOrder) {
    Sequence s = Tweens::NewSequence();
    s.OnStart(Note("seq start")).OnComplete(Note("seq complete"));
    s.AppendCallback(Note("cb 0"));
    s.Append(Lin(a, 1, 0.5f).OnStart(Note("a start")).OnComplete(Note("a complete")));
    // Added after the tween but due in its middle, so it shows that time decides the firing order
    // and not the order of the calls.
    s.InsertCallback(0.25f, Note("cb 0.25"));
    s.AppendCallback(Note("cb end"));
    Advance(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"seq start", "cb 0", "a start"}));
    Advance(0.2f);
    EXPECT_EQ(events.back(), "cb 0.25");
    // This step crosses 0.5, where three things fall due together. The tween's completion comes
    // first, then the callback appended behind it, and the sequence's own completion last.
    Advance(0.3f);
    EXPECT_EQ(events, (std::vector<std::string>{"seq start", "cb 0", "a start", "cb 0.25", "a complete", "cb end",
                                                "seq complete"}));
}

TEST_F(SequenceTest, CompleteRunsEveryRemainingStepAndCallbackAtOnce) {
    Sequence s = Tweens::NewSequence();
    s.Append(Lin(a, 1, 1)).AppendCallback(Note("card 1")).Append(Lin(b, 5, 1)).AppendCallback(Note("card 2"));
    s.OnComplete(Note("done"));
    Advance(0.5f);
    // Called with a half way and b not yet begun: both must still reach their ends, and the
    // callbacks between them fire in timeline order.
    s.Complete();
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 5);
    EXPECT_EQ(events, (std::vector<std::string>{"card 1", "card 2", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoSequencesPlayBackwardsWithoutCallbacksAndRestartReplaysThem) {
    Sequence yoyo = Tweens::NewSequence();
    // One pass lasts 1.5 s with a moving only in its last second. At 2.0 the playhead has come
    // back to 1.0, where a is 0.5 again. The callback at the far end fires on the way forward and
    // is not repeated on the way back.
    yoyo.AppendInterval(0.5f).Append(Lin(a, 1, 1)).AppendCallback(Note("yoyo end")).SetLoops(-1, LoopType::Yoyo);
    Advance(1.0f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    Advance(1.0f);  // 2.0: 0.5 s into the backward pass
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    Advance(1.0f);  // 3.0: in the backward pass's interval, then forward again at 3.0
    EXPECT_NEAR(a, 0.0f, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"yoyo end"}));
    yoyo.Kill();

    Sequence restart = Tweens::NewSequence();
    restart.Append(Lin(b, 1, 0.5f).OnStart(Note("b start"))).SetLoops(3);
    // Six quarter seconds are exact in binary, so each 0.5 s pass ends right on a step and the
    // third ends with the last. The nested tween starts afresh in every pass, hence three start
    // events.
    Advance(0.25f, 6);  // 1.5 s: three passes
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "b start"), 3);
}

TEST_F(SequenceTest, KillingTheSequenceFromItsOwnCallbackStopsItThere) {
    Sequence s = Tweens::NewSequence();
    // The step below runs 0.25 s past this callback. If the kill took effect only after the
    // update, b would already stand at 0.5.
    s.Append(Lin(a, 1, 0.5f)).AppendCallback([&] { s.Kill(); }).Append(Lin(b, 1, 0.5f));
    Advance(0.75f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(SequenceTest, NestedTweensInheritTheSequenceClock) {
    Sequence s = Tweens::NewSequence();
    // SetUpdate is applied to the sequence, not to the tween inside it, which has to follow the
    // sequence's choice of clock.
    s.Append(Lin(a, 1, 1)).SetUpdate(true);
    manager.Update(0.0f, 0.5f);  // game time frozen, real time runs
    EXPECT_NEAR(a, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, DelayedNestedTweensAndDelayedCallsWait) {
    bool called = false;
    Tweens::DelayedCall(0.5f, [&] { called = true; });
    Sequence s = Tweens::NewSequence();
    // The delay is part of the nested tween's time: a waits until 0.25 and is half way through its
    // 0.5 s at 0.5, the moment the separate delayed call is due.
    s.Append(Lin(a, 1, 0.5f).SetDelay(0.25f));
    Advance(0.25f);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FALSE(called);
    Advance(0.25f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_TRUE(called);
}

TEST_F(SequenceTest, AnEmptySequenceCompletesOnItsFirstFrame) {
    bool done = false;
    // The returned handle is dropped at once; the manager alone keeps the sequence going until it
    // completes.
    Tweens::NewSequence().OnComplete([&] { done = true; });
    Advance(1.0f / 60.0f);
    EXPECT_TRUE(done);
    EXPECT_EQ(manager.ActiveCount(), 0);
}
