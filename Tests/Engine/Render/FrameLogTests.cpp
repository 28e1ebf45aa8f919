// The frame log: one line per 10 s span with the frames per second and the busy part's median
// and 99th percentile.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Render/FrameLog.h"

using namespace Engine::Core;
using Engine::Render::FrameLog;

TEST(FrameLog, LogsEachTenSecondsTheRateAndTheBusyPartsMedianAndTail) {
    LogCapture log;
    FrameLog frames;
    // 60 frames a second: 98 of every 100 busy 5 ms, two 30 ms (the tail the percentile must see).
    double now = 0;
    EXPECT_FALSE(frames.AddFrame(now, 0.005));  // the first frame only starts the clock
    int closed = 0;
    for (int i = 1; i <= 600; ++i) {
        now = i / 60.0;
        if (frames.AddFrame(now, i % 100 < 2 ? 0.030 : 0.005)) ++closed;
    }
    ASSERT_EQ(closed, 1);
    EXPECT_EQ(frames.Last().frames, 600u);
    EXPECT_NEAR(frames.Last().framesPerSecond, 60.0, 1e-9);
    EXPECT_NEAR(frames.Last().medianMs, 5.0, 1e-9);
    EXPECT_NEAR(frames.Last().percentile99Ms, 30.0, 1e-9);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Frame log: 60.0 frames per second, busy part median 5.00 ms, "
                                             "99th percentile 30.00 ms (600 frames)"))
        << log.Dump();

    // The next span starts afresh: a slow one, 20 frames a second at 40 ms.
    for (int i = 1; i <= 200; ++i) frames.AddFrame(now + i / 20.0, 0.040);
    EXPECT_EQ(frames.Last().frames, 200u);
    EXPECT_NEAR(frames.Last().framesPerSecond, 20.0, 1e-9);
    EXPECT_NEAR(frames.Last().medianMs, 40.0, 1e-9);
    EXPECT_EQ(log.Count("Frame log:"), 2);
}
