// The generated sound files: one for every sound the game names, all in the small format.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// The path is relative to the Audio folder and has no extension; the test adds both. The length is
// an upper limit, not the expected value.
struct Sound {
    const char* path;
    double maxSeconds;
};

const Sound Sounds[] = {
    {"UI/Click", 1},           {"UI/Toggle", 1},         {"UI/Upgrade", 1},     {"UI/MajorUpgrade", 2},
    {"UI/SpendDogBiscuit", 1}, {"UI/BoosterUnlock", 2},  {"UI/Reward", 1},      {"UI/Reward2", 1},
    {"UI/DoggyBankBreak", 2},  {"UI/TeacherUnlock", 2},  {"UI/BubblePop", 1},   {"Effects/Tuition", 1},
    {"Effects/StepOnPoop", 1}, {"Effects/CleanPoop", 1}, {"Music/Default", 30},
};

}  // namespace

TEST(SoundData, EverySoundIsAShortAudibleMonoClip) {
    for (const Sound& s : Sounds) {
        const std::string file = std::string(ACADEMY_SOURCE_DATA) + "/Audio/" + s.path + ".wav";
        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 bytes = 0;
        // A file that fails to load ends the whole test, so the sounds listed after it are not
        // checked.
        ASSERT_NE(SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes), nullptr) << file << ": " << SDL_GetError();
        EXPECT_EQ(spec.freq, 22050) << file;
        EXPECT_EQ(spec.channels, 1) << file;
        EXPECT_EQ(spec.format, AUDIO_S16LSB) << file;
        // A mono 16-bit sample takes two bytes, so 44100 bytes at 22050 Hz are one second.
        const double seconds = bytes / 2.0 / spec.freq;
        EXPECT_GT(seconds, 0.01) << file;
        EXPECT_LE(seconds, s.maxSeconds) << file;
        int peak = 0;
        // Joins each pair of bytes, low byte first. The cast to 16 bits brings back the sign: 0x00
        // and 0xE0 make 57344, which becomes -8192 with a peak of 8192. Widening to int lets the
        // absolute value of -32768 fit.
        for (Uint32 i = 0; i + 1 < bytes; i += 2)
            peak = std::max(peak, std::abs(static_cast<int>(static_cast<int16_t>(buffer[i] | (buffer[i + 1] << 8)))));
        EXPECT_GT(peak, 8000) << file;
        SDL_FreeWAV(buffer);
    }
}
