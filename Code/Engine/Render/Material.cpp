/*
 * Stores named floats in a flat list searched from the front; since setting looks a name up before
 * appending, each name occurs once.
 */
#include "Engine/Render/Material.h"

namespace Engine::Render {

const float* Material::Find(std::string_view name) const {
    for (const auto& [n, v] : floats)
        if (n == name) return &v;
    return nullptr;
}

void Material::SetFloat(std::string_view name, float value) {
    if (const float* v = Find(name)) {
        *const_cast<float*>(v) = value;
        return;
    }
    floats.emplace_back(std::string(name), value);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const float* v = Find(name);
    return v ? *v : fallback;
}

}  // namespace Engine::Render
