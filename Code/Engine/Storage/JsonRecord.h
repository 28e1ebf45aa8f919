#pragma once
// Records declare their members once, for writing and for reading:
//
//   struct SaveData {
//       Core::TimeSpan playTime;
//       Core::DateTime saveDate;
//       OrderedMap<std::string, std::string> data;
//       std::optional<std::string> userId;
//       template <class V> void Save(V& v) { v("playTime", playTime)("saveDate", saveDate)("data", data)("userId",
//       userId); }
//   };
//
// A derived record calls its base's Save first. Members are written in declared order.
// Reading is tolerant in the ways that let a save outlive a change of its record: a missing
// member keeps its default, an unknown member is ignored. A member of the wrong type is an
// error naming its path ("stations[2].level: expected an integer, found a string").
//
// Value forms: bool; integers of every width (exactly; a whole float such as 3.0 reads as 3,
// anything out of range is an error); float and double (Json.h); std::string (null reads as
// empty); enums as their integer; DateTime and TimeSpan as their texts (DateTimeText.h); Vec2,
// Vec3, Vec2Int, Vec3Int as {"x":..,"y":..,"z":..}; std::vector; std::map and OrderedMap with
// string, integer or enum keys (keys as decimal text, in the container's order); nested
// records; std::optional, std::unique_ptr and std::shared_ptr (null when empty); Json itself.
// A nested record or container read from null takes its default. Other types can be added by
// specialising JsonValue<T> with static Write(const T&, const JsonOptions&) -> Json and
// Read(const Json&, T&, const JsonOptions&), which throws JsonReadError; and, optionally,
// WriteText(std::string&, const T&, const JsonOptions&), which appends the text DumpJson would
// give for Write's value without building it (ToSaveJson streams through these).
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/TimeSpan.h"
#include "Engine/Storage/DateTimeText.h"
#include "Engine/Storage/Json.h"
#include "Engine/Storage/OrderedMap.h"
#include "Engine/Storage/Result.h"
#include "Engine/Storage/TextEncoding.h"

namespace Engine::Storage {

struct JsonOptions {
    // The UTC offset that local date-times are written with and converted to when read.
    Core::TimeSpan localOffset;
    // How the text forms write strings (Json.h); reading takes either.
    JsonCharset charset = JsonCharset::Utf8;

    // The running application's local offset (zero without one). Reads the clock, so take it
    // on the main thread and pass it along to work done elsewhere.
    static JsonOptions Current();
};

// Thrown while reading a value; FromJson and FromSaveJson turn it into their error text.
class JsonReadError : public std::exception {
public:
    explicit JsonReadError(std::string message) : message(std::move(message)) {}
    // Puts a member name or an index ("[3]") in front of the path, from the inside out.
    void Enter(std::string_view segment) {
        if (path.empty())
            path = segment;
        else if (path.front() == '[')
            path.insert(0, segment);
        else
            path = fmt::format("{}.{}", segment, path);
    }
    const std::string& Path() const { return path; }
    const std::string& Message() const { return message; }
    std::string Describe() const { return path.empty() ? message : fmt::format("{}: {}", path, message); }
    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string path;
    std::string message;
};

[[noreturn]] inline void FailRead(const Json& found, std::string_view expected) {
    throw JsonReadError(fmt::format("expected {}, found {}", expected, JsonTypeName(found)));
}

template <class T>
struct JsonValue;

// Writes one record's members, in the order Save declares them.
class JsonWriter {
public:
    static constexpr bool IsReading = false;
    JsonWriter(Json& object, const JsonOptions& options) : object(object), options(options) {}

    template <class M>
    JsonWriter& operator()(std::string_view name, const M& member) {
        // Straight to the end: Save names each member once, so the search for an existing
        // member that the map's own insertion makes would only cost time.
        object.get_ref<Json::object_t&>().emplace_back(std::string(name), JsonValue<M>::Write(member, options));
        return *this;
    }
    const JsonOptions& Options() const { return options; }

private:
    Json& object;
    const JsonOptions& options;
};

// Reads one record's members; missing ones keep their values, unknown ones are ignored.
class JsonReader {
public:
    static constexpr bool IsReading = true;
    JsonReader(const Json& object, const JsonOptions& options)
        : members(object.get_ref<const Json::object_t&>()), options(options) {}

