#pragma once
// A sound file below Data/Audio, shared by path; the samples are loaded by the audio backend.
#include <memory>
#include <string>

#include "Engine/Assets/Fields.h"

namespace Engine::Audio {

class AudioClip {
public:
    explicit AudioClip(std::string path) : path(std::move(path)) {}
    const std::string& Path() const { return path; }

private:
    std::string path;
};

class AudioClipLibrary {
public:
    static AudioClip* Get(const std::string& path);
};

}  // namespace Engine::Audio

template <>
struct Engine::Assets::Codec<Engine::Audio::AudioClip*> {
    static void Read(const Json& j, Engine::Audio::AudioClip*& out, ReadContext& ctx, const std::string& f) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) ctx.Fail(f, "expected the path of a sound");
        const std::string p = j.get<std::string>();
        out = p.empty() ? nullptr : Engine::Audio::AudioClipLibrary::Get(p);
    }
};
