/*
 * Reads JSON into typed members, and copies members between objects, by handing different visitors
 * to a type's Fields template. Reading goes from JsonReader through ReadValue to the Codec chosen
 * by the member's type, which recurses for containers and nested records. Pointer members start as
 * null and are queued in ReadContext::fixups. The queue has to run after the referenced objects
 * exist and while the members still stand at the same addresses. Copying runs FieldCollector over
 * the source and FieldAssigner over the target, paired by visiting order, and Remap then redirects
 * pointers into the copied subtree.
 */
#pragma once
// Fields of components, data assets and nested records, declared once and used by every
// visitor: reading from JSON (with defaults, required fields, type checks and unknown-field
// errors), copying for Scene::Instantiate, and redirecting references inside a copied subtree.
//
//   template <class V> void Fields(V& v) {
//       Base::Fields(v);                 // a derived type visits its base first
//       v("speed", speed);               // optional: keeps the member's initial value
//       v.Required("target", target);    // must be present
//   }
//
// References are plain pointers: SceneObject*, Transform*, a component type, a data-asset type,
// or an interface. In files they are texts: "Path/To/Object" (from the scene root),
// "./Child" (from the root of the definition being read), "Path/To/Object#TypeName" for a
// particular component, and "asset:Name" (or just "Name" for a data-asset type) for an asset.
#include <nlohmann/json.hpp>

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Assets/LoadError.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Decimal.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Scene.h"

namespace Engine::Assets {

using Json = nlohmann::json;

// A declaration is enough here, since this header only stores a pointer to it; the lookups in
// Fields.cpp include the full type.
class AssetDatabase;

// Where a value being read comes from, for error messages and for resolving references.
struct ReadContext {
    std::string file;
    std::string object;
    // May be null, in which case a reference to an asset fails with a message when it is resolved.
    const AssetDatabase* assets = nullptr;
    Core::Scene* scene = nullptr;
    Core::SceneObject* root = nullptr;                 // "./" references start here
    std::vector<std::function<void()>>* fixups = nullptr;  // references resolve after everything exists

    // Never returns, and the codecs rely on that: the code after a failed check runs as if the
    // check had passed, without an else or a return.
    [[noreturn]] void Fail(const std::string& field, const std::string& message) const {
        throw LoadError(file, object, field, message);
    }
};

// Names of an enumeration's values, so files may spell them out. Specialise with
// ACADEMY_ENUM_NAMES; without it only the numbers are accepted.
template <class E>
struct EnumNames {
    // The enum codec tests this with if constexpr, so Values is touched only where a
    // specialisation provides it.
    static constexpr bool Defined = false;
};
// Use it at global scope and before the first read of E, because a template may not be specialised
// after it has been instantiated. Each entry is a braced pair of value and text, such as
// {Mode::Fast, "Fast"}.
#define ACADEMY_ENUM_NAMES(E, ...)                                                  \
    template <>                                                                     \
    struct Engine::Assets::EnumNames<E> {                                           \
        static constexpr bool Defined = true;                                       \
        static constexpr std::pair<E, const char*> Values[] = {__VA_ARGS__};        \
    }

// The visitor that only collects field addresses (also the one the concept below tests with).
class FieldCollector {
public:
    // Addresses in visiting order, with their types erased. They are valid only while the visited
    // object stays alive and in place.
    std::vector<const void*> pointers;
    template <class T>
    FieldCollector& operator()(const char*, T& m) {
        // The key is ignored: position alone identifies a field to FieldAssigner, so leaving out
        // or reordering an entry would pair the wrong members.
        pointers.push_back(&m);
        return *this;
    }
    template <class T>
    FieldCollector& Required(const char* k, T& m) {
        return (*this)(k, m);
    }
};

// True for a type whose Fields accepts a FieldCollector. It selects the nested-record codec, and
// decides whether Remap and CopyFields look inside a type.
template <class T>
concept HasFields = requires(T& t, FieldCollector& v) { t.Fields(v); };

// Left undefined, so a member of an unsupported type fails to compile instead of being skipped.
// Enable is the slot where the partial specialisations below put their enable_if conditions.
template <class T, class Enable = void>
struct Codec;  // Read(const Json&, T&, ReadContext&, const std::string& field)

// Deduces T from the member, so visitors and container codecs need not name the codec. The
// recursion through nested values passes here.
template <class T>
void ReadValue(const Json& j, T& out, ReadContext& ctx, const std::string& field) {
    Codec<T>::Read(j, out, ctx, field);
}

// Reads the fields of one JSON object.
class JsonReader {
public:
    // Keeps references to the object and the context, so both must outlive the reader. The failure
    // message uses this->prefix because the parameter of that name has already been moved from.
    JsonReader(const Json& object, ReadContext& ctx, std::string prefix = {}) : obj(object), ctx(ctx), prefix(std::move(prefix)) {
        if (!obj.is_object()) ctx.Fail(this->prefix, "expected an object");
    }

