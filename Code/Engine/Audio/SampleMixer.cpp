/*
 * Turns voices into output in two steps: MixInto adds one voice to a shared float buffer, which
 * the caller must zero before the first voice, and ToInt16 clips the finished sum. A voice's
 * position is kept between calls, so the next buffer goes on where the last one stopped.
 */
#include "Engine/Audio/SampleMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine::Audio {

size_t SampleMixer::MixInto(Voice& v, float* out, size_t frames) {
    if (!v.playing || !v.samples || v.frames == 0) {
        v.playing = false;
        return 0;
    }
    const double step = v.pitch > 0 ? v.pitch : 0.0;
    const double last = static_cast<double>(v.frames);
    const int ch = v.channels;
    const float scale = v.gain / 32768.0f;
    size_t written = 0;
    while (written < frames) {
        if (v.position >= last) {
            if (!v.loop) {
                v.playing = false;
                break;
            }
            // Keeping the overshoot avoids a jump in the loop: with 100 frames, position 100.5
            // becomes 0.5.
            v.position = std::fmod(v.position, last);
        }
        const size_t i0 = static_cast<size_t>(v.position);
        // Position 2.25 gives frame 2 a weight of 0.75 and frame 3 one of 0.25.
        const float frac = static_cast<float>(v.position - static_cast<double>(i0));
        // The frame after the last one is the first again when looping, silence otherwise.
        const size_t i1 = i0 + 1 < v.frames ? i0 + 1 : (v.loop ? 0 : i0);
        const int16_t* a = v.samples + i0 * ch;
        const int16_t* b = v.samples + i1 * ch;
        float* o = out + written * ch;
        for (int c = 0; c < ch; ++c) o[c] += (a[c] + (b[c] - a[c]) * frac) * scale;
        v.position += step;
        ++written;
        if (step == 0) break;  // a stalled voice would never end
    }
    return written;
}

void SampleMixer::ToInt16(const float* in, int16_t* out, size_t samples) {
    for (size_t i = 0; i < samples; ++i) {
        // Full scale 1.0 would be 32768, one more than 16 bits can hold.
        const float s = std::clamp(in[i] * 32768.0f, -32768.0f, 32767.0f);
        out[i] = static_cast<int16_t>(std::lrint(s));
    }
}

}  // namespace Engine::Audio
