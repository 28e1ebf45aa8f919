#pragma once
// Names one play of a sound on a voice of the AudioSystem. Once the voice is reused for another
// sound the old handle reads as stopped.
#include <cstdint>

namespace Engine::Audio {

struct AudioVoice {
    int index = -1;
    uint32_t generation = 0;
    bool IsValid() const { return index >= 0; }
    bool operator==(const AudioVoice&) const = default;
};

}  // namespace Engine::Audio