    template <class T>
    JsonReader& operator()(const char* key, T& member) {
        Visit(key, member, false);
        return *this;
    }
    template <class T>
    JsonReader& Required(const char* key, T& member) {
        Visit(key, member, true);
        return *this;
    }
    // Keys that the caller reads itself ("type", "name").
    void Reserve(std::string_view key) { seen.push_back(std::string(key)); }
    // Every key must have been visited or reserved.
    void Finish() const {
        // Call this after Fields and any Reserve calls, since a key not yet seen counts as
        // unknown. It turns a misspelt optional key, such as "sped" for "speed", into an error
        // instead of a silently kept default.
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool known = false;
            for (const auto& s : seen)
                if (s == it.key()) known = true;
            if (!known) ctx.Fail(Path(it.key().c_str()), "unknown field");
        }
    }
    ReadContext& Context() const { return ctx; }
    // Builds the field path shown in errors: prefix "items[2]" and key "price" give
    // "items[2].price".
    std::string Path(const char* key) const { return prefix.empty() ? std::string(key) : prefix + "." + key; }

private:
    template <class T>
    void Visit(const char* key, T& member, bool required) {
        seen.push_back(key);
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) ctx.Fail(Path(key), "required field is missing");
            return;
        }
        // A key that holds null counts as present, so it reaches the codec. Of the codecs here,
        // only those for pointers and std::optional accept null; the others report a wrong type.
        ReadValue(*it, member, ctx, Path(key));
    }

    const Json& obj;
    ReadContext& ctx;
    std::string prefix;
    std::vector<std::string> seen;
};

// ---- Codecs -------------------------------------------------------------------------------

template <>
struct Codec<bool> {
    static void Read(const Json& j, bool& out, ReadContext& ctx, const std::string& f) {
        // Numbers are refused, so 0 and 1 do not stand for false and true.
        if (!j.is_boolean()) ctx.Fail(f, "expected true or false");
        out = j.get<bool>();
    }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& j, T& out, ReadContext& ctx, const std::string& f) {
        // This test comes first because the library's is_number_integer is also true for unsigned
        // numbers. Reading those as uint64_t keeps values above the int64_t maximum intact for the
        // range check. With T = uint8_t, 300 exceeds 255 and fails here, while -1 goes to the next
        // branch and fails there.
        if (j.is_number_unsigned()) {
            const uint64_t v = j.get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) ctx.Fail(f, "number out of range");
            out = static_cast<T>(v);
        } else if (j.is_number_integer()) {
            const int64_t v = j.get<int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (v < 0) ctx.Fail(f, "expected a number of 0 or more");
                // v is known not to be negative at this point, so the cast to uint64_t keeps its
                // value and the comparison is between unsigned numbers.
                if (static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                    ctx.Fail(f, "number out of range");
            } else {
                if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                    v > static_cast<int64_t>(std::numeric_limits<T>::max()))
                    ctx.Fail(f, "number out of range");
            }
            out = static_cast<T>(v);
        } else {
            // A number written with a fraction, even 2.0, is a float to the parser and ends here
            // instead of being rounded.
            ctx.Fail(f, "expected a whole number");
        }
    }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const Json& j, T& out, ReadContext& ctx, const std::string& f) {
        // Whole numbers are accepted too, so a file may write 2 for 2.0.
        if (!j.is_number()) ctx.Fail(f, "expected a number");
        out = j.get<T>();
    }
};