    template <class M>
    JsonReader& operator()(std::string_view name, M& member) {
        if (const Json* value = Find(name)) {
            try {
                JsonValue<M>::Read(*value, member, options);
            } catch (JsonReadError& e) {
                e.Enter(name);
                throw;
            }
        }
        return *this;
    }
    const JsonOptions& Options() const { return options; }

private:
    // Members usually come in declared order, so the one after the last match is tried first.
    const Json* Find(std::string_view name) {
        const size_t n = members.size();
        for (size_t i = 0; i < n; ++i) {
            const size_t at = (cursor + i) % n;
            const auto& entry = *(members.begin() + static_cast<std::ptrdiff_t>(at));
            if (entry.first == name) {
                cursor = at + 1;
                return &entry.second;
            }
        }
        return nullptr;
    }

    const Json::object_t& members;
    const JsonOptions& options;
    size_t cursor = 0;
};

template <class T>
void WriteJsonText(const T& value, std::string& out, const JsonOptions& options);

// Writes one record's members straight into a text, in the order Save declares them: the
// same text as JsonWriter's object printed by DumpJson, without the tree in between (saving
// a game writes hundreds of records).
class JsonTextWriter {
public:
    static constexpr bool IsReading = false;
    JsonTextWriter(std::string& out, const JsonOptions& options) : out(out), options(options) {}

    template <class M>
    JsonTextWriter& operator()(std::string_view name, const M& member) {
        AppendJsonMemberName(out, name, first, options.charset);
        first = false;
        WriteJsonText(member, out, options);
        return *this;
    }
    const JsonOptions& Options() const { return options; }

private:
    std::string& out;
    const JsonOptions& options;
    bool first = true;
};

template <class T>
concept JsonRecordType = std::is_class_v<T> && requires(T& t, JsonWriter& w, JsonReader& r) {
    t.Save(w);
    t.Save(r);
};

// ---- Plain values ----

template <>
struct JsonValue<bool> {
    static Json Write(bool v, const JsonOptions&) { return Json(v); }
    static void WriteText(std::string& out, bool v, const JsonOptions&) { out += v ? "true" : "false"; }
    static void Read(const Json& j, bool& out, const JsonOptions&) {
        if (!j.is_boolean()) FailRead(j, "a boolean");
        out = j.get<bool>();
    }
};

template <class T>
requires(std::integral<T> && !std::same_as<T, bool>) struct JsonValue<T> {
    static Json Write(T v, const JsonOptions&) {
        if constexpr (std::is_signed_v<T>)
            return Json(static_cast<int64_t>(v));
        else
            return Json(static_cast<uint64_t>(v));
    }
    static void WriteText(std::string& out, T v, const JsonOptions&) {
        if constexpr (std::is_signed_v<T>)
            AppendJsonInteger(out, static_cast<int64_t>(v));
        else
            AppendJsonInteger(out, static_cast<uint64_t>(v));
    }
    static void Read(const Json& j, T& out, const JsonOptions&) {
        switch (j.type()) {
            case Json::value_t::number_unsigned: {
                const auto u = j.get<uint64_t>();
                if (!std::in_range<T>(u)) OutOfRange(std::to_string(u));
                out = static_cast<T>(u);
                return;
            }
            case Json::value_t::number_integer: {
                const auto i = j.get<int64_t>();
                if (!std::in_range<T>(i)) OutOfRange(std::to_string(i));
                out = static_cast<T>(i);
                return;
            }
            case Json::value_t::number_float: {
                // Another writer may have written a whole number as 3.0.
                const double d = j.get<double>();
                constexpr int bits = std::numeric_limits<T>::digits;
                const double low = std::is_signed_v<T> ? -std::ldexp(1.0, bits) : 0.0;
                const double high = std::ldexp(1.0, bits);
                if (!std::isfinite(d) || d != std::trunc(d)) FailRead(j, "an integer");
                if (d < low || d >= high) OutOfRange(FormatDouble(d));
                out = static_cast<T>(d);
                return;
            }
            default:
                FailRead(j, "an integer");
        }
    }
    [[noreturn]] static void OutOfRange(const std::string& text) {
        throw JsonReadError(fmt::format("{} is out of range for {} {}-bit integer", text,
                                        std::is_signed_v<T> ? "a signed" : "an unsigned", sizeof(T) * 8));
    }
};

template <class E>
concept JsonEnum = std::is_enum_v<E>;

// Enumerations are their integers, unless JsonEnumNames<E> is specialised with
//   static constexpr std::pair<E, std::string_view> Names[] = {{E::A, "a"}, ...};
// which makes them those texts (for hand-written settings files).
template <class E>
struct JsonEnumNames;
template <class E>
concept JsonNamedEnum = JsonEnum<E> && requires {
    JsonEnumNames<E>::Names;
};

template <JsonNamedEnum E>
struct JsonValue<E> {
    static Json Write(E v, const JsonOptions&) {
        for (const auto& [value, name] : JsonEnumNames<E>::Names)
            if (value == v) return Json(std::string(name));
        return Json(static_cast<int64_t>(v));
    }
    static void WriteText(std::string& out, E v, const JsonOptions& o) { DumpJson(Write(v, o), out, o.charset); }
    static void Read(const Json& j, E& out, const JsonOptions&) {
        if (j.is_string()) {
            for (const auto& [value, name] : JsonEnumNames<E>::Names)
                if (name == j.get_ref<const std::string&>()) {
                    out = value;
                    return;
                }
        }
        std::string expected = "one of";
        for (const auto& [value, name] : JsonEnumNames<E>::Names) expected += fmt::format(" \"{}\"", name);
        throw JsonReadError(
            fmt::format("expected {}, found {}", expected,
                        j.is_string() ? "\"" + ForLog(j.get_ref<const std::string&>()) + "\"" : JsonTypeName(j)));
    }
};

template <JsonEnum E>
struct JsonValue<E> {
    using U = std::underlying_type_t<E>;
    static Json Write(E v, const JsonOptions& o) { return JsonValue<U>::Write(static_cast<U>(v), o); }
    static void WriteText(std::string& out, E v, const JsonOptions& o) {
        JsonValue<U>::WriteText(out, static_cast<U>(v), o);
    }
    static void Read(const Json& j, E& out, const JsonOptions& o) {
        U u{};
        JsonValue<U>::Read(j, u, o);
        out = static_cast<E>(u);
    }
};

template <>
struct JsonValue<float> {
    static Json Write(float v, const JsonOptions&) { return FloatToJson(v); }
    static void WriteText(std::string& out, float v, const JsonOptions&) { AppendJsonFloat(out, v); }
    static void Read(const Json& j, float& out, const JsonOptions&) {
        double d = 0;
        if (!JsonToDouble(j, d)) FailRead(j, "a number");
        // Beyond the float range the conversion itself would be undefined; what the hardware
        // would give is the infinity.
        if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
            out = std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(d > 0 ? 1 : -1));
        else
            out = static_cast<float>(d);
    }
};

