#pragma once
// The named numbers a renderer's drawing reads, one set per renderer (a renderer's own material
// instance): a segmented bar reads "_SegmentCount" and "_RemovedSegments". Setting a value that
// exists allocates nothing; reads never do. In files an object of names and numbers:
//   "material": {"_SegmentCount": 5, "_RemovedSegments": 0}
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Assets/Fields.h"

namespace Engine::Render {

class Material {
public:
    void SetFloat(std::string_view name, float value);
    // The value of that name, or fallback when it was never set.
    float GetFloat(std::string_view name, float fallback = 0) const;
    bool HasFloat(std::string_view name) const { return Find(name) != nullptr; }
    const std::vector<std::pair<std::string, float>>& Floats() const { return floats; }

private:
    const float* Find(std::string_view name) const;

    // Few names per renderer: a list beats a map.
    std::vector<std::pair<std::string, float>> floats;
};

}  // namespace Engine::Render

template <>
struct Engine::Assets::Codec<Engine::Render::Material> {
    static void Read(const Json& j, Engine::Render::Material& out, ReadContext& ctx, const std::string& f) {
        if (!j.is_object()) ctx.Fail(f, "expected an object of names and numbers");
        out = {};
        for (auto it = j.begin(); it != j.end(); ++it) {
            float value = 0;
            ReadValue(*it, value, ctx, f + "." + it.key());
            out.SetFloat(it.key(), value);
        }
    }
};