template <>
struct Codec<std::string> {
    static void Read(const Json& j, std::string& out, ReadContext& ctx, const std::string& f) {
        if (!j.is_string()) ctx.Fail(f, "expected a text");
        out = j.get<std::string>();
    }
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const Json& j, E& out, ReadContext& ctx, const std::string& f) {
        using U = std::underlying_type_t<E>;
        // Numbers work for enumerations with names as well. They go through the underlying type's
        // codec, which applies that type's range: 256 fails for an enum based on uint8_t.
        if (j.is_number_integer()) {
            U v{};
            Codec<U>::Read(j, v, ctx, f);
            out = static_cast<E>(v);
            return;
        }
        if constexpr (EnumNames<E>::Defined) {
            if (j.is_string()) {
                const std::string s = j.get<std::string>();
                for (const auto& [value, name] : EnumNames<E>::Values)
                    if (s == name) {
                        out = value;
                        return;
                    }
                ctx.Fail(f, "unknown value \"" + s + "\"");
            }
            ctx.Fail(f, "expected a name or a number");
        }
        ctx.Fail(f, "expected a number");
    }
};

namespace Detail {
// Fills out from an array or from an object with one-letter keys. An array must hold minCount to
// maxCount numbers; an object may name any subset. Entries not given are left alone, so the caller
// must fill all maxCount entries of out with defaults first.
inline void ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, const char* keys, ReadContext& ctx,
                       const std::string& f) {
    if (j.is_array()) {
        if (j.size() < minCount || j.size() > maxCount) ctx.Fail(f, "wrong number of components");
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) ctx.Fail(f, "expected numbers");
            out[i] = j[i].get<float>();
        }
        return;
    }
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            // A key's position in keys is its index in out: with "rgba", {"b": 0.5} sets out[2].
            // The size test matters because strchr looks at one character only and would take
            // "red" for "r". strchr also finds the terminator, but its position fails the maxCount
            // test.
            const char* p = it.key().size() == 1 ? std::strchr(keys, it.key()[0]) : nullptr;
            if (!p || static_cast<size_t>(p - keys) >= maxCount) ctx.Fail(f + "." + it.key(), "unknown field");
            if (!it->is_number()) ctx.Fail(f + "." + it.key(), "expected a number");
            out[p - keys] = it->get<float>();
        }
        return;
    }
    ctx.Fail(f, "expected an array of numbers");
}
// The whole-number counterpart of ReadFloats, with the same rule that entries not given keep the
// caller's defaults. Each number goes through the int32_t codec, so fractions and values out of
// range are refused.
inline void ReadInts(const Json& j, int32_t* out, size_t minCount, size_t maxCount, ReadContext& ctx,
                     const std::string& f) {
    if (!j.is_array()) {
        if (j.is_object()) {
            static const char keys[] = "xyz";
            for (auto it = j.begin(); it != j.end(); ++it) {
                const char* p = it.key().size() == 1 ? std::strchr(keys, it.key()[0]) : nullptr;
                // keys is "xyz" for both vector sizes, so the maxCount test is what rejects "z"
                // for a Vec2Int, where its position 2 is not below 2.
                if (!p || static_cast<size_t>(p - keys) >= maxCount) ctx.Fail(f + "." + it.key(), "unknown field");
                Codec<int32_t>::Read(*it, out[p - keys], ctx, f + "." + it.key());
            }
            return;
        }
        ctx.Fail(f, "expected an array of whole numbers");
    }
    if (j.size() < minCount || j.size() > maxCount) ctx.Fail(f, "wrong number of components");
    for (size_t i = 0; i < j.size(); ++i) Codec<int32_t>::Read(j[i], out[i], ctx, f);
}
}  // namespace Detail