template <>
struct JsonValue<double> {
    static Json Write(double v, const JsonOptions&) { return DoubleToJson(v); }
    static void WriteText(std::string& out, double v, const JsonOptions&) { DumpJson(DoubleToJson(v), out); }
    static void Read(const Json& j, double& out, const JsonOptions&) {
        if (!JsonToDouble(j, out)) FailRead(j, "a number");
    }
};

template <>
struct JsonValue<std::string> {
    static Json Write(const std::string& v, const JsonOptions&) { return Json(v); }
    static void WriteText(std::string& out, const std::string& v, const JsonOptions& o) {
        AppendJsonString(out, v, o.charset);
    }
    static void Read(const Json& j, std::string& out, const JsonOptions&) {
        if (j.is_null())
            out.clear();
        else if (j.is_string())
            out = j.get_ref<const std::string&>();
        else
            FailRead(j, "a string");
    }
};

template <>
struct JsonValue<Json> {
    static Json Write(const Json& v, const JsonOptions&) { return v; }
    static void WriteText(std::string& out, const Json& v, const JsonOptions& o) { DumpJson(v, out, o.charset); }
    static void Read(const Json& j, Json& out, const JsonOptions&) { out = j; }
};

template <>
struct JsonValue<Core::DateTime> {
    static Json Write(Core::DateTime v, const JsonOptions& o) { return Json(FormatDateTime(v, o.localOffset)); }
    // The text has no character that needs an escape.
    static void WriteText(std::string& out, Core::DateTime v, const JsonOptions& o) {
        out += '"';
        AppendDateTime(out, v, o.localOffset);
        out += '"';
    }
    static void Read(const Json& j, Core::DateTime& out, const JsonOptions& o) {
        if (!j.is_string()) FailRead(j, "a date-time text");
        auto r = ParseDateTime(j.get_ref<const std::string&>(), o.localOffset);
        if (!r) throw JsonReadError(r.Error());
        out = r.Value();
    }
};

