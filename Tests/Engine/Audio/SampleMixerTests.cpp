// Our mixing step: resampling by pitch, looping, gain, and conversion to 16-bit output.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Audio/SampleMixer.h"

using Engine::Audio::SampleMixer;

namespace {

constexpr double Pi = 3.14159265358979323846;

// The amplitude of 16000 is a little under half of the 16-bit range, so the wave never clips.
std::vector<int16_t> Sine(double hz, int rate, int frames) {
    std::vector<int16_t> s(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        s[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(16000 * std::sin(2 * Pi * hz * i / rate)));
    return s;
}

// Counts changes of sign. Zero counts as positive, so a wave that falls to exactly zero crosses
// only at the next negative sample.
int Crossings(const std::vector<float>& s, size_t n) {
    int count = 0;
    for (size_t i = 1; i < n; ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++count;
    return count;
}

// The voice only points at the samples, so the vector passed in must outlive it; a temporary would
// leave the pointer dangling.
SampleMixer::Voice VoiceOf(const std::vector<int16_t>& samples, float pitch, bool loop = false) {
    SampleMixer::Voice v;
    v.samples = samples.data();
    v.frames = samples.size();
    v.pitch = pitch;
    v.loop = loop;
    v.playing = true;
    return v;
}

}  // namespace

TEST(SampleMixer, PitchScalesTheLengthAndTheFrequency) {
    const auto sine = Sine(1000, 22050, 22050);  // one second of 1 kHz
    struct Case {
        float pitch;
        size_t frames;
        int crossings;  // two per cycle
    };
    // The whole clip is played at every pitch, so its 1000 cycles give 2000 crossings each time
    // while the length changes: 22050 / 2 = 11025 frames and 22050 / 0.5 = 44100. The buffer of
    // 50000 has room for the longest, so each voice reaches its end.
    for (const Case& c : {Case{1.0f, 22050, 2000}, Case{2.0f, 11025, 2000}, Case{0.5f, 44100, 2000}}) {
        std::vector<float> out(50000, 0.0f);
        auto v = VoiceOf(sine, c.pitch);
        const size_t written = SampleMixer::MixInto(v, out.data(), out.size());
        EXPECT_EQ(written, c.frames) << c.pitch;
        EXPECT_FALSE(v.playing);
        EXPECT_NEAR(Crossings(out, written), c.crossings, 4) << c.pitch;
    }
}

TEST(SampleMixer, AddsWithGainAndCarriesOnAcrossBuffers) {
    const std::vector<int16_t> ramp = {0, 8192, 16384, 24576};
    auto v = VoiceOf(ramp, 1.0f);
    v.gain = 0.5f;
    std::vector<float> out(3, 0.25f);
    EXPECT_EQ(SampleMixer::MixInto(v, out.data(), 3), 3u);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    // A sample is scaled by 1/32768 and then by the gain: 8192 / 32768 * 0.5 = 0.125, added to the
    // 0.25 already in the buffer.
    EXPECT_FLOAT_EQ(out[1], 0.25f + 0.125f);
    EXPECT_FLOAT_EQ(out[2], 0.25f + 0.25f);
    EXPECT_TRUE(v.playing);
    std::vector<float> rest(3, 0.0f);
    // Only the fourth sample is left, so one frame is written: 24576 / 32768 * 0.5 = 0.375.
    EXPECT_EQ(SampleMixer::MixInto(v, rest.data(), 3), 1u);
    EXPECT_FLOAT_EQ(rest[0], 0.375f);
}

TEST(SampleMixer, LoopingVoicesWrapAroundWithoutEnding) {
    const std::vector<int16_t> square = {16384, 16384, -16384, -16384};
    auto v = VoiceOf(square, 1.0f, true);
    std::vector<float> out(10, 0.0f);
    EXPECT_EQ(SampleMixer::MixInto(v, out.data(), out.size()), 10u);
    EXPECT_TRUE(v.playing);
    // Frames 8 and 9 are samples 0 and 1 of the third pass over the four samples.
    EXPECT_FLOAT_EQ(out[8], 0.5f);
    EXPECT_FLOAT_EQ(out[9], 0.5f);
}

TEST(SampleMixer, OutputClipsInsteadOfWrappingAround) {
    const float in[] = {0.5f, 1.5f, -2.0f, -0.25f};
    int16_t out[4];
    SampleMixer::ToInt16(in, out, 4);
    EXPECT_EQ(out[0], 16384);
    EXPECT_EQ(out[1], 32767);
    EXPECT_EQ(out[2], -32768);
    EXPECT_EQ(out[3], -8192);
}