template <>
struct Codec<Core::Vec2> {
    static void Read(const Json& j, Core::Vec2& v, ReadContext& c, const std::string& f) {
        // Starts from the current value so that {"x": 3} changes x and keeps y.
        float t[2] = {v.x, v.y};
        Detail::ReadFloats(j, t, 2, 2, "xy", c, f);
        v = {t[0], t[1]};
    }
};
template <>
struct Codec<Core::Vec3> {
    static void Read(const Json& j, Core::Vec3& v, ReadContext& c, const std::string& f) {
        // z starts at 0 and not at v.z, so [1, 2] gives (1, 2, 0) whatever default the member had.
        // x and y keep their current values when the object form leaves them out.
        float t[3] = {v.x, v.y, 0};
        Detail::ReadFloats(j, t, 2, 3, "xyz", c, f);
        v = {t[0], t[1], t[2]};
    }
};
template <>
struct Codec<Core::Vec2Int> {
    static void Read(const Json& j, Core::Vec2Int& v, ReadContext& c, const std::string& f) {
        int32_t t[2] = {v.x, v.y};
        Detail::ReadInts(j, t, 2, 2, c, f);
        v = {t[0], t[1]};
    }
};
template <>
struct Codec<Core::Vec3Int> {
    static void Read(const Json& j, Core::Vec3Int& v, ReadContext& c, const std::string& f) {
        // As for Vec3, an omitted z becomes 0 and does not keep the member's earlier value.
        int32_t t[3] = {v.x, v.y, 0};
        Detail::ReadInts(j, t, 2, 3, c, f);
        v = {t[0], t[1], t[2]};
    }
};
template <>
struct Codec<Core::Color> {
    static void Read(const Json& j, Core::Color& v, ReadContext& c, const std::string& f);
};
template <>
struct Codec<Core::Decimal> {
    static void Read(const Json& j, Core::Decimal& v, ReadContext& c, const std::string& f);
};
template <>
struct Codec<Core::Matrix4x4> {
    static void Read(const Json& j, Core::Matrix4x4& v, ReadContext& c, const std::string& f);
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& out, ReadContext& ctx, const std::string& f) {
        if (!j.is_array()) ctx.Fail(f, "expected an array");
        // Sized once before reading, so references to elements stay valid until resolved.
        out.clear();
        // The file's list replaces any default contents, and each new element starts from its
        // type's own defaults.
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) ReadValue(j[i], out[i], ctx, f + "[" + std::to_string(i) + "]");
    }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static void Read(const Json& j, std::array<T, N>& out, ReadContext& ctx, const std::string& f) {
        // The length must match exactly. Elements are read in place, so a nested record keeps the
        // array's existing value for any optional key it omits.
        if (!j.is_array() || j.size() != N) ctx.Fail(f, "expected an array of " + std::to_string(N));
        for (size_t i = 0; i < N; ++i) ReadValue(j[i], out[i], ctx, f + "[" + std::to_string(i) + "]");
    }
};

template <class T>
struct Codec<std::map<std::string, T>> {
    static void Read(const Json& j, std::map<std::string, T>& out, ReadContext& ctx, const std::string& f) {
        if (!j.is_object()) ctx.Fail(f, "expected an object");
        out.clear();
        // std::map does not move its nodes on insertion, so the address of a pointer queued for
        // one entry stays valid while later keys are added.
        for (auto it = j.begin(); it != j.end(); ++it) ReadValue(*it, out[it.key()], ctx, f + "." + it.key());
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Json& j, std::optional<T>& out, ReadContext& ctx, const std::string& f) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        // Constructs the value first so that the codec has an object to fill, starting from T's
        // defaults and not from an earlier value. Null above means no value.
        out.emplace();
        ReadValue(j, *out, ctx, f);
    }
};

