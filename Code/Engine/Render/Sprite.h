#pragma once
// A picture: an art file (SVG rendered at load, or PNG) named by its path below Data.
// Pictures are shared by path; the pixels are loaded by the render backend when first drawn.
#include <memory>
#include <string>

#include "Engine/Assets/Fields.h"

namespace Engine::Render {

class Sprite {
public:
    explicit Sprite(std::string path) : path(std::move(path)) {}
    const std::string& Path() const { return path; }

private:
    std::string path;
};

class SpriteLibrary {
public:
    // The one picture of that path (made on first use).
    static Sprite* Get(const std::string& path);
};

}  // namespace Engine::Render

template <>
struct Engine::Assets::Codec<Engine::Render::Sprite*> {
    static void Read(const Json& j, Engine::Render::Sprite*& out, ReadContext& ctx, const std::string& f) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) ctx.Fail(f, "expected the path of a picture");
        const std::string p = j.get<std::string>();
        out = p.empty() ? nullptr : Engine::Render::SpriteLibrary::Get(p);
    }
};
