#pragma once
// The frame log of `academy --frame-log`: every 10 s of wall-clock time one log line with the
// frames per second over that span and the median and 99th percentile of a frame's busy part
// (the step and the draw, without the pacing wait). Times are handed in, so tests drive it.
// Frames are kept in a buffer reused from span to span: a steady frame allocates nothing.
#include <cstddef>
#include <vector>

namespace Engine::Render {

class FrameLog {
public:
    static constexpr double Span = 10.0;

    struct Summary {
        double framesPerSecond = 0;
        double medianMs = 0;
        double percentile99Ms = 0;
        size_t frames = 0;
    };

    // A frame that ended at `now` (seconds, any steady origin) and was busy for `busySeconds`.
    // Logs, and returns true, when it closes a span.
    bool AddFrame(double now, double busySeconds);
    // The span closed last.
    const Summary& Last() const { return last; }

private:
    std::vector<double> busy;
    double spanStart = -1;
    Summary last;
};

}  // namespace Engine::Render