template <HasFields T>
struct Codec<T, std::enable_if_t<!std::is_pointer_v<T>>> {
    static void Read(const Json& j, T& out, ReadContext& ctx, const std::string& f) {
        // Passing f as the prefix makes nested errors show the full path. The record's own Fields
        // decides which keys are known, and Finish rejects the rest.
        JsonReader r(j, ctx, f);
        out.Fields(r);
        r.Finish();
    }
};

// ---- References ---------------------------------------------------------------------------

DataAsset* FindAssetForRef(const std::string& ref, const ReadContext& ctx, const std::string& field);
Core::SceneObject* FindObjectForRef(std::string_view path, const ReadContext& ctx, const std::string& field);
// The components of the referenced object, narrowed to "#TypeName[index]" when given.
std::vector<Core::Component*> FindComponentsForRef(const std::string& ref, const ReadContext& ctx,
                                                   const std::string& field);

// Picks the lookup at compile time from T and returns a non-null pointer or throws. It needs the
// referenced objects and their components to exist already, which is why Codec<T*> defers the
// call.
template <class T>
T* ResolveRef(const std::string& ref, const ReadContext& ctx, const std::string& field) {
    if constexpr (std::is_same_v<T, Core::SceneObject>) {
        return FindObjectForRef(ref, ctx, field);
    } else if constexpr (std::is_same_v<T, Core::Transform>) {
        // A Transform is reached through its object, so its reference is a plain object path
        // without "#".
        return &FindObjectForRef(ref, ctx, field)->GetTransform();
    } else if constexpr (std::is_base_of_v<DataAsset, T>) {
        DataAsset* a = FindAssetForRef(ref, ctx, field);
        // The lookup goes by name only, so the cast is what checks the kind. The message can use a
        // because FindAssetForRef throws instead of returning null.
        auto* t = dynamic_cast<T*>(a);
        if (!t) ctx.Fail(field, "asset '" + ref + "' is a " + std::string(a->AssetTypeName()) + ", not the kind expected");
        return t;
    } else {
        // An interface may be implemented by an asset or by a component, so the "asset:" prefix
        // decides between them. For component types this branch is compiled out.
        if constexpr (!std::is_base_of_v<Core::Component, T>) {
            if (ref.rfind("asset:", 0) == 0) {
                DataAsset* a = FindAssetForRef(ref, ctx, field);
                auto* t = dynamic_cast<T*>(a);
                if (!t) ctx.Fail(field, "asset '" + ref + "' is a " + std::string(a->AssetTypeName()) + ", not the kind expected");
                return t;
            }
        }
        // Takes the first component, in the object's order, that casts to T, so derived types
        // match too. A "#Type[index]" suffix has already narrowed the list to one.
        for (Core::Component* c : FindComponentsForRef(ref, ctx, field))
            if (auto* t = dynamic_cast<T*>(c)) return t;
        ctx.Fail(field, "'" + ref + "' has no component of the kind expected");
    }
}

template <class T>
struct Codec<T*> {
    static void Read(const Json& j, T*& out, ReadContext& ctx, const std::string& f) {
        // Cleared first, so the member is null and not stale until its fixup runs. Null and empty
        // text both mean no reference; Required asks only that the key is present, so it accepts
        // them as well.
        out = nullptr;
        if (j.is_null()) return;
        if (!j.is_string()) ctx.Fail(f, "expected a reference (a text) or null");
        std::string ref = j.get<std::string>();
        if (ref.empty()) return;
        if (!ctx.fixups) ctx.Fail(f, "references cannot be used here");
        // Copied by value because the fixup runs later, when ctx may describe another object or be
        // gone. The copy keeps the file, object and root that belong to this reference. It drops
        // the queue pointer, which resolving does not use.
        ReadContext saved = ctx;
        saved.fixups = nullptr;
        T** slot = &out;
        // Only the member's address is captured, so the object that holds it must not move or be
        // destroyed before the queue runs.
        ctx.fixups->push_back([slot, ref, saved, f]() { *slot = ResolveRef<T>(ref, saved, f); });
    }
};

