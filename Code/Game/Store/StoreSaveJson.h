#pragma once
// The JSON text of the store's save records, written and read through their Save visitor.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/DateTime.h"

namespace Game::Store {

namespace SaveJsonDetail {

using Json = nlohmann::ordered_json;

class Writer;
class Reader;

template <class T>
Json Write(const T& value);
template <class T>
void Read(const Json& j, T& out);

class Writer {
public:
    explicit Writer(Json& object) : object(object) {}
    template <class M>
    Writer& operator()(const char* name, const M& member) {
        object[name] = Write(member);
        return *this;
    }

private:
    Json& object;
};

class Reader {
public:
    explicit Reader(const Json& object) : object(object) {}
    template <class M>
    Reader& operator()(const char* name, M& member) {
        auto it = object.find(name);
        if (it != object.end() && !it->is_null()) Read(*it, member);
        return *this;
    }

private:
    const Json& object;
};

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_same_v<T, Engine::Core::DateTime>) {
        return Json{{"ticks", value.Ticks()}, {"kind", static_cast<int>(value.Kind())}};
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (requires {
                             typename T::value_type;
                             value.begin();
                         }) {
        Json a = Json::array();
        for (const auto& e : value) a.push_back(Write(e));
        return a;
    } else {
        Json o = Json::object();
        Writer w(o);
        const_cast<T&>(value).Save(w);
        return o;
    }
}

template <class T>
void Read(const Json& j, T& out) {
    if constexpr (std::is_same_v<T, Engine::Core::DateTime>) {
        out = Engine::Core::DateTime(j.at("ticks").get<int64_t>(),
                                     static_cast<Engine::Core::DateTimeKind>(j.at("kind").get<int>()));
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(j.get<std::underlying_type_t<T>>());
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        out = j.get<T>();
    } else if constexpr (requires {
                             typename T::value_type;
                             out.begin();
                         }) {
        out.clear();
        for (const auto& e : j) {
            typename T::value_type v{};
            Read(e, v);
            out.push_back(std::move(v));
        }
    } else {
        if (!j.is_object()) throw std::runtime_error("expected an object");
        Reader r(j);
        out.Save(r);
    }
}

}  // namespace SaveJsonDetail

template <class T>
requires requires(T& t, SaveJsonDetail::Writer& w) {
    t.Save(w);
}
std::string ToSaveJson(const T& record) {
    return SaveJsonDetail::Write(record).dump();
}

template <class T>
requires requires(T& t, SaveJsonDetail::Reader& r) {
    t.Save(r);
}
bool FromSaveJson(const std::string& json, T& out) {
    try {
        const auto j = SaveJsonDetail::Json::parse(json);
        SaveJsonDetail::Read(j, out);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace Game::Store
