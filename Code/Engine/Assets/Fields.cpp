/*
 * Implements the longer codecs and the lookups behind text references. A Read either fills its
 * value or throws LoadError through ReadContext::Fail. References are looked up later, when the
 * queued fixups run: ResolveRef calls the lookups here, which search the context's asset database,
 * definition root or scene. The asset and object lookups throw when nothing matches, so their
 * callers need no null test. ParseJson stands apart: it turns raw text into a Json tree and
 * reports its failures as LoadError too.
 */
#include "Engine/Assets/Fields.h"

#include <charconv>

#include "Engine/Assets/AssetDatabase.h"

namespace Engine::Assets {

void Codec<Core::Color>::Read(const Json& j, Core::Color& v, ReadContext& c, const std::string& f) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') c.Fail(f, "expected a colour like #RRGGBB or #RRGGBBAA");
        uint8_t parts[4] = {0, 0, 0, 255};
        // Takes two hex digits per step after the '#'. "#FF8000" runs with i = 0, 2, 4 and gives
        // 255, 128, 0, while parts[3] stays 255, so a colour without alpha is opaque.
        for (size_t i = 0; i + 1 < s.size(); i += 2) {
            unsigned value = 0;
            auto [p, ec] = std::from_chars(s.data() + 1 + i, s.data() + 3 + i, value, 16);
            // The end pointer is checked as well, because from_chars stops quietly at the first
            // bad digit: "1G" would otherwise read as 1.
            if (ec != std::errc() || p != s.data() + 3 + i) c.Fail(f, "expected a colour like #RRGGBB or #RRGGBBAA");
            parts[i / 2] = static_cast<uint8_t>(value);
        }
        v = {parts[0] / 255.0f, parts[1] / 255.0f, parts[2] / 255.0f, parts[3] / 255.0f};
        return;
    }
    // Alpha starts at 1 and not at v.a, so three numbers always mean an opaque colour. The other
    // channels start from v for the object form, which may name only some of them.
    float t[4] = {v.r, v.g, v.b, 1};
    Detail::ReadFloats(j, t, 3, 4, "rgba", c, f);
    v = {t[0], t[1], t[2], t[3]};
}

void Codec<Core::Decimal>::Read(const Json& j, Core::Decimal& v, ReadContext& c, const std::string& f) {
    if (j.is_string()) {
        auto d = Core::Decimal::Parse(j.get<std::string>());
        if (!d) c.Fail(f, "expected a decimal number");
        v = *d;
        return;
    }
    if (j.is_number_integer()) {
        int64_t i = 0;
        // Goes through the int64_t codec for its range check: an unsigned number above the int64_t
        // maximum fails instead of wrapping.
        Codec<int64_t>::Read(j, i, c, f);
        v = Core::Decimal(i);
        return;
    }
    if (j.is_number_float()) {
        // The text of the number, not its binary value, so 4.99 stays 4.99.
        auto d = Core::Decimal::Parse(j.dump());
        if (!d) d = Core::Decimal::FromDouble(j.get<double>());
        v = *d;
        return;
    }
    c.Fail(f, "expected a decimal number");
}

void Codec<Core::Matrix4x4>::Read(const Json& j, Core::Matrix4x4& v, ReadContext& c, const std::string& f) {
    // Four columns of four numbers.
    if (!j.is_array() || j.size() != 4) c.Fail(f, "expected four columns of four numbers");
    for (size_t col = 0; col < 4; ++col) {
        const Json& column = j[col];
        if (!column.is_array() || column.size() != 4) c.Fail(f, "expected four columns of four numbers");
        for (size_t row = 0; row < 4; ++row) {
            if (!column[row].is_number()) c.Fail(f, "expected numbers");
            // The outer index is the column: the number at j[3][0] lands in m[3][0].
            v.m[col][row] = column[row].get<float>();
        }
    }
}

DataAsset* FindAssetForRef(const std::string& ref, const ReadContext& ctx, const std::string& field) {
    std::string_view name = ref;
    // The prefix is optional here, so "asset:Lamp" and "Lamp" find the same asset.
    if (name.rfind("asset:", 0) == 0) name.remove_prefix(6);
    if (!ctx.assets) ctx.Fail(field, "no assets are loaded to find '" + ref + "'");
    DataAsset* a = ctx.assets->Find(name);
    if (!a) ctx.Fail(field, "no asset named '" + std::string(name) + "'");
    return a;
}

Core::SceneObject* FindObjectForRef(std::string_view path, const ReadContext& ctx, const std::string& field) {
    Core::SceneObject* found = nullptr;
    if (path == ".") {
        // A null root leaves found null, so "." then fails below like any path that matches
        // nothing.
        found = ctx.root;
    } else if (path.rfind("./", 0) == 0) {
        // In a scene file the definition's root is the scene itself.
        if (ctx.root)
            found = ctx.root->Find(path.substr(2));
        else if (ctx.scene)
            found = ctx.scene->Find(path.substr(2));
    } else if (ctx.scene) {
        found = ctx.scene->Find(path);
    }
    if (!found) ctx.Fail(field, "no object at '" + std::string(path) + "'");
    return found;
}

std::vector<Core::Component*> FindComponentsForRef(const std::string& ref, const ReadContext& ctx,
                                                   const std::string& field) {
    // Without a '#', hash is npos and substr(0, hash) keeps the whole text as the path.
    const size_t hash = ref.find('#');
    Core::SceneObject* obj = FindObjectForRef(std::string_view(ref).substr(0, hash), ctx, field);
    std::vector<Core::Component*> out;
    if (hash == std::string::npos) {
        for (const auto& c : obj->Components()) out.push_back(c.get());
        return out;
    }
    std::string type = ref.substr(hash + 1);
    int index = 0;
    // "Door#Lamp[1]" gives type "Lamp[1]" with open = 4 and close = 6, so index becomes 1 and type
    // is cut to "Lamp". Without brackets index stays 0, the first match.
    if (const size_t open = type.find('['); open != std::string::npos) {
        const size_t close = type.find(']', open);
        if (close == std::string::npos || close != type.size() - 1) ctx.Fail(field, "bad reference '" + ref + "'");
        auto [p, ec] = std::from_chars(type.data() + open + 1, type.data() + close, index);
        if (ec != std::errc() || p != type.data() + close || index < 0) ctx.Fail(field, "bad reference '" + ref + "'");
        type.resize(open);
    }
    // seen counts only components whose type name matches, since && skips the increment for the
    // others. At most one component is therefore added.
    int seen = 0;
    for (const auto& c : obj->Components())
        if (c->ComponentTypeName() == type && seen++ == index) out.push_back(c.get());
    if (out.empty()) ctx.Fail(field, "'" + std::string(ref.substr(0, hash)) + "' has no component " + type);
    return out;
}

Json ParseJson(std::string_view text, const std::string& file) {
    // A nesting limit keeps hostile files from exhausting the stack of later recursive walks.
    constexpr int MaxDepth = 96;
    try {
        return Json::parse(text.begin(), text.end(), [&](int depth, Json::parse_event_t, Json&) {
            // LoadError is not a Json::exception, so it passes the catch below with its own
            // message.
            if (depth > MaxDepth) throw LoadError(file, "", "", "nesting deeper than " + std::to_string(MaxDepth));
            return true;
        });
    } catch (const Json::exception& e) {
        // Syntax errors, and numbers too large to hold (nlohmann reports those apart).
        throw LoadError(file, "", "", std::string("not valid JSON: ") + e.what());
    }
}

}  // namespace Engine::Assets