// ---- Copying (Scene::Instantiate) ----------------------------------------------------------

template <class T>
void Remap(T& value, const Core::CloneMap& map);

// Applies Remap to each field of a nested record, which lets Remap reach pointers at any depth of
// records and containers.
class Remapper {
public:
    explicit Remapper(const Core::CloneMap& map) : map(map) {}
    template <class T>
    Remapper& operator()(const char*, T& m) {
        Remap(m, map);
        return *this;
    }
    template <class T>
    Remapper& Required(const char* k, T& m) {
        return (*this)(k, m);
    }

private:
    const Core::CloneMap& map;
};

// Redirects pointers that lead into the copied subtree and leaves the others as they are. If an
// object A is copied to B, a field pointing at A becomes B, while one pointing at an object
// outside the copy still points there. Containers and nested records are walked in place, and
// plain values are untouched.
template <class T>
void Remap(T& value, const Core::CloneMap& map) {
    if constexpr (std::is_pointer_v<T>) {
        using P = std::remove_pointer_t<T>;
        if (!value) return;
        if constexpr (std::is_same_v<P, Core::SceneObject>) {
            if (auto* m = map.Map(value)) value = m;
        } else if constexpr (std::is_same_v<P, Core::Transform>) {
            // The map is asked about the owning object, and the transform is then taken from that
            // object's copy.
            if (auto* m = map.Map(&value->Object())) value = &m->GetTransform();
        } else if constexpr (std::is_polymorphic_v<P>) {
            // P may be a component type or an interface, so the pointer is first cast to
            // Component, the form the map is asked with, and its copy is cast back to T. A data
            // asset that is no Component fails the first cast, so original and copy share it.
            if (auto* c = dynamic_cast<Core::Component*>(value))
                if (auto* m = map.Map(c))
                    if (auto* t = dynamic_cast<T>(m)) value = t;
        }
    } else if constexpr (requires { value.begin(); value.end(); typename T::value_type; } &&
                         !std::is_same_v<T, std::string>) {
        // For a map only the mapped values are walked, since its keys are const.
        if constexpr (requires { typename T::mapped_type; }) {
            for (auto& [k, v] : value) Remap(v, map);
        } else {
            for (auto& v : value) Remap(v, map);
        }
    } else if constexpr (HasFields<T>) {
        Remapper r(map);
        value.Fields(r);
    }
}

// The second pass of CopyFields: visits the target and takes the source addresses one by one.
// Fields must therefore visit the same members in the same order for both objects and must not
// branch on their values.
class FieldAssigner {
public:
    FieldAssigner(const std::vector<const void*>& from, const Core::CloneMap& map) : from(from), map(map) {}
    template <class T>
    FieldAssigner& operator()(const char*, T& m) {
        // The cast is valid only because the collector stored this position from a member of the
        // same type. The value is assigned before Remap, so redirection changes the copy and never
        // the source.
        m = *static_cast<const T*>(from[next++]);
        Remap(m, map);
        return *this;
    }
    template <class T>
    FieldAssigner& Required(const char* k, T& m) {
        return (*this)(k, m);
    }

private:
    const std::vector<const void*>& from;
    const Core::CloneMap& map;
    size_t next = 0;
};

// Copies every declared field of one object to another of the same type.
template <class T>
void CopyFields(const T& from, T& to, const Core::CloneMap& map) {
    // A type without Fields compiles to an empty function and copies nothing.
    if constexpr (HasFields<T>) {
        FieldCollector collect;
        // Fields is not const because readers write through it. The collector only takes
        // addresses, so the source is not modified.
        const_cast<T&>(from).Fields(collect);
        FieldAssigner assign(collect.pointers, map);
        to.Fields(assign);
    }
}

// Parses JSON text with a nesting limit; errors become LoadError naming the file.
Json ParseJson(std::string_view text, const std::string& file);

}  // namespace Engine::Assets