template <>
struct JsonValue<Core::TimeSpan> {
    static Json Write(Core::TimeSpan v, const JsonOptions&) { return Json(FormatTimeSpan(v)); }
    static void WriteText(std::string& out, Core::TimeSpan v, const JsonOptions&) {
        AppendJsonString(out, FormatTimeSpan(v));
    }
    static void Read(const Json& j, Core::TimeSpan& out, const JsonOptions&) {
        if (!j.is_string()) FailRead(j, "a time span text");
        auto r = ParseTimeSpan(j.get_ref<const std::string&>());
        if (!r) throw JsonReadError(r.Error());
        out = r.Value();
    }
};

// A value written and read member by member: Members::Visit(visitor, value) names each member
// once, for the tree, the streamed text and reading alike (the value is const when written).
template <class T, class Members>
struct MemberwiseJsonValue {
    static Json Write(const T& value, const JsonOptions& o) {
        Json j = Json::object();
        JsonWriter w(j, o);
        Members::Visit(w, value);
        return j;
    }
    static void WriteText(std::string& out, const T& value, const JsonOptions& o) {
        out += '{';
        JsonTextWriter w(out, o);
        Members::Visit(w, value);
        out += '}';
    }
    static void Read(const Json& j, T& out, const JsonOptions& o) {
        if (j.is_null()) {
            out = T{};
            return;
        }
        if (!j.is_object()) FailRead(j, "an object");
        JsonReader r(j, o);
        Members::Visit(r, out);
    }
};

// Vectors of the engine's math, as {"x":..,"y":..[,"z":..]}.
struct MathVectorMembers {
    template <class V, class U>
    static void Visit(V& v, U& value) {
        v("x", value.x)("y", value.y);
        if constexpr (requires { value.z; }) v("z", value.z);
    }
};
template <class T>
requires(std::same_as<T, Core::Vec2> || std::same_as<T, Core::Vec3> || std::same_as<T, Core::Vec2Int> ||
         std::same_as<T, Core::Vec3Int>) struct JsonValue<T> : MemberwiseJsonValue<T, MathVectorMembers> {
};

// ---- Records and holders ----

template <JsonRecordType T>
struct JsonValue<T> {
    static Json Write(const T& value, const JsonOptions& o) {
        Json j = Json::object();
        JsonWriter w(j, o);
        // Save is one member template for both directions, so it cannot be const; the writer
        // only reads the members it is given.
        const_cast<T&>(value).Save(w);
        return j;
    }
    static void WriteText(std::string& out, const T& value, const JsonOptions& o) {
        out += '{';
        JsonTextWriter w(out, o);
        const_cast<T&>(value).Save(w);
        out += '}';
    }
    static void Read(const Json& j, T& out, const JsonOptions& o) {
        if (j.is_null()) {
            out = T{};
            return;
        }
        if (!j.is_object()) FailRead(j, "an object");
        JsonReader r(j, o);
        out.Save(r);
    }
};

// Holders that may hold nothing (optional, unique_ptr, shared_ptr): null when empty; a value
// read from JSON is built whole first and then put in, so a failed read leaves the old one.
template <class H, class T>
struct NullableJsonValue {
    static Json Write(const H& v, const JsonOptions& o) { return v ? JsonValue<T>::Write(*v, o) : Json(nullptr); }
    static void WriteText(std::string& out, const H& v, const JsonOptions& o) {
        if (v)
            WriteJsonText(*v, out, o);
        else
            out += "null";
    }
    static void Read(const Json& j, H& out, const JsonOptions& o) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        T value{};
        JsonValue<T>::Read(j, value, o);
        if constexpr (requires { out.emplace(std::move(value)); })
            out.emplace(std::move(value));
        else
            out.reset(new T(std::move(value)));
    }
};

template <class T>
struct JsonValue<std::optional<T>> : NullableJsonValue<std::optional<T>, T> {};
template <class T>
struct JsonValue<std::unique_ptr<T>> : NullableJsonValue<std::unique_ptr<T>, T> {};
template <class T>
struct JsonValue<std::shared_ptr<T>> : NullableJsonValue<std::shared_ptr<T>, T> {};

