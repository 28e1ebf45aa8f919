/*
 * Pins down how an event calls its handlers: in the order they subscribed, from the list as it
 * stood when the raise began. A plain raise stops at the first exception, while a guarded one logs
 * ordinary errors and reaches every handler. Tokens remove one subscription each, and a connection
 * removes its own when it goes out of scope.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"

using namespace Engine::Core;

TEST(Event, SnapshotSemantics) {
    Event<int> e;
    std::vector<std::string> calls;
    // Captured by reference, because the first handler needs a token that exists only after the
    // second subscription.
    EventToken second = 0;
    e.Subscribe([&](int v) {
        calls.push_back("a" + std::to_string(v));
        // Changes during a raise take effect at the next raise.
        e.Unsubscribe(second);
        e.Subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    second = e.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
    calls.clear();
    // The first handler subscribes another "late" handler here too, but that one would be called
    // only by a third raise.
    e.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "late2"}));
}

TEST(Event, SubscribingTwiceCallsTwiceAndUnsubscribeRemovesExactlyOne) {
    Event<> e;
    int n = 0;
    auto h = [&] { ++n; };
    auto t1 = e.Subscribe(h);
    e.Subscribe(h);
    e.Raise();
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(e.Unsubscribe(t1));
    EXPECT_FALSE(e.Unsubscribe(t1));
    e.Raise();
    EXPECT_EQ(n, 3);
}

TEST(Event, ThrowingHandlerStopsRaiseButGuardedRaiseGoesOn) {
    Event<> e;
    int later = 0;
    e.Subscribe([] { throw std::runtime_error("handler broke"); });
    e.Subscribe([&] { ++later; });
    EXPECT_THROW(e.Raise(), std::runtime_error);
    EXPECT_EQ(later, 0);
    LogCapture log;
    e.RaiseGuarded();
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "handler broke"));
}

TEST(Event, ConnectionUnsubscribesAndSurvivesTheEvent) {
    int n = 0;
    Connection kept;
    {
        Event<> e;
        {
            // The connection ends with this inner block, so the next raise leaves the count at 1.
            Connection c = e.Connect([&] { ++n; });
            e.Raise();
        }
        e.Raise();
        EXPECT_EQ(n, 1);
        kept = e.Connect([&] { ++n; });
        EXPECT_TRUE(kept.Connected());
    }
    EXPECT_FALSE(kept.Connected());
    kept.Disconnect();  // the event is gone: nothing happens
}

TEST(Event, GuardedRaiseStillDeliversToAllThenRethrowsAFatalError) {
    Event<> e;
    int later = 0;
    e.Subscribe([] { throw FatalError("needs IBank"); });
    e.Subscribe([&] { ++later; });
    EXPECT_THROW(e.RaiseGuarded(), FatalError);
    EXPECT_EQ(later, 1);
}
