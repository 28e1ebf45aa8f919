#pragma once
// Reads how long a sound file plays without decoding it: from a WAV file's format and data
// chunks, or from an Ogg Vorbis file's sample rate and the last page's sample position.
#include <filesystem>

namespace Engine::Audio {

class SoundFileInfo {
public:
    // Seconds, or a negative number when the file is missing or not a WAV or Ogg Vorbis file.
    static double Length(const std::filesystem::path& file);
};

}  // namespace Engine::Audio
