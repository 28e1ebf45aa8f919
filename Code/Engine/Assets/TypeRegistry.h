#pragma once
// From type names (the "type" of scene and asset files) to factories, field readers and the
// methods files may bind to (BoundCall, clip events). Each layer registers its types in one
// function (no static initialisers, which a static library would drop).
//
// A component type declares the methods that data may call once, beside its fields, the way a
// derived type's fields start with its base's:
//   template <class V> static void Methods(V& v) {
//       Base::Methods(v);
//       v("InvokeOnFinished", &Listener::InvokeOnFinished);   // void()
//       v("ShowEmotion", &Listener::ShowEmotion);             // void(const std::string&)
//       v("ShowMood", &Listener::ShowMood);                   // void(Mood), Mood an enumeration
//   }
// An enumeration argument is read from the text as a number or, with ACADEMY_ENUM_NAMES, as a
// value's name; a text that is neither skips the call with an error (Accepts tells beforehand).
#include <charconv>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeNames.h"

namespace Engine::Assets {

// A method data may call on a component: without an argument, or with one text (methods that
// take none ignore it) or one enumeration value spelt in the text.
struct BoundMethod {
    std::string name;
    bool takesText = false;
    std::function<void(Core::Component&, const std::string&)> invoke;
    // Null: any text will do.
    bool (*accepts)(const std::string&) = nullptr;
    bool Accepts(const std::string& argument) const { return !accepts || accepts(argument); }
};

// An enumeration value from a number or (with ACADEMY_ENUM_NAMES) a name; false for other texts.
template <class E>
bool ParseEnumArgument(const std::string& text, E& out) {
    if constexpr (EnumNames<E>::Defined)
        for (const auto& [value, name] : EnumNames<E>::Values)
            if (text == name) {
                out = value;
                return true;
            }
    using U = std::underlying_type_t<E>;
    if (text.empty()) return false;
    U v{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, v);
    if (error != std::errc{} || at != end) return false;
    out = static_cast<E>(v);
    return true;
}

// Collects the methods a component type T declares.
template <class T>
class MethodCollector {
public:
    explicit MethodCollector(std::vector<BoundMethod>& out) : out(out) {}
    template <class C>
    MethodCollector& operator()(const char* name, void (C::*method)()) {
        static_assert(std::is_base_of_v<C, T>);
        return Add(name, false, [method](Core::Component& c, const std::string&) { (static_cast<T&>(c).*method)(); });
    }
    template <class C>
    MethodCollector& operator()(const char* name, void (C::*method)(const std::string&)) {
        static_assert(std::is_base_of_v<C, T>);
        return Add(name, true,
                   [method](Core::Component& c, const std::string& text) { (static_cast<T&>(c).*method)(text); });
    }
    template <class C, class E>
        requires std::is_enum_v<E>
    MethodCollector& operator()(const char* name, void (C::*method)(E)) {
        static_assert(std::is_base_of_v<C, T>);
        Add(name, true, [method, name](Core::Component& c, const std::string& text) {
            E value{};
            if (!ParseEnumArgument(text, value)) {
                Core::Log::Error("The call {} was given \"{}\", which names no value it takes: skipped", name, text);
                return;
            }
            (static_cast<T&>(c).*method)(value);
        });
        out.back().accepts = [](const std::string& text) {
            E value{};
            return ParseEnumArgument(text, value);
        };
        return *this;
    }

private:
    MethodCollector& Add(const char* name, bool takesText,
                         std::function<void(Core::Component&, const std::string&)> invoke) {
        for (const auto& m : out)
            if (m.name == name) throw std::logic_error(std::string("method declared twice: ") + name);
        out.push_back({name, takesText, std::move(invoke)});
        return *this;
    }
    std::vector<BoundMethod>& out;
};

template <class T>
concept HasMethods = requires(MethodCollector<T>& v) { T::Methods(v); };

class TypeRegistry {
public:
    struct ComponentType {
        std::string name;
        std::function<std::unique_ptr<Core::Component>()> create;
        std::function<void(Core::Component&, JsonReader&)> read;
        Core::ComponentCloner cloner;
        std::vector<BoundMethod> methods;
        const BoundMethod* FindMethod(std::string_view method) const;
    };
    struct AssetType {
        std::string name;
        std::function<std::unique_ptr<DataAsset>()> create;
        std::function<void(DataAsset&, JsonReader&)> read;
    };

    static TypeRegistry& Instance();

    template <class T>
    void RegisterComponent(std::string name) {
        static_assert(std::is_base_of_v<Core::Component, T>);
        ComponentType t;
        t.name = name;
        t.create = [] { return std::unique_ptr<Core::Component>(std::make_unique<T>()); };
        t.read = [](Core::Component& c, JsonReader& r) {
            if constexpr (HasFields<T>) static_cast<T&>(c).Fields(r);
        };
        t.cloner.create = t.create;
        t.cloner.copyFields = [](const Core::Component& from, Core::Component& to, const Core::CloneMap& map) {
            CopyFields(static_cast<const T&>(from), static_cast<T&>(to), map);
        };
        if constexpr (HasMethods<T>) {
            MethodCollector<T> collect(t.methods);
            T::Methods(collect);
        }
        Add(std::type_index(typeid(T)), std::move(t));
    }

    template <class T>
    void RegisterAsset(std::string name) {
        static_assert(std::is_base_of_v<DataAsset, T>);
        AssetType t;
        t.name = name;
        t.create = [] { return std::unique_ptr<DataAsset>(std::make_unique<T>()); };
        t.read = [](DataAsset& a, JsonReader& r) {
            if constexpr (HasFields<T>) static_cast<T&>(a).Fields(r);
        };
        Add(std::type_index(typeid(T)), std::move(t));
    }

    const ComponentType* FindComponent(std::string_view name) const;
    const ComponentType* FindComponent(std::type_index type) const;
    // The registered type of a component (its most derived type), or null.
    const ComponentType* FindComponent(const Core::Component& component) const {
        return FindComponent(std::type_index(typeid(component)));
    }
    // The method of that name the component's type declares, or null. Allocates nothing.
    const BoundMethod* FindMethod(const Core::Component& component, std::string_view method) const {
        const ComponentType* t = FindComponent(component);
        return t ? t->FindMethod(method) : nullptr;
    }
    const AssetType* FindAsset(std::string_view name) const;

private:
    TypeRegistry();
    void Add(std::type_index type, ComponentType t);
    void Add(std::type_index type, AssetType t);

    std::unordered_map<std::string, ComponentType> components;
    std::unordered_map<std::type_index, std::string> componentNames;
    // Lookups by type (every clip event makes one) build no name.
    std::unordered_map<std::type_index, const ComponentType*> componentsByType;
    std::unordered_map<std::string, AssetType> assets;
};

}  // namespace Engine::Assets
