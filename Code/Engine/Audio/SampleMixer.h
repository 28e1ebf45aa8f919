#pragma once
// Our own mixing step: adds a voice's decoded 16-bit samples into a float buffer, resampled by
// its pitch. The voice reads its source at `pitch` source frames per output frame, with linear
// interpolation between neighbouring frames, so a pitch of 2 sounds an octave higher and ends
// in half the output frames. Source and output have the same channel layout (interleaved).
#include <cstddef>
#include <cstdint>

namespace Engine::Audio {

class SampleMixer {
public:
    struct Voice {
        const int16_t* samples = nullptr;
        size_t frames = 0;  // source frames
        int channels = 1;
        double position = 0;  // in source frames
        float pitch = 1;
        float gain = 1;
        bool loop = false;
        bool playing = false;
    };

    // Adds up to `frames` output frames of the voice into `out`. Returns the frames written;
    // fewer than asked means the voice reached its end and stopped (playing is then false).
    static size_t MixInto(Voice& voice, float* out, size_t frames);
    // Floats in [−1, 1] (as 1/32768 steps) to 16-bit samples, clipping what lies outside.
    static void ToInt16(const float* in, int16_t* out, size_t samples);
};

}  // namespace Engine::Audio