// ---- Containers ----

template <class T, class A>
struct JsonValue<std::vector<T, A>> {
    static Json Write(const std::vector<T, A>& v, const JsonOptions& o) {
        Json j = Json::array();
        auto& items = j.get_ref<Json::array_t&>();
        items.reserve(v.size());
        for (const auto& e : v) items.push_back(JsonValue<T>::Write(e, o));
        return j;
    }
    static void WriteText(std::string& out, const std::vector<T, A>& v, const JsonOptions& o) {
        out += '[';
        bool first = true;
        for (const auto& e : v) {
            if (!first) out += ',';
            first = false;
            WriteJsonText(e, out, o);
        }
        out += ']';
    }
    static void Read(const Json& j, std::vector<T, A>& out, const JsonOptions& o) {
        out.clear();
        if (j.is_null()) return;
        if (!j.is_array()) FailRead(j, "an array");
        out.reserve(j.size());
        size_t index = 0;
        for (const auto& e : j) {
            T value{};
            try {
                JsonValue<T>::Read(e, value, o);
            } catch (JsonReadError& err) {
                err.Enter(fmt::format("[{}]", index));
                throw;
            }
            out.push_back(std::move(value));
            ++index;
        }
    }
};

// Map keys as member names.
template <class K>
struct JsonKey;

template <>
struct JsonKey<std::string> {
    static const std::string& ToText(const std::string& k) { return k; }
    static void AppendName(std::string& out, const std::string& k, bool first, JsonCharset charset) {
        AppendJsonMemberName(out, k, first, charset);
    }
    static std::string FromText(const std::string& text) { return text; }
    static std::string Segment(const std::string& text) { return fmt::format("[\"{}\"]", ForLog(text)); }
};

template <class K>
requires(std::integral<K> && !std::same_as<K, bool>) struct JsonKey<K> {
    static std::string ToText(K k) { return std::to_string(k); }
    static void AppendName(std::string& out, K k, bool first, JsonCharset) {
        if constexpr (std::is_signed_v<K>)
            AppendJsonIntegerName(out, static_cast<int64_t>(k), first);
        else
            AppendJsonIntegerName(out, static_cast<uint64_t>(k), first);
    }
    static K FromText(const std::string& text) {
        K k{};
        const char* end = text.data() + text.size();
        const auto r = std::from_chars(text.data(), end, k);
        if (r.ec != std::errc() || r.ptr != end || text.empty())
            throw JsonReadError(fmt::format("the key \"{}\" is not a {}-bit integer", ForLog(text), sizeof(K) * 8));
        return k;
    }
    static std::string Segment(const std::string& text) { return fmt::format("[{}]", ForLog(text)); }
};

template <JsonEnum E>
struct JsonKey<E> {
    using U = std::underlying_type_t<E>;
    static std::string ToText(E k) { return JsonKey<U>::ToText(static_cast<U>(k)); }
    static void AppendName(std::string& out, E k, bool first, JsonCharset charset) {
        JsonKey<U>::AppendName(out, static_cast<U>(k), first, charset);
    }
    static E FromText(const std::string& text) { return static_cast<E>(JsonKey<U>::FromText(text)); }
    static std::string Segment(const std::string& text) { return fmt::format("[{}]", ForLog(text)); }
};

template <class Map>
struct JsonMapValue {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;
    static Json Write(const Map& m, const JsonOptions& o) {
        Json j = Json::object();
        auto& members = j.get_ref<Json::object_t&>();
        members.reserve(m.size());
        // The container's keys are unique, so the members can go straight to the end.
        for (const auto& [k, v] : m)
            members.emplace_back(std::string(JsonKey<K>::ToText(k)), JsonValue<V>::Write(v, o));
        return j;
    }
    static void WriteText(std::string& out, const Map& m, const JsonOptions& o) {
        out += '{';
        bool first = true;
        for (const auto& [k, v] : m) {
            JsonKey<K>::AppendName(out, k, first, o.charset);
            first = false;
            WriteJsonText(v, out, o);
        }
        out += '}';
    }
    static void Read(const Json& j, Map& out, const JsonOptions& o) {
        out.clear();
        if (j.is_null()) return;
        if (!j.is_object()) FailRead(j, "an object");
        for (const auto& [text, value] : j.get_ref<const Json::object_t&>()) {
            try {
                K key = JsonKey<K>::FromText(text);
                V v{};
                JsonValue<V>::Read(value, v, o);
                out.insert_or_assign(std::move(key), std::move(v));
            } catch (JsonReadError& err) {
                err.Enter(JsonKey<K>::Segment(text));
                throw;
            }
        }
    }
};

