#include "Engine/Render/FrameLog.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"

namespace Engine::Render {

namespace {

// The nearest-rank percentile (p in 0..1) of values, which it reorders.
double Percentile(std::vector<double>& values, double p) {
    const size_t rank = static_cast<size_t>(std::ceil(p * static_cast<double>(values.size())));
    const size_t i = std::clamp<size_t>(rank, 1, values.size()) - 1;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(i), values.end());
    return values[i];
}

}  // namespace

bool FrameLog::AddFrame(double now, double busySeconds) {
    if (spanStart < 0) {
        // The first frame starts the clock: its own time lies before the span.
        spanStart = now;
        busy.reserve(1024);
        return false;
    }
    busy.push_back(busySeconds * 1000.0);
    const double elapsed = now - spanStart;
    if (elapsed < Span) return false;
    last.frames = busy.size();
    last.framesPerSecond = static_cast<double>(busy.size()) / elapsed;
    last.percentile99Ms = Percentile(busy, 0.99);
    last.medianMs = Percentile(busy, 0.5);
    Core::Log::Info("Frame log: {:.1f} frames per second, busy part median {:.2f} ms, 99th percentile {:.2f} ms "
                    "({} frames)",
                    last.framesPerSecond, last.medianMs, last.percentile99Ms, last.frames);
    busy.clear();
    spanStart = now;
    return true;
}

}  // namespace Engine::Render