template <class K, class V, class C, class A>
struct JsonValue<std::map<K, V, C, A>> : JsonMapValue<std::map<K, V, C, A>> {};
template <class K, class V, class H>
struct JsonValue<OrderedMap<K, V, H>> : JsonMapValue<OrderedMap<K, V, H>> {};

// Types for which a top-level null means "no object" rather than a value.
template <class T>
inline constexpr bool NullIsAbsent = JsonRecordType<T>;
template <class T, class A>
inline constexpr bool NullIsAbsent<std::vector<T, A>> = true;
template <class K, class V, class C, class A>
inline constexpr bool NullIsAbsent<std::map<K, V, C, A>> = true;
template <class K, class V, class H>
inline constexpr bool NullIsAbsent<OrderedMap<K, V, H>> = true;

// ---- Entry points ----

// A value's text: streamed where its form knows how (every form above), else its tree printed.
template <class T>
concept JsonTextForm = requires(std::string& out, const T& v, const JsonOptions& o) {
    JsonValue<T>::WriteText(out, v, o);
};
template <class T>
void WriteJsonText(const T& value, std::string& out, const JsonOptions& options) {
    if constexpr (JsonTextForm<T>)
        JsonValue<T>::WriteText(out, value, options);
    else
        DumpJson(JsonValue<T>::Write(value, options), out, options.charset);
}

template <class T>
Json ToJson(const T& value, const JsonOptions& options) {
    return JsonValue<T>::Write(value, options);
}
template <class T>
Json ToJson(const T& value) {
    return ToJson(value, JsonOptions::Current());
}

// Reads a value from a parsed document into a default-constructed T, moved into `out` on
// success. On failure `out` is left at T's default. A null record or container is a failure
// ("no object"), so a caller never mistakes a stored null for a saved default.
template <class T>
Result<void> FromJson(const Json& json, T& out, const JsonOptions& options) {
    if constexpr (NullIsAbsent<T>) {
        if (json.is_null()) {
            out = T{};
            return Result<void>::Fail("the value is null: no object");
        }
    }
    try {
        T value{};
        JsonValue<T>::Read(json, value, options);
        out = std::move(value);
        return Result<void>::Ok();
    } catch (const JsonReadError& e) {
        out = T{};
        return Result<void>::Fail(e.Describe());
    } catch (const nlohmann::json::exception& e) {
        out = T{};
        return Result<void>::Fail(e.what());
    }
}
template <class T>
Result<void> FromJson(const Json& json, T& out) {
    return FromJson(json, out, JsonOptions::Current());
}

// The JSON text of a value, in the written forms above.
template <class T>
std::string ToSaveJson(const T& value, const JsonOptions& options) {
    std::string out;
    WriteJsonText(value, out, options);
    return out;
}
// The same text into `out`, replacing what it held but keeping its room: a caller that keeps
// its buffer from one save to the next allocates nothing once the buffer has grown.
template <class T>
void ToSaveJson(const T& value, std::string& out, const JsonOptions& options) {
    out.clear();
    WriteJsonText(value, out, options);
}
template <class T>
std::string ToSaveJson(const T& value) {
    return ToSaveJson(value, JsonOptions::Current());
}

// Parses `text` and reads it as a T (see FromJson). The error, when asked for, names the
// line and column of malformed text or the path of the member that could not be read.
template <class T>
bool FromSaveJson(std::string_view text, T& out, std::string* error, const JsonOptions& options) {
    auto parsed = ParseJson(text);
    if (!parsed) {
        out = T{};
        if (error) *error = parsed.Error();
        return false;
    }
    const auto r = FromJson(parsed.Value(), out, options);
    if (!r && error) *error = r.Error();
    return r.IsOk();
}
template <class T>
bool FromSaveJson(std::string_view text, T& out, std::string* error = nullptr) {
    return FromSaveJson(text, out, error, JsonOptions::Current());
}

}  // namespace Engine::Storage
